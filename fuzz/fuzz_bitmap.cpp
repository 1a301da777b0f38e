// Bitmap data: any bytes give a picture or a clear error, and a picture
// that loads can be copied and drawn.

#include <QGuiApplication>
#include <cstdint>

#include "exceptions.h"
#include "tbitmap.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TBitmap bitmap;
  try {
    bitmap.LoadFromBmpData(bytes);
  } catch (const EReadError&) {
    return 0;
  }
  TBitmap target;
  target.SetWidth(64);
  target.SetHeight(64);
  target.Canvas()->Brush()->SetColor(clRed);
  target.Canvas()->BrushCopy(Rect(0, 0, 64, 64), &bitmap,
                             Rect(0, 0, bitmap.Width(), bitmap.Height()), bitmap.TransparentColor());
  return 0;
}
