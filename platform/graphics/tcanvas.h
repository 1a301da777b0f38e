#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPair>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "lrucache.h"
#include "tcolor.h"
#include "tfont.h"
#include "trect.h"

class TBitmap;

enum TBrushStyle : unsigned char { bsSolid, bsClear };

/// Fill settings of a canvas. Setting the colour makes a clear brush solid.
class KINETEXT_PLATFORMGRAPHICS_EXPORT TBrush {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) {
    FColor = Value;
    FStyle = bsSolid;
  }
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value) { FStyle = Value; }

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

/// Outline settings of a canvas; always one pixel wide.
class KINETEXT_PLATFORMGRAPHICS_EXPORT TPen {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }

 private:
  TColor FColor = clBlack;
};

/// A drawing surface with a font, a brush and a pen. Shapes are drawn without
/// anti-aliasing so their pixels land where the coordinates say; text follows
/// the font's smoothing. Subclasses say where the pixels go.
class KINETEXT_PLATFORMGRAPHICS_EXPORT TCanvas {
 public:
  TCanvas();
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont* Font() { return &FFont; }
  /// Copies the attributes of Value into the canvas's font.
  void SetFont(const TFont* Value) { FFont.Assign(Value); }
  TBrush* Brush() { return &FBrush; }
  TPen* Pen() { return &FPen; }

  /// The area drawing reaches, in the canvas's coordinates.
  virtual TRect ClipRect() const = 0;

  /// Where the surface's top-left pixel lies in the coordinates drawing
  /// uses: a surface may hold only part of a larger area. (0, 0) at first.
  QPoint Origin() const { return FOrigin; }
  void SetOrigin(QPoint Value) { FOrigin = Value; }
  /// Rectangle R of the canvas's coordinates, in its surface's own pixels.
  TRect OnSurface(const TRect& R) const;
  /// With a value, what is drawn from now on goes straight onto the
  /// surface's device pixels, that many device pixels right of and below
  /// where its coordinates say: a place between logical pixels at a device
  /// pixel ratio above 1. There shapes, text and pictures moved by whole
  /// device pixels change nothing but their place, so that something moving
  /// between logical pixels shows the same pixels at each place (exactly
  /// at ratios in quarters, 1.25 to 1.75 and up, whose products are exact).
  /// None at first: drawn through the surface's own scale, as also on a
  /// surface that cannot be drawn on in its device pixels.
  const std::optional<QPointF>& DeviceOffset() const { return FDeviceOffset; }
  void SetDeviceOffset(std::optional<QPointF> Value) { FDeviceOffset = Value; }

