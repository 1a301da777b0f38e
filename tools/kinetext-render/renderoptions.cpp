#include "renderoptions.h"

#include <QCommandLineParser>

#include "rendererror.h"
#include "tbitmap.h"

namespace {

int StepValue(const QCommandLineParser& Parser, const QString& Name, int Least) {
  bool ok = false;
  const int value = Parser.value(Name).toInt(&ok);
  if (!ok || value < Least)
    throw EUsageError(QStringLiteral("--%1 takes a whole number of at least %2, not \"%3\"")
                          .arg(Name)
                          .arg(Least)
                          .arg(Parser.value(Name)));
  return value;
}

}  // namespace

bool RenderOptions::GifOutput() const {
  return Output.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
}

QString RenderUsage() {
  return QStringLiteral(
             "Usage: kinetext-render [--form FILE] --display NAME [--scale N] [--pass N]\n"
             "                       [--from STEP] [--to STEP] --output FILE.gif|DIR\n"
             "\n"
             "Renders a display's pass off screen, frame by frame, as the display composes it.\n"
             "\n"
             "  --form FILE     form description to take the display from; by default the\n"
             "                  demonstration's own window, with its handlers bound\n"
             "  --display NAME  the display (a TKinetext) to render\n"
             "  --scale N       device pixel ratio of the frames, 1 to %1 (default 1)\n"
             "  --pass N        which pass to render, counted from 1 (default 1)\n"
             "  --from STEP     first step (default 0)\n"
             "  --to STEP       last step (default: the pass's last)\n"
             "  --output PATH   an animated GIF when PATH ends in .gif, with the display's\n"
             "                  Interval as frame delay; otherwise a directory that receives\n"
             "                  frame-0001.png, frame-0002.png, ...\n")
      .arg(MaxDevicePixelRatio);
}

RenderOptions ParseRenderOptions(const QStringList& Arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QStringList valued = {QStringLiteral("form"),  QStringLiteral("display"),
                              QStringLiteral("scale"), QStringLiteral("pass"),
                              QStringLiteral("from"),  QStringLiteral("to"),
                              QStringLiteral("output")};
  for (const QString& name : valued) parser.addOption(QCommandLineOption(name, {}, name));
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
  // The parser wants the program's name first.
  if (!parser.parse(QStringList{QStringLiteral("kinetext-render")} + Arguments))
    throw EUsageError(parser.errorText());

  RenderOptions options;
  if (parser.isSet(QStringLiteral("help"))) {
    options.Help = true;
    return options;
  }
  if (!parser.positionalArguments().isEmpty())
    throw EUsageError(
        QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
  options.FormFile = parser.value(QStringLiteral("form"));
  options.Display = parser.value(QStringLiteral("display"));
  options.Output = parser.value(QStringLiteral("output"));
  if (options.Display.isEmpty()) throw EUsageError(QStringLiteral("--display NAME is missing"));
  if (options.Output.isEmpty()) throw EUsageError(QStringLiteral("--output PATH is missing"));
  if (parser.isSet(QStringLiteral("form")) && options.FormFile.isEmpty())
    throw EUsageError(QStringLiteral("--form needs a file name"));

  if (parser.isSet(QStringLiteral("scale"))) {
    bool ok = false;
    options.Scale = parser.value(QStringLiteral("scale")).toDouble(&ok);
    if (!ok || !(options.Scale >= 1 && options.Scale <= MaxDevicePixelRatio))
      throw EUsageError(QStringLiteral("--scale takes a number from 1 to %1, not \"%2\"")
                            .arg(MaxDevicePixelRatio)
                            .arg(parser.value(QStringLiteral("scale"))));
  }
  if (parser.isSet(QStringLiteral("pass")))
    options.Pass = StepValue(parser, QStringLiteral("pass"), 1);
  if (parser.isSet(QStringLiteral("from")))
    options.From = StepValue(parser, QStringLiteral("from"), 0);
  if (parser.isSet(QStringLiteral("to"))) {
    options.To = StepValue(parser, QStringLiteral("to"), 0);
    if (*options.To < options.From)
      throw EUsageError(
          QStringLiteral("--to %1 comes before --from %2").arg(*options.To).arg(options.From));
  }
  return options;
}
