#include "kinetextitem.h"

#include <QtQml/qqmlinfo.h>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <cstring>

#include "errorhandler.h"
#include "glyphsource.h"
#include "itemaccessibility.h"
#include "kinetextcomposer.h"
#include "kinetextengine.h"
#include "kinetextline.h"
#include "kinetextqtvalues.h"
#include "kinetextspokenlines.h"
#include "tbitmap.h"
#include "ttimer.h"

using namespace KinetextQtValues;

// The QML enumerations carry the display's values unchanged.
static_assert(int(KinetextItem::ScrollDirection::BottomToTop) == sdBottomToTop);
static_assert(int(KinetextItem::TextAlignment::RightJustify) == taRightJustify);
static_assert(int(KinetextItem::GlyphLayout::GlyphBottom) == glGlyphBottom);
static_assert(int(KinetextItem::TextStyle::Shaddow) == tsShaddow);
static_assert(int(KinetextItem::TopObject::Text) == tsText);

// A handler may destroy the item (a C++ one at once; QML's destroy() waits
// for the event loop): after every call that can raise one, a method checks
// its Alive guard and returns at once, touching nothing of the item.
using Alive = QPointer<KinetextItem>;

namespace {

// A font as QML reads it: with nothing marked as set, so that what QML code
// then sets (font.pixelSize, font.bold) is all that a write carries back,
// and setting a pixel size over the point size raises no warning.
QFont QmlFont(const TFont& Font) {
  QFont font = ToQFont(Font);
  font.setResolveMask(0);
  return font;
}

// Whether Part of Frame holds exactly the pixels of Picture.
bool HoldsPicture(const QImage& Frame, const QRect& Part, const QImage& Picture) {
  if (Part.isEmpty() || Picture.size() != Part.size() || Picture.format() != Frame.format() ||
      Picture.devicePixelRatio() != Frame.devicePixelRatio() || Frame.depth() % 8 != 0 ||
      !Frame.rect().contains(Part))
    return false;
  const qsizetype pixelBytes = Frame.depth() / 8;
  const qsizetype rowBytes = Part.width() * pixelBytes;
  for (int y = 0; y < Part.height(); ++y) {
    const uchar* inFrame = Frame.constScanLine(Part.top() + y) + Part.left() * pixelBytes;
    if (std::memcmp(inFrame, Picture.constScanLine(y), rowBytes) != 0) return false;
  }
  return true;
}

}  // namespace

struct KinetextItem::Published {
  QStringList Items;
  TScrollDirection ScrollDirection = sdStatic;
  TTextAlignment TextAlignment = taCenter;
  TGlyphLayout GlyphLayout = glGlyphLeft;
  TTextStyle TextStyle = tsNormal;
  int Depth = 0;
  int Spacing = 0;
  int Steps = 0;
  int Interval = 0;
  TColor Color = 0;
  QFont Font;
  TColor FontColor = 0;
  bool Continuous = false;
  bool GlyphTransparent = false;
  int PausePosition = 0;
  int PauseTime = 0;
  TTopObject TopObject = taGlyph;
  int CurrentStep = 0;
  bool Running = false;
};

KinetextItem::KinetextItem(QQuickItem* Parent)
    : QQuickItem(Parent), FTimer(std::make_unique<TTimer>(nullptr)) {
  setFlag(ItemHasContents);
  KinetextHost& host = *this;
  FEngine = std::make_unique<KinetextEngine>(host, FTimer.get());
  FComposer = std::make_unique<KinetextComposer>(*FEngine, host);
  // The ticks come here first, so that QML hears of the steps they take.
  FTimer->SetOnTimer([this](TObject*) { TimerTick(); });
  FPublished = std::make_unique<Published>(PublishedNow());
  FLine = new KinetextLine(this);
  // The widget's size when nothing sets one.
  setImplicitSize(300, 200);
}

KinetextItem::~KinetextItem() {
  FComposer.reset();
  FEngine.reset();
}

// --- Published values --------------------------------------------------------

