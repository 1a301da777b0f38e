#pragma once

#include <QImage>
#include <functional>
#include <optional>

class TKinetext;

/// Which part of which pass to render, and the bounds of the work.
struct PassRange {
  int Pass = 1;                  ///< counted from 1
  int From = 0;                  ///< first step
  std::optional<int> To;         ///< last step; none: the pass's last
  int MostFrames = 10000;        ///< frames handed on at most
  qint64 MostTicks = 1'000'000;  ///< ticks of the display at most
  /// Above 0: frames at the times k / Fps seconds, k = 0, 1, 2, ..., of a
  /// display that moves by Speed, in place of its steps (Pass, From and To
  /// are then not used).
  int Fps = 0;
  /// With Fps: how many frames; none: those whose times fall within the
  /// display's first pass.
  std::optional<qint64> Frames = std::nullopt;
};

/// One frame as the display composed it, and how long it stays in view.
struct RenderedFrame {
  QImage Image;
  qint64 DurationMs = 0;
};

using FrameSink = std::function<void(const RenderedFrame&)>;
/// Told of each step taken: the pass, the step and the pass's last step.
using ProgressReport = std::function<void(int Pass, int Step, int LastStep)>;

/// Runs a display as its timer would, by calling its tick handler directly,
/// and hands Sink the frame the display shows at each step of Range, in
/// order: the buffer it composed for the step, composed again where the
/// step's handlers changed it, as the program's next repaint does. The
/// display is started if it is stopped, and put at step 0 of its first
/// pass; every handler of the form runs as in the program, but no timer of
/// the form fires. A frame lasts until the next one: one Interval per tick,
/// the ticks of a pause, and the length of any clip played meanwhile (clips
/// are not heard). Throws ERenderError when the display stops, or the pass
/// ends, before the range is done; when a frame is empty (the display has
/// no visible area); when the range holds more than MostFrames frames (told
/// before the first frame where the display's Steps say so) or the display
/// does not get there in MostTicks ticks (told at once for a pass that
/// cannot come in time); and when a handler opens a modal dialog, which is
/// closed, since off screen nobody can answer it.
///
/// With Range.Fps the display's clock is replaced by one that the recorder
/// sets, and each frame is the one a tick at its time composes, the display
/// started at time 0 at the start of its pass: the frames are the same on
/// every run. Frame k lasts from k / Fps to (k + 1) / Fps seconds, each time
/// rounded to the millisecond. Throws EUsageError for a display that steps
/// (Speed 0), and ERenderError when the display stands still or stops
/// before the frames are done, or they would be more than MostFrames.
void RecordPass(TKinetext* Display, const PassRange& Range, const FrameSink& Sink,
                const ProgressReport& Progress);
