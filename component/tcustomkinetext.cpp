#include "tcustomkinetext.h"

#include <QEvent>
#include <QPointer>
#include <cmath>

#include "exceptions.h"
#include "kinetextlineimages_p.h"
#include "tapplication.h"
#include "ttimer.h"

using namespace KinetextGeometry;

// A handler may delete the display, or its parent and so the display: after
// every call that can raise one, a method checks its Alive guard and returns
// at once, touching nothing of the display.
using Alive = QPointer<TCustomKinetext>;

namespace {

// R grown by a pixel each way, within Clip: at a fractional density a
// drawing's edges may round outward by a device pixel.
QRect GrownWithin(const TRect& R, const QRect& Clip) {
  if (R.Left >= R.Right || R.Top >= R.Bottom) return QRect();
  const std::int64_t left = std::max<std::int64_t>(std::int64_t(R.Left) - 1, Clip.left());
  const std::int64_t top = std::max<std::int64_t>(std::int64_t(R.Top) - 1, Clip.top());
  const std::int64_t right = std::min<std::int64_t>(std::int64_t(R.Right) + 1, Clip.right() + 1);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t(R.Bottom) + 1, Clip.bottom() + 1);
  if (left >= right || top >= bottom) return QRect();
  return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

}  // namespace

TCustomKinetext::TCustomKinetext(TComponent* AOwner, QWidget* AParent)
    : TGraphicControl(AOwner, AParent) {
  InstallKinetextAccessibility();
  // The order below is the order the design fixes; nothing is measured,
  // painted or raised on the way.
  FItems = std::make_unique<TStringList>();
  FItems->Add(QStringLiteral("Kinetext"));
  FItems->SetOnChange([this](TObject* Sender) { ItemsChanged(Sender); });
  FTopObject = tsText;
  FGlyphTransparent = true;
  resize(300, 200);
  FColor = clBtnFace;
  FSteps = 80;
  FCurrentStep = Designing() ? FSteps / 2 : 0;
  FPausePosition = FSteps / 2;
  FDepth = 1;
  FContinuous = true;
  FTextStyle = tsNormal;
  FTextAlignment = taCenter;
  FGlyphLayout = glGlyphLeft;
  FSpacing = 4;
  FFont = std::make_unique<TFont>();
  FFont->SetName(QStringLiteral("Arial"));
  FFont->SetSize(10);
  FFont->SetColor(clBlack);
  FFont->SetOnChange([this](TObject* Sender) { FontChanged(Sender); });
  FTimer = new TTimer(this);
  FInterval = 100;
  FTimer->SetEnabled(false);
  FTimer->SetOnTimer([this](TObject* Sender) { TimerTick(Sender); });
  FTimer->SetInterval(FInterval);
  FGlyph = std::make_unique<TBitmap>();
  FBuffer = std::make_unique<TBitmap>();
  FLineImages = std::make_unique<KinetextLineImages>();
  FFrameCover = std::make_unique<FrameCover>();
  FScrollDirection = sdRightToLeft;
  FEnabled = false;
}

TCustomKinetext::~TCustomKinetext() {
  FItems.reset();
  delete FTimer;  // leaves the owner's list by itself
  FTimer = nullptr;
  FFont.reset();
  FGlyph.reset();
  FBuffer.reset();
}

// --- Setters -------------------------------------------------------------

void TCustomKinetext::SetScrollDirection(TScrollDirection Value) { FScrollDirection = Value; }

void TCustomKinetext::SetTextAlignment(TTextAlignment Value) {
  if (Value == FTextAlignment) return;
  FTextAlignment = Value;
  Invalidate();
}

void TCustomKinetext::SetGlyph(const TBitmap* Value) {
  Invalidate();
  FGlyph->Assign(Value);
}

void TCustomKinetext::SetGlyphLayout(TGlyphLayout Value) {
  if (Value == FGlyphLayout) return;
  FGlyphLayout = Value;
  ContentChanged();
}

