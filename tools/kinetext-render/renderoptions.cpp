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
             "                       [--from STEP] [--to STEP] [--max-frames N]\n"
             "                       --output FILE.gif|DIR\n"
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
             "  --max-frames N  the most frames to write (default %2); a range that asks\n"
             "                  for more fails before the first frame. The display is\n"
             "                  stepped at most %3 ticks a frame, the passes before the\n"
             "                  one asked for included; a pass that cannot come in time\n"
             "                  fails at once\n"
             "  --output PATH   an animated GIF when PATH ends in .gif, with the display's\n"
             "                  Interval as frame delay; otherwise a directory that receives\n"
             "                  frame-1.png, frame-2.png, ..., numbered with as many digits\n"
             "                  as the last one has (frame-01.png to frame-12.png)\n"
             "\n"
             "Output is written only as a whole: a GIF goes through a temporary file that\n"
             "replaces PATH at the end, frames go into PATH only once all are made, and a\n"
             "render that fails leaves nothing behind. PATH must be a regular file, a\n"
             "directory or nothing yet; a device, FIFO or socket (or a link to one) is\n"
             "refused. A directory that already holds frame-*.png files is refused rather\n"
             "than mixed with, or cleared of, the frames of an earlier run.\n")
      .arg(MaxDevicePixelRatio)
      .arg(RenderOptions::kDefaultMaxFrames)
      .arg(RenderOptions::kTicksPerFrame);
}

RenderOptions ParseRenderOptions(const QStringList& Arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QStringList valued = {QStringLiteral("form"),       QStringLiteral("display"),
                              QStringLiteral("scale"),      QStringLiteral("pass"),
                              QStringLiteral("from"),       QStringLiteral("to"),
                              QStringLiteral("max-frames"), QStringLiteral("output")};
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
  if (parser.isSet(QStringLiteral("max-frames")))
    options.MaxFrames = StepValue(parser, QStringLiteral("max-frames"), 1);
  return options;
}
