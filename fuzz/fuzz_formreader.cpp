// Form descriptions: any text must give a built form or an error that names
// its place, leave nothing behind and the form as it was, and end loading.

#include <cstdint>

#include "exceptions.h"
#include "formfuzzing.h"
#include "formreader.h"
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
  StartFormFuzzing(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TForm form(nullptr);
  form.SetName(QStringLiteral("Before"));
  try {
    ReadForm(form, TForm::PublishedProperties(), text, "fuzz.json", Handlers());
    // Whatever was built must also paint.
    for (TComponent* c : form.Components())
      if (auto* k = dynamic_cast<TKinetext*>(c)) k->Paint();
  } catch (const EReadError& e) {
    if (!form.Components().empty()) __builtin_trap();  // half-built form left behind
    if (form.Name() != QStringLiteral("Before")) __builtin_trap();  // the form was not restored
    if (!e.Message().startsWith(QStringLiteral("fuzz.json, line "))) __builtin_trap();  // no place
  }
  // Loading lasts only as long as the read.
  if (form.ComponentState() & csLoading) __builtin_trap();
  for (TComponent* c : form.Components())
    if (c->ComponentState() & csLoading) __builtin_trap();
  return 0;
}
