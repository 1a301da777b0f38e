#pragma once

#include <Kinetext/kinetext_export.h>

#include <QPointer>
#include <memory>

#include <Kinetext/Platform/tbitmap.h>
#include <Kinetext/Platform/tcolor.h>
#include <Kinetext/Platform/tfont.h>
#include <Kinetext/Platform/tgraphiccontrol.h>
#include <Kinetext/Platform/tstringlist.h>
#include "kinetextaccessibility.h"
#include "kinetextannouncer.h"
#include "kinetextcomposer.h"
#include "kinetextengine.h"
#include "kinetextframe.h"
#include "kinetextgeometry.h"
#include "kinetexthost.h"
#include "kinetexttypes.h"

class TTimer;

/// A block of text lines and an optional bitmap (the glyph) carried across
/// the control's area on its own timer, pass after pass. The widget that
/// shows a display's engine and composer; TKinetext publishes it and raises
/// the two drawing events.
///
/// Frames are composed, and the drawing events raised, only by Paint: called
/// directly, on each step, or from the event loop soon after the frame went
/// out of date. A repaint that Qt asks for (expose, update(), grab()) copies
/// the last composed frame, so a handler may delete the display safely.
///
/// A program uses TKinetext; a class of its own derives from this one to
/// publish what it wants and to add to the stepping and drawing events.
class KINETEXT_EXPORT TCustomKinetext : public TGraphicControl, private KinetextHost {
 public:
  /// A stopped display with no lines, owned by AOwner (which frees it) and
  /// shown inside AParent.
  explicit TCustomKinetext(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TCustomKinetext() override;

  // Published here. Each property is a getter and a setter of the same
  // name; the setter applies the property's guards.

  /// @{
  /// Path of the block during a pass: in from one edge and out at the
  /// other, or held still (sdStatic).
  /// \image html directions.png "The four directions, a quarter, half and three quarters through a
  /// pass"
  TScrollDirection ScrollDirection() const { return FEngine->ScrollDirection(); }
  void SetScrollDirection(TScrollDirection Value) { FEngine->SetScrollDirection(Value); }
  /// @}
  /// @{
  /// Place of each line inside the width of the widest line.
  TTextAlignment TextAlignment() const { return FEngine->TextAlignment(); }
  void SetTextAlignment(TTextAlignment Value) { FEngine->SetTextAlignment(Value); }
  /// @}
  /// The stored glyph itself; changing it in place shows at the next frame.
  TBitmap* Glyph() const { return FEngine->Glyph(); }
  /// Copies Value into the glyph; nullptr empties it.
  void SetGlyph(const TBitmap* Value) { FEngine->SetGlyph(Value); }
  /// @{
  /// Side of the text block on which the glyph sits, Spacing pixels away.
  /// \image html glyph-layouts.png "glGlyphLeft, glGlyphRight, glGlyphTop and glGlyphBottom"
  TGlyphLayout GlyphLayout() const { return FEngine->GlyphLayout(); }
  void SetGlyphLayout(TGlyphLayout Value) { FEngine->SetGlyphLayout(Value); }
  /// @}
  /// @{
  /// Flat, raised, lowered or shadowed text; the effect is Depth pixels
  /// deep.
  /// \image html text-styles.png "tsNormal, tsRaised, tsLowered and tsShaddow at Depth 2"
  TTextStyle TextStyle() const { return FEngine->TextStyle(); }
  void SetTextStyle(TTextStyle Value) { FEngine->SetTextStyle(Value); }
  /// @}
  /// @{
  /// Gap between glyph and text; may be negative.
  int Spacing() const { return FEngine->Spacing(); }
  void SetSpacing(int Value) { FEngine->SetSpacing(Value); }
  /// @}
  /// @{
  /// Logical pixels over which content fades into the background at each
  /// edge that cuts it, along the direction of motion; 0 for none, negative
  /// values are taken as 0 and the most is 4096.
  int FadeWidth() const { return FEngine->FadeWidth(); }
  void SetFadeWidth(int Value) { FEngine->SetFadeWidth(Value); }
  /// @}
  /// @{
  /// Whether the display follows the desktop's wish for less motion.
  bool RespectReducedMotion() const { return FEngine->RespectReducedMotion(); }
  void SetRespectReducedMotion(bool Value) { FEngine->SetRespectReducedMotion(Value); }
  /// @}
  /// The desktop asks for less motion and the display follows it.
  bool ReducedMotion() const { return FEngine->ReducedMotion(); }
  /// @{
  /// Logical pixels from one copy of the block to the next when the display
  /// loops seamlessly; -1 (the default) for the passes of a single block.
  /// From 0 up copies follow one another across the display, which never
  /// empties, and a pass is one period: the block's length along the motion
  /// plus Gap. Values below -1 are taken as -1; sdStatic ignores it. Lines
  /// or a font changed while the display runs enter as the next copy; the
  /// copies on screen keep what they show until they leave.
  int Gap() const { return FEngine->Gap(); }
  void SetGap(int Value) { FEngine->SetGap(Value); }
  /// @}
  /// @{
  /// Steps in one pass; any value. Also puts PausePosition at Steps div 2.
  int Steps() const { return FEngine->Steps(); }
  void SetSteps(int Value) { FEngine->SetSteps(Value); }
  /// @}
  /// @{
  /// Which of glyph and text is painted last, and so lies on top where
  /// they overlap (a negative Spacing).
  TTopObject TopObject() const { return FEngine->TopObject(); }
  void SetTopObject(TTopObject Value) { FEngine->SetTopObject(Value); }
  /// @}
  /// @{
  /// Milliseconds between steps, kept within 1 to 5000.
  int Interval() const { return FEngine->Interval(); }
  void SetInterval(int Value) { FEngine->SetInterval(Value); }
  /// @}
  /// @{
  /// Background colour.
  TColor Color() const { return FEngine->Color(); }
  void SetColor(TColor Value) { FEngine->SetColor(Value); }
  /// @}
  /// @{
  /// Start a new pass after the last step.
  bool Continuous() const { return FEngine->Continuous(); }
  void SetContinuous(bool Value) { FEngine->SetContinuous(Value); }
  /// @}
  /// @{
  /// Draw the glyph with its transparent colour shown as the background.
  bool GlyphTransparent() const { return FEngine->GlyphTransparent(); }
  void SetGlyphTransparent(bool Value) { FEngine->SetGlyphTransparent(Value); }
  /// @}
  /// The font of every line (face, height, style and colour); changing it
  /// in place re-measures the lines.
  TFont* Font() const { return FEngine->Font(); }
  /// Copies Value into the font; nullptr is refused with EConvertError.
  void SetFont(const TFont* Value) { FEngine->SetFont(Value); }

  /// @{
  /// Logical pixels per second that the block moves at, as KinetextEngine
  /// maps it onto the steps and the pause; 0 (the default) steps it by
  /// Steps and Interval. NaN and negative values are ignored, values above
  /// 10,000 kept at 10,000.
  double Speed() const { return FEngine->Speed(); }
  void SetSpeed(double Value) { FEngine->SetSpeed(Value); }
  /// @}
  /// @{
  /// Holds the block where it stands while the display stays Enabled;
  /// cleared, it goes on from there with no extra step.
  bool Paused() const { return FEngine->Paused(); }
  void SetPaused(bool Value) { FEngine->SetPaused(Value); }
  /// @}
  /// @{
  /// Holds the block as Paused does while the pointer is over the display.
  bool PauseOnHover() const { return FEngine->PauseOnHover(); }
  void SetPauseOnHover(bool Value) { FEngine->SetPauseOnHover(Value); }
  /// @}
  /// @{
  /// Moves only while the block does not fit along its direction;
  /// otherwise shows it where sdStatic puts it, with no timer running.
  bool OverflowOnly() const { return FEngine->OverflowOnly(); }
  void SetOverflowOnly(bool Value) { FEngine->SetOverflowOnly(Value); }
  /// @}
  /// The block does not fit along the direction of motion, as of the last
  /// frame.
  bool Overflowing() const { return FEngine->Overflowing(); }

  /// Turns the pass around where it stands: mirrors the step and swaps the
  /// direction. Does nothing for sdStatic.
  void Reverse() { FEngine->Reverse(); }

  /// One tick of the stepping timer.
  void TimerTick(TObject* Sender);

  // Measured by MeasureContent; read by painting.

  /// Height of one line: the font's text height plus what the text style
  /// adds.
  int LineHeight() const { return FComposer->Measured().LineHeight(); }
  /// Width of the widest line, the text style included.
  int TextWidth() const { return FComposer->Measured().TextWidth(); }
  /// Width of the block: text and glyph side by side or one above the
  /// other, as GlyphLayout puts them.
  int ContentWidth() const { return FComposer->Measured().ContentWidth(); }
  /// Height of the block.
  int ContentHeight() const { return FComposer->Measured().ContentHeight(); }
  /// Left edge of the block when it rests in the middle of the display.
  int HomeLeft() const { return FComposer->HomeLeft(); }
  /// Top edge of the block when it rests in the middle of the display.
  int HomeTop() const { return FComposer->HomeTop(); }
  /// Ticks the pass still holds at PausePosition.
  int PauseCount() const { return FEngine->PauseCount(); }
  /// The last composed frame: the part of the display that can appear, which
  /// its canvas's Origin places in the display.
  TBitmap* Buffer() const { return FComposer->Buffer(); }
  /// The stepping timer.
  TTimer* Timer() const { return FTimer; }
  /// @{
  /// The display's state and stepping, and what composes its frames.
  KinetextEngine* Engine() const { return FEngine.get(); }
  KinetextComposer* Composer() const { return FComposer.get(); }
  /// @}

  /// @{
  /// Compose every frame whole, whatever part of the display the screen
  /// shows: for rendering off screen. Off by default, when a frame holds
  /// only what can appear.
  bool FramesWhole() const { return FFramesWhole; }
  void SetFramesWhole(bool Value);
  /// @}
  /// Recomputes the line height, text width and block size.
  void MeasureContent() { FComposer->Measure(); }
  /// Composes the frame of the current step now, raising the drawing
  /// events, and puts it on screen before it returns.
  void Paint() override;
  /// The frame is out of date: it is composed again soon, from the event
  /// loop, and put on screen (only while the display is shown).
  void Invalidate() override;

 protected:
  /// The class's name in form descriptions and error messages.
  const char* ClassName() const override { return "TCustomKinetext"; }
  /// Copies the last composed frame; never raises a hook.
  void PaintRequested() override;
  /// Composes ahead the frame that a show, a resize or a palette change
  /// made out of date, so that Qt's next paint finds it ready.
  bool event(QEvent* Event) override;

  // Published by TKinetext.

  /// @{
  /// The stepping timer runs: the display moves on by itself.
  bool Enabled() const { return FEngine->Enabled(); }
  void SetEnabled(bool Value) { FEngine->SetEnabled(Value); }
  /// @}
  /// The step of the pass that the display shows, from 0 to Steps.
  int CurrentStep() const { return FEngine->CurrentStep(); }
  /// Moves to a step from 0 to Steps and paints it at once; others are
  /// ignored.
  void SetCurrentStep(int Value) { FEngine->SetCurrentStep(Value); }
  /// @{
  /// Depth of the style effects, 0 to 10.
  int Depth() const { return FEngine->Depth(); }
  void SetDepth(int Value) { FEngine->SetDepth(Value); }
  /// @}
  /// The lines of text, top to bottom; changing them in place re-measures
  /// and repaints.
  TStringList* Items() const { return FEngine->Items(); }
  /// Copies Value into the lines; nullptr is refused with EConvertError.
  void SetItems(const TStringList* Value) { FEngine->SetItems(Value); }
  /// @{
  /// Step at which a pass holds, strictly between 0 and Steps.
  int PausePosition() const { return FEngine->PausePosition(); }
  void SetPausePosition(int Value) { FEngine->SetPausePosition(Value); }
  /// @}
  /// @{
  /// Extra ticks a pass holds at PausePosition.
  int PauseTime() const { return FEngine->PauseTime(); }
  void SetPauseTime(int Value) { FEngine->SetPauseTime(Value); }
  /// @}
  /// @{
  /// Raised on the first tick of a pass, before the display moves to its
  /// first step.
  const TNotifyEvent& OnBeforeFirstStep() const { return FOnBeforeFirstStep; }
  void SetOnBeforeFirstStep(TNotifyEvent Value) { FOnBeforeFirstStep = std::move(Value); }
  /// @}
  /// @{
  /// Raised on every step, after the display moved on.
  const TNotifyEvent& OnStep() const { return FOnStep; }
  void SetOnStep(TNotifyEvent Value) { FOnStep = std::move(Value); }
  /// @}
  /// @{
  /// Raised after the last step of a pass, with the timer off; afterwards
  /// the display runs on only when it is Continuous.
  const TNotifyEvent& OnAfterLastStep() const { return FOnAfterLastStep; }
  void SetOnAfterLastStep(TNotifyEvent Value) { FOnAfterLastStep = std::move(Value); }
  /// @}

  /// @{
  /// Raise the three stepping events; a subclass may add to them.
  virtual void DoBeforeFirstStep();
  virtual void DoStep();
  virtual void DoAfterLastStep();
  /// @}
  /// Called once per painted frame that has a glyph, with the frame's copy.
  virtual void DoDrawGlyph(TBitmap* Glyph, double PercentDone);
  /// Called once per line per painted frame, before the line is drawn.
  virtual void DoDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle TextStyle,
                              int LineIndex, double PercentDone);

