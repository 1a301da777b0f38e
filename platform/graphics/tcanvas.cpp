#include "tcanvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

#include "sourceoverblend_p.h"
#include "tbitmap.h"

namespace {

// Drawing far outside any surface shows nothing; keeping coordinates within
// this range spares Qt's own arithmetic from overflowing.
constexpr int kFar = 1 << 24;

bool Far(std::int64_t v) {
  return v < -kFar || v > kFar;
}
bool Far(const TRect& r) {
  return Far(r.Left) || Far(r.Top) || Far(r.Right) || Far(r.Bottom);
}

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

// Bytes for the width cache; fonts, and bytes for each font, for the shape
// cache.
constexpr std::size_t kWidthBytes = 1024 * 1024;
constexpr std::size_t kShapeFonts = 8;
constexpr std::size_t kShapeBytesPerFont = 256 * 1024;

TCanvas::TCanvas() : FWidths(kWidthBytes), FShapes(kShapeFonts) {}

TCanvas::~TCanvas() = default;

std::size_t TCanvas::CachedBytes() const {
  std::size_t bytes = FWidths.Cost();
  FShapes.ForEach([&bytes](const FontShapes& shapes) { bytes += shapes.Cost(); });
  for (const FadeCover& cover : FLastFades)
    bytes += std::size_t(cover.Pixels.sizeInBytes()) +
             (cover.Ramp.size() + cover.Keep.size()) * sizeof(QRgb);
  return bytes;
}

const QFontMetrics& TCanvas::Metrics() const {
  const quint64 font = FFont.Identity();
  if (FMeasured.front().Metrics && FMeasured.front().Font == font)
    return *FMeasured.front().Metrics;
  // A font measured a moment ago moves to the front; a new one takes the
  // place of the one used longest ago.
  auto found = std::find_if(FMeasured.begin() + 1, FMeasured.end(),
                            [font](const MeasuredFont& m) { return m.Metrics && m.Font == font; });
  const bool known = found != FMeasured.end();
  if (!known) found = FMeasured.end() - 1;
  std::rotate(FMeasured.begin(), found, found + 1);
  MeasuredFont& current = FMeasured.front();
  if (!known) {
    current.Metrics = std::make_unique<QFontMetrics>(FFont.ToQFont());
    current.Font = font;
    // Each question to the metrics looks up the font engine under a lock.
    current.Ascent = current.Metrics->ascent();
    current.Descent = current.Metrics->descent();
  }
  FAscent = current.Ascent;
  FDescent = current.Descent;
  return *current.Metrics;
}

const TCanvas::ShapedText& TCanvas::Shape(const QString& Text) const {
  const quint64 font = FFont.Identity();
  FontShapes* shapes = FShapes.Find(font);
  if (!shapes) shapes = &FShapes.Insert(font, FontShapes(kShapeBytesPerFont), 1);
  if (const ShapedText* found = shapes->Find(Text)) return *found;
  ShapedText shaped;
  QTextLayout layout(Text, FFont.ToQFont());
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  std::size_t bytes = sizeof(ShapedText) + sizeof(QString) + 64 + 2 * std::size_t(Text.size());
  if (line.isValid()) {
    shaped.Runs = line.glyphRuns();
    shaped.Ascent = line.ascent();
    for (const QGlyphRun& run : shaped.Runs) shaped.Ink |= run.boundingRect();
    // A glyph's index and position.
    for (const QGlyphRun& run : shaped.Runs)
      bytes += sizeof(QGlyphRun) +
               std::size_t(run.glyphIndexes().size()) * (sizeof(quint32) + sizeof(QPointF));
  }
  return shapes->Insert(Text, std::move(shaped), bytes);
}

TRect TCanvas::OnSurface(const TRect& R) const {
  auto shift = [](int v, int by) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t(v) - by, INT_MIN, INT_MAX));
  };
  return Rect(shift(R.Left, FOrigin.x()), shift(R.Top, FOrigin.y()), shift(R.Right, FOrigin.x()),
              shift(R.Bottom, FOrigin.y()));
}

