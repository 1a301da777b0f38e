#include "kinetextitem.h"

#include <QtQml/qqmlinfo.h>
#include <QtQml/qqmlprivate.h>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cmath>
#include <typeinfo>

#include "errorhandler.h"
#include "glyphsource.h"
#include "itemaccessibility.h"
#include "kinetextcomposer.h"
#include "kinetextengine.h"
#include "kinetextline.h"
#include "kinetextnode.h"
#include "kinetextqtvalues.h"
#include "kinetextspokenlines.h"
#include "layoutmirroring.h"
#include "quickframeclock.h"
#include "tbitmap.h"
#include "ttimer.h"

using namespace KinetextQtValues;

// A handler may destroy the item (a C++ one at once; QML's destroy() waits
// for the event loop): after every call that can raise one, a method checks
// its Alive guard and returns at once, touching nothing of the item.
using Alive = QPointer<KinetextItem>;

namespace {

using P = KinetextProperty;
using K = KinetextItem;

// The change signal of each published value. The glyph has none: QML sets
// it through glyphSource, which the item signals itself.
constexpr KinetextSignals<K> kChangeSignals = [] {
  KinetextSignals<K> table = SharedChangeSignals<K>();
  table[int(P::Enabled)] = &K::runningChanged;
  return table;
}();

}  // namespace

KinetextItem::KinetextItem(QQuickItem* Parent)
    : QQuickItem(Parent),
      FTimer(std::make_unique<TTimer>(nullptr)),
      FAnnouncer(this,
                 [this](const QString& Spoken) { NameAnimation(this, Spoken, FAccessibleName); }) {
  setFlag(ItemHasContents);
  KinetextHost& host = *this;
  FEngine = std::make_unique<KinetextEngine>(host, FTimer.get());
  FComposer = std::make_unique<KinetextComposer>(*FEngine, host);
  // The item fades its edges to transparent, over whatever lies under it.
  FComposer->SetFadesIntoColor(false);
  FFrame = std::make_unique<KinetextFrame>(*FEngine, *FComposer);
  // The ticks come here first, so that an error of a handler goes to the
  // application's error handler.
  FTimer->SetOnTimer([this](TObject*) { TimerTick(); });
  FLine = new KinetextLine(this);
  // The widget's size when nothing sets one.
  setImplicitSize(300, 200);
}

KinetextItem::~KinetextItem() {
  FFrame.reset();
  FComposer.reset();
  FEngine.reset();
}

void KinetextItem::PropertyChanged(KinetextProperty Property) {
  RaiseChanged(*this, kChangeSignals, Property);
}

// --- Published values --------------------------------------------------------
//
// Entered from QML or the timer: each change runs guarded, so that an error
// of a C++ hook or handler goes to the application's error handler, never
// into Qt. The engine reports what changed; PropertyChanged signals it.

QStringList KinetextItem::items() const {
  return FEngine->Items()->ToStringList();
}

void KinetextItem::setItems(const QStringList& Value) {
  if (Value == items()) return;  // the list would raise its change all the same
  TStringList lines;
  for (const QString& line : Value) lines.Add(line);
  CallGuarded([&] { WithinLimits("Kinetext", "items", [&] { FEngine->SetItems(&lines); }); });
}

KinetextItem::ScrollDirection KinetextItem::scrollDirection() const {
  return ScrollDirection(FEngine->ScrollDirection());
}

void KinetextItem::setScrollDirection(ScrollDirection Value) {
  const auto value = TScrollDirection(Value);
  if (IsEnumerated(value, "Kinetext", "scrollDirection", FEngine->ScrollDirection()))
    CallGuarded([&] { FEngine->SetScrollDirection(value); });
}

KinetextItem::TextAlignment KinetextItem::textAlignment() const {
  return TextAlignment(FEngine->TextAlignment());
}

void KinetextItem::setTextAlignment(TextAlignment Value) {
  const auto value = TTextAlignment(Value);
  if (IsEnumerated(value, "Kinetext", "textAlignment", FEngine->TextAlignment()))
    CallGuarded([&] { FEngine->SetTextAlignment(value); });
}

