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
#include <QPixmap>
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

// The leftmost and rightmost columns, in logical pixels, where the display
// shows some pixel other than its background colour; -1 for both when it
// shows none.
struct Ink {
  int First = -1;
  int Last = -1;
  bool Shown() const { return First >= 0; }
  bool operator==(const Ink&) const = default;
};

inline Ink InkOf(const QImage& frame, QRgb background) {
  const double ratio = frame.devicePixelRatio();
  Ink ink;
  for (int x = 0; x < frame.width(); ++x)
    for (int y = 0; y < frame.height(); ++y)
      if (frame.pixel(x, y) != background) {
        if (ink.First < 0) ink.First = int(x / ratio);
        ink.Last = int(x / ratio);
        break;
      }
  return ink;
}

// What the display shows on screen now.
inline QImage FrameOf(TKinetext* display) {
  return display->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline Ink InkOf(TKinetext* display) {
  return InkOf(FrameOf(display), display->QtColor().rgb());
}

// True when the widget shows some pixel other than its background colour.
inline bool ShowsText(TKinetext* display) {
  return InkOf(display).Shown();
}

// Stops the display on the middle step of its pass.
inline void StopMidway(TKinetext* display) {
  display->SetEnabled(false);
  display->SetCurrentStep(display->Steps() / 2);  // composes that frame now
}

inline int SavePicture(const QPixmap& picture, const QString& file) {
  if (picture.save(file)) return 0;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return 1;
}

// The file that --picture names; empty without one.
inline QString PictureFile(const QApplication& app) {
  const QStringList arguments = app.arguments();
  const qsizetype picture = arguments.indexOf(QStringLiteral("--picture"));
  return picture > 0 && picture + 1 < arguments.size() ? arguments[picture + 1] : QString();
}

inline int Run(QApplication& app, TKinetext* display) {
  const QStringList arguments = app.arguments();
  if (const QString file = PictureFile(app); !file.isEmpty()) {
    StopMidway(display);
    return SavePicture(display->grab(), file);
  }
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