QPainter* TCanvas::PreparedPainter(qreal* Ratio) {
  qreal ratio = 1;
  QPainter* p = FDeviceOffset ? DevicePainter(ratio) : nullptr;
  // A surface holding part of a larger area is drawn on in the area's
  // coordinates.
  QTransform wanted;
  if (p) {
    // On device pixels the offset is added after the scale, so that a
    // whole device pixel stays whole: a translation in logical pixels that
    // the painter scales would miss it by a rounding error where the ratio
    // has no exact inverse (1.75), and glyphs far from the origin would
    // round to other pixels.
    wanted = QTransform(ratio, 0, 0, ratio, FDeviceOffset->x() - FOrigin.x() * ratio,
                        FDeviceOffset->y() - FOrigin.y() * ratio);
  } else {
    p = Painter();
    if (!p) return nullptr;
    ratio = p->device()->devicePixelRatioF();
    wanted = QTransform::fromTranslate(-FOrigin.x(), -FOrigin.y());
  }
  if (p->worldTransform() != wanted) p->setWorldTransform(wanted);
  if (Ratio) *Ratio = ratio;
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  return p;
}

void TCanvas::FillRect(const TRect& R) {
  if (FBrush.Style() == bsClear) return;
  if (QPainter* p = PreparedPainter()) p->fillRect(Clamped(R), ToQColor(FBrush.Color()));
}

namespace {

bool Across(Qt::Edge Edge) {
  return Edge == Qt::LeftEdge || Edge == Qt::RightEdge;
}

// The colours of a fade over Area that covers wholly at Edge and not at all
// at the opposite side, at each device pixel along the fade from where Part
// starts, as far as Part reaches.
QVarLengthArray<QRgb, 256> FadeRamp(const QRect& Area, const QRect& Part, Qt::Edge Edge,
                                    QRgb Colour, qreal Ratio) {
  const bool across = Across(Edge);
  const bool fromFarSide = Edge == Qt::RightEdge || Edge == Qt::BottomEdge;
  const double length = (across ? Area.width() : Area.height()) * Ratio;
  const double start = (across ? Part.left() - Area.left() : Part.top() - Area.top()) * Ratio;
  QVarLengthArray<QRgb, 256> ramp(int(std::ceil((across ? Part.width() : Part.height()) * Ratio)));
  for (int i = 0; i < ramp.size(); ++i) {
    const double towardFar = std::clamp((start + i + 0.5) / length, 0.0, 1.0);
    const int alpha = int(std::lround(255 * (fromFarSide ? towardFar : 1 - towardFar)));
    ramp[i] = qPremultiply(qRgba(qRed(Colour), qGreen(Colour), qBlue(Colour), alpha));
  }
  return ramp;
}

// The colour at each device pixel of Part, of that fade.
QImage FadeCoverPixels(const QRect& Area, const QRect& Part, Qt::Edge Edge, QRgb Colour,
                       qreal Ratio) {
  const QVarLengthArray<QRgb, 256> ramp = FadeRamp(Area, Part, Edge, Colour, Ratio);
  QImage pixels(int(std::ceil(Part.width() * Ratio)), int(std::ceil(Part.height() * Ratio)),
                QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < pixels.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(y));
    if (Across(Edge))
      std::copy(ramp.begin(), ramp.end(), line);
    else
      std::fill(line, line + pixels.width(), ramp[y]);
  }
  pixels.setDevicePixelRatio(Ratio);
  return pixels;
}

// The image Painter draws on, when its pixels can be blended on straight
// in memory with the result the painter's own plain blend would give: an
// image of its own, in a format of 32-bit pixels the blend takes, drawn on
// without clip, opacity or another composition mode.
QImage* BlendableImage(QPainter* Painter) {
  QPaintDevice* device = Painter->device();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
    return nullptr;
  // Shared pixels would be copied for writing, away from the painter's.
  if (!image->isDetached()) return nullptr;
  if (Painter->hasClipping() || Painter->opacity() != 1 ||
      Painter->compositionMode() != QPainter::CompositionMode_SourceOver)
    return nullptr;
  return image;
}

