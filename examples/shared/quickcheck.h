#pragma once

// How the examples' test sees that a QML display really runs, as
// examplecheck.h does for widgets. Started with --check, a QML example
// quits with 0 once the display named by its objectName has stepped three
// times and its window shows painted text, and with 1 if that has not
// happened within ten seconds. Without --check it just runs.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace quickcheck {

// Counts a display's steps. The display's signal is reached by its name:
// the program links no Kinetext type.
class StepCounter : public QObject {
  Q_OBJECT

 public:
  int steps = 0;

 public Q_SLOTS:
  void Count() { ++steps; }
};

// True when the display's area of the window shows some pixel other than
// its background colour.
inline bool ShowsText(QQuickWindow* window, QQuickItem* display) {
  const QImage frame = window->grabWindow();
  const QRect area = display->mapRectToScene(display->boundingRect()).toRect();
  // The window's own ratio: a software-rendered grab may say 1 at any scale.
  const qreal ratio = window->effectiveDevicePixelRatio();
  const QRgb background = display->property("color").value<QColor>().rgb();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (frame.pixel(QPoint(x, y) * ratio) != background) return true;
  return false;
}

inline int Run(QGuiApplication& app, QQmlApplicationEngine& engine, const QString& name) {
  if (!app.arguments().contains(QStringLiteral("--check"))) return app.exec();
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  auto* display = window ? window->findChild<QQuickItem*>(name) : nullptr;
  if (!display) {
    std::fprintf(stderr, "no display named %s in a window\n", qPrintable(name));
    return 1;
  }
  int frames = 0;
  QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
  StepCounter counter;
  QObject::connect(display, SIGNAL(stepped()), &counter, SLOT(Count()));
  const int& steps = counter.steps;
  // Looked at between frames, not inside a handler of the display's.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (steps < 3 || frames < 1 || !ShowsText(window, display)) return;
    std::printf("stepped %d times, painted %d frames\n", steps, frames);
    app.exit(0);
  });
  poll.start(50);
  QTimer::singleShot(10000, [&] {
    std::fprintf(stderr, "no steps and painted text within 10 s (%d steps, %d frames)\n", steps,
                 frames);
    app.exit(1);
  });
  return app.exec();
}

}  // namespace quickcheck
