#pragma once

// What the ticker example's --check looks at, as a user would see it: the
// ticker's line loops with no break, moving left at its Speed, and new
// headlines come in behind what it shows, which stays as it is until it
// has left; the line holds still while the pointer is over it. The status
// bar's message stands still with no timer while it fits, and moves while
// it is too long. --picture FILE saves the window with both displays
// halfway through a pass, the long message shown.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include <Kinetext/Platform/exceptions.h>
#include <Kinetext/Platform/formreader.h>
#include <Kinetext/Platform/formwriter.h>
#include <Kinetext/Platform/standardclasses.h>
#include <Kinetext/Platform/tform.h>
#include <Kinetext/Platform/ttimer.h>
#include <Kinetext/registerkinetext.h>
#include <Kinetext/tkinetext.h>

#include "motioncheck.h"

namespace tickercheck {

using motioncheck::Ink;
using motioncheck::Sighting;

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

// Device pixels at each side of a frame that the ticker's fade dims: the
// looks below leave them out.
inline int FadeInset(const QImage& Frame, const TKinetext* Ticker) {
  return int(std::ceil(Ticker->FadeWidth() * Frame.devicePixelRatio())) + 1;
}

// The widest run of columns between the fades that show nothing but the
// background, in logical pixels.
inline int WidestBlank(const QImage& Frame, QRgb Background, int Inset) {
  int widest = 0, run = 0;
  for (int x = Inset; x < Frame.width() - Inset; ++x) {
    bool blank = true;
    for (int y = 0; y < Frame.height() && blank; ++y) blank = Frame.pixel(x, y) == Background;
    run = blank ? run + 1 : 0;
    widest = std::max(widest, run);
  }
  return int(widest / Frame.devicePixelRatio());
}

// The fewest device pixels, up to Most, by which Later shows what Earlier
// showed between the fades, moved to the left; none when no such move
// explains it.
inline std::optional<int> MovedLeftBy(const QImage& Earlier, const QImage& Later, int Most,
                                      int Inset) {
  if (Earlier.size() != Later.size()) return std::nullopt;
  for (int shift = 0; shift <= Most; ++shift) {
    const int columns = Later.width() - 2 * Inset - shift;
    if (columns <= 0) break;
    bool same = true;
    for (int y = 0; y < Later.height() && same; ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(Earlier.constScanLine(y)) + Inset + shift;
      const auto* to = reinterpret_cast<const QRgb*>(Later.constScanLine(y)) + Inset;
      same = std::equal(from, from + columns, to);
    }
    if (same) return shift;
  }
  return std::nullopt;
}

// The line went on as one, as a seamless loop does: no frame shows a blank
// stretch much wider than Gap, and each frame shows the one before it moved
// left by whole device pixels, as far as Speed explains give or take a
// little, so that nothing on screen jumped, emptied or changed its text.
inline bool WentOnAsOne(const QList<Sighting>& Sightings, TKinetext* Ticker, const char* What) {
  const int slack = 12;
  double moved = 0;  // logical pixels, from the first frame to the last
  for (qsizetype i = 0; i < Sightings.size(); ++i) {
    const Sighting& now = Sightings[i];
    const int inset = FadeInset(now.Frame, Ticker);
    const int blank = WidestBlank(now.Frame, Ticker->QtColor().rgb(), inset);
    if (blank > Ticker->Gap() + slack) {
      std::fprintf(stderr, "%s: showed %d px of blank at %.2f s, with a gap of %d px\n", What,
                   blank, now.Seconds, Ticker->Gap());
      return false;
    }
    if (i == 0) continue;
    const Sighting& before = Sightings[i - 1];
    const double ratio = now.Frame.devicePixelRatio();
    const double expected = Ticker->Speed() * (now.Seconds - before.Seconds) * ratio;
    const std::optional<int> shift =
        MovedLeftBy(before.Frame, now.Frame, int(expected + slack * ratio), inset);
    if (!shift || std::abs(*shift - expected) > slack * ratio) {
      std::fprintf(stderr,
                   "%s: the frame at %.2f s is not the one at %.2f s moved about %.0f px left\n",
                   What, now.Seconds, before.Seconds, expected / ratio);
      return false;
    }
    moved += *shift / ratio;
  }
  const double seconds = Sightings.back().Seconds - Sightings.front().Seconds;
  const double rate = seconds > 0 ? moved / seconds : 0;
  if (!(std::abs(rate - Ticker->Speed()) <= Ticker->Speed() / 4)) {
    std::fprintf(stderr, "%s: moved at %.1f px/s, not about %.1f px/s\n", What, rate,
                 Ticker->Speed());
    return false;
  }
  return true;
}

// Every frame the same as the first.
inline bool FramesStill(const QList<Sighting>& Sightings, const char* What) {
  for (const Sighting& s : Sightings)
    if (s.Frame != Sightings.front().Frame) {
      std::fprintf(stderr, "%s: moved at %.2f s\n", What, s.Seconds);
      return false;
    }
  return !Sightings.isEmpty();
}

// A display's values as a form description stores them, less those that
// its place in a layout and its running set.
inline QJsonObject StoredValues(TKinetext* Display) {
  const QByteArray text =
      WriteComponent(*Display, QStringLiteral("TKinetext"), TKinetext::PublishedProperties());
  QJsonObject values = QJsonDocument::fromJson(text).object().value("Properties").toObject();
  for (const char* key : {"Left", "Top", "Width", "Height", "Enabled", "CurrentStep"})
    values.remove(QLatin1String(key));
  return values;
}

// The README's GIF of the ticker is rendered from ticker.json: its display
// holds the values that the example's ticker starts with.
inline bool FormInStep(TKinetext* Ticker) {
  QFile file(QStringLiteral(":/ticker.json"));
  if (!file.open(QIODevice::ReadOnly)) return Fail("ticker.json is not among the resources");
  RegisterStandardClasses();
  RegisterKinetextClass();
  TForm form(nullptr);
  try {
    ReadForm(form, TForm::PublishedProperties(), file.readAll(), QStringLiteral("ticker.json"), {});
  } catch (const EReadError& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.Message()));
    return false;
  }
  auto* described = dynamic_cast<TKinetext*>(form.FindComponent(QStringLiteral("Ticker")));
  if (!described) return Fail("ticker.json has no display called Ticker");
  const QJsonObject example = StoredValues(Ticker), stored = StoredValues(described);
  form.DoDestroy();
  QStringList differ;
  for (const QJsonObject& values : {example, stored})
    for (auto it = values.begin(); it != values.end(); ++it)
      if (example.value(it.key()) != stored.value(it.key()) && !differ.contains(it.key()))
        differ << it.key();
  if (differ.isEmpty()) return true;
  std::fprintf(stderr, "ticker.json differs from the example's ticker in %s\n",
               qPrintable(differ.join(QStringLiteral(", "))));
  return false;
}