void TCustomKinetext::SetTextStyle(TTextStyle Value) {
  if (Value == FTextStyle) return;
  FTextStyle = Value;
  ContentChanged();
}

void TCustomKinetext::SetSpacing(int Value) {
  if (Value == FSpacing) return;
  FSpacing = Value;
  ContentChanged();
}

void TCustomKinetext::SetSteps(int Value) {
  if (Value == FSteps) return;
  FSteps = Value;
  if (Designing() && !FEnabled) FCurrentStep = FSteps / 2;
  FPausePosition = FSteps / 2;
}

void TCustomKinetext::SetTopObject(TTopObject Value) {
  if (Value == FTopObject) return;
  FTopObject = Value;
  ContentChanged();
}

void TCustomKinetext::SetInterval(int Value) {
  if (Value == FInterval) return;
  FInterval = std::clamp(Value, 1, 5000);
  FTimer->SetInterval(FInterval);
}

void TCustomKinetext::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Invalidate();
}

void TCustomKinetext::SetContinuous(bool Value) { FContinuous = Value; }

void TCustomKinetext::SetGlyphTransparent(bool Value) {
  if (Value == FGlyphTransparent) return;
  FGlyphTransparent = Value;
  Invalidate();
}

void TCustomKinetext::SetFont(const TFont* Value) {
  if (Value == FFont.get()) return;
  if (!Value) throw EConvertError(QStringLiteral("Cannot assign nil to Font"));
  FFont->Assign(Value);
  ContentChanged();
}

void TCustomKinetext::SetDepth(int Value) {
  if (Value == FDepth || Value < 0 || Value > 10) return;
  FDepth = Value;
  ContentChanged();
}

void TCustomKinetext::SetItems(const TStringList* Value) {
  if (Value == FItems.get()) return;
  if (!Value) throw EConvertError(QStringLiteral("Cannot assign nil to Items"));
  FItems->Assign(Value);
  ContentChanged();
}

void TCustomKinetext::SetPausePosition(int Value) {
  if (Value == FPausePosition || Value <= 0 || Value >= FSteps) return;
  FPausePosition = Value;
}

// --- Stepping --------------------------------------------------------------

void TCustomKinetext::SetCurrentStep(int Value) {
  if (Value == FCurrentStep || Value < 0 || Value > FSteps) return;
  FCurrentStep = Value;
  Paint();
}

void TCustomKinetext::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  const Alive alive(this);
  FEnabled = Value;
  FTimer->SetEnabled(Value);
  if (FEnabled) {
    // The immediate first step: the next frame shows at once.
    if (FCurrentStep == FSteps)
      FCurrentStep = 0;
    else if (FCurrentStep < FSteps)  // a step past Steps is refused anyway
      SetCurrentStep(FCurrentStep + 1);
    if (!alive) return;
    DoStep();
    if (!alive) return;
  }
  if (!FEnabled) Invalidate();
  if (Designing() && !FEnabled) SetCurrentStep(FSteps / 2);
}

void TCustomKinetext::TimerTick(TObject*) {
  if (!FTimer->Enabled()) return;  // a tick queued before the timer stopped
  const Alive alive(this);
  if (FCurrentStep == 0) DoBeforeFirstStep();
  if (!alive) return;
  if (FCurrentStep > 0 && FPauseCount < FPauseTime && FCurrentStep == FPausePosition) {
    ++FPauseCount;
    return;
  }
  if (FCurrentStep < FSteps) SetCurrentStep(FCurrentStep + 1);
  if (!alive) return;
  FPauseCount = 0;
  DoStep();
  if (!alive || FCurrentStep < FSteps) return;
  // End of the pass: the timer is off while OnAfterLastStep runs, and
  // whatever the handler changed is read afresh afterwards.
  FTimer->SetEnabled(false);
  DoAfterLastStep();
  if (!alive) return;
  FTimer->SetEnabled(FContinuous);
  SetEnabled(FContinuous);
  if (!alive) return;
  FCurrentStep = 0;
  if (Designing() && !FEnabled) FCurrentStep = FSteps / 2;
}

