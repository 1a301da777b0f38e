#include "tcanvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cstdint>

#include "tbitmap.h"

namespace {

// Drawing far outside any surface shows nothing; keeping coordinates within
// this range spares Qt's own arithmetic from overflowing.
constexpr int kFar = 1 << 24;

bool Far(std::int64_t v) { return v < -kFar || v > kFar; }
bool Far(const TRect& r) { return Far(r.Left) || Far(r.Top) || Far(r.Right) || Far(r.Bottom); }

QRect Clamped(const TRect& r) {
  auto c = [](int v) { return std::clamp(v, -kFar, kFar); };
  return QRect(QPoint(c(r.Left), c(r.Top)), QPoint(c(r.Right) - 1, c(r.Bottom) - 1));
}

// An image's area given in its logical pixels, in its device pixels: a
// painter takes the source of an image in device pixels.
QRectF DeviceArea(const TRect& r, const QImage& image) {
  const qreal ratio = image.devicePixelRatio();
  return QRectF(r.Left * ratio, r.Top * ratio, r.Width() * ratio, r.Height() * ratio);
}

}  // namespace

/// A line of text shaped once: its glyphs, where its baseline lies below
/// the layout's top, and its advance width.
struct TCanvas::ShapedText {
  QList<QGlyphRun> Runs;
  qreal Ascent = 0;
  int Width = 0;
};

TCanvas::TCanvas() = default;

TCanvas::~TCanvas() = default;

const QFontMetrics& TCanvas::Metrics() const {
  const QFont& font = FFont.ToQFont();
  if (!FMetrics || FMetricsFont != font) {
    FMetrics = std::make_unique<QFontMetrics>(font);
    FMetricsFont = font;
  }
  return *FMetrics;
}

const TCanvas::ShapedText& TCanvas::Shape(const QString& Text) const {
  const QFont& font = FFont.ToQFont();
  const auto key = qMakePair(font, Text);
  if (const auto it = FShapes.constFind(key); it != FShapes.constEnd()) return **it;
  // Bounded: a display that changes its lines' fonts as they move (shrinking
  // as they rise, say) meets each size once per pass.
  if (FShapes.size() >= 512) FShapes.clear();
  auto shaped = std::make_shared<ShapedText>();
  QTextLayout layout(Text, font);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (line.isValid()) {
    shaped->Runs = line.glyphRuns();
    shaped->Ascent = line.ascent();
  }
  shaped->Width = Text.isEmpty() ? 0 : Metrics().horizontalAdvance(Text);
  return **FShapes.insert(key, std::move(shaped));
}

QPainter* TCanvas::PreparedPainter() {
  QPainter* p = Painter();
  if (!p) return nullptr;
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  return p;
}

void TCanvas::FillRect(const TRect& R) {
  if (FBrush.Style() == bsClear) return;
  if (QPainter* p = PreparedPainter()) p->fillRect(Clamped(R), ToQColor(FBrush.Color()));
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
  QPainter* p = PreparedPainter();
  if (!p || Far(X) || Far(static_cast<std::int64_t>(Y) + TextHeight())) return;
  if (FBrush.Style() == bsSolid)
    p->fillRect(QRect(X, Y, TextWidth(Text), TextHeight()), ToQColor(FBrush.Color()));
  p->setPen(ToQColor(FFont.Color()));
  const ShapedText& shaped = Shape(Text);
  // The glyphs sit on the baseline the font's metrics give, ascent below Y.
  const QPointF origin(X, Y + Metrics().ascent() - shaped.Ascent);
  for (const QGlyphRun& run : shaped.Runs) p->drawGlyphRun(origin, run);
}

int TCanvas::TextWidth(const QString& Text) const {
  return Shape(Text).Width;
}

int TCanvas::TextHeight() const { return Metrics().ascent() + Metrics().descent(); }

void TCanvas::DrawImage(const TRect& Dest, const QImage& Image, const TRect& Source) {
  QPainter* p = PreparedPainter();
  if (!p || Image.isNull()) return;
  // A source far off the image is refused as a far destination is: its
  // edges would overflow on the way to Qt's rectangle.
  if (Far(Dest) || Far(Source)) return;
  if (Dest.Width() == 0 || Dest.Height() == 0 || Source.Width() == 0 || Source.Height() == 0)
    return;
  p->drawImage(QRectF(Dest.ToQRect()), Image, DeviceArea(Source, Image));
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  if (!Canvas) return;
  if (const QImage* image = Canvas->SourceImage()) DrawImage(Dest, *image, Source);
}

void TCanvas::BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color) {
  if (!Bitmap || Bitmap->Empty() || Far(Source) || Source.Width() <= 0 || Source.Height() <= 0)
    return;
  // Work on a copy of the source area: the bitmap may be this canvas's own.
  const QImage& image = Bitmap->Image();
  QImage part = image.copy(DeviceArea(Source, image).toAlignedRect());
  if (part.isNull()) return;
  part.setDevicePixelRatio(image.devicePixelRatio());
  const QRgb key = ToQRgb(Color);
  const QRgb brush = ToQRgb(FBrush.Color());
  for (int y = 0; y < part.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
    for (int x = 0; x < part.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = brush;
  }
  DrawImage(Dest, part, Rect(0, 0, Source.Width(), Source.Height()));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  QPainter* p = PreparedPainter();
  if (!p || Far(X1) || Far(X2) || Far(Y1) || Far(Y2)) return;
  const QRect box = QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)),
                          QPoint(std::max(X1, X2) - 1, std::max(Y1, Y2) - 1));
  p->setPen(QPen(ToQColor(FPen.Color()), 1));
  p->setBrush(FBrush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(FBrush.Color())));
  // The outline of a Qt rectangle reaches one pixel past its right and bottom
  // edges; shrink by one so that it stays inside X2 and Y2 as the box says.
  p->drawEllipse(box.adjusted(0, 0, -1, -1));
  p->setBrush(Qt::NoBrush);
}