  void FillRect(const TRect& R);
  /// Lays the brush colour over R from wholly at its Edge side to not at
  /// all at the opposite side, so that what R holds fades into the colour;
  /// only the part of R inside Within is touched. Drawn, when given, lists
  /// what inside Within holds more than the brush colour: rows of plain
  /// colour, which the fade would leave as they are, are not touched.
  void FillFading(const TRect& R, Qt::Edge Edge, const TRect& Within, std::span<const TRect> Drawn);
  void FillFading(const TRect& R, Qt::Edge Edge, const TRect& Within);
  /// Draws Text with the top of its cell at Y; with a solid brush the cell is
  /// filled first.
  void TextOut(int X, int Y, const QString& Text);
  int TextWidth(const QString& Text) const;
  /// Every pixel that drawing Text at X, Y may colour, smoothing included:
  /// glyphs may stand out of their cell (accents, stacked marks, italic
  /// overhang). Empty for empty text.
  TRect TextInk(int X, int Y, const QString& Text) const;
  /// Ascent plus descent of the current font.
  int TextHeight() const;
  /// Copies rectangle Source of Canvas into Dest, stretching when the sizes
  /// differ. Both are in logical pixels, whatever the device pixel ratio of
  /// either side.
  virtual void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
  /// Like CopyRect from Bitmap, except that pixels of colour Color come out
  /// in the brush colour.
  void BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color);
  /// Copies rectangle Source of Image (in its logical pixels) into Dest.
  void DrawImage(const TRect& Dest, const QImage& Image, const TRect& Source);
  /// An ellipse inscribed in the rectangle, filled with the brush and
  /// outlined with the pen.
  void Ellipse(int X1, int Y1, int X2, int Y2);

  /// What the canvas keeps of the text it measured and shaped, by its own
  /// count of bytes; bounded whatever is drawn.
  std::size_t CachedBytes() const;

  /// The image behind the canvas, for copying from it; nullptr when the
  /// canvas has no image of its own.
  virtual const QImage* SourceImage() { return nullptr; }

 protected:
  /// A painter on the surface, or nullptr when nothing can be drawn now.
  virtual QPainter* Painter() = 0;
  /// A painter on the surface's device pixels, its device pixel ratio not
  /// applied, with that ratio in Ratio; nullptr when the surface has none.
  /// Only one of the two painters is in use at a time.
  virtual QPainter* DevicePainter(qreal& Ratio) {
    Ratio = 1;
    return nullptr;
  }

 private:
  /// The painter to draw with, set up for the canvas's origin and device
  /// offset, with the device pixel ratio it draws at in Ratio.
  QPainter* PreparedPainter(qreal* Ratio = nullptr);
  const QFontMetrics& Metrics() const;
  /// Whether text drawn at X, Y can colour a pixel within the clip.
  bool Reaches(int X, int Y, const QString& Text) const;
  struct ShapedText {
    QList<QGlyphRun> Runs;
    qreal Ascent = 0;  // the baseline's distance below the layout's top
    QRectF Ink;        // of the glyphs' outlines, from the layout's top-left
  };
  using TextKey = QPair<quint64, QString>;  // the font's identity and the text
  /// Text laid out in the current font, kept for reuse: a display draws and
  /// measures the same lines in the same fonts frame after frame.
  const ShapedText& Shape(const QString& Text) const;

  /// The last BrushCopy's result, with what it was made from.
  struct BrushCopied {
    qint64 Source = 0;  // the source image's cache key
    QRect Area;
    QRgb Key = 0, Brush = 0;
    qreal Ratio = 1;
    QImage Result;
  };
  BrushCopied FLastBrushCopy;
  /// The last FillFading's cover at each edge, with what it was made for:
  /// a moving display fades the same strips frame after frame. Either a
  /// cover image for the painter to lay over the part, or, for a blend
  /// straight in the image's memory, the ramp along the fade over the span
  /// of the area on the image.
  struct FadeCover {
    QRect Area, Part;
    QRgb Colour = 0;
    qreal Ratio = 0;
    QImage Pixels;
    std::vector<QRgb> Ramp, Keep;  // colour by device pixel along the fade, and its keep
    bool LeavesColour = false;     // laid over the colour alone, changes nothing
  };
  /// FillFading at a whole ratio, blended straight into Image's memory.
  void FadeEdgeDirectly(QImage& Image, const QRect& Area, const QRect& Part, Qt::Edge Edge,
                        QRgb Colour, int Whole, std::span<const TRect> Drawn);
  FadeCover FLastFades[4];  // by edge: left, top, right, bottom

  QPoint FOrigin;
  std::optional<QPointF> FDeviceOffset;
  TFont FFont;
  TBrush FBrush;
  TPen FPen;
  /// A font measured, by its identity.
  struct MeasuredFont {
    quint64 Font = 0;
    std::unique_ptr<QFontMetrics> Metrics;
    int Ascent = 0, Descent = 0;
  };
  // The last few fonts measured, the current one first: a display's drawing
  // hook may give each line a font of its own, and the lines of every frame
  // then take turns with the same few fonts.
  mutable std::array<MeasuredFont, 4> FMeasured;
  mutable int FAscent = 0, FDescent = 0;  // of the current font
  // Both bounded by bytes, least recently used leaving first: a display of
  // many lines, or one whose lines change size as they move, must not make
  // them grow for ever. Widths are small and asked for every line every
  // frame; shapes are only made for text that is drawn.
  mutable TLruCache<TextKey, int> FWidths;
  // Shapes are kept for the last few fonts drawn in, by font: a shape holds
  // its font's engine, with every glyph the engine has drawn, and a font no
  // longer drawn in must not keep that alive.
  using FontShapes = TLruCache<QString, ShapedText>;
  mutable TLruCache<quint64, FontShapes> FShapes;
};
