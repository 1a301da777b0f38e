#pragma once

// How the examples' test sees that a display really runs. Started with
// --check, an example quits with 0 once its display has stepped and shows
// painted text, and with 1 if that has not happened within ten seconds.
// Without --check it just runs.

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <cstdio>

#include <tkinetext.h>

namespace examplecheck {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// True when the widget shows some pixel other than its background colour.
inline bool ShowsText(TKinetext* display) {
  const QImage frame = display->grab().toImage();
  const QRgb background = display->QtColor().rgb();
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (frame.pixel(x, y) != background) return true;
  return false;
}

inline int Run(QApplication& app, TKinetext* display) {
  if (!app.arguments().contains(QStringLiteral("--check"))) return app.exec();
  PaintCounter counter;
  display->installEventFilter(&counter);
  int steps = 0;
  QObject::connect(display, &TKinetext::stepped, [&] {
    if (++steps < 3 || counter.paints < 1 || !ShowsText(display)) return;
    std::printf("stepped %d times, painted %d frames\n", steps, counter.paints);
    app.exit(0);
  });
  QTimer::singleShot(10000, [&] {
    std::fprintf(stderr, "no steps and painted text within 10 s (%d steps, %d paints)\n", steps,
                 counter.paints);
    app.exit(1);
  });
  return app.exec();
}

}  // namespace examplecheck
