// kinetext-render's command line: any arguments must give options within
// the ranges the tool promises, or a usage error that says what is wrong.
// The input is the arguments, one a line.

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <cstdint>

#include "rendererror.h"
#include "renderoptions.h"
#include "tbitmap.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList arguments = text.split(QLatin1Char('\n'));
  try {
    const RenderOptions o = ParseRenderOptions(arguments);
    if (o.Help) return 0;
    if (o.Display.isEmpty() || o.Output.isEmpty()) __builtin_trap();
    if (!(o.Scale >= 1 && o.Scale <= MaxDevicePixelRatio) || std::isnan(o.Scale)) __builtin_trap();
    if (o.Pass < 1 || o.From < 0 || o.MaxFrames < 1) __builtin_trap();
    if (o.To && *o.To < o.From) __builtin_trap();
    if (o.MostTicks() < o.MaxFrames) __builtin_trap();  // no overflow into a smaller bound
    if (o.Fps < 0 || o.Fps > (o.GifOutput() ? RenderOptions::kMostGifFps : RenderOptions::kMostFps))
      __builtin_trap();
    if (o.Seconds && (o.Fps == 0 || *o.TimedFrames() < 1 || *o.TimedFrames() > o.MaxFrames))
      __builtin_trap();
  } catch (const EUsageError& e) {
    if (e.Message().isEmpty()) __builtin_trap();
  }
  return 0;
}