void KinetextItem::setGlyphSource(const QUrl& Value) {
  if (Value == FGlyphSource) return;
  TBitmap glyph;
  if (!Value.isEmpty()) {
    // QML hands a url property over as written: relative to the QML file.
    const QQmlContext* context = qmlContext(this);
    const QUrl url = context ? context->resolvedUrl(Value) : Value;
    const QString error = LoadGlyph(url, glyph);
    if (!error.isEmpty()) {
      qmlWarning(this) << "cannot read the glyph " << url.toString() << ": " << error
                       << "; glyphSource stays as it was";
      return;
    }
  }
  FGlyphSource = Value;
  const Alive alive(this);
  CallGuarded([&] { FEngine->SetGlyph(&glyph); });
  if (alive) Q_EMIT glyphSourceChanged();
}

KinetextItem::GlyphLayout KinetextItem::glyphLayout() const {
  return GlyphLayout(FEngine->GlyphLayout());
}

void KinetextItem::setGlyphLayout(GlyphLayout Value) {
  const auto value = TGlyphLayout(Value);
  if (IsEnumerated(value, "Kinetext", "glyphLayout", FEngine->GlyphLayout()))
    CallGuarded([&] { FEngine->SetGlyphLayout(value); });
}

KinetextItem::TextStyle KinetextItem::textStyle() const {
  return TextStyle(FEngine->TextStyle());
}

void KinetextItem::setTextStyle(TextStyle Value) {
  const auto value = TTextStyle(Value);
  if (IsEnumerated(value, "Kinetext", "textStyle", FEngine->TextStyle()))
    CallGuarded([&] { FEngine->SetTextStyle(value); });
}

int KinetextItem::depth() const {
  return FEngine->Depth();
}

void KinetextItem::setDepth(int Value) {
  CallGuarded([&] { FEngine->SetDepth(Value); });
}

int KinetextItem::spacing() const {
  return FEngine->Spacing();
}

void KinetextItem::setSpacing(int Value) {
  CallGuarded([&] { FEngine->SetSpacing(Value); });
}

int KinetextItem::steps() const {
  return FEngine->Steps();
}

void KinetextItem::setSteps(int Value) {
  CallGuarded([&] { FEngine->SetSteps(Value); });
}

int KinetextItem::interval() const {
  return FEngine->Interval();
}

void KinetextItem::setInterval(int Value) {
  CallGuarded([&] { FEngine->SetInterval(Value); });
}

QColor KinetextItem::color() const {
  return ToQColor(FEngine->Color());
}

void KinetextItem::setColor(const QColor& Value) {
  CallGuarded([&] { WriteQtColor(*FEngine, Value); });
}

QFont KinetextItem::font() const {
  return QmlFont(*FEngine->Font());
}

void KinetextItem::setFont(const QFont& Value) {
  CallGuarded([&] { WithinLimits("Kinetext", "font", [&] { WriteQtFont(*FEngine, Value); }); });
}

QColor KinetextItem::fontColor() const {
  return ToQColor(FEngine->Font()->Color());
}

void KinetextItem::setFontColor(const QColor& Value) {
  CallGuarded([&] { WriteQtFontColor(*FEngine, Value); });
}

double KinetextItem::speed() const {
  return FEngine->Speed();
}

void KinetextItem::setSpeed(double Value) {
  CallGuarded([&] { FEngine->SetSpeed(Value); });
}

bool KinetextItem::paused() const {
  return FEngine->Paused();
}

void KinetextItem::setPaused(bool Value) {
  CallGuarded([&] { FEngine->SetPaused(Value); });
}

bool KinetextItem::pauseOnHover() const {
  return FEngine->PauseOnHover();
}

void KinetextItem::setPauseOnHover(bool Value) {
  // Hover events come only to an item that pauses on them; without them no
  // leave comes either, so the pointer is taken as gone.
  setAcceptHoverEvents(Value);
  if (!Value) FEngine->SetHovered(false);
  CallGuarded([&] { FEngine->SetPauseOnHover(Value); });
}

bool KinetextItem::overflowOnly() const {
  return FEngine->OverflowOnly();
}

void KinetextItem::setOverflowOnly(bool Value) {
  CallGuarded([&] { FEngine->SetOverflowOnly(Value); });
}

bool KinetextItem::overflowing() const {
  return FEngine->Overflowing();
}

int KinetextItem::gap() const {
  return FEngine->Gap();
}

