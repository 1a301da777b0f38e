#include "kinetextcomposer.h"

#include <QPointer>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <optional>

#include "framecover_p.h"
#include "kinetextengine.h"
#include "kinetextfade.h"
#include "kinetextgeometry.h"
#include "kinetextlineimages_p.h"
#include "kinetextmirror.h"
#include "kinetextseam_p.h"
#include "tbitmap.h"

using namespace KinetextGeometry;

// A hook may destroy the host, and with it the engine and this composer:
// after every call that can raise one, a method checks its Alive guard on
// the engine and returns at once, touching nothing of its own.
using Alive = QPointer<KinetextEngine>;

KinetextComposer::KinetextComposer(KinetextEngine& Engine, KinetextHost& Host)
    : FEngine(Engine),
      FHost(Host),
      FBuffer(std::make_unique<TBitmap>()),
      FLineImages(std::make_unique<KinetextLineImages>()),
      FFrameCover(std::make_unique<FrameCover>()),
      FSeam(std::make_unique<KinetextSeam>()) {}

KinetextComposer::~KinetextComposer() = default;

void KinetextComposer::Measure() {
  FMeasure.Measure(FEngine, *FBuffer->Canvas());
}

TRect KinetextComposer::Ink() const {
  return FFrameCover->Bounds();
}

std::size_t KinetextComposer::CachedBytes() const {
  return FLineImages->Bytes() + FBuffer->Canvas()->CachedBytes();
}

std::size_t KinetextComposer::OutgoingContents() const {
  return FSeam->Outgoing();
}

bool KinetextComposer::Mirrored() const {
  return FHost.Mirrored();
}

TextPlacement KinetextComposer::Placement() const {
  TextPlacement placement = LinesMeasure().Placement(FEngine, LineCount());
  const bool mirror = Mirrored();
  placement.Layout = KinetextGeometry::Mirrored(placement.Layout, mirror);
  placement.Alignment = KinetextGeometry::Mirrored(placement.Alignment, mirror);
  return placement;
}

TScrollDirection KinetextComposer::ShownDirection() const {
  return KinetextGeometry::Mirrored(FEngine.PlacedDirection(), Mirrored());
}

bool KinetextComposer::Compose(QSize Size, const QRect& Part, qreal Ratio) {
  FSize = Size;
  Measure();
  // Composed at the screen's density in the same logical coordinates: text
  // and shapes gain detail, bitmaps are scaled pixel for pixel.
  FBuffer->SetDevicePixelRatio(Ratio);
  FBuffer->SetWidth(Part.width());
  FBuffer->SetHeight(Part.height());
  // A display on a hidden page keeps its pictures for when it is shown.
  if (!Part.isEmpty()) FLineImages->BeginFrame(Part.size(), FBuffer->DevicePixelRatio());
  TCanvas* buffer = FBuffer->Canvas();
  buffer->SetOrigin(Part.topLeft());
  buffer->SetFont(FEngine.Font());
  buffer->Brush()->SetColor(FEngine.Color());
  // On the surface the last frame was composed on, only what it drew on
  // needs the background again.
  const Surface surface{Part, FBuffer->DevicePixelRatio(), ToQRgb(FEngine.Color())};
  const QRect frame = buffer->ClipRect().ToQRect();
  const QRect stale = surface == FBufferSurface ? GrownWithin(FFrameCover->Bounds(), frame) : frame;
  if (!stale.isEmpty()) buffer->FillRect(TRect::FromQRect(stale));
  FBufferSurface = surface;
  FFrameCover->Reset();
  const int width = Size.width(), height = Size.height();
  FHomeLeft = Div(static_cast<std::int64_t>(width) - FMeasure.ContentWidth(), 2);
  FHomeTop = Div(static_cast<std::int64_t>(height) - FMeasure.ContentHeight(), 2);
  const std::vector<PlacedCopy> copies = Copies(width, height, Part, Ratio);
  for (const PlacedCopy& copy : copies)
    if (!PaintBlock(copy.Origin, copy.Outgoing)) return false;
  if (!copies.empty()) {
    // The copies are cut where the span from the first to the last is cut.
    const PointF first = copies.front().Origin, last = copies.back().Origin;
    const KinetextMeasure& lastSize =
        copies.back().Outgoing ? copies.back().Outgoing->Measure : FMeasure;
    const auto span = [](double From, double To, int Length) {
      return Wrap(std::llround(To - From) + Length);
    };
    if (FFadesIntoColor)
      FadeEdges(first, span(first.X, last.X, lastSize.ContentWidth()),
                span(first.Y, last.Y, lastSize.ContentHeight()));
  }
  return true;
}