KinetextItem::Published KinetextItem::PublishedNow() const {
  const KinetextEngine& e = *FEngine;
  return {e.Items()->ToStringList(),
          e.ScrollDirection(),
          e.TextAlignment(),
          e.GlyphLayout(),
          e.TextStyle(),
          e.Depth(),
          e.Spacing(),
          e.Steps(),
          e.Interval(),
          e.Color(),
          QmlFont(*e.Font()),
          e.Font()->Color(),
          e.Continuous(),
          e.GlyphTransparent(),
          e.PausePosition(),
          e.PauseTime(),
          e.TopObject(),
          e.CurrentStep(),
          e.Enabled()};
}

bool KinetextItem::NotifyChanges() {
  // Taken whole before any handler runs: a handler that changes the item
  // again is told of that change by its own setter.
  const Published was = *FPublished;
  *FPublished = PublishedNow();
  const Published& now = *FPublished;
  const Alive alive(this);
  const auto tell = [&](bool changed, void (KinetextItem::*signal)()) {
    if (changed && alive) (this->*signal)();
  };
  tell(was.Items != now.Items, &KinetextItem::itemsChanged);
  tell(was.ScrollDirection != now.ScrollDirection, &KinetextItem::scrollDirectionChanged);
  tell(was.TextAlignment != now.TextAlignment, &KinetextItem::textAlignmentChanged);
  tell(was.GlyphLayout != now.GlyphLayout, &KinetextItem::glyphLayoutChanged);
  tell(was.TextStyle != now.TextStyle, &KinetextItem::textStyleChanged);
  tell(was.Depth != now.Depth, &KinetextItem::depthChanged);
  tell(was.Spacing != now.Spacing, &KinetextItem::spacingChanged);
  tell(was.Steps != now.Steps, &KinetextItem::stepsChanged);
  tell(was.Interval != now.Interval, &KinetextItem::intervalChanged);
  tell(was.Color != now.Color, &KinetextItem::colorChanged);
  tell(was.Font != now.Font, &KinetextItem::fontChanged);
  tell(was.FontColor != now.FontColor, &KinetextItem::fontColorChanged);
  tell(was.Continuous != now.Continuous, &KinetextItem::continuousChanged);
  tell(was.GlyphTransparent != now.GlyphTransparent, &KinetextItem::glyphTransparentChanged);
  tell(was.PausePosition != now.PausePosition, &KinetextItem::pausePositionChanged);
  tell(was.PauseTime != now.PauseTime, &KinetextItem::pauseTimeChanged);
  tell(was.TopObject != now.TopObject, &KinetextItem::topObjectChanged);
  tell(was.CurrentStep != now.CurrentStep, &KinetextItem::currentStepChanged);
  tell(was.Running != now.Running, &KinetextItem::runningChanged);
  return !alive.isNull();
}

template <class Change>
void KinetextItem::Changing(Change&& Apply) {
  const Alive alive(this);
  // Entered from QML or the timer: an error of a C++ hook goes to the
  // application's error handler, never into Qt.
  CallGuarded(std::forward<Change>(Apply));
  if (alive) NotifyChanges();
}

QStringList KinetextItem::items() const {
  return FEngine->Items()->ToStringList();
}

void KinetextItem::setItems(const QStringList& Value) {
  if (Value == items()) return;  // the list would raise its change all the same
  TStringList lines;
  for (const QString& line : Value) lines.Add(line);
  Changing([&] { FEngine->SetItems(&lines); });
}

KinetextItem::ScrollDirection KinetextItem::scrollDirection() const {
  return ScrollDirection(FEngine->ScrollDirection());
}

void KinetextItem::setScrollDirection(ScrollDirection Value) {
  const auto value = TScrollDirection(Value);
  if (IsEnumerated(value, "Kinetext", "scrollDirection", FEngine->ScrollDirection()))
    Changing([&] { FEngine->SetScrollDirection(value); });
}

KinetextItem::TextAlignment KinetextItem::textAlignment() const {
  return TextAlignment(FEngine->TextAlignment());
}