void KinetextItem::setGap(int Value) {
  CallGuarded([&] { FEngine->SetGap(Value); });
}

void KinetextItem::hoverEnterEvent(QHoverEvent* Event) {
  FEngine->SetHovered(true);
  QQuickItem::hoverEnterEvent(Event);
}

void KinetextItem::hoverLeaveEvent(QHoverEvent* Event) {
  FEngine->SetHovered(false);
  QQuickItem::hoverLeaveEvent(Event);
}

bool KinetextItem::continuous() const {
  return FEngine->Continuous();
}

void KinetextItem::setContinuous(bool Value) {
  CallGuarded([&] { FEngine->SetContinuous(Value); });
}

bool KinetextItem::glyphTransparent() const {
  return FEngine->GlyphTransparent();
}

void KinetextItem::setGlyphTransparent(bool Value) {
  CallGuarded([&] { FEngine->SetGlyphTransparent(Value); });
}

int KinetextItem::pausePosition() const {
  return FEngine->PausePosition();
}

void KinetextItem::setPausePosition(int Value) {
  CallGuarded([&] { FEngine->SetPausePosition(Value); });
}

int KinetextItem::pauseTime() const {
  return FEngine->PauseTime();
}

void KinetextItem::setPauseTime(int Value) {
  CallGuarded([&] { FEngine->SetPauseTime(Value); });
}

int KinetextItem::fadeWidth() const {
  return FEngine->FadeWidth();
}

void KinetextItem::setFadeWidth(int Value) {
  CallGuarded([&] { FEngine->SetFadeWidth(Value); });
}

bool KinetextItem::respectReducedMotion() const {
  return FEngine->RespectReducedMotion();
}

void KinetextItem::setRespectReducedMotion(bool Value) {
  CallGuarded([&] { FEngine->SetRespectReducedMotion(Value); });
}

bool KinetextItem::reducedMotion() const {
  return FEngine->ReducedMotion();
}

KinetextItem::TopObject KinetextItem::topObject() const {
  return TopObject(FEngine->TopObject());
}

void KinetextItem::setTopObject(TopObject Value) {
  const auto value = TTopObject(Value);
  if (IsEnumerated(value, "Kinetext", "topObject", FEngine->TopObject()))
    CallGuarded([&] { FEngine->SetTopObject(value); });
}

int KinetextItem::currentStep() const {
  return FEngine->CurrentStep();
}

void KinetextItem::setCurrentStep(int Value) {
  CallGuarded([&] { FEngine->SetCurrentStep(Value); });
}

bool KinetextItem::running() const {
  return FEngine->Enabled();
}

void KinetextItem::setRunning(bool Value) {
  CallGuarded([&] { FEngine->SetEnabled(Value); });
}

void KinetextItem::reverse() {
  CallGuarded([&] { FEngine->Reverse(); });
}

void KinetextItem::TimerTick() {
  CallGuarded([&] { FEngine->TimerTick(); });
}

// --- Events and hooks --------------------------------------------------------

void KinetextItem::RaiseBeforeFirstStep() {
  Q_EMIT beforeFirstStep();
}

void KinetextItem::RaiseStep() {
  Q_EMIT stepped();
}

void KinetextItem::RaiseAfterLastStep() {
  Q_EMIT afterLastStep();
}

void KinetextItem::doDrawGlyph(TBitmap*, double) {}

void KinetextItem::doDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle Style,
                                  int LineIndex, double PercentDone) {
  // A line object costs conversions: only for a handler that listens.
  if (!isSignalConnected(QMetaMethod::fromSignal(&KinetextItem::drawTextLine))) return;
  FLine->Begin(LineText, *LineFont, TextStyle(Style), LineIndex, PercentDone);
  const Alive alive(this);
  Q_EMIT drawTextLine(FLine);
  if (!alive) return;
  const QString refused = FLine->End(LineText, *LineFont);
  // A handler that sets too large a font does so for every line of every
  // frame: said once, the line is drawn in the display's font.
  if (refused.isEmpty() || FLineFontWarned) return;
  FLineFontWarned = true;
  qmlWarning(this) << "drawTextLine: " << refused << "; the line keeps the display's font";
}