bool KinetextComposer::PaintBlock(PointF At, const KinetextCopyContent* Outgoing) {
  // Lines and glyph are laid out in whole logical pixels. Moving by time or
  // looping, at a ratio above 1, the block is drawn straight onto device
  // pixels, at the offset from the whole pixel its place splits into: it
  // shows the same pixels at every place.
  const qreal ratio = FBuffer->DevicePixelRatio();
  const DevicePlace place = OnDevicePixels(At, ratio);
  TCanvas* buffer = FBuffer->Canvas();
  // Lines, font and measure come from the outgoing content while its copy
  // is drawn, and the canvas is back on logical pixels, however the
  // drawing ends, a hook's error included; not when a hook destroyed the
  // host, and this with it.
  FOutgoing = Outgoing;
  const auto restore = qScopeGuard([this, buffer, alive = Alive(&FEngine)] {
    if (!alive) return;
    FOutgoing = nullptr;
    buffer->SetDeviceOffset(std::nullopt);
    FFrameCover->SetSpread(0);
  });
  if ((FEngine.MovesByTime() || FEngine.Looped()) && ratio != 1) {
    buffer->SetDeviceOffset(QPointF(place.Offset.X, place.Offset.Y));
    FFrameCover->SetSpread(1);
  }
  const int left = place.Whole.X, top = place.Whole.Y;
  return FEngine.TopObject() == taGlyph ? PaintLines(left, top, buffer) && PaintGlyph(left, top)
                                        : PaintGlyph(left, top) && PaintLines(left, top, buffer);
}

std::vector<FadeBand> KinetextComposer::FadeStrips() const {
  return EdgeStrips(ShownDirection(), FEngine.FadeWidth(), FSize.width(), FSize.height());
}

void KinetextComposer::FadeEdges(PointF Origin, int Width, int Height) {
  const std::vector<FadeBand> bands = FadeBands(ShownDirection(), FEngine.FadeWidth(), Origin,
                                                Width, Height, FSize.width(), FSize.height());
  if (bands.empty()) return;
  // Only what the frame drew on has anything to fade; the fade lies within
  // it, so the next frame clears it with the rest.
  const TRect drawn = FFrameCover->Bounds();
  TCanvas* buffer = FBuffer->Canvas();
  // Into the background the frame began on, whatever a hook set since.
  buffer->Brush()->SetColor(FromQRgb(FBufferSurface.Background));
  for (const FadeBand& band : bands)
    buffer->FillFading(band.Area, band.Edge, drawn, FFrameCover->Drawn());
}

std::vector<KinetextComposer::PlacedCopy> KinetextComposer::Copies(int Width, int Height,
                                                                   const QRect& Part, qreal Ratio) {
  const int cw = FMeasure.ContentWidth(), ch = FMeasure.ContentHeight();
  const TScrollDirection direction = ShownDirection();
  if (FEngine.Looped() && direction != sdStatic) {
    const double ratio = LoopRatio(Ratio);
    const int steps = FEngine.Steps();
    const double progress = FEngine.MovesByTime() ? FEngine.Progress()
                            : steps > 0           ? double(FEngine.CurrentStep()) / steps
                                                  : 0;
    KinetextSeam::Frame frame;
    frame.Direction = direction;
    frame.Progress = progress;
    frame.Width = Width;
    frame.Height = Height;
    frame.Gap = FEngine.Gap();
    frame.Ratio = ratio;
    frame.Moving = FEngine.Enabled();
    const bool across = direction == sdRightToLeft || direction == sdLeftToRight;
    if (!Part.isEmpty()) {
      frame.PartFrom = across ? Part.left() : Part.top();
      frame.PartTo = Wrap(std::int64_t(frame.PartFrom) + (across ? Part.width() : Part.height()));
    }
    std::vector<PlacedCopy> placed;
    for (const KinetextCopy& copy : FSeam->Place(frame, ShownContent())) {
      const double along = static_cast<double>(copy.Along) / ratio;
      // Across the motion each copy is centred by its own size.
      const KinetextMeasure& m = copy.Outgoing ? copy.Outgoing->Measure : FMeasure;
      const PointF origin =
          across ? PointF{along, double(Div(std::int64_t(Height) - m.ContentHeight(), 2))}
                 : PointF{double(Div(std::int64_t(Width) - m.ContentWidth(), 2)), along};
      placed.push_back({origin, copy.Outgoing});
    }
    return placed;
  }
  FSeam->Reset();
  FContent.reset();
  if (FEngine.MovesByTime()) return {{OriginByTime(Width, Height, Ratio), nullptr}};
  const Point step =
      BlockOrigin(direction, FEngine.CurrentStep(), FEngine.Steps(), Width, Height, cw, ch);
  return {{{double(step.X), double(step.Y)}, nullptr}};
}

