/*
 * Takes two readings of running totals, one after the warm-up and one Seconds later, and prints
 * their differences. Both come from single-shot timers, so nothing happens until the event loop
 * runs.
 */
#include "marqueerun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "cpumeter.h"

namespace {

struct Reading {
  double Own = 0;
  double Server = 0;
  double Frames = 0;
};

Reading Take(const MarqueeRun& Run) {
  Reading r;
  r.Own = CpuMeter::OwnSeconds();
  // -1 stands for an unknown server time; if either reading has it, -1 is printed instead of a
  // difference.
  r.Server = Run.ServerPid ? CpuMeter::ProcessSeconds(*Run.ServerPid).value_or(-1) : -1;
  r.Frames = Run.Frames();
  return r;
}

}  // namespace

void MarqueeRun::Start() const {
  // The timers fire after this call returns, so they share a copy.
  auto run = std::make_shared<MarqueeRun>(*this);
  QTimer::singleShot(WarmUpMs, [run] {
    auto start = std::make_shared<Reading>(Take(*run));
    auto wall = std::make_shared<QElapsedTimer>();
    wall->start();
    QTimer::singleShot(static_cast<int>(run->Seconds * 1000), [run, start, wall] {
      const Reading end = Take(*run);
      const double seconds = static_cast<double>(wall->nsecsElapsed()) / 1e9;
      const bool server = start->Server >= 0 && end.Server >= 0;
      std::printf("%s %d %.4f %.2f %.4f %.1f\n", qPrintable(run->Label), run->Displays,
                  end.Own - start->Own, server ? end.Server - start->Server : -1.0, seconds,
                  end.Frames - start->Frames);
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  });
}
