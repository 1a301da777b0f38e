#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QImage>
#include <QString>
#include <memory>

#include "graphicslimits.h"
#include "tcanvas.h"
#include "tobject.h"

/// An image handle that a bitmap adopts; an empty handle empties the bitmap.
using HBITMAP = std::unique_ptr<QImage>;

/// A bitmap in 32-bit RGB with a canvas to draw on. Assign shares the pixels
/// until either side is drawn on. A bitmap may be 0 pixels wide but some
/// pixels high (or the reverse); it then has no pixels at all.
///
/// Sizes, coordinates and the canvas are in logical pixels. At a device
/// pixel ratio above 1 the image holds that many device pixels per logical
/// one, so that text and shapes drawn on it keep their detail on a
/// high-density screen.
class KINETEXT_PLATFORMGRAPHICS_EXPORT TBitmap : public TPersistent {
 public:
  TBitmap();
  ~TBitmap() override;

  int Width() const { return FWidth; }
  void SetWidth(int Value);
  int Height() const { return FHeight; }
  void SetHeight(int Value);
  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  bool Monochrome() const { return FMonochrome; }
  /// Device pixels per logical pixel; 1 unless set.
  qreal DevicePixelRatio() const { return FRatio; }
  /// Kept within 1 to MaxDevicePixelRatio. A change keeps the picture,
  /// scaled without smoothing. A bitmap whose device pixels would exceed
  /// MaxBitmapSide a side stays at ratio 1.
  void SetDevicePixelRatio(qreal Value);

  TCanvas* Canvas();

  /// Copies another bitmap (sharing its pixels, at its ratio); nil empties
  /// this one.
  void Assign(const TPersistent* Source) override;

  /// The colour of the bottom-left pixel (white for a monochrome bitmap),
  /// with the palette-relative flag.
  TColor TransparentColor();

  /// Adopts Image as the bitmap's picture, pixel for pixel at ratio 1,
  /// freeing the old one; an empty handle empties the bitmap. An image
  /// wider or higher than MaxBitmapSide is refused with ERangeError (and
  /// freed), and the bitmap stays as it was.
  void SetHandle(HBITMAP Image);
  /// Reads BMP data (1, 4, 8, 24 or 32 bits per pixel). Throws EReadError
  /// and leaves the bitmap unchanged when the data is not a valid picture.
  void LoadFromBmpData(const QByteArray& Data);

  /// The pixels, with any drawing under way finished; the image carries
  /// the bitmap's device pixel ratio.
  const QImage& Image();
  /// The colour of a logical pixel (its top-left device pixel).
  TColor Pixel(int X, int Y);
  /// Colours every device pixel of a logical pixel.
  void SetPixel(int X, int Y, TColor Color);

 protected:
  const char* ClassName() const override { return "TBitmap"; }

 private:
  friend class TBitmapCanvas;
  void FinishDrawing();
  void Resize(int NewWidth, int NewHeight, qreal Ratio);
  QRect DeviceRect(int X, int Y, int Width, int Height) const;
  void AdoptImage(QImage Image, bool Monochrome);

  QImage FImage;
  int FWidth = 0;
  int FHeight = 0;
  bool FMonochrome = false;
  qreal FRatio = 1;        // in effect
  qreal FWantedRatio = 1;  // as set; FRatio falls back to 1 for huge sizes
  std::unique_ptr<class TBitmapCanvas> FCanvas;
};