PointF KinetextComposer::OriginByTime(int Width, int Height, qreal Ratio) const {
  return BlockOriginAt(ShownDirection(), FEngine.Progress(), Width, Height, FMeasure.ContentWidth(),
                       FMeasure.ContentHeight(), Ratio);
}

std::shared_ptr<const KinetextCopyContent> KinetextComposer::ShownContent() {
  const QStringList lines = FEngine.Items()->ToStringList();
  if (!FContent || FContent->Lines != lines || !FContent->Font.SameAs(*FEngine.Font())) {
    auto content = std::make_shared<KinetextCopyContent>();
    content->Lines = lines;
    content->Font.Assign(FEngine.Font());
    content->Measure = FMeasure;
    FContent = std::move(content);
  }
  return FContent;
}

int KinetextComposer::LineCount() const {
  return FOutgoing ? int(FOutgoing->Lines.size()) : FEngine.Items()->Count();
}

QString KinetextComposer::LineText(int Index) const {
  return FOutgoing ? FOutgoing->Lines.value(Index) : FEngine.Items()->Strings(Index);
}

const TFont* KinetextComposer::LinesFont() const {
  return FOutgoing ? &FOutgoing->Font : FEngine.Font();
}

const KinetextMeasure& KinetextComposer::LinesMeasure() const {
  return FOutgoing ? FOutgoing->Measure : FMeasure;
}

bool KinetextComposer::PaintLines(int Left, int Top, TCanvas* Canvas) {
  // A handler may add or remove lines while they are drawn: count afresh.
  for (int i = 0; i < LineCount(); ++i) {
    if (!PaintLine(Left, Top, i, Canvas)) return false;
    Top = Wrap(static_cast<std::int64_t>(Top) + LinesMeasure().LineHeight());
  }
  return true;
}

bool KinetextComposer::PaintLine(int Left, int Top, int LineIndex, TCanvas* Canvas) {
  QString lineText = LineText(LineIndex);
  const TTextStyle style = FEngine.TextStyle();
  const TextPlacement placement = Placement();
  const int top = LineTop(placement, Top);
  // Measured in the canvas's font as it stands: the previous line's. In the
  // display's font the width is known from measuring the block.
  int width = LinesMeasure().KnownWidth(LineIndex, lineText, Canvas->Font()->Identity());
  if (width < 0) width = Canvas->TextWidth(lineText);
  int left = LineLeft(placement, width, Left);
  const double percentDone =
      LinePercentDone(ShownDirection(), width, left, top, LinesMeasure().LineHeight(),
                      FSize.width(), FSize.height());

  // The line's font lives for this line only, also when the hook throws.
  TFont lineFont;
  lineFont.Assign(LinesFont());
  const Alive alive(&FEngine);
  {
    const KinetextEngine::FirstStepsWait wait;
    FHost.RaiseDrawTextLine(lineText, &lineFont, style, LineIndex, percentDone);
  }
  if (!alive) return false;
  Canvas->SetFont(&lineFont);
  // A line whose every copy stands a cell's height or more above or below
  // the frame shows nothing: most lines of a long list leave here.
  const std::int64_t height = Canvas->TextHeight(), depth = style == tsNormal ? 0 : FEngine.Depth();
  const TRect frame = Canvas->ClipRect();
  if (top + depth + 2 * height <= frame.Top || top - depth - height >= frame.Bottom) return true;
  width = Canvas->TextWidth(lineText);
  // The hook may have changed text or font.
  left = LineLeft(Placement(), width, Left);
  DrawLine(Canvas, left, top, width, lineText, style);
  return true;
}

