#pragma once

// How the examples' test sees that a display really runs. Started with
// --check, an example quits with 0 once its display has stepped and shows
// painted text, and with 1 if that has not happened within ten seconds.
// Started with --picture FILE, it stops the display on the middle step of
// its pass, saves what the display shows as FILE and quits (the guide's
// pictures). Without either it just runs.

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <cstdio>

#include <Kinetext/tkinetext.h>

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

inline int SavePicture(TKinetext* display, const QString& file) {
  display->SetEnabled(false);
  display->SetCurrentStep(display->Steps() / 2);  // composes that frame now
  if (display->grab().save(file)) return 0;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return 1;
}

inline int Run(QApplication& app, TKinetext* display) {
  const QStringList arguments = app.arguments();
  const qsizetype picture = arguments.indexOf(QStringLiteral("--picture"));
  if (picture > 0 && picture + 1 < arguments.size())
    return SavePicture(display, arguments[picture + 1]);
  if (!arguments.contains(QStringLiteral("--check"))) return app.exec();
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
