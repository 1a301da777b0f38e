#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstring>

/// A RIFF WAVE image of 8-bit mono samples at 11025 per second.
inline QByteArray ClipImage(const QByteArray& Samples) {
  QByteArray image(44, '\0');
  char* at = image.data();
  std::memcpy(at, "RIFF", 4);
  qToLittleEndian<quint32>(36 + Samples.size(), at + 4);
  std::memcpy(at + 8, "WAVEfmt ", 8);
  qToLittleEndian<quint32>(16, at + 16);
  qToLittleEndian<quint16>(1, at + 20);  // PCM
  qToLittleEndian<quint16>(1, at + 22);  // channels
  qToLittleEndian<quint32>(11025, at + 24);
  qToLittleEndian<quint32>(11025, at + 28);
  qToLittleEndian<quint16>(1, at + 32);  // block align
  qToLittleEndian<quint16>(8, at + 34);
  std::memcpy(at + 36, "data", 4);
  qToLittleEndian<quint32>(Samples.size(), at + 40);
  return image + Samples;
}