void KinetextComposer::DrawLine(TCanvas* Canvas, int Left, int Top, int Width, const QString& Text,
                                TTextStyle Style) {
  Canvas->Brush()->SetStyle(bsClear);
  const int depth = Style == tsNormal ? 0 : FEngine.Depth();
  auto draw = [&](TCanvas* c, int x, int y) { DrawTextCopies(c, x, y, Text, Style, depth); };
  const std::int64_t height = Canvas->TextHeight();
  // Where the text's ink stands, from its cell's top-left corner.
  std::optional<TRect> ink;
  auto textInk = [&]() -> const TRect& {
    if (!ink) ink = Canvas->TextInk(0, 0, Text);
    return *ink;
  };
  // A picture copies exactly only onto the plain background it was made on,
  // at whole device pixels: the frame's, as it began, whatever a hook has
  // set the display's colour to since.
  const qreal ratio = FBuffer->DevicePixelRatio();
  if (Canvas == FBuffer->Canvas() && ratio == std::floor(ratio)) {
    TFont* font = Canvas->Font();
    const LineLook look{Text,
                        font->Identity(),
                        ToQRgb(font->Color()),
                        ToQRgb(clBtnHighlight),
                        ToQRgb(clBtnShadow),
                        FBufferSurface.Background,
                        Style,
                        depth,
                        static_cast<int>(ratio)};
    const KinetextLineImages::Picture* picture = FLineImages->Kept(look);
    if (!picture) {
      const TRect& i = textInk();
      const std::int64_t reach =
          std::max({std::int64_t(0), -std::int64_t(i.Left), -std::int64_t(i.Top),
                    std::int64_t(i.Right) - Width, std::int64_t(i.Bottom) - height});
      picture = FLineImages->Keep(look, font, Width, int(height), draw,
                                  int(std::min<std::int64_t>(reach, MaxBitmapSide)));
    }
    if (picture) {
      const TRect at = Rect(Wrap(std::int64_t(Left) + picture->Ink.Left),
                            Wrap(std::int64_t(Top) + picture->Ink.Top),
                            Wrap(std::int64_t(Left) + picture->Ink.Right),
                            Wrap(std::int64_t(Top) + picture->Ink.Bottom));
      if (FFrameCover->Clear(at)) {
        if (at.Width() > 0)
          Canvas->DrawImage(at, picture->Pixels, Rect(0, 0, at.Width(), at.Height()));
        FFrameCover->Add(at);
        return;
      }
    }
  }
  // Text reaches past its cell by less than a cell's height, unless its
  // glyphs say otherwise (marks stacked high), its copies by their depth.
  const std::int64_t margin = height + depth;
  const TRect& i = textInk();
  FFrameCover->Add(
      Hull(Rect(Wrap(Left - margin), Wrap(Top - margin), Wrap(std::int64_t(Left) + Width + margin),
                Wrap(Top + height + margin)),
           Rect(Wrap(std::int64_t(Left) + i.Left - depth), Wrap(std::int64_t(Top) + i.Top - depth),
                Wrap(std::int64_t(Left) + i.Right + depth),
                Wrap(std::int64_t(Top) + i.Bottom + depth))));
  draw(Canvas, Left, Top);
}

void KinetextComposer::DrawTextCopies(TCanvas* Canvas, int Left, int Top, const QString& Text,
                                      TTextStyle Style, int Depth) {
  Canvas->Brush()->SetStyle(bsClear);  // each copy leaves the others showing
  TFont* font = Canvas->Font();
  const TColor face = font->Color();
  auto copyAt = [&](TColor color, int offset) {
    font->SetColor(color);
    Canvas->TextOut(Wrap(static_cast<std::int64_t>(Left) + offset),
                    Wrap(static_cast<std::int64_t>(Top) + offset), Text);
  };
  for (int k = 1; k <= Depth && Style != tsNormal; ++k) {
    switch (Style) {
      case tsRaised:
        copyAt(clBtnHighlight, -k);
        copyAt(clBtnShadow, k);
        break;
      case tsLowered:
        copyAt(clBtnShadow, -k);
        copyAt(clBtnHighlight, k);
        break;
      case tsShaddow:
        copyAt(clBtnShadow, k);
        break;
      case tsNormal:
        break;
    }
  }
  font->SetColor(face);
  Canvas->TextOut(Left, Top, Text);
}

