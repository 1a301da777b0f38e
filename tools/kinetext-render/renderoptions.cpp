#include "renderoptions.h"

#include <QCommandLineParser>
#include <cmath>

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

// --fps and --seconds, which take the place of the step options.
void ParseTimes(const QCommandLineParser& Parser, RenderOptions& Options) {
  const QString fps = QStringLiteral("fps");
  const QString seconds = QStringLiteral("seconds");
  if (!Parser.isSet(fps)) {
    if (Parser.isSet(seconds)) throw EUsageError(QStringLiteral("--seconds needs --fps"));
    return;
  }
  const bool gif = Options.GifOutput();
  const int most = gif ? RenderOptions::kMostGifFps : RenderOptions::kMostFps;
  bool ok = false;
  Options.Fps = Parser.value(fps).toInt(&ok);
  if (!ok || Options.Fps < 1 || Options.Fps > most)
    throw EUsageError(QStringLiteral("--fps takes a whole number from 1 to %1%2, not \"%3\"")
                          .arg(most)
                          .arg(gif ? QStringLiteral(" for a GIF, whose delays are whole "
                                                    "hundredths of a second")
                                   : QString())
                          .arg(Parser.value(fps)));
  for (const char* stepOption : {"pass", "from", "to"})
    if (Parser.isSet(QLatin1String(stepOption)))
      throw EUsageError(QStringLiteral("--%1 counts steps and does not go with --fps; --seconds "
                                       "says how long to render")
                            .arg(QLatin1String(stepOption)));
  if (!Parser.isSet(seconds)) return;
  const double value = Parser.value(seconds).toDouble(&ok);
  if (!ok || !std::isfinite(value) || !(value > 0))
    throw EUsageError(
        QStringLiteral("--seconds takes a number above 0, not \"%1\"").arg(Parser.value(seconds)));
  Options.Seconds = value;
  const qint64 frames = *Options.TimedFrames();
  if (frames > Options.MaxFrames)
    throw EUsageError(QStringLiteral("--seconds %1 at --fps %2 makes %3 frames, more than the %4 "
                                     "that --max-frames allows")
                          .arg(Parser.value(seconds))
                          .arg(Options.Fps)
                          .arg(frames)
                          .arg(Options.MaxFrames));
}

}  // namespace

std::optional<qint64> RenderOptions::TimedFrames() const {
  if (!Seconds) return std::nullopt;
  // A hair below a whole number of frames counts as that number, so that
  // 0.3 s at 10 frames a second are 3 frames, not 4.
  const double frames = std::ceil(*Seconds * Fps - 1e-9);
  return std::max<qint64>(1, static_cast<qint64>(std::min(frames, 1e15)));
}

bool RenderOptions::GifOutput() const {
  return Output.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive);
}

QString RenderUsage() {
  return QStringLiteral(
             "Usage: kinetext-render [--form FILE] --display NAME [--scale N] [--pass N]\n"
             "                       [--from STEP] [--to STEP] [--max-frames N]\n"
             "                       --output FILE.gif|DIR\n"
             "       kinetext-render [--form FILE] --display NAME [--scale N] --fps N\n"
             "                       [--seconds S] [--max-frames N] --output FILE.gif|DIR\n"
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
             "  --fps N         for a display that moves by Speed: frames at the times k/N\n"
             "                  seconds, k = 0, 1, 2, ..., from the start of its pass, in\n"
             "                  place of steps; N from 1 to %4 (%5 for a GIF). The display\n"
             "                  reads the render's own clock, so every run makes the same\n"
             "                  frames. A display that steps (Speed 0) is refused, and so\n"
             "                  are --pass, --from and --to, which count steps\n"
             "  --seconds S     with --fps: S seconds of motion, S x N frames rounded up\n"
             "                  (default: the frames whose times fall within the first pass)\n"
             "  --output PATH   an animated GIF when PATH ends in .gif, with the display's\n"
             "                  Interval as frame delay (1/N s with --fps: a GIF's delays are\n"
             "                  whole hundredths of a second, so where N does not divide 100\n"
             "                  they alternate between the two nearest, 3 and 4 at 30, and\n"
             "                  frame k still shows at k/N s to the hundredth; viewers show\n"
             "                  delays under 2 hundredths slower, so keep N to 50 or less);\n"
             "                  otherwise a directory that receives frame-1.png,\n"
             "                  frame-2.png, ..., numbered with as many digits as the last\n"
             "                  one has (frame-01.png to frame-12.png)\n"
             "\n"
             "Output is written only as a whole: a GIF goes through a temporary file that\n"
             "replaces PATH at the end, frames go into PATH only once all are made, and a\n"
             "render that fails leaves nothing behind. PATH must be a regular file, a\n"
             "directory or nothing yet; a device, FIFO or socket (or a link to one) is\n"
             "refused. A directory that already holds frame-*.png files is refused rather\n"
             "than mixed with, or cleared of, the frames of an earlier run.\n")
      .arg(MaxDevicePixelRatio)
      .arg(RenderOptions::kDefaultMaxFrames)
      .arg(RenderOptions::kTicksPerFrame)
      .arg(RenderOptions::kMostFps)
      .arg(RenderOptions::kMostGifFps);
}

RenderOptions ParseRenderOptions(const QStringList& Arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QStringList valued = {QStringLiteral("form"),       QStringLiteral("display"),
                              QStringLiteral("scale"),      QStringLiteral("pass"),
                              QStringLiteral("from"),       QStringLiteral("to"),
                              QStringLiteral("max-frames"), QStringLiteral("output"),
                              QStringLiteral("fps"),        QStringLiteral("seconds")};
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
  ParseTimes(parser, options);
  return options;
}