void KinetextItem::setTextAlignment(TextAlignment Value) {
  const auto value = TTextAlignment(Value);
  if (IsEnumerated(value, "Kinetext", "textAlignment", FEngine->TextAlignment()))
    Changing([&] { FEngine->SetTextAlignment(value); });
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
  Changing([&] { FEngine->SetGlyph(&glyph); });
  if (alive) Q_EMIT glyphSourceChanged();
}

KinetextItem::GlyphLayout KinetextItem::glyphLayout() const {
  return GlyphLayout(FEngine->GlyphLayout());
}

void KinetextItem::setGlyphLayout(GlyphLayout Value) {
  const auto value = TGlyphLayout(Value);
  if (IsEnumerated(value, "Kinetext", "glyphLayout", FEngine->GlyphLayout()))
    Changing([&] { FEngine->SetGlyphLayout(value); });
}

KinetextItem::TextStyle KinetextItem::textStyle() const {
  return TextStyle(FEngine->TextStyle());
}

void KinetextItem::setTextStyle(TextStyle Value) {
  const auto value = TTextStyle(Value);
  if (IsEnumerated(value, "Kinetext", "textStyle", FEngine->TextStyle()))
    Changing([&] { FEngine->SetTextStyle(value); });
}

int KinetextItem::depth() const {
  return FEngine->Depth();
}

void KinetextItem::setDepth(int Value) {
  Changing([&] { FEngine->SetDepth(Value); });
}

int KinetextItem::spacing() const {
  return FEngine->Spacing();
}

void KinetextItem::setSpacing(int Value) {
  Changing([&] { FEngine->SetSpacing(Value); });
}

int KinetextItem::steps() const {
  return FEngine->Steps();
}

void KinetextItem::setSteps(int Value) {
  Changing([&] { FEngine->SetSteps(Value); });
}

int KinetextItem::interval() const {
  return FEngine->Interval();
}

void KinetextItem::setInterval(int Value) {
  Changing([&] { FEngine->SetInterval(Value); });
}

QColor KinetextItem::color() const {
  return ToQColor(FEngine->Color());
}

void KinetextItem::setColor(const QColor& Value) {
  if (!Value.isValid()) return;
  Changing([&] { FEngine->SetColor(FromQColor(Value)); });
}

QFont KinetextItem::font() const {
  return QmlFont(*FEngine->Font());
}

void KinetextItem::setFont(const QFont& Value) {
  TFont font;
  font.Assign(FEngine->Font());
  ApplyQFont(font, Value);
  if (font.SameAs(*FEngine->Font())) return;
  Changing([&] { FEngine->SetFont(&font); });
}

QColor KinetextItem::fontColor() const {
  return ToQColor(FEngine->Font()->Color());
}

void KinetextItem::setFontColor(const QColor& Value) {
  if (!Value.isValid()) return;
  TFont font;
  font.Assign(FEngine->Font());
  font.SetColor(FromQColor(Value));
  if (font.SameAs(*FEngine->Font())) return;
  Changing([&] { FEngine->SetFont(&font); });
}

bool KinetextItem::continuous() const {
  return FEngine->Continuous();
}

void KinetextItem::setContinuous(bool Value) {
  Changing([&] { FEngine->SetContinuous(Value); });
}

bool KinetextItem::glyphTransparent() const {
  return FEngine->GlyphTransparent();
}

void KinetextItem::setGlyphTransparent(bool Value) {
  Changing([&] { FEngine->SetGlyphTransparent(Value); });
}

int KinetextItem::pausePosition() const {
  return FEngine->PausePosition();
}

void KinetextItem::setPausePosition(int Value) {
  Changing([&] { FEngine->SetPausePosition(Value); });
}

int KinetextItem::pauseTime() const {
  return FEngine->PauseTime();
}

void KinetextItem::setPauseTime(int Value) {
  Changing([&] { FEngine->SetPauseTime(Value); });
}

KinetextItem::TopObject KinetextItem::topObject() const {
  return TopObject(FEngine->TopObject());
}

