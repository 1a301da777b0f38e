#include "tcustomkinetext.h"

#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <cmath>
#include <utility>

#include "errorhandler.h"
#include "framecover_p.h"
#include "ttimer.h"

// A handler may delete the display, or its parent and so the display: after
// every call that can raise one, a method checks its Alive guard and returns
// at once, touching nothing of the display.
using Alive = QPointer<TCustomKinetext>;

TCustomKinetext::TCustomKinetext(TComponent* AOwner, QWidget* AParent)
    : TGraphicControl(AOwner, AParent) {
  InstallKinetextAccessibility();
  resize(300, 200);
  FTimer = new TTimer(this);
  KinetextHost& host = *this;
  FEngine = std::make_unique<KinetextEngine>(host, FTimer);
  FComposer = std::make_unique<KinetextComposer>(*FEngine, host);
  FFrame = std::make_unique<KinetextFrame>(*FEngine, *FComposer);
  // Composed at the first Paint, whatever the key.
}

TCustomKinetext::~TCustomKinetext() {
  FFrame.reset();
  FComposer.reset();
  FEngine.reset();
  delete FTimer;  // leaves the owner's list by itself
  FTimer = nullptr;
}

void TCustomKinetext::TimerTick(TObject*) {
  FEngine->TimerTick();
}

void TCustomKinetext::ContentChanged() {
  MeasureContent();
  Invalidate();
}

int TCustomKinetext::LineLeft(int TextWidth, int Left) const {
  return KinetextGeometry::LineLeft(FComposer->Placement(), TextWidth, Left);
}

bool TCustomKinetext::PaintLine(int Left, int Top, int LineIndex, TCanvas* Canvas, const Alive&) {
  return FComposer->PaintLine(Left, Top, LineIndex, Canvas);
}

void TCustomKinetext::DoChanged(KinetextProperty) {}

void TCustomKinetext::LinesChanged() {
  // What a reader heard while nobody listened is not known.
  if (!QAccessible::isActive()) return FAnnouncer.Forget();
  FAnnouncer.LinesChanged(*Items());
}

KinetextTrack TCustomKinetext::Track() {
  FComposer->Measure();
  const KinetextMeasure& m = FComposer->Measured();
  return {width(), height(), m.ContentWidth(), m.ContentHeight()};
}

int TCustomKinetext::FrameInterval() const {
  // A frame for each of the screen's, never faster.
  const QScreen* shown = screen();
  const double rate = shown ? shown->refreshRate() : 0;
  if (!(rate >= 1)) return KinetextHost::FrameInterval();
  return std::max(1, static_cast<int>(std::ceil(1000.0 / rate)));
}

void TCustomKinetext::ShowStepNow() {
  // A step taken by a drawing hook shows in the next frame: a frame never
  // composes inside another.
  if (FFrame->Composing()) return Invalidate();
  Paint();
}

void TCustomKinetext::ShowFrameSoon() {
  // Composed now, outside Qt's paint, where hooks may do anything; the
  // screen takes it at the window's next flush, together with every other
  // display that the frame clock moved, instead of with a flush of its own.
  FShowLater = true;
  const Alive alive(this);
  ShowStepNow();
  if (alive) FShowLater = false;
}

// --- Composing and showing frames -------------------------------------------

void TCustomKinetext::Paint() {
  const bool later = std::exchange(FShowLater, false);
  if (!Visible()) return;
  FEngine->FollowTrack();
  if (!FFrame->Compose(KeyNow())) return;
  // The screen differs from this frame only where either drew on.
  const Surface& surface = FComposer->FrameSurface();
  const TRect ink = FComposer->Ink();
  const QRect whole = Canvas()->ClipRect().ToQRect();
  const QRect changed =
      surface == FScreenSurface ? GrownWithin(Hull(FScreenInk, ink), whole) : whole;
  FScreenSurface = surface;
  FScreenInk = ink;
  if (!ScreenHolds()) return;
  if (changed.isEmpty()) return;
  if (later)
    update(changed);  // Qt's paint copies the frame just composed
  else
    ShowFrame(TRect::FromQRect(changed));
}

