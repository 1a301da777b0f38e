#pragma once

#include <sys/types.h>
#include <QString>
#include <functional>
#include <optional>

/// One measured run of a window of marquees: after a warm-up, the CPU time
/// of this process and of the display server and the frames shown are
/// taken over a given time, printed on one line, and the program quits:
///   <label> <displays> <program CPU s> <server CPU s, -1 if unknown> <wall s> <frames per display>
struct MarqueeRun {
  QString Label;
  int Displays = 1;
  double Seconds = 10;
  int WarmUpMs = 3000;
  std::optional<pid_t> ServerPid;
  /// Frames each display has shown so far (a mean over the displays).
  std::function<double()> Frames;

  /// Starts the measurement from the event loop that is about to run.
  void Start() const;
};