void KinetextItem::setTopObject(TopObject Value) {
  const auto value = TTopObject(Value);
  if (IsEnumerated(value, "Kinetext", "topObject", FEngine->TopObject()))
    Changing([&] { FEngine->SetTopObject(value); });
}

int KinetextItem::currentStep() const {
  return FEngine->CurrentStep();
}

void KinetextItem::setCurrentStep(int Value) {
  Changing([&] { FEngine->SetCurrentStep(Value); });
}

bool KinetextItem::running() const {
  return FEngine->Enabled();
}

void KinetextItem::setRunning(bool Value) {
  Changing([&] { FEngine->SetEnabled(Value); });
}

void KinetextItem::reverse() {
  Changing([&] { FEngine->Reverse(); });
  // Reverse moves the block without telling the host.
  FrameOutOfDate();
}

void KinetextItem::TimerTick() {
  Changing([&] { FEngine->TimerTick(); });
}

// --- Events and hooks --------------------------------------------------------

void KinetextItem::RaiseBeforeFirstStep() {
  if (NotifyChanges()) Q_EMIT beforeFirstStep();
}

void KinetextItem::RaiseStep() {
  if (NotifyChanges()) Q_EMIT stepped();
}

void KinetextItem::RaiseAfterLastStep() {
  if (NotifyChanges()) Q_EMIT afterLastStep();
}

void KinetextItem::doDrawGlyph(TBitmap*, double) {}

void KinetextItem::doDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle Style,
                                  int LineIndex, double PercentDone) {
  // A line object costs conversions: only for a handler that listens.
  if (!isSignalConnected(QMetaMethod::fromSignal(&KinetextItem::drawTextLine))) return;
  const QFont font = QmlFont(*LineFont);
  const QColor color = ToQColor(LineFont->Color());
  FLine->Reset(LineText, font, color, TextStyle(Style), LineIndex, PercentDone);
  const Alive alive(this);
  Q_EMIT drawTextLine(FLine);
  if (!alive) return;
  LineText = FLine->text();
  if (FLine->font() != font || FLine->font().resolveMask() != font.resolveMask())
    ApplyQFont(*LineFont, FLine->font());
  if (FLine->color() != color) LineFont->SetColor(FromQColor(FLine->color()));
}

// --- Composing and showing frames ------------------------------------------
//
// Frames are composed here, on the GUI thread: at once for a new step, and
// in updatePolish, before the scene graph synchronises, for any other
// change. updatePaintNode only hands the composed pixels to a texture.

void KinetextItem::ShowStepNow() {
  if (!CanShow()) {
    FFrameStale = true;
    return;
  }
  (void)Compose();
}

void KinetextItem::FrameOutOfDate() {
  FFrameStale = true;
  polish();
}

void KinetextItem::ContentOutOfDate() {
  FComposer->Measure();
  FrameOutOfDate();
}

void KinetextItem::LinesChanged() {
  // Gathered until the event loop runs, as the widget announces its lines.
  if (FNamePending) return;
  FNamePending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FNamePending = false;
        NameAnimation(this, SpokenLines(*FEngine->Items()), FAccessibleName);
      },
      Qt::QueuedConnection);
}

KinetextItem::FrameKey KinetextItem::KeyNow() const {
  const QSize size(qRound(width()), qRound(height()));
  const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
  return {FEngine->CurrentStep(), FEngine->Steps(), FEngine->ScrollDirection(), size, ratio};
}

bool KinetextItem::CanShow() const {
  return window() && isVisible() && qRound(width()) > 0 && qRound(height()) > 0;
}

