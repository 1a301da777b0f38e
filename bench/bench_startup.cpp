// Time from process start to the main window's first painted frame, against
// a minimal Qt Widgets program that shows one empty window. Each variant
// runs in a fresh process (this program started again in a mode), several
// times; prints the medians and their ratio.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "kinetextform.h"
#include "demoprogram.h"
#include "tapplication.h"

namespace {

// Reports the first paint of a window on standard output and quits.
class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !FDone) {
      FDone = true;
      std::printf("painted\n");
      std::fflush(stdout);
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool FDone = false;
};

int RunVariant(int argc, char** argv, bool demo) {
  QApplication app(argc, argv);
  FirstPaint probe;
  if (demo) {
    InitializeDemonstration();
    Application()->CreateForm(KinetextForm);
    KinetextForm->installEventFilter(&probe);
    KinetextForm->Show();
    const int code = QApplication::exec();
    KinetextForm->DoDestroy();
    delete KinetextForm;
    return code;
  }
  QWidget window;
  window.resize(419, 395);
  window.installEventFilter(&probe);
  window.show();
  return QApplication::exec();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Milliseconds from starting a process in Mode to its first painted frame.
double TimeToFirstFrame(const QString& self, const QString& mode) {
  QProcess child;
  QElapsedTimer clock;
  clock.start();
  child.start(self, {mode});
  while (child.waitForReadyRead(30000))
    if (child.readAllStandardOutput().contains("painted")) break;
  const double ms = clock.nsecsElapsed() / 1e6;
  child.waitForFinished(30000);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty() && qgetenv("DISPLAY").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 1 && QByteArray(argv[1]) == "demo") return RunVariant(argc, argv, true);
  if (argc > 1 && QByteArray(argv[1]) == "floor") return RunVariant(argc, argv, false);

  const QString self = QString::fromLocal8Bit(argv[0]);
  std::vector<double> demo, floor;
  for (int i = 0; i < 7; ++i) {
    floor.push_back(TimeToFirstFrame(self, "floor"));
    demo.push_back(TimeToFirstFrame(self, "demo"));
  }
  const double d = Median(demo), f = Median(floor);
  std::printf("first frame, median of 7: demo %.1f ms, empty window %.1f ms\n", d, f);
  std::printf("startup ratio demo/floor: %.2f\n", d / f);
  return 0;
}
