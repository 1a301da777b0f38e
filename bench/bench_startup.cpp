// Time from process start to the main window's first painted frame, against
// a minimal Qt Widgets program that shows one empty window, and for scale a
// window showing one line of text, which adds what Qt's font system costs
// any program that shows text. Each variant
// runs in a fresh process (this program started again in a mode), several
// times; prints the medians and their ratio, and the same for the CPU time
// each process spent up to its first frame (which other programs on a busy
// machine disturb far less than the clock) and for its peak resident size.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "kinetextform.h"
#include "programstartup.h"
#include "tapplication.h"

namespace {

// The process's peak resident size so far, in KiB.
long PeakResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  return 0;
}

// The CPU time this process has spent so far, in milliseconds.
double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Reports the first paint of a window, with the CPU time spent until then,
// on standard output and quits.
class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !FDone) {
      FDone = true;
      std::printf("painted cpu %.3f\n", CpuMilliseconds());
      std::fflush(stdout);
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool FDone = false;
};

enum class Variant { Demo, EmptyWindow, TextWindow };

int RunVariant(int argc, char** argv, Variant variant) {
  QApplication app(argc, argv);
  FirstPaint probe;
  if (variant == Variant::Demo) {
    InitializeProgram();
    Application()->CreateForm(KinetextForm);
    KinetextForm->installEventFilter(&probe);
    KinetextForm->Show();
    const int code = QApplication::exec();
    std::printf("peak %ld\n", PeakResidentKiB());
    KinetextForm->DoDestroy();
    delete KinetextForm;
    return code;
  }
  QWidget window;
  window.resize(419, 395);
  if (variant == Variant::TextWindow) {
    auto* line = new QLabel(QStringLiteral("One line of text"), &window);
    line->move(8, 8);
  }
  window.installEventFilter(&probe);
  window.show();
  const int code = QApplication::exec();
  std::printf("peak %ld\n", PeakResidentKiB());
  return code;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Run {
  double Milliseconds = 0;  // from start to the first painted frame
  double CpuMs = 0;         // CPU time of the process up to that frame
  double PeakKiB = 0;       // resident size at its highest, up to its end
};

// A run of a process in Mode, or nothing when the child never painted or did
// not end cleanly: a crash must not read as a fast start.
std::optional<Run> RunOnce(const QString& self, const QString& mode) {
  QProcess child;
  QElapsedTimer clock;
  clock.start();
  child.start(self, {mode});
  bool painted = false;
  QByteArray output;
  while (!painted && child.waitForReadyRead(30000)) {
    output += child.readAllStandardOutput();
    painted = output.contains("painted");
  }
  Run run;
  run.Milliseconds = clock.nsecsElapsed() / 1e6;
  const bool finished = child.waitForFinished(30000);
  if (!finished) child.kill();
  if (!painted || !finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    std::fprintf(stderr, "bench_startup: the %s run %s (exit code %d)\n", qPrintable(mode),
                 !painted ? "never painted" : !finished ? "did not end" : "failed", child.exitCode());
    return std::nullopt;
  }
  output += child.readAllStandardOutput();
  if (const qsizetype at = output.indexOf("painted cpu "); at >= 0)
    run.CpuMs = output.mid(at + 12).split('\n').first().toDouble();
  if (const qsizetype at = output.indexOf("peak "); at >= 0)
    run.PeakKiB = output.mid(at + 5).split('\n').first().toDouble();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty() && qgetenv("DISPLAY").isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 1 && QByteArray(argv[1]) == "demo") return RunVariant(argc, argv, Variant::Demo);
  if (argc > 1 && QByteArray(argv[1]) == "floor")
    return RunVariant(argc, argv, Variant::EmptyWindow);
  if (argc > 1 && QByteArray(argv[1]) == "text") return RunVariant(argc, argv, Variant::TextWindow);
  if (argc > 1 && QByteArray(argv[1]) == "crash") std::abort();
  if (argc > 1 && QByteArray(argv[1]) == "silent") return 0;

  const QString self = QString::fromLocal8Bit(argv[0]);
  std::vector<double> demo, floor, demoCpu, floorCpu, demoPeak, floorPeak, textCpu;
  // "--child MODE" times another mode in place of the demonstration, so a
  // child that crashes or never paints can be shown to fail the benchmark.
  const QString measured = argc > 2 && QByteArray(argv[1]) == "--child"
                               ? QString::fromLocal8Bit(argv[2])
                               : QStringLiteral("demo");
  for (int i = 0; i < 7; ++i) {
    const std::optional<Run> f = RunOnce(self, "floor");
    const std::optional<Run> d = RunOnce(self, measured);
    const std::optional<Run> t = RunOnce(self, "text");
    if (!f || !d || !t) return 1;
    textCpu.push_back(t->CpuMs);
    floor.push_back(f->Milliseconds);
    floorCpu.push_back(f->CpuMs);
    floorPeak.push_back(f->PeakKiB);
    demo.push_back(d->Milliseconds);
    demoCpu.push_back(d->CpuMs);
    demoPeak.push_back(d->PeakKiB);
  }
  const double d = Median(demo), f = Median(floor);
  std::printf("first frame, median of 7: demo %.1f ms, empty window %.1f ms\n", d, f);
  std::printf("startup ratio demo/floor: %.2f\n", d / f);
  const double dc = Median(demoCpu), fc = Median(floorCpu);
  std::printf("CPU time to the first frame, median of 7: demo %.1f ms, empty window %.1f ms\n", dc,
              fc);
  if (fc > 0) std::printf("startup CPU ratio demo/floor: %.2f\n", dc / fc);
  const double tc = Median(textCpu);
  if (fc > 0 && tc > 0)
    std::printf("for scale: a window with one line of text %.1f ms, %.2f times the empty one; "
                "demo/that window %.2f\n",
                tc, tc / fc, dc / tc);
  const double dp = Median(demoPeak), fp = Median(floorPeak);
  std::printf("peak resident, median of 7: demo %.0f KiB, empty window %.0f KiB\n", dp, fp);
  if (fp > 0) std::printf("peak resident ratio demo/floor: %.2f\n", dp / fp);
  return 0;
}