bool TCustomKinetext::ScreenHolds() const {
  // Qt's raster images address their pixels with ints: beyond these a
  // window's image cannot be made, or drawing on it goes astray.
  constexpr double kMaxSide = 32767, kMaxBytes = 2147483647.0;
  const QSizeF device = QSizeF(window()->size()) * devicePixelRatioF();
  if (device.width() <= kMaxSide && device.height() <= kMaxSide &&
      device.width() * device.height() * 4 <= kMaxBytes)
    return true;
  static bool warned = false;
  if (!warned) {
    warned = true;
    qWarning(
        "Kinetext: a window of %d x %d at a device pixel ratio of %g is larger than a "
        "screen image can be; displays in it show no frames",
        window()->width(), window()->height(), devicePixelRatioF());
  }
  return false;
}

void TCustomKinetext::SetFramesWhole(bool Value) {
  if (Value == FFramesWhole) return;
  FFramesWhole = Value;
  Invalidate();
}

QRect TCustomKinetext::FramePart() const {
  if (FFramesWhole) return rect();
  // Only the part that can appear, so that a display far larger than the
  // screen costs no more than the screen; the hooks are raised all the same.
  // Edges on multiples of 8 pixels land, at fractional densities too, on the
  // device pixels the whole frame would.
  QRect part = ShowableRect();
  if (!part.isEmpty()) part.setTopLeft(QPoint(part.left() & ~7, part.top() & ~7));
  return part;
}

void TCustomKinetext::ShowBackground(const TRect& Area) {
  Canvas()->Brush()->SetColor(Color());
  Canvas()->FillRect(Area);
}

void TCustomKinetext::ShowFrame(const TRect& Area) {
  TCanvas* screen = Canvas();
  TCanvas* frame = Buffer()->Canvas();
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

KinetextFrameKey TCustomKinetext::KeyNow() const {
  return FFrame->KeyFor(size(), FramePart(), devicePixelRatioF());
}

void TCustomKinetext::Invalidate() {
  FFrame->MarkStale();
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
        if (FrameCurrent()) return;
        // Moving by time, it goes out with the window's next flush, together
        // with the displays that the frame clock moves.
        FShowLater = FEngine->MovesByTime();
        CallGuarded([this] { Paint(); });
      },
      Qt::QueuedConnection);
}

void TCustomKinetext::PaintRequested() {
  if (!ScreenHolds()) return;
  // The key is worked out once: finding the part that can appear walks the
  // display's parents.
  const KinetextFrameKey now = KeyNow();
  if (!FFrame->Current(now)) ComposeSoon();
  // Until then the last frame stands in, where it still fits.
  const TRect area = Canvas()->ClipRect();
  const KinetextFrameKey& last = FFrame->Key();
  const bool fits = last.Size == now.Size && last.Ratio == now.Ratio;
  if (fits)
    ShowFrame(area);
  else
    ShowBackground(area);
  // What the screen now shows besides the background.
  const Surface& buffer = FComposer->FrameSurface();
  if (fits && FScreenSurface == buffer && buffer.Background == ToQRgb(Color()))
    FScreenInk = Hull(FScreenInk, FComposer->Ink());
  else
    FScreenSurface = Surface{};
}

bool TCustomKinetext::event(QEvent* Event) {
  switch (Event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
      FEngine->SetHovered(Event->type() == QEvent::Enter);
      break;
    case QEvent::Hide:
    // Hidden before its window was first shown, a display gets no Hide.
    case QEvent::HideToParent:
      FEngine->SetShown(false);
      break;
    case QEvent::Show:
    case QEvent::PaletteChange:
    case QEvent::Resize:
    case QEvent::LayoutDirectionChange:
      // A hidden display gets palette changes too: only Show shows it.
      if (Event->type() == QEvent::Show) FEngine->SetShown(true);
      // System colours may have changed.
      if (Event->type() == QEvent::PaletteChange) FFrame->MarkStale();
      // Composed ahead: the paint that Qt sends next finds the frame ready.
      if (isVisible() && !FrameCurrent()) ComposeSoon();
      break;
    default:
      break;
  }
  return TGraphicControl::event(Event);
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