  /// A published value changed (after the change, once per change); the
  /// default does nothing. A handler may destroy the display.
  virtual void DoChanged(KinetextProperty Property);

  /// The lines, font or glyph changed: measures again and repaints.
  void ContentChanged();

  // The steps of a frame for a subclass that composes in its own way. Those
  // that raise a drawing hook return false when a hook destroyed the
  // display: the caller then returns at once, touching nothing of it.

  /// Draws the lines on Canvas, in a block whose top left corner is
  /// (Left, Top).
  bool PaintLines(int Left, int Top, TCanvas* Canvas) {
    return FComposer->PaintLines(Left, Top, Canvas);
  }
  /// One line of that block. Alive, the caller's guard on this display, is
  /// no longer needed and stays for the callers that pass it.
  bool PaintLine(int Left, int Top, int LineIndex, TCanvas* Canvas,
                 const QPointer<TCustomKinetext>& Alive = {});
  /// Left edge of a line TextWidth wide in a block whose text starts at
  /// Left, as TextAlignment places it.
  int LineLeft(int TextWidth, int Left) const;
  /// Draws the frame's copy of the glyph, after the drawing event, where
  /// GlyphLayout puts it in a block whose top left corner is (Left, Top).
  bool PaintGlyph(int Left, int Top) { return FComposer->PaintGlyph(Left, Top); }
  /// Draws a measured line on Canvas, from a kept picture where one pays.
  void DrawLine(TCanvas* Canvas, int Left, int Top, int Width, const QString& Text,
                TTextStyle Style) {
    FComposer->DrawLine(Canvas, Left, Top, Width, Text, Style);
  }
  /// The style's copies of Text, then the text in the canvas font's colour.
  static void DrawTextCopies(TCanvas* Canvas, int Left, int Top, const QString& Text,
                             TTextStyle Style, int Depth) {
    KinetextComposer::DrawTextCopies(Canvas, Left, Top, Text, Style, Depth);
  }

