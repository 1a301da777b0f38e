// Reading generated form descriptions of up to 10 MB, deep, wide and long:
// the time of one read and its peak memory above what the program held
// before it. Each description is either read or refused; the label says
// which, and why.

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "exceptions.h"
#include "formreader.h"
#include "standardclasses.h"
#include "registerkinetext.h"
#include "tform.h"

namespace {

constexpr int kTenMegabytes = 10 * 1024 * 1024;

// Repeats Unit after Head until the text reaches Size, then closes it.
QByteArray Filled(const QByteArray& head, const QByteArray& unit, const QByteArray& tail, int size) {
  QByteArray text = head;
  text.reserve(size + tail.size());
  while (text.size() + unit.size() + tail.size() <= size) text += unit;
  return text + tail;
}

// Panels inside panels, as deep as 10 MB goes.
QByteArray DeepComponents() {
  const QByteArray open = "{\"Class\": \"TPanel\", \"Name\": \"P\", \"Components\": [";
  const int depth = kTenMegabytes / (open.size() + 2);
  return "{\"Components\": [" + open.repeated(depth) + QByteArray("]}").repeated(depth) + "]}";
}

// A caption of lists inside lists, as deep as 10 MB goes.
QByteArray DeepValue() {
  const int depth = kTenMegabytes / 2 - 64;
  return "{\"Properties\": {\"Caption\": " + QByteArray(depth, '[') + QByteArray(depth, ']') + "}}";
}

// A font with Keys attributes, all different.
QByteArray WideObject(int keys) {
  QByteArray text = "{\"Properties\": {\"Font\": {\"k0\": 0";
  for (int i = 1; i < keys; ++i) text += ", \"k" + QByteArray::number(i) + "\": 0";
  return text + "}}}";
}

// A caption of a list of zeros, 10 MB long.
QByteArray LongNumbers() { return Filled("{\"Properties\": {\"Caption\": [0", ",0", "]}}", kTenMegabytes); }

// A label whose caption is one string of 10 MB.
QByteArray LongString() {
  const QByteArray head = R"({"Components": [{"Class": "TLabel", "Name": "L", "Properties": {"AutoSize": false, "Caption": ")";
  return head + QByteArray(kTenMegabytes - head.size() - 8, 'x') + "\"}}]}";
}

// An image whose stored bitmap, in base64, comes to nearly 10 MB.
QByteArray LongBitmap() {
  QImage image(1800, 1400, QImage::Format_RGB888);
  image.fill(Qt::darkCyan);
  QByteArray bmp;
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return R"({"Components": [{"Class": "TImage", "Name": "I", "Properties": {"Picture": {"Data": ")" +
         bmp.toBase64() + "\"}}}]}";
}

// Count components of one class side by side in the form.
QByteArray ManyComponents(const QByteArray& className, int count, const QByteArray& properties = "{}") {
  QByteArray text = "{\"Components\": [";
  for (int i = 0; i < count; ++i) {
    if (i) text += ",\n";
    text += "{\"Class\": \"" + className + "\", \"Name\": \"C" + QByteArray::number(i) +
            "\", \"Properties\": " + properties + "}";
  }
  return text + "]}";
}

// One component of a class whose list property has Items short strings.
QByteArray LongList(const QByteArray& className, const QByteArray& property, int items) {
  return "{\"Components\": [{\"Class\": \"" + className + "\", \"Name\": \"C\", \"Properties\": {\"" +
         property + "\": [\"item\"" + QByteArray(", \"item\"").repeated(items - 1) + "]}}]}";
}

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return -1;
}

// Starts a new peak at the present resident size (Linux 4.0 and later).
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  return bool(clear.flush());
}

void Read(benchmark::State& state, const std::function<QByteArray()>& make) {
  const QByteArray text = make();
  QString outcome;
  double peakMegabytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    const bool peakKnown = ResetPeak();
    const long before = StatusKilobytes("VmRSS:");
    state.ResumeTiming();
    {
      TForm form(nullptr);
      try {
        ReadForm(form, TForm::PublishedProperties(), text, "generated.json", {});
        outcome = QStringLiteral("read, %1 components").arg(form.Components().size());
      } catch (const EReadError& e) {
        outcome = "refused: " + e.Message().section(": ", 1);
      }
    }
    state.PauseTiming();
    if (peakKnown) peakMegabytes = std::max(peakMegabytes, (StatusKilobytes("VmHWM:") - before) / 1024.0);
    state.ResumeTiming();
  }
  state.counters["input_MB"] = text.size() / (1024.0 * 1024.0);
  state.counters["peak_MB"] = peakMegabytes;
  state.SetLabel(outcome.left(90).toStdString());
}

void Register(const char* name, std::function<QByteArray()> make) {
  benchmark::RegisterBenchmark(name, [make](benchmark::State& state) { Read(state, make); })
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  RegisterStandardClasses();
  RegisterKinetextClass();
  using namespace FormLimits;
  Register("deep/components_10MB", DeepComponents);
  Register("deep/value_10MB", DeepValue);
  // The form, its properties and the font are values too.
  Register("wide/font_100k_keys", [] { return WideObject(100000); });
  Register("wide/font_keys_at_value_limit", [] { return WideObject(kValues - 3); });
  Register("wide/font_keys_10MB", [] { return WideObject(kTenMegabytes / 12); });
  for (const char* cls : {"TLabel", "TMemo", "TPageControl", "TKinetext"})
    Register(qPrintable(QStringLiteral("wide/%1_at_component_limit").arg(cls)),
             [=] { return ManyComponents(cls, kComponents); });
  Register("wide/labels_10MB", [] { return ManyComponents("TLabel", kTenMegabytes / 70); });
  Register("long/numbers_10MB", LongNumbers);
  Register("long/memo_lines_at_line_limit", [] { return LongList("TMemo", "Lines", kLines); });
  Register("long/radio_items_at_line_limit", [] { return LongList("TRadioGroup", "Items", kLines); });
  Register("long/memo_lines_10MB", [] { return LongList("TMemo", "Lines", kTenMegabytes / 8); });
  Register("long/string_10MB", LongString);
  Register("long/bitmap_10MB", LongBitmap);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