// R, in the logical pixels of an area whose top-left is at Origin, in the
// device pixels of Image at Whole of them per logical pixel, within Image.
QRect OnImage(const QRect& R, QPoint Origin, int Whole, const QImage& Image) {
  const auto device = [&](int v, int origin) {
    return std::clamp<std::int64_t>((std::int64_t(v) - origin) * Whole, INT_MIN / 2, INT_MAX / 2);
  };
  const std::int64_t left = device(R.left(), Origin.x()), top = device(R.top(), Origin.y());
  const std::int64_t right = device(R.right() + 1, Origin.x());
  const std::int64_t bottom = device(R.bottom() + 1, Origin.y());
  return QRect(QPoint(int(left), int(top)), QPoint(int(right) - 1, int(bottom) - 1)) & Image.rect();
}

// Spans of one row: [first, second) in device pixels.
using Spans = QVarLengthArray<std::pair<int, int>, 8>;

// Calls Band(top, bottom, spans) for each band of rows [top, bottom) that
// Rects meet alike, with the columns they meet them in, in order and apart
// from each other: a pixel that two rectangles share is blended once.
template <typename BandFn>
void ForEachBandMet(std::span<const QRect> Rects, BandFn Band) {
  QVarLengthArray<int, 16> edges;
  for (const QRect& r : Rects) {
    edges.push_back(r.top());
    edges.push_back(r.bottom() + 1);
  }
  std::sort(edges.begin(), edges.end());
  for (qsizetype e = 0; e + 1 < edges.size(); ++e) {
    const int top = edges[e], bottom = edges[e + 1];
    if (top == bottom) continue;
    Spans spans;
    for (const QRect& r : Rects)
      if (r.top() <= top && bottom <= r.bottom() + 1) spans.push_back({r.left(), r.right() + 1});
    if (spans.empty()) continue;
    std::sort(spans.begin(), spans.end());
    Spans merged{spans.front()};
    for (const auto& s : spans) {
      if (s.first <= merged.back().second)
        merged.back().second = std::max(merged.back().second, s.second);
      else
        merged.push_back(s);
    }
    Band(top, bottom, merged);
  }
}

}  // namespace

void TCanvas::FillFading(const TRect& R, Qt::Edge Edge, const TRect& Within) {
  FillFading(R, Edge, Within, {});
}

void TCanvas::FillFading(const TRect& R, Qt::Edge Edge, const TRect& Within,
                         std::span<const TRect> Drawn) {
  qreal ratio = 1;
  QPainter* p = PreparedPainter(&ratio);
  const QRect area = Clamped(R);
  const QRect part = area & Clamped(Within);
  if (!p || part.isEmpty()) return;
  const QRgb colour = ToQColor(FBrush.Color()).rgb();
  FadeCover& cover = FLastFades[std::countr_zero(unsigned(Edge)) & 3];
  // At a whole ratio a logical pixel is a square of whole device pixels,
  // and the blend can be done straight in the image's memory: no cover
  // image, no painter's work per call, and only where the frame drew.
  const int whole = int(ratio);
  QImage* image = whole == ratio && !FDeviceOffset ? BlendableImage(p) : nullptr;
  if (image) {
    FadeEdgeDirectly(*image, area, part, Edge, colour, whole, Drawn);
    return;
  }
  if (cover.Pixels.isNull() || cover.Area != area || cover.Part != part || cover.Colour != colour ||
      cover.Ratio != ratio) {
    cover = {area, part, colour, ratio, FadeCoverPixels(area, part, Edge, colour, ratio),
             {},   {},   false};
  }
  // Laid over part unscaled: a plain blend, cheaper than filling a
  // gradient or stretching a ramp.
  p->drawImage(QPointF(part.topLeft()), cover.Pixels);
  // A wide fade over a large display is made afresh rather than kept.
  constexpr qsizetype kKeptBytes = 1024 * 1024;
  if (cover.Pixels.sizeInBytes() > kKeptBytes) cover = {};
}

