// Sound clips: any bytes give a clip whose samples lie inside the image, or
// a clear error.

#include <cstdint>

#include "exceptions.h"
#include "wavefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const TWaveFile clip = ParseWave(bytes);
    volatile int sum = 0;
    for (char c : clip.Samples) sum = sum + c;  // every sample byte is readable
  } catch (const EReadError&) {
  }
  return 0;
}