void TCustomKinetext::Reverse() {
  if (FScrollDirection == sdStatic) return;
  FCurrentStep = Wrap(static_cast<std::int64_t>(FSteps) - FCurrentStep);
  switch (FScrollDirection) {
    case sdRightToLeft: FScrollDirection = sdLeftToRight; break;
    case sdLeftToRight: FScrollDirection = sdRightToLeft; break;
    case sdTopToBottom: FScrollDirection = sdBottomToTop; break;
    case sdBottomToTop: FScrollDirection = sdTopToBottom; break;
    case sdStatic: break;
  }
}

// --- Measuring and painting -----------------------------------------------

void TCustomKinetext::ItemsChanged(TObject*) {
  ContentChanged();
  FAnnouncer.LinesChanged();
}
void TCustomKinetext::FontChanged(TObject*) { ContentChanged(); }

void TCustomKinetext::ContentChanged() {
  MeasureContent();
  Invalidate();
}

void TCustomKinetext::MeasureContent() {
  TCanvas* canvas = Canvas();
  canvas->SetFont(FFont.get());
  const int extra = StyleExtra(FTextStyle, FDepth);
  FLineHeight = Wrap(static_cast<std::int64_t>(canvas->TextHeight()) + extra);
  int widest = 0;
  // A line whose text and font are those measured last time keeps its
  // width: a long list is not measured afresh every frame. The kept copy
  // holds the text's data, so equal data means equal text.
  const quint64 font = canvas->Font()->Identity();
  const bool sameFont = font == FLineWidthsFont;
  FLineWidths.resize(FItems->Count());
  for (int i = 0; i < FItems->Count(); ++i) {
    MeasuredLine& line = FLineWidths[i];
    const QString& text = FItems->Strings(i);
    const bool sameText =
        line.Text.constData() == text.constData() && line.Text.size() == text.size();
    if (!sameText) line.Text = text;
    if (!sameText || !sameFont) line.Width = canvas->TextWidth(line.Text);
    const int width = Wrap(static_cast<std::int64_t>(line.Width) + extra);
    if (width > widest) widest = width;
  }
  FLineWidthsFont = font;
  FTextWidth = widest;
  const int textHeight =
      Wrap(static_cast<std::int64_t>(FItems->Count()) * FLineHeight);
  const Size block = ContentSize(FTextWidth, textHeight, GlyphPresent(), FGlyph->Width(),
                                 FGlyph->Height(), FGlyphLayout, FSpacing);
  FContentWidth = block.Width;
  FContentHeight = block.Height;
}

