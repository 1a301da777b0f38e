// Shows N marquees of one kind in one window, measures what they cost and
// prints it on one line (see marqueerun.h). scripts/marquee-cpu.sh runs
// every kind in turn, on a display server whose process id it passes.
//   marquee_host KIND N SECONDS [SERVER_PID]
// KIND is widget-kinetext or widget-plain (QWidget marquees), or
// quick-kinetext, quick-plain or quick-floor (Qt Quick marquees, with the
// scene graph backend Qt picks from the environment).

#include <QApplication>
#include <QQuickWindow>
#include <cstdio>
#include <map>
#include <memory>

#include "marqueerun.h"
#include "quickmarquees.h"
#include "widgetmarquees.h"

namespace {

const std::map<QString, WidgetMarquees::Kind> kWidgetKinds = {
    {QStringLiteral("widget-kinetext"), WidgetMarquees::Kind::Kinetext},
    {QStringLiteral("widget-plain"), WidgetMarquees::Kind::Plain}};

// The delegate each Qt Quick kind puts in the grid's cells.
const std::map<QString, QString> kQuickKinds = {
    {QStringLiteral("quick-kinetext"), QStringLiteral("kinetext-marquee.qml")},
    {QStringLiteral("quick-plain"), QStringLiteral("plain-marquee.qml")},
    {QStringLiteral("quick-floor"), QStringLiteral("floor-marquee.qml")}};

int Usage() {
  std::fprintf(stderr,
               "usage: marquee_host KIND N SECONDS [SERVER_PID]\n"
               "  KIND: widget-kinetext, widget-plain, quick-kinetext, quick-plain, quick-floor\n"
               "  N: 1 to 400 displays in one window; SECONDS: measured time after a warm-up\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4 || args.size() > 5) return Usage();
  const QString kind = args.at(1);
  bool countOk = false;
  bool secondsOk = false;
  bool pidOk = true;
  MarqueeRun run;
  run.Displays = args.at(2).toInt(&countOk);
  run.Seconds = args.at(3).toDouble(&secondsOk);
  if (args.size() == 5) run.ServerPid = args.at(4).toInt(&pidOk);
  if (!countOk || run.Displays < 1 || run.Displays > 400 || !secondsOk || !(run.Seconds > 0) ||
      run.Seconds > 3600 || !pidOk)
    return Usage();

  std::unique_ptr<WidgetMarquees> widgets;
  std::unique_ptr<QuickMarquees> quick;
  if (const auto w = kWidgetKinds.find(kind); w != kWidgetKinds.end()) {
    widgets = std::make_unique<WidgetMarquees>(w->second, run.Displays);
    run.Label = kind;
    run.Frames = [&widgets] { return widgets->FramesPerDisplay(); };
  } else if (const auto q = kQuickKinds.find(kind); q != kQuickKinds.end()) {
    quick = std::make_unique<QuickMarquees>(q->second, run.Displays);
    if (!quick->Error().isEmpty()) {
      std::fprintf(stderr, "%s", qPrintable(quick->Error()));
      return 1;
    }
    const QString backend = QQuickWindow::sceneGraphBackend();
    run.Label = kind + u'/' +
                (backend.isEmpty() ? qEnvironmentVariable("QSG_RHI_BACKEND", QStringLiteral("rhi"))
                                   : backend);
    run.Frames = [&quick] { return quick->Frames(); };
  } else {
    return Usage();
  }
  run.Start();
  return QApplication::exec();
}
