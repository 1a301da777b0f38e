#pragma once

#include <Kinetext/kinetextquick_export.h>

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "blockpicture.h"
#include "frameink.h"
#include "kinetextannouncer.h"
#include "kinetextframe.h"
#include "kinetexthost.h"
#include "kinetexttypes.h"

class KinetextComposer;
class KinetextEngine;
class KinetextLine;
class TBitmap;
class TFont;
class TTimer;
Q_MOC_INCLUDE("kinetextline.h")

/// A Kinetext display as a Qt Quick item: the same engine and composer as
/// the widget, stepping on its own timer. Frames are composed on the GUI
/// thread, before the scene graph synchronises, and shown as a texture at
/// the window's device pixel ratio; the drawing hooks never run on the
/// render thread.
///
/// Every published property of the display is a QML property in lower-camel
/// form with a change signal; each write goes through the display's own
/// setter with its guards and ranges. `running` is the display's Enabled
/// (every item already has an `enabled` for input). A C++ subclass
/// registered as a QML type may override doDrawTextLine and doDrawGlyph.
class KINETEXT_QUICK_EXPORT KinetextItem : public QQuickItem, private KinetextHost {
  Q_OBJECT
  QML_NAMED_ELEMENT(Kinetext)
  Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
  Q_PROPERTY(ScrollDirection scrollDirection READ scrollDirection WRITE setScrollDirection NOTIFY
                 scrollDirectionChanged)
  Q_PROPERTY(TextAlignment textAlignment READ textAlignment WRITE setTextAlignment NOTIFY
                 textAlignmentChanged)
  Q_PROPERTY(QUrl glyphSource READ glyphSource WRITE setGlyphSource NOTIFY glyphSourceChanged)
  Q_PROPERTY(
      GlyphLayout glyphLayout READ glyphLayout WRITE setGlyphLayout NOTIFY glyphLayoutChanged)
  Q_PROPERTY(TextStyle textStyle READ textStyle WRITE setTextStyle NOTIFY textStyleChanged)
  Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)
  Q_PROPERTY(int spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
  Q_PROPERTY(int steps READ steps WRITE setSteps NOTIFY stepsChanged)
  Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
  Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor NOTIFY fontColorChanged)
  Q_PROPERTY(bool continuous READ continuous WRITE setContinuous NOTIFY continuousChanged)
  Q_PROPERTY(bool glyphTransparent READ glyphTransparent WRITE setGlyphTransparent NOTIFY
                 glyphTransparentChanged)
  Q_PROPERTY(
      int pausePosition READ pausePosition WRITE setPausePosition NOTIFY pausePositionChanged)
  Q_PROPERTY(int pauseTime READ pauseTime WRITE setPauseTime NOTIFY pauseTimeChanged)
  Q_PROPERTY(int fadeWidth READ fadeWidth WRITE setFadeWidth NOTIFY fadeWidthChanged)
  Q_PROPERTY(bool respectReducedMotion READ respectReducedMotion WRITE setRespectReducedMotion
                 NOTIFY respectReducedMotionChanged)
  Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
  Q_PROPERTY(TopObject topObject READ topObject WRITE setTopObject NOTIFY topObjectChanged)
  Q_PROPERTY(int currentStep READ currentStep WRITE setCurrentStep NOTIFY currentStepChanged)
  Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
  Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
  Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
  Q_PROPERTY(bool pauseOnHover READ pauseOnHover WRITE setPauseOnHover NOTIFY pauseOnHoverChanged)
  Q_PROPERTY(bool overflowOnly READ overflowOnly WRITE setOverflowOnly NOTIFY overflowOnlyChanged)
  Q_PROPERTY(bool overflowing READ overflowing NOTIFY overflowingChanged)
  Q_PROPERTY(int gap READ gap WRITE setGap NOTIFY gapChanged)

 public:
  // The display's enumerations under QML names: the identifiers without
  // their two-letter prefix, with the same values.

  /// Where a pass carries the block (the widget's TScrollDirection).
  enum class ScrollDirection {
    Static,       ///< held still (sdStatic)
    RightToLeft,  ///< in at the right edge, out at the left (sdRightToLeft)
    LeftToRight,  ///< in at the left edge, out at the right (sdLeftToRight)
    TopToBottom,  ///< in at the top, out at the bottom (sdTopToBottom)
    BottomToTop   ///< in at the bottom, out at the top (sdBottomToTop)
  };
  Q_ENUM(ScrollDirection)
  /// How the lines line up (the widget's TTextAlignment).
  enum class TextAlignment {
    Center,       ///< each line centred (taCenter)
    LeftJustify,  ///< lines start at the left (taLeftJustify)
    RightJustify  ///< lines end at the right (taRightJustify)
  };
  Q_ENUM(TextAlignment)
  /// Where the glyph stands beside the text (the widget's TGlyphLayout).
  enum class GlyphLayout {
    GlyphLeft,   ///< left of the text (glGlyphLeft)
    GlyphRight,  ///< right of the text (glGlyphRight)
    GlyphTop,    ///< above the text (glGlyphTop)
    GlyphBottom  ///< below the text (glGlyphBottom)
  };
  Q_ENUM(GlyphLayout)
  /// How the text is drawn (the widget's TTextStyle).
  enum class TextStyle {
    Normal,   ///< flat (tsNormal)
    Raised,   ///< standing out (tsRaised)
    Lowered,  ///< sunk in (tsLowered)
    Shaddow   ///< with a shadow (tsShaddow)
  };
  Q_ENUM(TextStyle)
  /// Which of glyph and text lies on top (the widget's TTopObject).
  enum class TopObject {
    Glyph,  ///< the glyph (taGlyph)
    Text    ///< the text (tsText)
  };
  Q_ENUM(TopObject)

  /// An item with the display's defaults (one line, "Kinetext"), 300 x 200
  /// unless sized.
  explicit KinetextItem(QQuickItem* Parent = nullptr);
  ~KinetextItem() override;

  /// @{
  /// The lines of text, top to bottom; at most 5,000 lines of 16,384
  /// characters (a longer list is refused with a warning).
  QStringList items() const;
  void setItems(const QStringList& Value);
  /// @}
  /// @{
  /// Where a pass carries the block: in at one edge and out at the other,
  /// or held still (Static).
  /// \image html directions.png "RightToLeft, LeftToRight, TopToBottom and BottomToTop"
  ScrollDirection scrollDirection() const;
  void setScrollDirection(ScrollDirection Value);
  /// @}
  /// @{
  /// How the lines line up within the text's width.
  TextAlignment textAlignment() const;
  void setTextAlignment(TextAlignment Value);
  /// @}
  /// @{
  /// A qrc: or file: URL (or a plain path) of a BMP or PNG picture; an
  /// empty URL empties the glyph. A picture that cannot be read (no regular
  /// file, more than 16 MB, or over the limits of a bitmap) is refused with
  /// a warning, and the glyph and its source stay as they were.
  QUrl glyphSource() const { return FGlyphSource; }
  void setGlyphSource(const QUrl& Value);
  /// @}
  /// @{
  /// Where the glyph stands beside the text.
  /// \image html glyph-layouts.png "GlyphLeft, GlyphRight, GlyphTop and GlyphBottom"
  GlyphLayout glyphLayout() const;
  void setGlyphLayout(GlyphLayout Value);
  /// @}
  /// @{
  /// Flat, raised, lowered or shadowed text, depth pixels deep.
  /// \image html text-styles.png "Normal, Raised, Lowered and Shaddow at depth 2"
  TextStyle textStyle() const;
  void setTextStyle(TextStyle Value);
  /// @}
  /// @{
  /// Depth of the style effects, 0 to 10; others are ignored.
  int depth() const;
  void setDepth(int Value);
  /// @}
  /// @{
  /// Gap between glyph and text; may be negative.
  int spacing() const;
  void setSpacing(int Value);
  /// @}
  /// @{
  /// Steps in one pass; any value. Also puts pausePosition at steps / 2.
  int steps() const;
  void setSteps(int Value);
  /// @}
  /// @{
  /// Milliseconds between steps, kept within 1 to 5000.
  int interval() const;
  void setInterval(int Value);
  /// @}
  /// @{
  /// Background colour; an invalid colour is ignored, alpha is dropped.
  QColor color() const;
  void setColor(const QColor& Value);
  /// @}
  /// @{
  /// Face, size and style of the text; what a font value sets is taken
  /// over, the rest stays. Sizes beyond 16,384 pixels are refused with a
  /// warning, and the font stays as it was.
  QFont font() const;
  void setFont(const QFont& Value);
  /// @}
  /// @{
  /// Colour of the text; an invalid colour is ignored.
  QColor fontColor() const;
  void setFontColor(const QColor& Value);
  /// @}
  /// @{
  /// Start a new pass after the last step.
  bool continuous() const;
  void setContinuous(bool Value);
  /// @}
  /// @{
  /// Logical pixels per second the block moves at; 0 steps it by steps and
  /// interval. NaN and negative values are ignored, values above 10,000
  /// kept at 10,000.
  double speed() const;
  void setSpeed(double Value);
  /// @}
  /// @{
  /// Holds the block where it stands; cleared, it goes on from there.
  bool paused() const;
  void setPaused(bool Value);
  /// @}
  /// @{
  /// Holds the block while the pointer is over the item.
  bool pauseOnHover() const;
  void setPauseOnHover(bool Value);
  /// @}
  /// @{
  /// Moves only while the block does not fit along its direction.
  bool overflowOnly() const;
  void setOverflowOnly(bool Value);
  /// @}
  /// The block does not fit along its direction, as of the last frame.
  bool overflowing() const;
  /// @{
  /// Logical pixels from one copy of the block to the next when the item
  /// loops seamlessly; -1 (the default) for the passes of a single block.
  /// Values below -1 are taken as -1.
  int gap() const;
  void setGap(int Value);
  /// @}
  /// @{
  /// Draw the glyph with its transparent colour shown as the background.
  bool glyphTransparent() const;
  void setGlyphTransparent(bool Value);
  /// @}
  /// @{
  /// Step at which a pass holds, strictly between 0 and steps.
  int pausePosition() const;
  void setPausePosition(int Value);
  /// @}
  /// @{
  /// Extra ticks a pass holds at pausePosition.
  int pauseTime() const;
  void setPauseTime(int Value);
  /// @}
  /// @{
  /// Logical pixels over which the item fades to transparent inside both
  /// edges along the direction of motion, its color and content alike, so
  /// that whatever lies under it shows through; 0 for none, negative values
  /// are taken as 0 and the most is 4096. A block that stands still
  /// (Static, or fitting) does not fade.
  int fadeWidth() const;
  void setFadeWidth(int Value);
  /// @}
  /// @{
  /// Whether the item follows the desktop's wish for less motion.
  bool respectReducedMotion() const;
  void setRespectReducedMotion(bool Value);
  /// @}
  /// @{
  /// The desktop asks for less motion and the item follows it.
  bool reducedMotion() const;
  /// @}
  /// @{
  /// Which of glyph and text is drawn last, and so lies on top where they
  /// overlap (a negative spacing).
  TopObject topObject() const;
  void setTopObject(TopObject Value);
  /// @}
  /// @{
  /// The step shown, 0 to steps; others are ignored.
  int currentStep() const;
  void setCurrentStep(int Value);
  /// @}
  /// @{
  /// Stepping on the item's timer: the widget's Enabled. Starting shows the
  /// first step at once.
  bool running() const;
  void setRunning(bool Value);
  /// @}

  /// Turns the pass around where it stands. Does nothing while static.
  Q_INVOKABLE void reverse();

  /// @{
  /// The display's state and stepping, and what composes its frames, for
  /// C++ code that reaches further than the properties.
  KinetextEngine* Engine() const { return FEngine.get(); }
  KinetextComposer* Composer() const { return FComposer.get(); }
  /// @}
  /// The last composed frame, at the window's device pixel ratio. While
  /// the block only moves (by time, with no drawing hook in use) it is the
  /// block's own part of the display, composed once and moved on screen.
  QImage Frame() const;
  /// One tick of the stepping timer.
  void TimerTick();

 Q_SIGNALS:
  /// @{
  /// The property of the same name changed, from QML, from C++ or as a
  /// side effect of another (a new steps moves pausePosition).
  void itemsChanged();
  void scrollDirectionChanged();
  void textAlignmentChanged();
  void glyphSourceChanged();
  void glyphLayoutChanged();
  void textStyleChanged();
  void depthChanged();
  void spacingChanged();
  void stepsChanged();
  void intervalChanged();
  void colorChanged();
  void fontChanged();
  void fontColorChanged();
  void continuousChanged();
  void glyphTransparentChanged();
  void pausePositionChanged();
  void pauseTimeChanged();
  void fadeWidthChanged();
  void respectReducedMotionChanged();
  void reducedMotionChanged();
  void topObjectChanged();
  void currentStepChanged();
  void runningChanged();
  void speedChanged();
  void pausedChanged();
  void pauseOnHoverChanged();
  void overflowOnlyChanged();
  void overflowingChanged();
  void gapChanged();
  /// @}

  /// Before the first step of a pass.
  void beforeFirstStep();
  /// After every step.
  void stepped();
  /// After the last step of a pass (the timer is off while it runs).
  void afterLastStep();
  /// Before each line of a frame is drawn; what a handler sets in line is
  /// drawn for that frame only (a font beyond the limits is refused, and
  /// said so once). What a handler changes of the item itself shows in the
  /// next frame.
  void drawTextLine(KinetextLine* line);

 protected:
  /// Called once per composed frame that has a glyph, with the frame's
  /// copy of it, which an override may change or draw on.
  virtual void doDrawGlyph(TBitmap* Glyph, double PercentDone);
  /// Called once per line per composed frame, before the line is drawn;
  /// what it leaves in LineText and LineFont is drawn. The default raises
  /// drawTextLine.
  virtual void doDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle Style, int LineIndex,
                              double PercentDone);

  /// Names the item for screen readers once QML has set its properties.
  void componentComplete() override;
  /// Composes a frame that a change outdated, before the scene graph
  /// synchronises; hooks run here, on the GUI thread.
  void updatePolish() override;
  /// Hands the composed frame to the scene graph: the background as a
  /// rectangle, the inked part as a texture. Runs no hook.
  QSGNode* updatePaintNode(QSGNode* Old, UpdatePaintNodeData* Data) override;
  /// A new size composes a new frame.
  void geometryChange(const QRectF& NewGeometry, const QRectF& OldGeometry) override;
  /// @{
  /// The pointer over the item, for pauseOnHover.
  void hoverEnterEvent(QHoverEvent* Event) override;
  void hoverLeaveEvent(QHoverEvent* Event) override;
  /// @}
  /// A new window, visibility or device pixel ratio composes a new frame.
  void itemChange(ItemChange Change, const ItemChangeData& Value) override;

 private:
  // What the engine and composer ask of this item.
  bool DesignState() const override { return false; }
  bool Mirrored() const override;
  void ShowStepNow() override;
  KinetextFrameClock& FrameClock() override;
  void FrameOutOfDate() override;
  void ContentOutOfDate() override;
  KinetextTrack Track() override;
  void LinesChanged() override;
  void RaiseBeforeFirstStep() override;
  void RaiseStep() override;
  void RaiseAfterLastStep() override;
  void RaiseDrawGlyph(TBitmap* Glyph, double PercentDone) override {
    doDrawGlyph(Glyph, PercentDone);
  }
  void RaiseDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle Style, int LineIndex,
                         double PercentDone) override {
    doDrawTextLine(LineText, LineFont, Style, LineIndex, PercentDone);
  }

  /// LayoutMirroring's enabledChanged, which is known by name alone.
  Q_SLOT void MirroringChanged() { PolishSoon(); }
  /// Raises the change signal of what the engine reports changed.
  void PropertyChanged(KinetextProperty Property) override;
  /// polish(), or, from inside updatePolish, a polish from the event loop:
  /// a change made while a frame is composed shows in the next frame.
  void PolishSoon();
  /// The key of a frame composed now.
  KinetextFrameKey KeyNow() const;
  bool CanShow() const;
  /// Composes the current step's frame, hooks included. Returns false when
  /// a hook destroyed the item.
  bool Compose();
  /// Composes the whole frame for Now; false when a hook destroyed the item.
  bool ComposeWhole(const KinetextFrameKey& Now);
  /// Nothing but its place changes from frame to frame, so that the block
  /// can be shown as one picture moved: it moves by time, on whole device
  /// pixels, neither looped nor faded, and no drawing hook is in use.
  bool MovesAsOnePicture(const KinetextFrameKey& Now) const;
  /// Shows the block as one picture at its place for Now, composing the
  /// picture first where the kept one is out of date. False when that is
  /// not possible (the caller composes the whole frame).
  bool PlaceBlock(const KinetextFrameKey& Now);

  std::unique_ptr<TTimer> FTimer;
  std::unique_ptr<KinetextEngine> FEngine;
  std::unique_ptr<KinetextComposer> FComposer;
  std::unique_ptr<KinetextFrame> FFrame;  // the last composed frame
  FrameInk FInk;                          // what the scene graph shows of it
  BlockPicture FBlock;                    // or, while it only moves, the block alone
  BlockPicture::Placed FBlockPlaced;      // where that shows now
  KinetextLine* FLine = nullptr;          // the handlers' line, a child of the item
  QUrl FGlyphSource;
  bool FPolishing = false;        // inside updatePolish
  bool FPolishQueued = false;     // a polish waits on the event loop
  bool FLineFontWarned = false;   // a hook's font was refused, and said so
  QString FAccessibleName;        // the name this item last gave itself
  QObject* FMirroring = nullptr;  // the LayoutMirroring attached to the item, its child
  KinetextAnnouncer FAnnouncer;
};