void TCustomKinetext::Paint() {
  if (!Visible()) return;
  // Taken before the hooks run: a hook that changes the display leaves the
  // frame stale again.
  FFrameKey = KeyNow();
  FFrameStale = false;
  MeasureContent();
  // Composed at the screen's density in the same logical coordinates: text
  // and shapes gain detail, bitmaps are scaled pixel for pixel.
  FBuffer->SetDevicePixelRatio(devicePixelRatioF());
  const QRect part = FFrameKey.Part;
  FBuffer->SetWidth(part.width());
  FBuffer->SetHeight(part.height());
  // A display on a hidden page keeps its pictures for when it is shown.
  if (!part.isEmpty()) FLineImages->FitFrame(part.size(), FBuffer->DevicePixelRatio());
  TCanvas* buffer = FBuffer->Canvas();
  buffer->SetOrigin(part.topLeft());
  buffer->SetFont(FFont.get());
  buffer->Brush()->SetColor(FColor);
  // On the surface the last frame was composed on, only what it drew on
  // needs the background again.
  const Surface surface{part, FBuffer->DevicePixelRatio(), ToQRgb(FColor)};
  const QRect frame = buffer->ClipRect().ToQRect();
  const QRect stale =
      surface == FBufferSurface ? GrownWithin(FFrameCover->Bounds(), frame) : frame;
  if (!stale.isEmpty()) buffer->FillRect(TRect::FromQRect(stale));
  FBufferSurface = surface;
  FFrameCover->Reset();
  FHomeLeft = Div(static_cast<std::int64_t>(Width()) - FContentWidth, 2);
  FHomeTop = Div(static_cast<std::int64_t>(Height()) - FContentHeight, 2);
  const Point origin = BlockOrigin(FScrollDirection, FCurrentStep, FSteps, Width(), Height(),
                                   FContentWidth, FContentHeight);
  const Alive alive(this);
  if (FTopObject == taGlyph) {
    PaintLines(origin.X, origin.Y, buffer);
    if (alive) PaintGlyph(origin.X, origin.Y);
  } else {
    PaintGlyph(origin.X, origin.Y);
    if (alive) PaintLines(origin.X, origin.Y, buffer);
  }
  if (!alive) return;
  // The screen differs from this frame only where either drew on.
  const TRect ink = FFrameCover->Bounds();
  const QRect whole = Canvas()->ClipRect().ToQRect();
  const QRect changed =
      surface == FScreenSurface ? GrownWithin(Hull(FScreenInk, ink), whole) : whole;
  FScreenSurface = surface;
  FScreenInk = ink;
  if (!changed.isEmpty()) ShowFrame(TRect::FromQRect(changed));
}

QRect TCustomKinetext::FramePart() const {
  // Only the part that can appear, so that a display far larger than the
  // screen costs no more than the screen; the hooks are raised all the same.
  // Edges on multiples of 8 pixels land, at fractional densities too, on the
  // device pixels the whole frame would.
  QRect part = ShowableRect();
  if (!part.isEmpty()) part.setTopLeft(QPoint(part.left() & ~7, part.top() & ~7));
  return part;
}

void TCustomKinetext::ShowBackground(const TRect& Area) {
  Canvas()->Brush()->SetColor(FColor);
  Canvas()->FillRect(Area);
}

void TCustomKinetext::ShowFrame(const TRect& Area) {
  TCanvas* screen = Canvas();
  TCanvas* frame = FBuffer->Canvas();
  const QRect held = Area.ToQRect() & frame->ClipRect().ToQRect();
  if (held != Area.ToQRect()) ShowBackground(Area);
  if (!held.isEmpty()) screen->CopyRect(TRect::FromQRect(held), frame, TRect::FromQRect(held));
}

// --- Frames that Qt asks for --------------------------------------------------
//
// Qt's painting goes on after a paint event returns, so a hook that deleted
// the display inside one would leave Qt on freed memory. Hooks therefore run
// only where a frame is composed, outside Qt's paint: by a direct Paint, or by
// a Paint queued on the event loop when the frame goes out of date. Inside
// Qt's paint the last frame is copied.

TCustomKinetext::FrameKey TCustomKinetext::KeyNow() const {
  return {FCurrentStep, FSteps, FScrollDirection, Width(), Height(), devicePixelRatioF(), FramePart()};
}

void TCustomKinetext::Invalidate() {
  FFrameStale = true;
  if (isVisible()) ComposeSoon();
}

void TCustomKinetext::ComposeSoon() {
  if (FComposeQueued) return;
  FComposeQueued = true;
  // Queued on the display itself: Qt drops the call if the display goes
  // first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        FComposeQueued = false;
        if (!FrameCurrent()) CallGuarded([this] { Paint(); });
      },
      Qt::QueuedConnection);
}

void TCustomKinetext::PaintRequested() {
  if (!FrameCurrent()) ComposeSoon();
  // Until then the last frame stands in, where it still fits.
  const TRect area = Canvas()->ClipRect();
  const FrameKey now = KeyNow();
  const bool fits = FFrameKey.Width == now.Width && FFrameKey.Height == now.Height &&
                    FFrameKey.Ratio == now.Ratio;
  if (fits) ShowFrame(area);
  else ShowBackground(area);
  // What the screen now shows besides the background.
  if (fits && FScreenSurface == FBufferSurface && FBufferSurface.Background == ToQRgb(FColor))
    FScreenInk = Hull(FScreenInk, FFrameCover->Bounds());
  else
    FScreenSurface = Surface{};
}

