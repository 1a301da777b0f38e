#pragma once

#include <QRgb>
#include <QtGlobal>

/// The painter's source-over blend of premultiplied colour over opaque or
/// premultiplied pixels, bit for bit: each byte of a pixel becomes the
/// cover's byte plus the pixel's byte times the cover's keep, over 255,
/// rounded as the painter rounds. The keep is 255 less the cover's alpha,
/// in every byte (KeepOf), so that one pass treats the four bytes alike.
namespace SourceOverBlend {

/// The keep of a premultiplied cover pixel.
constexpr QRgb KeepOf(QRgb Cover) {
  return (255u - qAlpha(Cover)) * 0x01010101u;
}

/// Lays Cover[i], whose keep is Keep[i], over pixel i of Count pixels on
/// each of Rows lines, the first at Line, each Stride pixels after the last.
void Over(QRgb* Line, qsizetype Stride, int Rows, const QRgb* Cover, const QRgb* Keep, int Count);

/// Lays Cover[r] over Count pixels of line r, for Rows lines, the first at
/// Line, each Stride pixels after the last.
void OverEachLine(QRgb* Line, qsizetype Stride, int Rows, const QRgb* Cover, int Count);

}  // namespace SourceOverBlend
