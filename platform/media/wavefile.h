#pragma once

#include <QByteArray>

/// How the samples of a clip are laid out: uncompressed PCM, 8-bit samples
/// unsigned, 16-bit samples signed little-endian, channels interleaved.
struct TWaveFormat {
  int Channels = 0;       ///< 1 or 2
  int SamplesPerSec = 0;  ///< frames per second
  int BitsPerSample = 0;  ///< 8 or 16
  int BlockAlign = 0;     ///< bytes per frame (all channels of one sample)

  friend bool operator==(const TWaveFormat&, const TWaveFormat&) = default;
};

/// A clip read from a RIFF WAVE image: its format and its sample bytes, always
/// a whole number of frames.
struct TWaveFile {
  TWaveFormat Format;
  QByteArray Samples;

  qsizetype FrameCount() const {
    return Format.BlockAlign > 0 ? Samples.size() / Format.BlockAlign : 0;
  }
};

/// Reads a RIFF WAVE image: walks its chunks (skipping unknown ones and the
/// pad byte after an odd-sized chunk) and takes the "fmt " and "data" chunks.
/// Accepts PCM with 8 or 16 bits per sample and 1 or 2 channels. Throws
/// EReadError saying what is wrong when the image is malformed or in another
/// format. Any input is safe: nothing is read outside Image, and the function
/// keeps no state between calls.
TWaveFile ParseWave(const QByteArray& Image);
