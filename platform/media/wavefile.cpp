#include "wavefile.h"

#include <QtEndian>
#include <cstring>
#include <optional>

#include "exceptions.h"

namespace {

constexpr qint64 kRiffHeaderSize = 12;  // "RIFF", form size, "WAVE"
constexpr qint64 kChunkHeaderSize = 8;  // id, body size
constexpr qint64 kPcmFormatSize = 16;
constexpr quint16 kFormatTagPcm = 1;
constexpr quint32 kMinSampleRate = 1000;
constexpr quint32 kMaxSampleRate = 384000;

/// Where a chunk's body lies in the image.
struct TChunk {
  qint64 Offset = 0;
  qint64 Size = 0;
};

[[noreturn]] void Fail(const QString& Reason) {
  throw EReadError(QStringLiteral("Sound clip is not a valid WAVE image: %1").arg(Reason));
}

// The readers below trust their caller to have checked that the bytes exist.
quint16 ReadU16(const QByteArray& Image, qint64 Offset) {
  return qFromLittleEndian<quint16>(Image.constData() + Offset);
}

quint32 ReadU32(const QByteArray& Image, qint64 Offset) {
  return qFromLittleEndian<quint32>(Image.constData() + Offset);
}

bool HasTag(const QByteArray& Image, qint64 Offset, const char (&Tag)[5]) {
  return std::memcmp(Image.constData() + Offset, Tag, 4) == 0;
}

/// A chunk id as text for messages; bytes that are not printable show as '?'.
QString TagText(const QByteArray& Image, qint64 Offset) {
  QString text;
  for (qint64 i = 0; i < 4; ++i) {
    const char c = Image.at(Offset + i);
    text += (c >= 0x20 && c < 0x7f) ? QChar::fromLatin1(c) : QChar(u'?');
  }
  return text;
}

TWaveFormat ReadFormat(const QByteArray& Image, const TChunk& Chunk) {
  if (Chunk.Size < kPcmFormatSize)
    Fail(QStringLiteral("the fmt chunk has %1 bytes, fewer than %2")
             .arg(Chunk.Size)
             .arg(kPcmFormatSize));
  const qint64 at = Chunk.Offset;
  const quint16 tag = ReadU16(Image, at);
  const quint16 channels = ReadU16(Image, at + 2);
  const quint32 rate = ReadU32(Image, at + 4);
  // at + 8 holds the average bytes per second: players do not need it and
  // writers often get it wrong, so it is not checked.
  const quint16 blockAlign = ReadU16(Image, at + 12);
  const quint16 bits = ReadU16(Image, at + 14);

  if (tag != kFormatTagPcm)
    Fail(QStringLiteral("format tag %1 is not supported (only uncompressed PCM, tag 1)").arg(tag));
  if (channels != 1 && channels != 2)
    Fail(QStringLiteral("%1 channels are not supported (1 or 2)").arg(channels));
  if (bits != 8 && bits != 16)
    Fail(QStringLiteral("%1 bits per sample are not supported (8 or 16)").arg(bits));
  if (rate < kMinSampleRate || rate > kMaxSampleRate)
    Fail(QStringLiteral("sample rate %1 is out of range (%2 to %3)")
             .arg(rate)
             .arg(kMinSampleRate)
             .arg(kMaxSampleRate));
  if (blockAlign != channels * bits / 8)
    Fail(QStringLiteral("block align %1 does not fit %2 channels of %3 bits")
             .arg(blockAlign)
             .arg(channels)
             .arg(bits));
  return {channels, static_cast<int>(rate), bits, blockAlign};
}

}  // namespace

TWaveFile ParseWave(const QByteArray& Image) {
  const qint64 size = Image.size();
  if (size < kRiffHeaderSize)
    Fail(QStringLiteral("%1 bytes are too few for a RIFF header").arg(size));
  if (!HasTag(Image, 0, "RIFF")) Fail(QStringLiteral("it does not start with \"RIFF\""));
  if (!HasTag(Image, 8, "WAVE"))
    Fail(QStringLiteral("the RIFF form is \"%1\", not \"WAVE\"").arg(TagText(Image, 8)));

  const qint64 formSize = ReadU32(Image, 4);
  if (formSize < kRiffHeaderSize - kChunkHeaderSize)
    Fail(QStringLiteral("the RIFF size %1 is too small").arg(formSize));
  if (formSize > size - kChunkHeaderSize)
    Fail(QStringLiteral("the RIFF size %1 runs past the end of the %2-byte image")
             .arg(formSize)
             .arg(size));
  // Bytes after the RIFF form are not part of the clip.
  const qint64 end = kChunkHeaderSize + formSize;

  std::optional<TChunk> format;
  std::optional<TChunk> data;
  qint64 offset = kRiffHeaderSize;
  while (offset < end) {
    if (end - offset < kChunkHeaderSize)
      Fail(QStringLiteral("the chunk header at offset %1 is cut short").arg(offset));
    const qint64 chunkSize = ReadU32(Image, offset + 4);
    const TChunk chunk{offset + kChunkHeaderSize, chunkSize};
    if (chunkSize > end - chunk.Offset)
      Fail(QStringLiteral("chunk \"%1\" at offset %2 claims %3 bytes, but only %4 follow")
               .arg(TagText(Image, offset))
               .arg(offset)
               .arg(chunkSize)
               .arg(end - chunk.Offset));
    if (HasTag(Image, offset, "fmt ")) {
      if (format) Fail(QStringLiteral("it has more than one fmt chunk"));
      format = chunk;
    } else if (HasTag(Image, offset, "data")) {
      if (data) Fail(QStringLiteral("it has more than one data chunk"));
      data = chunk;
    }
    // An odd-sized chunk is followed by a pad byte. A writer that leaves it
    // out after the last chunk only moves offset past the end, which ends the
    // walk.
    offset = chunk.Offset + chunkSize + (chunkSize & 1);
  }

  if (!format) Fail(QStringLiteral("it has no fmt chunk"));
  if (!data) Fail(QStringLiteral("it has no data chunk"));
  TWaveFile clip;
  clip.Format = ReadFormat(Image, *format);
  if (data->Size % clip.Format.BlockAlign != 0)
    Fail(QStringLiteral("the data chunk's %1 bytes are not a whole number of %2-byte frames")
             .arg(data->Size)
             .arg(clip.Format.BlockAlign));
  clip.Samples = Image.mid(data->Offset, data->Size);
  return clip;
}
