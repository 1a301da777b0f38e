#pragma once

// How the examples that move by Speed show, under --check, that what a user
// sees moves as it should: a Watch looks at a display's frames on screen as
// real time goes by and notes where its ink stands, so that a check can ask
// how fast and which way the block went, whether it jumped, or whether it
// stood still. Each check prints what was wrong and returns false.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QList>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>

#include <Kinetext/tkinetext.h>

#include "examplecheck.h"

namespace motioncheck {

using examplecheck::Ink;

// Where a display's ink stood, seconds after its watch began, and the
// frame it stood in.
struct Sighting {
  double Seconds;
  Ink Seen;
  QImage Frame;
};

// Which edge of the ink leads the block: the left one for a block moving
// left, the right one for a block moving right.
using Edge = int Ink::*;

// Runs the event loop and looks at one display every few milliseconds, on
// one clock from the watch's start.
class Watch {
 public:
  explicit Watch(TKinetext* display) : FDisplay(display) { FClock.start(); }

  // Looks on for Ms milliseconds.
  void For(int Ms) {
    QEventLoop loop;
    QTimer look;
    const qint64 until = FClock.elapsed() + Ms;
    QObject::connect(&look, &QTimer::timeout, [&] {
      const QImage frame = examplecheck::FrameOf(FDisplay);
      Sightings.append({double(FClock.nsecsElapsed()) / 1e9,
                        examplecheck::InkOf(frame, FDisplay->QtColor().rgb()), frame});
      if (FClock.elapsed() >= until) loop.quit();
    });
    look.start(40);
    loop.exec();
  }

  QList<Sighting> Sightings;

 private:
  TKinetext* FDisplay;
  QElapsedTimer FClock;
};

// Runs the event loop until Condition holds, for at most Ms milliseconds;
// returns whether it held.
inline bool WaitUntil(const std::function<bool()>& Condition, int Ms) {
  QElapsedTimer clock;
  clock.start();
  while (!Condition()) {
    if (clock.elapsed() > Ms) return false;
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

// Pixels per second at which the edge moved, fitted by least squares over
// the sightings that show ink; NaN when fewer than two do.
inline double Rate(const QList<Sighting>& Sightings, Edge Leading) {
  double n = 0, t = 0, x = 0, tt = 0, tx = 0;
  for (const Sighting& s : Sightings) {
    if (!s.Seen.Shown()) continue;
    const double at = s.Seconds, edge = s.Seen.*Leading;
    n += 1, t += at, x += edge, tt += at * at, tx += at * edge;
  }
  const double spread = n * tt - t * t;
  return n >= 2 && spread > 0 ? (n * tx - t * x) / spread : NAN;
}

// The block moved at Speed pixels per second (signed: negative to the
// left) within a quarter, showing ink all along, and no two sightings lie
// further apart than that speed explains, give or take Slack pixels: the
// block never jumped.
inline bool MovedAt(const QList<Sighting>& Sightings, Edge Leading, double Speed, int Slack,
                    const char* What) {
  for (const Sighting& s : Sightings)
    if (!s.Seen.Shown()) {
      std::fprintf(stderr, "%s: showed nothing at %.2f s\n", What, s.Seconds);
      return false;
    }
  const double rate = Rate(Sightings, Leading);
  if (!(std::abs(rate - Speed) <= std::abs(Speed) / 4)) {
    std::fprintf(stderr, "%s: moved at %.1f px/s, not about %.1f px/s\n", What, rate, Speed);
    return false;
  }
  for (qsizetype i = 1; i < Sightings.size(); ++i) {
    const double moved = Sightings[i].Seen.*Leading - Sightings[i - 1].Seen.*Leading;
    const double expected = Speed * (Sightings[i].Seconds - Sightings[i - 1].Seconds);
    if (std::abs(moved - expected) > Slack) {
      std::fprintf(stderr, "%s: jumped %.0f px in %.2f s at %.2f s\n", What, moved,
                   Sightings[i].Seconds - Sightings[i - 1].Seconds, Sightings[i].Seconds);
      return false;
    }
  }
  return true;
}

// Every sighting showed the same ink, and some.
inline bool StoodStill(const QList<Sighting>& Sightings, const char* What) {
  for (const Sighting& s : Sightings)
    if (!s.Seen.Shown() || !(s.Seen == Sightings.front().Seen)) {
      std::fprintf(stderr, "%s: did not stand still (ink %d to %d at %.2f s, %d to %d at first)\n",
                   What, s.Seen.First, s.Seen.Last, s.Seconds, Sightings.front().Seen.First,
                   Sightings.front().Seen.Last);
      return false;
    }
  return !Sightings.isEmpty();
}

// The block came in: ink stands past Depth pixels from its entry edge
// (the fade included), the leading edge on the far side of it.
inline bool WaitToEnter(TKinetext* display, Edge Leading, int Depth, const char* What) {
  const bool fromRight = Leading == &Ink::First;
  const auto entered = [&] {
    const Ink ink = examplecheck::InkOf(display);
    return ink.Shown() && (fromRight ? ink.First < display->width() - Depth : ink.Last >= Depth);
  };
  if (WaitUntil(entered, 5000)) return true;
  std::fprintf(stderr, "%s: the block did not come in from the %s edge within 5 s\n", What,
               fromRight ? "right" : "left");
  return false;
}

// The steps and frames of one display while a check runs, reported as the
// examples' test reads them.
class Tally {
 public:
  explicit Tally(TKinetext* display) {
    display->installEventFilter(&FPaints);
    QObject::connect(display, &TKinetext::stepped, &FPaints, [this] { ++FSteps; });
  }
  // 0 when the display stepped and painted, 1 otherwise.
  int Report() const {
    if (FSteps < 1 || FPaints.paints < 1) {
      std::fprintf(stderr, "stepped %d times, painted %d frames\n", FSteps, FPaints.paints);
      return 1;
    }
    std::printf("stepped %d times, painted %d frames\n", FSteps, FPaints.paints);
    return 0;
  }

 private:
  examplecheck::PaintCounter FPaints;
  int FSteps = 0;
};

// Runs the event loop until each display has painted a frame in the
// window as shown, so that a picture shows them laid out.
inline void ShowFirstFrames(std::initializer_list<TKinetext*> Displays) {
  for (TKinetext* display : Displays) {
    examplecheck::PaintCounter counter;
    display->installEventFilter(&counter);
    WaitUntil([&] { return counter.paints > 0; }, 2000);
    display->removeEventFilter(&counter);
  }
}

// A check looks at motion, whatever the desktop of whoever runs it asks
// for.
inline void MoveAnyway(TKinetext* display) {
  display->SetRespectReducedMotion(false);
}

}  // namespace motioncheck
