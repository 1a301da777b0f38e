#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QString>

#include "kinetextframeclock.h"
#include "kinetextproperty.h"
#include "kinetexttypes.h"

class TBitmap;
class TFont;

/// What a display's block travels across: the display's size and the
/// block's, in logical pixels.
struct KINETEXT_ENGINE_EXPORT KinetextTrack {
  int Width = 0;          ///< of the display
  int Height = 0;         ///< of the display
  int ContentWidth = 0;   ///< of the block
  int ContentHeight = 0;  ///< of the block
  /// The same track.
  bool operator==(const KinetextTrack&) const = default;
};

/// What a display's engine and composer ask of whatever shows the display: a
/// widget, a Qt Quick item or an off-screen renderer. The engine calls it
/// when its state changes and when its events are due; the composer raises
/// the drawing hooks through it.
///
/// Any of these calls may run a host program's handler, and a handler may
/// destroy the host and, with it, the engine and composer: both check that
/// they still exist after every call before they touch anything of their own.
class KINETEXT_ENGINE_EXPORT KinetextHost {
 public:
  virtual ~KinetextHost() = default;

  /// A form designer is editing the display: stopped, it rests on its
  /// middle step.
  virtual bool DesignState() const = 0;
  /// The display is laid out right to left: its horizontal choices are
  /// shown mirrored.
  virtual bool Mirrored() const { return false; }
  /// Composes the frame of the current step now, hooks included, and shows
  /// it before returning (the step has just been set).
  virtual void ShowStepNow() = 0;
  /// What the display shows changed: the frame is composed again soon.
  virtual void FrameOutOfDate() = 0;
  /// The frame clock moved the block on: composes the frame now, hooks
  /// included, and shows it with the screen's next frame, together with the
  /// other displays that moved in it. By default as ShowStepNow.
  virtual void ShowFrameSoon() { ShowStepNow(); }
  /// The clock that ticks the display while it moves by time and is not
  /// still: the thread's timer clock, unless the host has frames of its own.
  virtual KinetextFrameClock& FrameClock() { return KinetextTimerClock::ForThread(); }
  /// The display's size and its content's, measured now (a glyph changes
  /// the content's size without a report), for a display that moves by
  /// time; a host that shows no motion by time keeps the default, which
  /// does not move.
  virtual KinetextTrack Track() { return {}; }
  /// Milliseconds between the frames of a display that moves by time.
  virtual int FrameInterval() const { return 16; }
  /// The content's size may have changed: it is measured again, and the
  /// frame is out of date.
  virtual void ContentOutOfDate() = 0;
  /// The lines changed (for screen readers); the content is already out of
  /// date.
  virtual void LinesChanged() {}
  /// A published value changed. Reported after the change is complete, once
  /// per change, never for a write that left the value as it was; a change
  /// made in place (the lines or font edited directly) is reported from the
  /// event loop, or sooner when the engine next reports.
  virtual void PropertyChanged(KinetextProperty Property) { (void)Property; }

  /// @{
  /// The three stepping events: before the first step of a pass, on every
  /// step, and after the last one (the timer is off then).
  virtual void RaiseBeforeFirstStep() = 0;
  virtual void RaiseStep() = 0;
  virtual void RaiseAfterLastStep() = 0;
  /// @}
  /// @{
  /// The drawing hooks, raised while a frame is composed: once per frame
  /// that has a glyph, with the frame's copy of it, and once per line before
  /// the line is drawn, with the line's text and font to change.
  virtual void RaiseDrawGlyph(TBitmap* Glyph, double PercentDone) = 0;
  virtual void RaiseDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle TextStyle,
                                 int LineIndex, double PercentDone) = 0;
  /// @}
};