// --- Composing and showing frames ------------------------------------------
//
// Frames are composed here, on the GUI thread: at once for a new step, and
// in updatePolish, before the scene graph synchronises, for any other
// change. updatePaintNode only hands the composed pixels to a texture.

void KinetextItem::ShowStepNow() {
  // A step taken inside a compose (a hook restarted the display) shows in
  // the next frame: a frame never composes inside another.
  if (!CanShow() || FFrame->Composing()) return FrameOutOfDate();
  (void)Compose();
}

KinetextFrameClock& KinetextItem::FrameClock() {
  // Ticked where Qt Quick advances its animations: once per window frame.
  return QuickFrameClock::ForThread();
}

void KinetextItem::FrameOutOfDate() {
  FFrame->MarkStale();
  PolishSoon();
}

void KinetextItem::ContentOutOfDate() {
  FComposer->Measure();
  FrameOutOfDate();
}

void KinetextItem::LinesChanged() {
  FAnnouncer.LinesChanged(*FEngine->Items());
}

void KinetextItem::PolishSoon() {
  if (!FPolishing) return polish();
  // Asked for by a hook or a handler of this polish: Qt would polish again
  // at once, and again, without drawing a frame between.
  if (FPolishQueued) return;
  FPolishQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FPolishQueued = false;
        polish();
      },
      Qt::QueuedConnection);
}

KinetextTrack KinetextItem::Track() {
  FComposer->Measure();
  const KinetextMeasure& m = FComposer->Measured();
  return {qRound(width()), qRound(height()), m.ContentWidth(), m.ContentHeight()};
}

KinetextFrameKey KinetextItem::KeyNow() const {
  const QSize size(qRound(width()), qRound(height()));
  const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
  return FFrame->KeyFor(size, QRect(QPoint(0, 0), size), ratio);
}

bool KinetextItem::Mirrored() const {
  return LayoutMirrored(FMirroring);
}

bool KinetextItem::CanShow() const {
  return window() && isVisible() && qRound(width()) > 0 && qRound(height()) > 0;
}

bool KinetextItem::Compose() {
  FEngine->FollowTrack();
  const KinetextFrameKey now = KeyNow();
  if (MovesAsOnePicture(now) && PlaceBlock(now)) return true;
  FBlock.Clear();
  return ComposeWhole(now);
}

bool KinetextItem::MovesAsOnePicture(const KinetextFrameKey& Now) const {
  // QML makes its items as a subclass of the item's own that overrides no
  // hook; any other subclass may override them.
  const std::type_info& type = typeid(*this);
  const bool ownHooks =
      type == typeid(KinetextItem) || type == typeid(QQmlPrivate::QQmlElement<KinetextItem>);
  return ownHooks && FEngine->MovesByTime() && !FEngine->Looped() && FEngine->FadeWidth() <= 0 &&
         Now.Ratio == std::floor(Now.Ratio) &&
         !isSignalConnected(QMetaMethod::fromSignal(&KinetextItem::drawTextLine));
}

bool KinetextItem::PlaceBlock(const KinetextFrameKey& Now) {
  const int width = Now.Size.width(), height = Now.Size.height();
  const qreal ratio = Now.Ratio;
  // The kept picture serves while the frame it came from is current but for
  // the block's place.
  KinetextFrameKey kept = FFrame->Key();
  kept.Step = Now.Step, kept.Progress = Now.Progress, kept.Part = Now.Part;
  if (FBlock.Empty() || !FFrame->Current(FFrame->Key()) || kept != Now) {
    FComposer->Measure();
    const KinetextMeasure& m = FComposer->Measured();
    const KinetextGeometry::PointF at = FComposer->OriginByTime(width, height, ratio);
    // The block and what its lines' ink may reach beyond it: the picture
    // is taken only where its ink keeps clear of the part's edge.
    const std::int64_t margin = 2 * (std::int64_t(m.LineHeight()) + FEngine->Depth()) + 2;
    const std::int64_t left = std::int64_t(std::floor(at.X)) - margin,
                       top = std::int64_t(std::floor(at.Y)) - margin;
    const std::int64_t w = m.ContentWidth() + 2 * margin + 1,
                       h = m.ContentHeight() + 2 * margin + 1;
    // A texture this side or less is made on every graphics stack.
    constexpr std::int64_t most = 8192;
    if (w * ratio > most || h * ratio > most || std::abs(left) > most || std::abs(top) > most)
      return false;
    KinetextFrameKey key = Now;
    key.Part = QRect(int(left), int(top), int(w), int(h));
    if (!FFrame->Compose(key)) return false;  // no hook runs: nothing can destroy the item
    if (!FBlock.Take(FComposer->Buffer()->Image(), key.Part, FComposer->Ink(),
                     BlockPicture::DeviceOrigin(at, ratio)))
      return false;
  }
  FBlockPlaced =
      FBlock.At(BlockPicture::DeviceOrigin(FComposer->OriginByTime(width, height, ratio), ratio),
                Now.Size, ratio);
  update();
  return true;
}

