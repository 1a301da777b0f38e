// Shows one QML marquee in a window of its own and measures what it costs:
// after a warm-up it counts the window's frames and the process's CPU time
// (all threads, the render thread included) for a given time, prints
// "<name>: <cpu %> % of one core, <frames/s> frames/s" and quits.
// scripts/quick-cpu.sh runs the Kinetext item and the plain QML marquee
// side by side with it.
//   quick_marquee_host FILE.qml SECONDS

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "kinetextquick.h"

namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

constexpr int kWarmUpMs = 3000;

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  bool ok = false;
  const double seconds = args.value(2).toDouble(&ok);
  if (args.size() != 3 || !ok || seconds <= 0) {
    std::fprintf(stderr, "usage: quick_marquee_host FILE.qml SECONDS\n");
    return 2;
  }
  KinetextQuick::RegisterTypes();
  QQmlApplicationEngine engine;
  engine.load(QUrl::fromLocalFile(args.at(1)));
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  if (!window) {
    std::fprintf(stderr, "%s holds no window\n", qPrintable(args.at(1)));
    return 1;
  }
  int frames = 0;
  QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
  double cpuStart = 0;
  int framesStart = 0;
  QElapsedTimer wall;
  QTimer::singleShot(kWarmUpMs, [&] {
    cpuStart = ProcessCpuSeconds();
    framesStart = frames;
    wall.start();
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
      const double elapsed = wall.nsecsElapsed() / 1e9;
      std::printf("%-24s %6.2f %% of one core, %5.1f frames/s (%s backend)\n",
                  qPrintable(QFileInfo(args.at(1)).completeBaseName() + QLatin1Char(':')),
                  100 * (ProcessCpuSeconds() - cpuStart) / elapsed,
                  (frames - framesStart) / elapsed,
                  qPrintable(QQuickWindow::sceneGraphBackend().isEmpty()
                                 ? QStringLiteral("default")
                                 : QQuickWindow::sceneGraphBackend()));
      std::fflush(stdout);
      app.quit();
    });
  });
  return app.exec();
}