 private:
  // Screen readers read the lines and whether the display runs.
  friend class AccessibleKinetext;

  // What the engine and composer ask of this widget.
  bool DesignState() const override { return Designing(); }
  bool Mirrored() const override { return layoutDirection() == Qt::RightToLeft; }
  void ShowStepNow() override;
  void ShowFrameSoon() override;
  void FrameOutOfDate() override { Invalidate(); }
  void ContentOutOfDate() override { ContentChanged(); }
  KinetextTrack Track() override;
  int FrameInterval() const override;
  void LinesChanged() override;
  void PropertyChanged(KinetextProperty Property) override { DoChanged(Property); }
  void RaiseBeforeFirstStep() override { DoBeforeFirstStep(); }
  void RaiseStep() override { DoStep(); }
  void RaiseAfterLastStep() override { DoAfterLastStep(); }
  void RaiseDrawGlyph(TBitmap* Glyph, double PercentDone) override {
    DoDrawGlyph(Glyph, PercentDone);
  }
  void RaiseDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle TextStyle, int LineIndex,
                         double PercentDone) override {
    DoDrawTextLine(LineText, LineFont, TextStyle, LineIndex, PercentDone);
  }

  /// The key of a frame composed now.
  KinetextFrameKey KeyNow() const;
  using Surface = KinetextComposer::Surface;
  /// The part of the display a frame composed now holds: what can appear,
  /// its left and top edges on multiples of 8 pixels.
  QRect FramePart() const;
  /// Puts Area of the last frame on screen; what the frame does not hold
  /// shows the background.
  void ShowFrame(const TRect& Area);
  /// The window's image can hold it at its device pixel ratio; otherwise
  /// frames are composed (hooks raised) but not shown, and a warning says
  /// so once.
  bool ScreenHolds() const;
  /// Fills Area of the screen with the display's colour.
  void ShowBackground(const TRect& Area);
  /// The last composed frame is what Paint would compose now.
  bool FrameCurrent() const { return FFrame->Current(KeyNow()); }
  /// Queues one Paint on the event loop, outside any paint of Qt's.
  void ComposeSoon();

  TTimer* FTimer = nullptr;  // owned as a component
  std::unique_ptr<KinetextEngine> FEngine;
  std::unique_ptr<KinetextComposer> FComposer;
  std::unique_ptr<KinetextFrame> FFrame;  // the frame in the buffer
  // Of the screen, as the last frame shown at once left it: besides the
  // background it shows only what lies in FScreenInk. An empty Part: not
  // known, the next frame is shown whole.
  Surface FScreenSurface;
  TRect FScreenInk{};
  TNotifyEvent FOnBeforeFirstStep;
  TNotifyEvent FOnStep;
  TNotifyEvent FOnAfterLastStep;
  bool FComposeQueued = false;  // a ComposeSoon call waits on the event loop
  bool FShowLater = false;      // the next Paint's frame goes out with the window's next flush
  bool FFramesWhole = false;
  KinetextAnnouncer FAnnouncer{this, [this](const QString&) { AnnounceLines(this); }};
};
