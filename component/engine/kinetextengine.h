#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <Kinetext/Platform/tbitmap.h>
#include <Kinetext/Platform/tcolor.h>
#include <Kinetext/Platform/tfont.h>
#include <Kinetext/Platform/tstringlist.h>
#include "kinetextdefaults.h"
#include "kinetextframeclock.h"
#include "kinetexthost.h"
#include "kinetextmotion.h"
#include "kinetexttypes.h"

class TTimer;

/// A display's published state and its stepping: passes, the pause, Reverse
/// and the three stepping events. It draws nothing and knows no widget; it
/// tells its host what follows from each change (a frame out of date, the
/// content to measure again, a step to show now) and raises its events
/// through the host. Every setter keeps the guards and the consequences
/// that the display's published property has, and tells the host which
/// published values it changed once the change is complete; stepping and
/// Reverse do the same, before the events that follow them.
class KINETEXT_ENGINE_EXPORT KinetextEngine : public QObject {
 public:
  /// Timer, which the host owns and which outlives the engine, steps the
  /// display: the engine sets its interval, turns it on and off, and takes
  /// its ticks. Nothing is measured, painted or raised on the way.
  KinetextEngine(KinetextHost& Host, TTimer* Timer);
  ~KinetextEngine() override;

  /// @{
  /// Path of the block during a pass.
  TScrollDirection ScrollDirection() const { return FScrollDirection; }
  void SetScrollDirection(TScrollDirection Value);
  /// @}
  /// @{
  /// Place of each line inside the width of the widest line.
  TTextAlignment TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(TTextAlignment Value);
  /// @}
  /// The stored glyph itself; changing it in place shows at the next frame.
  TBitmap* Glyph() const { return FGlyph.get(); }
  /// Copies Value into the glyph; nullptr empties it.
  void SetGlyph(const TBitmap* Value);
  /// The glyph has pixels to show.
  bool GlyphPresent() const { return FGlyph->Height() > 0; }
  /// @{
  /// Side of the text block on which the glyph sits.
  TGlyphLayout GlyphLayout() const { return FGlyphLayout; }
  void SetGlyphLayout(TGlyphLayout Value);
  /// @}
  /// @{
  /// Flat, raised, lowered or shadowed text, Depth pixels deep.
  TTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TTextStyle Value);
  /// @}
  /// @{
  /// Gap between glyph and text; may be negative.
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value);
  /// @}
  /// @{
  /// Steps in one pass; any value. Also puts PausePosition at Steps div 2.
  int Steps() const { return FSteps; }
  void SetSteps(int Value);
  /// @}
  /// @{
  /// Which of glyph and text is painted last, and so lies on top.
  TTopObject TopObject() const { return FTopObject; }
  void SetTopObject(TTopObject Value);
  /// @}
  /// @{
  /// Milliseconds between steps, kept within 1 to 5000.
  int Interval() const { return FInterval; }
  void SetInterval(int Value);
  /// @}
  /// @{
  /// Background colour.
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  /// @}
  /// @{
  /// Start a new pass after the last step.
  bool Continuous() const { return FContinuous; }
  void SetContinuous(bool Value);
  /// @}
  /// @{
  /// Draw the glyph with its transparent colour shown as the background.
  bool GlyphTransparent() const { return FGlyphTransparent; }
  void SetGlyphTransparent(bool Value);
  /// @}
  /// The font of every line; changing it in place re-measures the lines.
  TFont* Font() const { return FFont.get(); }
  /// Copies Value into the font; nullptr is refused with EConvertError.
  void SetFont(const TFont* Value);
  /// @{
  /// Stepping on the timer. Starting takes the first step at once; started
  /// from inside a first step (from the OnStep it raised, say), which would
  /// nest one first step in another, the display's next tick takes it.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  /// @}
  /// The step of the pass shown, from 0 to Steps.
  int CurrentStep() const { return FCurrentStep; }
  /// Moves to a step from 0 to Steps and shows it at once; others are
  /// ignored.
  void SetCurrentStep(int Value);
  /// @{
  /// Depth of the style effects, 0 to 10.
  int Depth() const { return FDepth; }
  void SetDepth(int Value);
  /// @}
  /// The lines of text, top to bottom; changing them in place re-measures.
  TStringList* Items() const { return FItems.get(); }
  /// Copies Value into the lines; nullptr is refused with EConvertError.
  void SetItems(const TStringList* Value);
  /// @{
  /// Step at which a pass holds, strictly between 0 and Steps.
  int PausePosition() const { return FPausePosition; }
  void SetPausePosition(int Value);
  /// @}
  /// @{
  /// Extra ticks a pass holds at PausePosition.
  int PauseTime() const { return FPauseTime; }
  void SetPauseTime(int Value);
  /// @}
  /// @{
  /// Logical pixels over which content fades out at each edge that cuts
  /// it, along the direction of motion; 0 for none. Negative values are
  /// taken as 0, those above KinetextDefaults::MaxFadeWidth as that.
  int FadeWidth() const { return FFadeWidth; }
  void SetFadeWidth(int Value);
  /// @}
  /// @{
  /// Whether the display follows the desktop's wish for less motion.
  bool RespectReducedMotion() const { return FRespectReducedMotion; }
  void SetRespectReducedMotion(bool Value);
  /// @}
  /// The desktop asks for less motion and the display follows it. A
  /// display that would move (Enabled, not sdStatic, neither held nor
  /// fitting) then shows its block still at its pause position, no timer
  /// running: stepping, on step PausePosition; by Speed, at progress
  /// PausePosition / Steps. CurrentStep reads PausePosition meanwhile (or
  /// the step set since). When the wish ends, the pass goes on from there,
  /// its hold at the pause still to come, with no extra step or event. A
  /// stopped or static display is left as it is.
  bool ReducedMotion() const;
  /// @{
  /// Logical pixels from one copy of the block to the next when the display
  /// loops; -1 (the default) for no loop. From 0 up the next copy follows
  /// the last at that distance along the direction of motion, as many
  /// copies as cover the display, so that it never empties, and a pass is
  /// one period: the block's length along the motion plus Gap. Values below
  /// -1 are taken as -1, those above KinetextDefaults::MaxGap as that;
  /// sdStatic does not loop. While a looped display runs, the copies on
  /// screen keep their place when the display's size or Gap changes, and
  /// keep what they show when the lines or the font change: the changed
  /// block, or the new gap, enters with the next copy, behind the last of
  /// them. The drawing hooks come for
  /// each copy a frame draws: those that meet the part of the display it
  /// holds.
  int Gap() const { return FGap; }
  void SetGap(int Value);
  /// @}
  /// The display loops: Gap is 0 or more and the block moves.
  bool Looped() const { return FGap >= 0 && PlacedDirection() != sdStatic; }
  /// Ticks held at the pause position so far in this pass.
  int PauseCount() const { return FPauseCount; }

  /// @{
  /// Logical pixels per second that the block moves at; 0 (the default)
  /// steps it by Steps and Interval instead. NaN and negative values are
  /// ignored, values above 10,000 kept at 10,000.
  ///
  /// Above 0 the block travels the same path, from outside one edge to
  /// outside the other, at this speed whatever the text, font and size,
  /// its place taken from a monotonic clock as Progress, the fraction of
  /// the pass behind it. The stepping vocabulary follows from Progress:
  /// - CurrentStep is the step the block has reached: Progress x Steps,
  ///   rounded down; setting it puts the block at CurrentStep / Steps.
  /// - OnStep comes once for each step reached, in order, at the frame that
  ///   reaches it; OnBeforeFirstStep at the first frame of a pass,
  ///   OnAfterLastStep when the pass is covered (the timer off, as ever).
  /// - The pass holds once at PausePosition / Steps for PauseTime x
  ///   Interval milliseconds.
  /// - The timer stays Enabled while the block moves and takes its
  ///   Interval from the host's FrameInterval, but its ticks come from the
  ///   host's frame clock, which ticks every moving display of the thread
  ///   in the same frame; each tick shows a frame, and the drawing hooks
  ///   run for every frame.
  /// Changing Speed, the lines, the font or the display's size while the
  /// block moves leaves its leading edge where it stands; CurrentStep then
  /// follows the block, with no OnStep.
  double Speed() const { return FSpeed; }
  void SetSpeed(double Value);
  /// @}
  /// @{
  /// Holds the block where it stands, the display still Enabled: no tick
  /// comes and no event is raised. Cleared, the display goes on from where
  /// the block stands, with no extra step: moving by time at the next
  /// frame, stepping a whole Interval later. A display started while held
  /// takes its first step at its first tick after the hold.
  bool Paused() const { return FPaused; }
  void SetPaused(bool Value);
  /// @}
  /// @{
  /// Holds the block as Paused does while the pointer is over the display.
  bool PauseOnHover() const { return FPauseOnHover; }
  void SetPauseOnHover(bool Value);
  /// @}
  /// @{
  /// Moves only while the block does not fit inside the display along its
  /// direction; otherwise the block stands where sdStatic puts it and no
  /// timer runs. The display starts and stops by itself as the lines, the
  /// font or the size change.
  bool OverflowOnly() const { return FOverflowOnly; }
  void SetOverflowOnly(bool Value);
  /// @}
  /// The block does not fit along the direction of motion, as of the last
  /// frame composed.
  bool Overflowing() const { return FOverflowing; }
  /// The block stands still because it fits.
  bool Fits() const { return FOverflowOnly && !FOverflowing; }
  /// The path the block is placed on: sdStatic while it fits.
  TScrollDirection PlacedDirection() const { return Fits() ? sdStatic : FScrollDirection; }
  /// The host says whether the pointer is over the display.
  void SetHovered(bool Value);
  /// The block is held: Paused, or the pointer over a display that pauses
  /// on hover.
  bool Held() const { return FPaused || (FPauseOnHover && FHovered); }
  /// The host says whether the display is shown; a hidden display that
  /// moves by time is still until it is shown again.
  void SetShown(bool Value);
  /// No tick comes: held, still because the block fits, hidden while
  /// moving by time (stepping goes on while hidden), or stilled by
  /// ReducedMotion (unless sdStatic, which steps on as ever).
  bool Still() const { return StilledBy(ReducedMotion()); }
  /// The block moves by time: Speed is above 0.
  bool MovesByTime() const { return FSpeed > 0; }
  /// The fraction of its pass that the block has covered, 0 to 1, while it
  /// moves by time.
  double Progress() const { return FMotion.Progress(); }
  /// The clock that motion by time reads: monotonic, in nanoseconds.
  using Clock = std::function<std::int64_t()>;
  /// Replaces the clock (tests drive time with their own); nullptr puts
  /// back the steady clock.
  void SetClock(Clock Value);
  /// Puts the block where its leading edge stood on the last frame's track
  /// before the display's or the content's size changed, and finds whether
  /// it overflows; the host calls it before it composes. A place set since
  /// the last frame (by CurrentStep, a start, a change from stepping, a new
  /// pass) stands as a fraction of the pass on the track of the next frame.
  void FollowTrack();

  /// Turns the pass around where it stands: mirrors the step and swaps the
  /// direction. Does nothing for sdStatic.
  void Reverse();
  /// One tick of the stepping timer.
  void TimerTick();

  /// While one lives on this thread, a display that is started takes its
  /// first step at its next tick, one Interval later, instead of at once:
  /// the drawing hooks hold steps so, so that no step and no OnStep comes
  /// inside a frame (and a hook that always restarts its display steps once
  /// an Interval, not once a frame).
  class KINETEXT_ENGINE_EXPORT FirstStepsWait {
   public:
    FirstStepsWait();
    ~FirstStepsWait();
    FirstStepsWait(const FirstStepsWait&) = delete;
    FirstStepsWait& operator=(const FirstStepsWait&) = delete;

   private:
    bool FOuter;
  };
  /// The timer that steps the display (the host's).
  TTimer* Timer() const { return FTimer; }

  /// Tells the host of every change not yet reported, now. Returns false
  /// when a handler destroyed the host (and so this engine).
  [[nodiscard]] bool ReportChanges();

 private:
  /// The step that starting takes, and its OnStep.
  void FirstStep();
  /// Tells the host of what changed, then raises OnStep.
  void RaiseStep();
  /// A published value changed; Changed also reports it at once (the
  /// caller touches nothing of the engine afterwards).
  void Mark(KinetextProperty Property) { FUnreported |= Bit(Property); }
  void Changed(KinetextProperty Property);
  /// A change made in place, inside the lines' or font's own code: it is
  /// reported from the event loop.
  void ChangedInPlace(KinetextProperty Property);
  /// What of the font changed since the font was last reported.
  void FontChanged();
  /// The motion of a pass on the current track.
  KinetextMotionPlan Plan() const;
  /// Puts the block at a fraction of its pass, on whatever track the next
  /// frame has.
  void PlaceAt(double Value);
  /// FollowTrack without taking the track as shown: the block's place and
  /// the overflow on the track measured now.
  void TakeTrack();
  /// One frame's tick of motion by time.
  void MotionTick();
  /// The end of a pass, stepping or by time: OnAfterLastStep, then a new
  /// pass or the timer off, and the step the display rests on. By time,
  /// LeftOverMs is the time past the end, which the next pass has covered.
  void EndPass(std::optional<double> LeftOverMs);
  /// Milliseconds since the last reading of the clock, which this reads.
  double TakeElapsedMs();
  /// Applies the elapsed time at the current speed without raising events.
  void CatchUp();
  /// Starts or stops the timer when being still changed from Was, and
  /// puts a display stilled by ReducedMotion at its pause position.
  void HoldChanged(bool Was);
  /// Whether the display is still when ReducedMotion is Reduced.
  bool StilledBy(bool Reduced) const {
    return Held() || Fits() || (MovesByTime() && !FShown) ||
           (Reduced && FScrollDirection != sdStatic);
  }
  /// ReducedMotion keeps a display that would move at its pause position.
  bool Calmed() const;
  /// Puts a Calmed display at its pause position, if it stands elsewhere.
  void Calm();
  /// Sets one of the flags that Still() reads, and starts or stops the
  /// timer as that changes; false when Flag already was Value.
  bool SetStillFlag(bool& Flag, bool Value);
  /// The timer's period for the way the display moves.
  void ApplyTimerInterval();
  /// Turns the timer on or off; its ticks come from where the display's way
  /// of moving takes them.
  void RunTimer(bool Value);
  /// Takes the ticks from the frame clock while the block moves by time and
  /// the timer is on, and from the timer itself otherwise.
  void FollowTickSource();

  KinetextHost& FHost;
  TTimer* FTimer;
  TTextAlignment FTextAlignment = KinetextDefaults::TextAlignment;
  TTextStyle FTextStyle = KinetextDefaults::TextStyle;
  TScrollDirection FScrollDirection = KinetextDefaults::ScrollDirection;
  std::unique_ptr<TStringList> FItems;
  TColor FColor = KinetextDefaults::Color;
  TGlyphLayout FGlyphLayout = KinetextDefaults::GlyphLayout;
  bool FEnabled = KinetextDefaults::Enabled;
  bool FContinuous = KinetextDefaults::Continuous;
  bool FGlyphTransparent = KinetextDefaults::GlyphTransparent;
  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TBitmap> FGlyph;
  TTopObject FTopObject = KinetextDefaults::TopObject;
  int FSteps = KinetextDefaults::Steps;
  int FInterval = KinetextDefaults::Interval;
  int FDepth = KinetextDefaults::Depth;
  int FCurrentStep;  // rests where the host's design state puts it
  int FSpacing = KinetextDefaults::Spacing;
  int FPauseCount = 0;
  int FPausePosition = KinetextDefaults::Steps / 2;
  int FPauseTime = KinetextDefaults::PauseTime;
  bool FFirstStepWaits = false;        // for the next tick to take it
  KinetextProperties FUnreported = 0;  // changed, and the host not yet told
  bool FReportQueued = false;          // a ReportChanges waits on the event loop
  TFont FFontReported;                 // the font as last reported
  double FSpeed = KinetextDefaults::Speed;
  bool FPaused = KinetextDefaults::Paused;
  bool FPauseOnHover = KinetextDefaults::PauseOnHover;
  bool FHovered = false;  // the pointer is over the display
  bool FOverflowOnly = KinetextDefaults::OverflowOnly;
  bool FOverflowing = false;
  bool FShown = true;       // not hidden by the host
  bool FPassBegun = false;  // OnBeforeFirstStep came for the block at the start
  KinetextMotion FMotion;
  Clock FClock;
  std::int64_t FLastReading = 0;  // of the clock, at the last frame of motion by time
  KinetextTrack FTrack;           // the track the block last moved on
  bool FPlaceSet = false;         // the block placed since the last frame
  KinetextFrameClock::Subscription FFrameTicks;  // while moving by time and on
  int FFadeWidth = KinetextDefaults::FadeWidth;
  bool FRespectReducedMotion = KinetextDefaults::RespectReducedMotion;
  int FGap = KinetextDefaults::Gap;
};