void TCanvas::FadeEdgeDirectly(QImage& Image, const QRect& Area, const QRect& Part, Qt::Edge Edge,
                               QRgb Colour, int Whole, std::span<const TRect> Drawn) {
  const QPoint origin = FOrigin;
  // What of the area lies on the image: the ramp is made for its span
  // along the fade, which stays put frame after frame while what is drawn
  // in it moves.
  const QRect shown = Area & QRect(origin, Image.size() / Whole);
  if (shown.isEmpty()) return;
  const bool across = Across(Edge);
  const QRect along =
      across ? QRect(shown.left(), 0, shown.width(), 1) : QRect(0, shown.top(), 1, shown.height());
  FadeCover& cover = FLastFades[std::countr_zero(unsigned(Edge)) & 3];
  if (!cover.Pixels.isNull() || cover.Ramp.empty() || cover.Area != Area || cover.Part != along ||
      cover.Colour != Colour || cover.Ratio != Whole) {
    const QVarLengthArray<QRgb, 256> ramp = FadeRamp(Area, along, Edge, Colour, Whole);
    std::vector<QRgb> keep(ramp.size());
    std::transform(ramp.begin(), ramp.end(), keep.begin(), SourceOverBlend::KeepOf);
    // Whether the ramp laid over nothing but Colour leaves Colour.
    std::vector<QRgb> plain(ramp.size(), Colour);
    SourceOverBlend::Over(plain.data(), 0, 1, ramp.data(), keep.data(), int(ramp.size()));
    const bool leaves =
        std::all_of(plain.begin(), plain.end(), [Colour](QRgb c) { return c == Colour; });
    cover = {Area,
             along,
             Colour,
             qreal(Whole),
             QImage(),
             std::vector<QRgb>(ramp.begin(), ramp.end()),
             std::move(keep),
             leaves};
  }
  // The device pixels to blend: all of the part's, or, where plain colour
  // comes out unchanged, those of what the frame drew, a pixel more each way.
  QVarLengthArray<QRect, 8> rects;
  if (Drawn.empty() || !cover.LeavesColour) {
    rects.push_back(OnImage(Part, origin, Whole, Image));
  } else {
    for (const TRect& d : Drawn) {
      const QRect meets = Clamped(d).adjusted(-1, -1, 1, 1) & Part;
      const QRect onImage = meets.isEmpty() ? QRect() : OnImage(meets, origin, Whole, Image);
      if (!onImage.isEmpty()) rects.push_back(onImage);
    }
  }
  // The device pixel from which the ramp counts.
  const int rampStart =
      across ? (shown.left() - origin.x()) * Whole : (shown.top() - origin.y()) * Whole;
  auto* bits = reinterpret_cast<QRgb*>(Image.bits());
  const qsizetype stride = Image.bytesPerLine() / qsizetype(sizeof(QRgb));
  ForEachBandMet(rects, [&](int top, int bottom, const Spans& spans) {
    for (const auto& [from, to] : spans) {
      QRgb* first = bits + top * stride + from;
      if (across)
        SourceOverBlend::Over(first, stride, bottom - top, cover.Ramp.data() + (from - rampStart),
                              cover.Keep.data() + (from - rampStart), to - from);
      else
        SourceOverBlend::OverEachLine(first, stride, bottom - top,
                                      cover.Ramp.data() + (top - rampStart), to - from);
    }
  });
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
  QPainter* p = PreparedPainter();
  if (!p || Far(X) || Far(static_cast<std::int64_t>(Y) + TextHeight())) return;
  if (!Reaches(X, Y, Text)) return;
  if (FBrush.Style() == bsSolid)
    p->fillRect(QRect(X, Y, TextWidth(Text), TextHeight()), ToQColor(FBrush.Color()));
  p->setPen(ToQColor(FFont.Color()));
  const ShapedText& shaped = Shape(Text);
  // The glyphs sit on the baseline the font's metrics give, ascent below Y.
  Metrics();
  const QPointF origin(X, Y + FAscent - shaped.Ascent);
  for (const QGlyphRun& run : shaped.Runs) p->drawGlyphRun(origin, run);
}

