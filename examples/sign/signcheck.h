#pragma once

// What the sign example's --check looks at, as a user would see it: the
// sign is laid out right to left, its text first shows at the left edge
// and moves right at its Speed. --picture FILE saves the window with the
// sign held in the middle of its pass.

#include <cstdio>

#include <Kinetext/tkinetext.h>

#include "motioncheck.h"

namespace signcheck {

using motioncheck::Ink;

inline bool MovesAsRead(TKinetext* sign) {
  if (sign->layoutDirection() != Qt::RightToLeft) {
    std::fprintf(stderr, "the sign is not laid out right to left\n");
    return false;
  }
  Ink first;
  if (!motioncheck::WaitUntil([&] { return (first = examplecheck::InkOf(sign)).Shown(); }, 5000)) {
    std::fprintf(stderr, "the sign shows nothing within 5 s\n");
    return false;
  }
  if (first.Last > sign->width() / 4) {
    std::fprintf(stderr, "the sign's text first showed at %d to %d, not at the left edge\n",
                 first.First, first.Last);
    return false;
  }
  if (!motioncheck::WaitToEnter(sign, &Ink::Last, sign->FadeWidth() + 8, "the sign")) return false;
  motioncheck::Watch watch(sign);
  watch.For(1000);
  return motioncheck::MovedAt(watch.Sightings, &Ink::Last, sign->Speed(), 12, "the sign");
}

inline int Run(QApplication& app, QWidget& window, TKinetext* sign) {
  if (const QString file = examplecheck::PictureFile(app); !file.isEmpty()) {
    motioncheck::ShowFirstFrames({sign});
    examplecheck::StopMidway(sign);
    return examplecheck::SavePicture(window.grab(), file);
  }
  if (!app.arguments().contains(QStringLiteral("--check"))) return app.exec();
  motioncheck::MoveAnyway(sign);
  const motioncheck::Tally tally(sign);
  if (!MovesAsRead(sign)) return 1;
  return tally.Report();
}

}  // namespace signcheck