bool TCustomKinetext::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::PaletteChange:  // system colours may have changed
      FFrameStale = true;
      [[fallthrough]];
    case QEvent::Show:
    case QEvent::Resize:
      // Composed ahead: the paint that Qt sends next finds the frame ready.
      if (isVisible() && !FrameCurrent()) ComposeSoon();
      break;
    default: break;
  }
  return TGraphicControl::event(Event);
}

TextPlacement TCustomKinetext::Placement() const {
  TextPlacement p;
  p.GlyphPresent = GlyphPresent();
  p.GlyphWidth = FGlyph->Width();
  p.GlyphHeight = FGlyph->Height();
  p.Layout = FGlyphLayout;
  p.Spacing = FSpacing;
  p.TextWidth = FTextWidth;
  p.TextHeight = Wrap(static_cast<std::int64_t>(FItems->Count()) * FLineHeight);
  p.Alignment = FTextAlignment;
  return p;
}

int TCustomKinetext::LineLeft(int TextWidth, int Left) const {
  return KinetextGeometry::LineLeft(Placement(), TextWidth, Left);
}

void TCustomKinetext::PaintLines(int Left, int Top, TCanvas* Canvas) {
  // A handler may add or remove lines while they are drawn: count afresh.
  const Alive alive(this);
  for (int i = 0; i < FItems->Count(); ++i) {
    PaintLine(Left, Top, i, Canvas, alive);
    if (!alive) return;
    Top = Wrap(static_cast<std::int64_t>(Top) + FLineHeight);
  }
}

void TCustomKinetext::PaintLine(int Left, int Top, int LineIndex, TCanvas* Canvas,
                                const Alive& alive) {
  QString lineText = FItems->Strings(LineIndex);
  const TTextStyle style = FTextStyle;
  const TextPlacement placement = Placement();
  const int top = LineTop(placement, Top);
  // Measured in the canvas's font as it stands: the previous line's. In the
  // display's font the width is known from measuring the block.
  int width = LineIndex < std::ssize(FLineWidths) &&
                      FLineWidths[LineIndex].Text.constData() == lineText.constData() &&
                      Canvas->Font()->Identity() == FLineWidthsFont
                  ? FLineWidths[LineIndex].Width
                  : Canvas->TextWidth(lineText);
  int left = KinetextGeometry::LineLeft(placement, width, Left);
  const double percentDone =
      LinePercentDone(FScrollDirection, width, left, top, FLineHeight, Width(), Height());

  // The line's font lives for this line only, also when the hook throws.
  TFont lineFont;
  lineFont.Assign(FFont.get());
  DoDrawTextLine(lineText, &lineFont, style, LineIndex, percentDone);
  if (!alive) return;
  Canvas->SetFont(&lineFont);
  // A line whose every copy stands a cell's height or more above or below
  // the frame shows nothing: most lines of a long list leave here.
  const std::int64_t height = Canvas->TextHeight(), depth = style == tsNormal ? 0 : FDepth;
  const TRect frame = Canvas->ClipRect();
  if (top + depth + 2 * height <= frame.Top || top - depth - height >= frame.Bottom) return;
  width = Canvas->TextWidth(lineText);
  left = LineLeft(width, Left);  // the hook may have changed text or font
  DrawLine(Canvas, left, top, width, lineText, style);
}

