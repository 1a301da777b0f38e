// kinetext-render's pass over a form it reads: for any form description
// that reads, every display in it renders the first steps of its first pass,
// and a display that moves by Speed its first frames by time, as whole
// frames of its size at the scale (2 here), or fails with the tool's own
// error. The handlers a form may bind include one that restarts
// its display from the step, as a page change does.

#include <cstdint>

#include "exceptions.h"
#include "formfuzzing.h"
#include "formreader.h"
#include "passrecorder.h"
#include "rendererror.h"
#include "tform.h"
#include "tkinetext.h"

namespace {

constexpr int kScale = 2;
// Frames of more pixels than this are left out: the fuzzer looks for
// faults of logic, and a frame of the tool's largest size takes a gigabyte.
constexpr qint64 kMostPixels = 4'000'000;

THandlerTable& Handlers() {
  static THandlerTable table = [] {
    THandlerTable t;
    t["Step"] = TNotifyEvent([](TObject*) {});
    t["Restart"] = TNotifyEvent([](TObject* Sender) {
      if (auto* display = dynamic_cast<TKinetext*>(Sender)) {
        display->SetEnabled(false);
        display->SetEnabled(true);
      }
    });
    t["Glyph"] = TDrawGlyphEvent([](TObject*, TBitmap*, double) {});
    t["Line"] = TDrawTextLineEvent([](TObject*, QString& Text, TFont*, TTextStyle, int, double) {
      Text += QStringLiteral("!");
    });
    return t;
  }();
  return table;
}

void RenderFirst(TKinetext* Display, const PassRange& Range) {
  const QSize expected = Display->size() * kScale;
  if (qint64{expected.width()} * expected.height() > kMostPixels) return;
  int frames = 0;
  try {
    RecordPass(Display, Range,
               [&](const RenderedFrame& Frame) {
                 ++frames;
                 if (Frame.Image.isNull() || Frame.Image.size() != expected) __builtin_trap();
                 if (Frame.DurationMs < 0) __builtin_trap();
               },
               {});
  } catch (const ERenderError& e) {
    if (e.Message().isEmpty()) __builtin_trap();
  }
  if (frames > 3) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
  StartFormFuzzing(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TForm form(nullptr);
  try {
    ReadForm(form, TForm::PublishedProperties(), text, "fuzz.json", Handlers());
  } catch (const EReadError&) {
    return 0;  // the reader's own target checks its errors
  }
  form.Show();
  for (TComponent* c : form.Components())
    if (auto* display = dynamic_cast<TKinetext*>(c)) {
      RenderFirst(display, PassRange{1, 0, 2, 3, 64});
      if (display->Speed() > 0) RenderFirst(display, PassRange{1, 0, {}, 3, 64, 30, 3});
    }
  form.DoDestroy();
  return 0;
}
