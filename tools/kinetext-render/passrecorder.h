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
void RecordPass(TKinetext* Display, const PassRange& Range, const FrameSink& Sink,
                const ProgressReport& Progress);
