// Form descriptions: any text must give a built form or a clear error, and
// leave nothing behind.

#include <QApplication>
#include <cstdint>

#include "exceptions.h"
#include "formreader.h"
#include "registerkinetext.h"
#include "standardclasses.h"
#include "tform.h"
#include "tkinetext.h"

namespace {

THandlerTable& Handlers() {
  static THandlerTable table = [] {
    THandlerTable t;
    t["Step"] = TNotifyEvent([](TObject*) {});
    t["Glyph"] = TDrawGlyphEvent([](TObject*, TBitmap*, double) {});
    t["Line"] = TDrawTextLineEvent([](TObject*, QString&, TFont*, TTextStyle, int, double) {});
    return t;
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  RegisterStandardClasses();
  RegisterKinetextClass();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TForm form(nullptr);
  try {
    ReadForm(form, TForm::PublishedProperties(), text, "fuzz.json", Handlers());
    // Whatever was built must also paint.
    for (TComponent* c : form.Components())
      if (auto* k = dynamic_cast<TKinetext*>(c)) k->Paint();
  } catch (const Exception&) {
    if (!form.Components().empty()) __builtin_trap();  // half-built form left behind
  }
  return 0;
}
