#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "tcanvas.h"
#include "tobject.h"

/// An image handle that a bitmap adopts; an empty handle empties the bitmap.
using HBITMAP = std::unique_ptr<QImage>;

/// A bitmap in 32-bit RGB with a canvas to draw on. Assign shares the pixels
/// until either side is drawn on. A bitmap may be 0 pixels wide but some
/// pixels high (or the reverse); it then has no pixels at all.
class TBitmap : public TPersistent {
 public:
  TBitmap();
  ~TBitmap() override;

  int Width() const { return FWidth; }
  void SetWidth(int Value);
  int Height() const { return FHeight; }
  void SetHeight(int Value);
  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  bool Monochrome() const { return FMonochrome; }

  TCanvas* Canvas();

  /// Copies another bitmap (sharing its pixels); nil empties this one.
  void Assign(const TPersistent* Source) override;

  /// The colour of the bottom-left pixel (white for a monochrome bitmap),
  /// with the palette-relative flag.
  TColor TransparentColor();

  /// Adopts Image as the bitmap's picture, freeing the old one; an empty
  /// handle empties the bitmap.
  void SetHandle(HBITMAP Image);
  /// Reads BMP data (1, 4, 8, 24 or 32 bits per pixel). Throws EReadError
  /// and leaves the bitmap unchanged when the data is not a valid picture.
  void LoadFromBmpData(const QByteArray& Data);

  /// The pixels, with any drawing under way finished.
  const QImage& Image();
  TColor Pixel(int X, int Y);
  void SetPixel(int X, int Y, TColor Color);

 protected:
  const char* ClassName() const override { return "TBitmap"; }

 private:
  friend class TBitmapCanvas;
  void FinishDrawing();
  void Resize(int NewWidth, int NewHeight);
  void AdoptImage(QImage Image, bool Monochrome);

  QImage FImage;
  int FWidth = 0;
  int FHeight = 0;
  bool FMonochrome = false;
  std::unique_ptr<class TBitmapCanvas> FCanvas;
};

/// The largest side a bitmap may have; larger sizes are refused so that a
/// stray value cannot ask for gigabytes.
constexpr int MaxBitmapSide = 16384;