void TCustomKinetext::DrawLine(TCanvas* Canvas, int Left, int Top, int Width,
                               const QString& Text, TTextStyle Style) {
  Canvas->Brush()->SetStyle(bsClear);
  const int depth = Style == tsNormal ? 0 : FDepth;
  auto draw = [&](TCanvas* c, int x, int y) { DrawTextCopies(c, x, y, Text, Style, depth); };
  // A picture copies exactly only onto the plain background it was made on,
  // at whole device pixels.
  const qreal ratio = FBuffer->DevicePixelRatio();
  if (Canvas == FBuffer->Canvas() && ratio == std::floor(ratio)) {
    TFont* font = Canvas->Font();
    const LineLook look{Text,
                        font->Identity(),
                        ToQRgb(font->Color()),
                        ToQRgb(clBtnHighlight),
                        ToQRgb(clBtnShadow),
                        ToQRgb(FColor),
                        Style,
                        depth,
                        static_cast<int>(ratio)};
    const int height = Canvas->TextHeight();
    if (const auto* picture = FLineImages->Find(look, font, Width, height, draw)) {
      const TRect at = Rect(Wrap(std::int64_t(Left) + picture->Ink.Left),
                            Wrap(std::int64_t(Top) + picture->Ink.Top),
                            Wrap(std::int64_t(Left) + picture->Ink.Right),
                            Wrap(std::int64_t(Top) + picture->Ink.Bottom));
      if (FFrameCover->Clear(at)) {
        if (at.Width() > 0) Canvas->DrawImage(at, picture->Pixels, Rect(0, 0, at.Width(), at.Height()));
        FFrameCover->Add(at);
        return;
      }
    }
  }
  // Text reaches past its cell by less than a cell's height, its copies by
  // their depth.
  const std::int64_t height = Canvas->TextHeight(), margin = height + depth;
  FFrameCover->Add(Rect(Wrap(Left - margin), Wrap(Top - margin),
                       Wrap(std::int64_t(Left) + Width + margin), Wrap(Top + height + margin)));
  draw(Canvas, Left, Top);
}

void TCustomKinetext::DrawTextCopies(TCanvas* Canvas, int Left, int Top, const QString& Text,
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
      case tsShaddow: copyAt(clBtnShadow, k); break;
      case tsNormal: break;
    }
  }
  font->SetColor(face);
  Canvas->TextOut(Left, Top, Text);
}

void TCustomKinetext::PaintGlyph(int Left, int Top) {
  const int gw = FGlyph->Width();
  const int gh = FGlyph->Height();
  if (gw == 0 || gh == 0) return;
  const Point at =
      GlyphPosition(FGlyphLayout, Left, Top, gw, gh, FContentWidth, FContentHeight, FSpacing);
  const TRect dest = Rect(at.X, at.Y, Wrap(static_cast<std::int64_t>(at.X) + gw),
                          Wrap(static_cast<std::int64_t>(at.Y) + gh));

  // A fresh copy per frame: the hook may draw on it, the stored glyph stays.
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(FGlyph.get());
  const double percentDone =
      GlyphPercentDone(FScrollDirection, at.X, at.Y, gw, gh, Width(), Height());
  const Alive alive(this);
  DoDrawGlyph(copy.get(), percentDone);
  if (!alive) return;
  const TRect source = copy->Canvas()->ClipRect();
  TCanvas* buffer = FBuffer->Canvas();
  if (FGlyphTransparent) {
    buffer->Brush()->SetColor(FColor);
    buffer->BrushCopy(dest, copy.get(), source, copy->TransparentColor());
  } else {
    buffer->CopyRect(dest, copy->Canvas(), source);
  }
  FFrameCover->Add(dest);
}

void TCustomKinetext::DoBeforeFirstStep() {
  if (FOnBeforeFirstStep) FOnBeforeFirstStep(this);
}

void TCustomKinetext::DoStep() {
  if (FOnStep) FOnStep(this);
}

void TCustomKinetext::DoAfterLastStep() {
  if (FOnAfterLastStep) FOnAfterLastStep(this);
}

void TCustomKinetext::DoDrawGlyph(TBitmap*, double) {}

void TCustomKinetext::DoDrawTextLine(QString&, TFont*, TTextStyle, int, double) {}