bool KinetextItem::ComposeWhole(const KinetextFrameKey& Now) {
  const Alive alive(this);
  try {
    if (!FFrame->Compose(Now)) return false;
  } catch (...) {
    // A hook broke the frame off: the next polish composes it again.
    if (alive) PolishSoon();
    throw;
  }
  FInk.Take(FComposer->Buffer()->Image(), FComposer->Ink(),
            QColor(FComposer->FrameSurface().Background), FComposer->FadeStrips());
  update();
  return true;
}

QImage KinetextItem::Frame() const {
  return FComposer->Buffer()->Image();
}

void KinetextItem::updatePolish() {
  // Changes made in place (the engine's lines or font from C++) reach QML
  // here at the latest.
  if (!FEngine->ReportChanges()) return;
  if (!CanShow() || FFrame->Current(KeyNow())) return;
  const Alive alive(this);
  FPolishing = true;
  CallGuarded([this] { (void)Compose(); });
  if (alive) FPolishing = false;
}

QSGNode* KinetextItem::updatePaintNode(QSGNode* Old, UpdatePaintNodeData*) {
  // The GUI thread waits while this runs; no hook runs here.
  auto* node = static_cast<KinetextNode*>(Old);
  const bool block = !FBlock.Empty();
  if ((!block && FInk.Size().isEmpty()) || !CanShow()) {
    delete node;
    return nullptr;
  }
  // Ink that comes or goes takes a new node (see KinetextNode).
  const bool inked = !(block ? FBlock.Picture() : FInk.Picture()).isNull();
  if (node && node->Inked() != inked) {
    delete node;
    node = nullptr;
  }
  if (!node) node = new KinetextNode(window(), inked);
  // The two pictures count their changes apart: odd serials are the block's.
  if (block) {
    const KinetextFrameKey& key = FFrame->Key();
    node->SetBackground(QRectF(QPointF(0, 0), QSizeF(key.Size)),
                        QColor(FComposer->FrameSurface().Background));
    node->SetInk(FBlock.Picture(), 2 * FBlock.Serial() + 1, FBlockPlaced.Rect, FBlockPlaced.Source);
  } else {
    node->SetBackground(FInk.BackgroundRect(), FInk.Background());
    node->SetInk(FInk.Picture(), 2 * FInk.Serial(), FInk.Rect());
  }
  return node;
}

void KinetextItem::componentComplete() {
  QQuickItem::componentComplete();
  // Mirrored by LayoutMirroring set here or inherited: a change, or a new
  // parent that mirrors otherwise, composes a new frame.
  FMirroring = LayoutMirroringOf(this);
  if (FMirroring) connect(FMirroring, SIGNAL(enabledChanged()), this, SLOT(MirroringChanged()));
  NameAnimation(this, SpokenLines(*FEngine->Items()), FAccessibleName);
}

void KinetextItem::geometryChange(const QRectF& NewGeometry, const QRectF& OldGeometry) {
  QQuickItem::geometryChange(NewGeometry, OldGeometry);
  if (NewGeometry.size() != OldGeometry.size()) PolishSoon();
}

void KinetextItem::itemChange(ItemChange Change, const ItemChangeData& Value) {
  QQuickItem::itemChange(Change, Value);
  switch (Change) {
    case ItemVisibleHasChanged:
      FEngine->SetShown(Value.boolValue);
      [[fallthrough]];
    case ItemSceneChange:
    case ItemDevicePixelRatioHasChanged:
      PolishSoon();
      break;
    default:
      break;
  }
}