bool KinetextComposer::PaintGlyph(int Left, int Top) {
  TBitmap* glyph = FEngine.Glyph();
  const int gw = glyph->Width();
  const int gh = glyph->Height();
  if (gw == 0 || gh == 0) return true;
  const Point at = GlyphPosition(KinetextGeometry::Mirrored(FEngine.GlyphLayout(), Mirrored()),
                                 Left, Top, gw, gh, LinesMeasure().ContentWidth(),
                                 LinesMeasure().ContentHeight(), FEngine.Spacing());
  const TRect dest = Rect(at.X, at.Y, Wrap(static_cast<std::int64_t>(at.X) + gw),
                          Wrap(static_cast<std::int64_t>(at.Y) + gh));

  // A fresh copy per frame: the hook may draw on it, the stored glyph stays.
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(glyph);
  const double percentDone =
      GlyphPercentDone(ShownDirection(), at.X, at.Y, gw, gh, FSize.width(), FSize.height());
  const Alive alive(&FEngine);
  {
    const KinetextEngine::FirstStepsWait wait;
    FHost.RaiseDrawGlyph(copy.get(), percentDone);
  }
  if (!alive) return false;
  TCanvas* buffer = FBuffer->Canvas();
  const qreal ratio = FBuffer->DevicePixelRatio();
  const QPoint origin = buffer->Origin();
  // Drawn at a device offset, a glyph on the edge may reach past it.
  const std::int64_t reach = buffer->DeviceOffset() ? 1 : 0;
  if (ratio != std::floor(ratio) &&
      (dest.Left - reach < origin.x() || dest.Top - reach < origin.y())) {
    DrawGlyphCut(dest, copy.get());
  } else {
    DrawGlyphOn(buffer, dest, copy.get());
  }
  FFrameCover->Add(dest);
  return true;
}

void KinetextComposer::DrawGlyphOn(TCanvas* Canvas, const TRect& Dest, TBitmap* Glyph) {
  const TRect source = Glyph->Canvas()->ClipRect();
  if (FEngine.GlyphTransparent()) {
    Canvas->Brush()->SetColor(FEngine.Color());
    Canvas->BrushCopy(Dest, Glyph, source, Glyph->TransparentColor());
  } else {
    Canvas->CopyRect(Dest, Glyph->Canvas(), source);
  }
}

void KinetextComposer::DrawGlyphCut(const TRect& Dest, TBitmap* Glyph) {
  // At a fractional ratio Qt maps a scaled picture that the surface's left
  // or top edge cuts onto other device pixels than the whole picture. The
  // glyph is drawn whole, onto a copy of the frame's pixels around it whose
  // edges lie on multiples of 8 pixels (whole device pixels, as the frame's
  // own edges), and the copy goes back pixel for pixel.
  // At a device offset the glyph lands up to a pixel off Dest: the copy
  // reaches a pixel further each way, and only the glyph is drawn offset.
  TCanvas* buffer = FBuffer->Canvas();
  const std::optional<QPointF> offset = buffer->DeviceOffset();
  const std::int64_t spread = offset ? 1 : 0;
  const auto down8 = [](std::int64_t v) { return v - (((v % 8) + 8) % 8); };
  const std::int64_t left = down8(Dest.Left - spread), top = down8(Dest.Top - spread);
  const std::int64_t right = down8(std::int64_t(Dest.Right) + spread + 7),
                     bottom = down8(std::int64_t(Dest.Bottom) + spread + 7);
  if (right - left > MaxBitmapSide || bottom - top > MaxBitmapSide)
    return DrawGlyphOn(buffer, Dest, Glyph);
  TBitmap around;
  around.SetDevicePixelRatio(FBuffer->DevicePixelRatio());
  around.SetWidth(int(right - left));
  around.SetHeight(int(bottom - top));
  // Too many device pixels: the copy fell back to one a pixel.
  if (around.DevicePixelRatio() != FBuffer->DevicePixelRatio())
    return DrawGlyphOn(buffer, Dest, Glyph);
  const TRect area = Rect(int(left), int(top), int(right), int(bottom));
  TCanvas* canvas = around.Canvas();
  canvas->SetOrigin(QPoint(int(left), int(top)));
  canvas->CopyRect(area, buffer, area);
  canvas->SetDeviceOffset(offset);
  DrawGlyphOn(canvas, Dest, Glyph);
  canvas->SetDeviceOffset(std::nullopt);
  buffer->SetDeviceOffset(std::nullopt);
  buffer->CopyRect(area, canvas, area);
  buffer->SetDeviceOffset(offset);
}