bool KinetextItem::Compose() {
  // Taken before the hooks run: a hook that changes the display leaves the
  // frame stale again.
  FFrameKey = KeyNow();
  FFrameStale = false;
  const Alive alive(this);
  try {
    if (!FComposer->Compose(FFrameKey.Size, QRect(QPoint(0, 0), FFrameKey.Size), FFrameKey.Ratio) ||
        !alive)
      return false;
  } catch (...) {
    // A hook broke the frame off: the next polish composes it again.
    if (alive) FrameOutOfDate();
    throw;
  }
  // Outside its ink the frame is its background: the scene graph gets the
  // two apart, the ink as a copy of just those pixels (at a fractional
  // ratio, of the device pixels it touches).
  const QImage& frame = FComposer->Buffer()->Image();
  const qreal ratio = frame.devicePixelRatio();
  const QRect whole(QPoint(0, 0), frame.size());
  const QRect ink = FComposer->Ink().ToQRect();
  const QRect inkPixels =
      QRectF(QPointF(ink.topLeft()) * ratio, QSizeF(ink.size()) * ratio).toAlignedRect() & whole;
  FShownSize = frame.deviceIndependentSize();
  FShownBackground = QColor(FComposer->FrameSurface().Background);
  FInkRect = QRectF(QPointF(inkPixels.topLeft()) / ratio, QSizeF(inkPixels.size()) / ratio);
  // A block that only moved inks the same pixels elsewhere: the texture
  // stays and only its place changes, with nothing copied or uploaded.
  if (!HoldsPicture(frame, inkPixels, FInkImage)) {
    FInkImage = inkPixels.isEmpty() ? QImage() : frame.copy(inkPixels);
    ++FInkSerial;
  }
  update();
  return true;
}

QImage KinetextItem::Frame() const {
  return FComposer->Buffer()->Image();
}

void KinetextItem::updatePolish() {
  // Changes made in place (the engine's lines or font from C++) reach QML
  // here at the latest.
  if (!NotifyChanges()) return;
  if (!CanShow() || (!FFrameStale && FFrameKey == KeyNow())) return;
  CallGuarded([this] { (void)Compose(); });
}

QSGNode* KinetextItem::updatePaintNode(QSGNode* Old, UpdatePaintNodeData*) {
  // The GUI thread waits while this runs. The background is a rectangle
  // node; the ink an image node above it, its texture made afresh only for
  // a new frame.
  auto* background = static_cast<QSGRectangleNode*>(Old);
  if (FShownSize.isEmpty() || !CanShow()) {
    delete background;
    return nullptr;
  }
  if (!background) background = window()->createRectangleNode();
  // Set only when they change: each set marks the node dirty, and the
  // renderer then builds its batch again.
  const QRectF area(QPointF(0, 0), FShownSize);
  if (background->rect() != area) background->setRect(area);
  if (background->color() != FShownBackground) background->setColor(FShownBackground);
  auto* ink = static_cast<QSGImageNode*>(background->firstChild());
  if (FInkImage.isNull()) {
    delete ink;
    return background;
  }
  const bool added = !ink;
  if (added) {
    ink = window()->createImageNode();
    ink->setOwnsTexture(true);
    ink->setFiltering(QSGTexture::Nearest);
  }
  if (added || FTextureSerial != FInkSerial) {
    // Opaque: nothing under it is painted. A small ink goes into Qt's atlas
    // of textures, an upload into a texture that already exists.
    ink->setTexture(window()->createTextureFromImage(
        FInkImage, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureIsOpaque |
                                                      QQuickWindow::TextureCanUseAtlas)));
    FTextureSerial = FInkSerial;
  }
  ink->setRect(FInkRect);
  // Added only once it has its texture: a renderer looks at a node as soon
  // as it joins the tree.
  if (added) background->appendChildNode(ink);
  return background;
}

void KinetextItem::componentComplete() {
  QQuickItem::componentComplete();
  NameAnimation(this, SpokenLines(*FEngine->Items()), FAccessibleName);
}

void KinetextItem::geometryChange(const QRectF& NewGeometry, const QRectF& OldGeometry) {
  QQuickItem::geometryChange(NewGeometry, OldGeometry);
  if (NewGeometry.size() != OldGeometry.size()) polish();
}

void KinetextItem::itemChange(ItemChange Change, const ItemChangeData& Value) {
  QQuickItem::itemChange(Change, Value);
  switch (Change) {
    case ItemSceneChange:
    case ItemVisibleHasChanged:
    case ItemDevicePixelRatioHasChanged:
      polish();
      break;
    default:
      break;
  }
}