inline bool TickerRuns(const Newsroom& room) {
  TKinetext* ticker = room.Ticker;
  // From the first frame on, with no wait for the line to come in.
  motioncheck::ShowFirstFrames({ticker});
  motioncheck::Watch watch(ticker);
  watch.For(3000);
  if (!WentOnAsOne(watch.Sightings, ticker, "the ticker")) return false;

  // New headlines enter behind the copies on screen, which go on as they
  // were.
  QList<Sighting> changed{{0, {}, examplecheck::FrameOf(ticker)}};
  room.NextHeadline();
  motioncheck::Watch after(ticker);
  after.For(1500);
  changed += after.Sightings;
  if (!WentOnAsOne(changed, ticker, "the ticker with new headlines")) return false;

  const QPointF inside(ticker->width() / 2.0, ticker->height() / 2.0);
  QEnterEvent enter(inside, inside, ticker->mapToGlobal(inside));
  QCoreApplication::sendEvent(ticker, &enter);
  motioncheck::Watch held(ticker);
  held.For(400);
  if (!FramesStill(held.Sightings, "the ticker under the pointer")) return false;
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(ticker, &leave);
  const QImage stood = held.Sightings.back().Frame;
  if (!motioncheck::WaitUntil([&] { return examplecheck::FrameOf(ticker) != stood; }, 2000))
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
  if (!FormInStep(room.Ticker)) return 1;
  motioncheck::MoveAnyway(room.Ticker);
  motioncheck::MoveAnyway(room.Status);
  const motioncheck::Tally tally(room.Ticker);
  if (!TickerRuns(room) || !StatusMovesWhenLong(room)) return 1;
  return tally.Report();
}

}  // namespace tickercheck
