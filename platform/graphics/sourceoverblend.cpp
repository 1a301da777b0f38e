#include "sourceoverblend_p.h"

namespace SourceOverBlend {

namespace {

// The painter's rounded product of two bytes over 255.
inline unsigned Scaled(unsigned Byte, unsigned By) {
  const unsigned t = Byte * By;
  return (t + (t >> 8) + 0x80) >> 8;
}

// Bytes in a run the compiler blends as a vector or two: the loop over a
// run has a fixed count, which it vectorises even where it vectorises no
// loop of unknown count.
constexpr int kRun = 32;

// Blends Count bytes of Line; Cover and Keep advance by Step bytes per run
// (0: the same run of both for every run).
inline void Bytes(uchar* __restrict Line, const uchar* __restrict Cover,
                  const uchar* __restrict Keep, int Count, int Step) {
  int i = 0;
  for (; i + kRun <= Count; i += kRun, Cover += Step, Keep += Step)
    for (int k = 0; k < kRun; ++k) Line[i + k] = uchar(Cover[k] + Scaled(Line[i + k], Keep[k]));
  for (int k = 0; i < Count; ++i, ++k) Line[i] = uchar(Cover[k] + Scaled(Line[i], Keep[k]));
}

}  // namespace

// Both are made for the wider vectors too, picked where the processor has
// them.
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define KINETEXT_WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KINETEXT_WIDER_VECTORS
#endif

KINETEXT_WIDER_VECTORS
void Over(QRgb* Line, qsizetype Stride, int Rows, const QRgb* Cover, const QRgb* Keep, int Count) {
  if (Count <= 0) return;
  for (int r = 0; r < Rows; ++r, Line += Stride)
    Bytes(reinterpret_cast<uchar*>(Line), reinterpret_cast<const uchar*>(Cover),
          reinterpret_cast<const uchar*>(Keep), Count * 4, kRun);
}

KINETEXT_WIDER_VECTORS
void OverEachLine(QRgb* Line, qsizetype Stride, int Rows, const QRgb* Cover, int Count) {
  if (Count <= 0) return;
  for (int r = 0; r < Rows; ++r, Line += Stride) {
    // A run's worth of the line's pixel, and of its keep.
    QRgb covers[kRun / 4], keeps[kRun / 4];
    for (int k = 0; k < kRun / 4; ++k) {
      covers[k] = Cover[r];
      keeps[k] = KeepOf(Cover[r]);
    }
    Bytes(reinterpret_cast<uchar*>(Line), reinterpret_cast<const uchar*>(covers),
          reinterpret_cast<const uchar*>(keeps), Count * 4, 0);
  }
}

}  // namespace SourceOverBlend
