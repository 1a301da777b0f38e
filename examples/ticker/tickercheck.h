#pragma once

// What the ticker example's --check looks at, as a user would see it: the
// ticker moves left at its Speed and holds its place when new headlines
// come and while the pointer is over it; the status bar's message stands
// still with no timer while it fits, and moves while it is too long.
// --picture FILE saves the window with both displays halfway through a
// pass, the long message shown.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEnterEvent>
#include <cstdlib>
#include <functional>

#include <Kinetext/Platform/ttimer.h>
#include <Kinetext/tkinetext.h>

#include "motioncheck.h"

namespace tickercheck {

using motioncheck::Ink;

// What the example's window holds.
struct Newsroom {
  QWidget* Window;
  TKinetext* Ticker;
  TKinetext* Status;
  QAbstractButton* LongStatus;  // shows the long message while checked
  std::function<void()> NextHeadline;
};

inline bool Fail(const char* message) {
  std::fprintf(stderr, "%s\n", message);
  return false;
}

inline bool TickerRuns(const Newsroom& room) {
  TKinetext* ticker = room.Ticker;
  const int clear = ticker->FadeWidth() + 8;
  if (!motioncheck::WaitToEnter(ticker, &Ink::First, clear, "the ticker")) return false;
  motioncheck::Watch watch(ticker);
  watch.For(1500);
  if (!motioncheck::MovedAt(watch.Sightings, &Ink::First, -ticker->Speed(), 12, "the ticker"))
    return false;

  // New headlines keep the line's start where it stands. Both frames are
  // composed now, so no motion comes between them.
  ticker->Paint();
  const Ink before = examplecheck::InkOf(ticker);
  room.NextHeadline();
  ticker->Paint();
  const Ink after = examplecheck::InkOf(ticker);
  if (std::abs(after.First - before.First) > 3) {
    std::fprintf(stderr, "the ticker jumped from %d to %d with new headlines\n", before.First,
                 after.First);
    return false;
  }

  const QPointF inside(ticker->width() / 2.0, ticker->height() / 2.0);
  QEnterEvent enter(inside, inside, ticker->mapToGlobal(inside));
  QCoreApplication::sendEvent(ticker, &enter);
  motioncheck::Watch held(ticker);
  held.For(400);
  if (!motioncheck::StoodStill(held.Sightings, "the ticker under the pointer")) return false;
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(ticker, &leave);
  const Ink stood = held.Sightings.back().Seen;
  if (!motioncheck::WaitUntil([&] { return !(examplecheck::InkOf(ticker) == stood); }, 2000))
    return Fail("the ticker did not move on once the pointer left");
  return true;
}

// The message stands still where it fits, with its timer off.
inline bool StatusStill(TKinetext* status) {
  if (!motioncheck::WaitUntil([&] { return !status->Overflowing(); }, 2000))
    return Fail("the short message overflows");
  motioncheck::Watch watch(status);
  watch.For(400);
  if (!motioncheck::StoodStill(watch.Sightings, "the short message")) return false;
  if (status->Timer()->Enabled()) return Fail("the short message's timer runs");
  return true;
}

inline bool StatusMovesWhenLong(const Newsroom& room) {
  TKinetext* status = room.Status;
  if (!StatusStill(status)) return false;
  room.LongStatus->click();
  if (!motioncheck::WaitUntil([&] { return status->Overflowing(); }, 2000))
    return Fail("the long message does not overflow");
  if (!motioncheck::WaitToEnter(status, &Ink::First, status->FadeWidth() + 8, "the long message"))
    return false;
  motioncheck::Watch watch(status);
  watch.For(800);
  if (!motioncheck::MovedAt(watch.Sightings, &Ink::First, -status->Speed(), 12, "the long message"))
    return false;
  room.LongStatus->click();
  return StatusStill(status);
}

inline int SaveWindow(const Newsroom& room, const QString& file) {
  room.LongStatus->setChecked(true);
  motioncheck::ShowFirstFrames({room.Ticker, room.Status});
  examplecheck::StopMidway(room.Ticker);
  examplecheck::StopMidway(room.Status);
  return examplecheck::SavePicture(room.Window->grab(), file);
}

inline int Run(QApplication& app, const Newsroom& room) {
  if (const QString file = examplecheck::PictureFile(app); !file.isEmpty())
    return SaveWindow(room, file);
  if (!app.arguments().contains(QStringLiteral("--check"))) return app.exec();
  motioncheck::MoveAnyway(room.Ticker);
  motioncheck::MoveAnyway(room.Status);
  const motioncheck::Tally tally(room.Ticker);
  if (!TickerRuns(room) || !StatusMovesWhenLong(room)) return 1;
  return tally.Report();
}

}  // namespace tickercheck