int TCanvas::TextWidth(const QString& Text) const {
  if (Text.isEmpty()) return 0;
  const auto key = qMakePair(FFont.Identity(), Text);
  if (const int* found = FWidths.Find(key)) return *found;
  // Charged by what an entry holds: its text, and the key, the width and
  // the cache's bookkeeping around them.
  const std::size_t bytes = sizeof(TextKey) + sizeof(int) + 64 + 2 * std::size_t(Text.size());
  return FWidths.Insert(key, Metrics().horizontalAdvance(Text), bytes);
}

TRect TCanvas::TextInk(int X, int Y, const QString& Text) const {
  if (Text.isEmpty()) return TRect{};
  const ShapedText& shaped = Shape(Text);
  Metrics();
  const QRectF ink = shaped.Ink.translated(X, Y + FAscent - shaped.Ascent);
  if (ink.isEmpty()) return TRect{};
  // A pixel more each way for smoothing, which may colour a pixel that an
  // outline only touches.
  auto edge = [](double v) { return int(std::clamp(v, -double(kFar), double(kFar))); };
  return Rect(edge(std::floor(ink.left())) - 1, edge(std::floor(ink.top())) - 1,
              edge(std::ceil(ink.right())) + 1, edge(std::ceil(ink.bottom())) + 1);
}

bool TCanvas::Reaches(int X, int Y, const QString& Text) const {
  // Glyphs may stand out of their cell (accents, italic overhang) by less
  // than the font's height; text further than that from the clip shows
  // nothing, and is neither shaped nor drawn. The vertical test needs no
  // width, so most lines of a long list leave without a lookup.
  const std::int64_t margin = TextHeight();
  const TRect clip = ClipRect();
  const std::int64_t top = Y, left = X;
  if (top + margin + margin <= clip.Top || top - margin >= clip.Bottom) return false;
  return left + TextWidth(Text) + margin > clip.Left && left - margin < clip.Right;
}

int TCanvas::TextHeight() const {
  Metrics();
  return FAscent + FDescent;
}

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
  if (const QImage* image = Canvas->SourceImage())
    DrawImage(Dest, *image, Canvas->OnSurface(Source));
}

void TCanvas::BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color) {
  if (!Bitmap || Bitmap->Empty() || Far(Source) || Source.Width() <= 0 || Source.Height() <= 0)
    return;
  const QImage& image = Bitmap->Image();
  const QRect area = DeviceArea(Source, image).toAlignedRect();
  const QRgb key = ToQRgb(Color);
  const QRgb brush = ToQRgb(FBrush.Color());
  // A display copies the same picture frame after frame: an image whose
  // pixels have not changed since (its cache key says so) is not redone.
  BrushCopied& last = FLastBrushCopy;
  if (last.Result.isNull() || last.Source != image.cacheKey() || last.Area != area ||
      last.Key != key || last.Brush != brush || last.Ratio != image.devicePixelRatio()) {
    // Work on a copy of the source area: the bitmap may be this canvas's own.
    QImage part = image.copy(area);
    if (part.isNull()) return;
    part.setDevicePixelRatio(image.devicePixelRatio());
    // The sizes are read once: QImage's accessors are calls into Qt, too
    // dear for every pixel.
    const int width = part.width(), height = part.height();
    for (int y = 0; y < height; ++y) {
      auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
      for (QRgb* pixel = line; pixel != line + width; ++pixel)
        if ((*pixel | 0xFF000000u) == key) *pixel = brush;
    }
    last =
        BrushCopied{image.cacheKey(), area, key, brush, image.devicePixelRatio(), std::move(part)};
  }
  DrawImage(Dest, last.Result, Rect(0, 0, Source.Width(), Source.Height()));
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
