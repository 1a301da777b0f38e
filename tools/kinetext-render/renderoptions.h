#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/// What kinetext-render was asked to do.
struct RenderOptions {
  QString FormFile;                   ///< empty: the demonstration's own form
  QString Display;                    ///< name of the display in the form
  double Scale = 1;                   ///< device pixel ratio the frames are composed at
  int Pass = 1;                       ///< which pass of the display, counted from 1
  int From = 0;                       ///< first step rendered
  std::optional<int> To;              ///< last step rendered; none: the pass's last
  QString Output;                     ///< a .gif file, or a directory for PNG frames
  int MaxFrames = kDefaultMaxFrames;  ///< the most frames a render may write
  /// Above 0: frames at the times k / Fps seconds of a display that moves
  /// by Speed, in place of its steps.
  int Fps = 0;
  std::optional<double> Seconds;  ///< with Fps: how long; none: the first pass
  bool Help = false;

  /// Frames a render writes unless --max-frames says otherwise: a few
  /// minutes of animation, some hundreds of megabytes of PNGs at most.
  static constexpr int kDefaultMaxFrames = 10000;
  /// Ticks the display is stepped for each frame allowed, passes before the
  /// one asked for included: a render ends in time whatever the display does.
  static constexpr int kTicksPerFrame = 100;
  qint64 MostTicks() const { return qint64{MaxFrames} * kTicksPerFrame; }
  /// The most frames a second: a fast screen's refresh.
  static constexpr int kMostFps = 240;
  /// The most a GIF can show: its delays are whole hundredths of a second.
  static constexpr int kMostGifFps = 100;
  /// The frames that Seconds make at Fps (rounded up); none without Seconds.
  std::optional<qint64> TimedFrames() const;

  /// The output is an animated GIF rather than a directory of PNG frames.
  bool GifOutput() const;
};

/// Reads the arguments that follow the program's name. Throws EUsageError
/// saying what is wrong.
RenderOptions ParseRenderOptions(const QStringList& Arguments);

/// The usage text.
QString RenderUsage();
