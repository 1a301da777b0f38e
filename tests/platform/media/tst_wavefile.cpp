/*
 * Checks ParseWave against images built in memory and one real clip. Small helpers assemble an
 * image from the inside out: numbers into a chunk body, bodies into chunks, chunks into a RIFF
 * form, with variants that let a size field lie. Valid images must yield the exact format and
 * samples; malformed ones must raise EReadError with a message naming the fault of that row. The
 * expected offsets and sizes in those messages follow from the helpers' layout, so a change to a
 * helper can shift them.
 */
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

#include "exceptions.h"
#include "wavefile.h"

namespace {

// Low byte first whatever the host's order: 11025 (0x2B11) becomes 11 2B.
QByteArray U16(quint16 Value) {
  QByteArray bytes(2, '\0');
  qToLittleEndian(Value, bytes.data());
  return bytes;
}

QByteArray U32(quint32 Value) {
  QByteArray bytes(4, '\0');
  qToLittleEndian(Value, bytes.data());
  return bytes;
}

/// A chunk whose size field says Size, whatever the body holds.
QByteArray ChunkClaiming(const char* Id, quint32 Size, const QByteArray& Body) {
  // Four bytes are taken from Id, so it must have at least four characters, as in "fmt " with its
  // space.
  return QByteArray(Id, 4) + U32(Size) + Body;
}

/// A well-formed chunk, with the pad byte after an odd-sized body.
QByteArray Chunk(const char* Id, const QByteArray& Body) {
  // The size field leaves out the pad byte: "abc" claims 3 but the chunk takes 4 + 4 + 3 + 1 = 12
  // bytes.
  QByteArray chunk = ChunkClaiming(Id, Body.size(), Body);
  if (Body.size() % 2 != 0) chunk += '\0';
  return chunk;
}

/// The body of a format chunk; BlockAlign 0 stands for the right value.
QByteArray FmtBody(quint16 Tag, quint16 Channels, quint32 Rate, quint16 Bits,
                   quint16 BlockAlign = 0) {
  // Two channels of 16 bits give 4. Zero channels or zero bits give 0, so rows testing those pass
  // a block align of their own.
  if (BlockAlign == 0) BlockAlign = Channels * Bits / 8;
  return U16(Tag) + U16(Channels) + U32(Rate) + U32(Rate * BlockAlign) + U16(BlockAlign) +
         U16(Bits);
}

QByteArray Fmt(quint16 Tag, quint16 Channels, quint32 Rate, quint16 Bits, quint16 BlockAlign = 0) {
  return Chunk("fmt ", FmtBody(Tag, Channels, Rate, Bits, BlockAlign));
}

QByteArray Riff(const QByteArray& Chunks, const char* Form = "WAVE") {
  // The size counts the form type and the chunks, but not the eight bytes of tag and size before
  // them. For kMono8 that is 4 + 24 + 14 = 42, in an image of 50 bytes.
  return "RIFF" + U32(4 + Chunks.size()) + QByteArray(Form, 4) + Chunks;
}

/// The same image with its RIFF size field replaced.
QByteArray WithRiffSize(QByteArray Image, quint32 Size) {
  Image.replace(4, 4, U32(Size));
  return Image;
}

// An odd count, so that a data chunk made from it needs a pad byte.
const QByteArray kMonoSamples("\x80\x90\xa0\x70\x60", 5);
// Read as 16-bit samples these are 1, -1, -32768 and 32767. Eight bytes make whole frames at block
// aligns of 1, 2 and 4.
const QByteArray kStereoSamples("\x01\x00\xff\xff\x00\x80\xff\x7f", 8);
// Must stay below kMonoSamples, which has to be constructed first.
const QByteArray kMono8 = Riff(Fmt(1, 1, 11025, 8) + Chunk("data", kMonoSamples));

}  // namespace

class TestWaveFile : public QObject {
  Q_OBJECT

 private slots:
  void readsValidImages_data();
  void readsValidImages();
  void refusesMalformedImages_data();
  void refusesMalformedImages();
  void refusesEveryTruncation();
  void readsTheDemoClip();
};

void TestWaveFile::readsValidImages_data() {
  QTest::addColumn<QByteArray>("image");
  QTest::addColumn<int>("channels");
  QTest::addColumn<int>("rate");
  QTest::addColumn<int>("bits");
  QTest::addColumn<int>("blockAlign");
  QTest::addColumn<QByteArray>("samples");

  const QByteArray mono = Chunk("data", kMonoSamples);
  QTest::newRow("8-bit mono") << kMono8 << 1 << 11025 << 8 << 1 << kMonoSamples;
  QTest::newRow("16-bit stereo") << Riff(Fmt(1, 2, 44100, 16) + Chunk("data", kStereoSamples)) << 2
                                 << 44100 << 16 << 4 << kStereoSamples;
  QTest::newRow("8-bit stereo") << Riff(Fmt(1, 2, 8000, 8) + Chunk("data", kStereoSamples)) << 2
                                << 8000 << 8 << 2 << kStereoSamples;
  QTest::newRow("16-bit mono") << Riff(Fmt(1, 1, 22050, 16) + Chunk("data", kStereoSamples)) << 1
                               << 22050 << 16 << 2 << kStereoSamples;
  QTest::newRow("unknown chunks skipped, odd one padded")
      << Riff(Chunk("LIST", "abc") + Fmt(1, 1, 11025, 8) + Chunk("fact", U32(5)) + mono) << 1
      << 11025 << 8 << 1 << kMonoSamples;
  QTest::newRow("data before fmt")
      << Riff(mono + Fmt(1, 1, 11025, 8)) << 1 << 11025 << 8 << 1 << kMonoSamples;
  QTest::newRow("fmt chunk with extension size")
      << Riff(Chunk("fmt ", FmtBody(1, 1, 11025, 8) + U16(0)) + mono) << 1 << 11025 << 8 << 1
      << kMonoSamples;
  // The pad byte may be absent only because the image ends there; the same omission before another
  // chunk is refused below.
  QTest::newRow("last odd chunk without its pad byte")
      << Riff(Fmt(1, 1, 11025, 8) + ChunkClaiming("data", 5, kMonoSamples)) << 1 << 11025 << 8 << 1
      << kMonoSamples;
  // The RIFF size still covers kMono8 alone, so the added chunk does not count as a second data
  // chunk.
  QTest::newRow("bytes after the RIFF form ignored")
      << kMono8 + Chunk("data", "more") << 1 << 11025 << 8 << 1 << kMonoSamples;
  QTest::newRow("empty data chunk")
      << Riff(Fmt(1, 1, 11025, 8) + Chunk("data", {})) << 1 << 11025 << 8 << 1 << QByteArray();
}

void TestWaveFile::readsValidImages() {
  QFETCH(QByteArray, image);
  QFETCH(int, channels);
  QFETCH(int, rate);
  QFETCH(int, bits);
  QFETCH(int, blockAlign);
  QFETCH(QByteArray, samples);

  const TWaveFile clip = ParseWave(image);
  QCOMPARE(clip.Format, (TWaveFormat{channels, rate, bits, blockAlign}));
  QCOMPARE(clip.Samples, samples);
  // Frames, not bytes: the 8 bytes of 16-bit stereo are 8 / 4 = 2 frames.
  QCOMPARE(clip.FrameCount(), samples.size() / blockAlign);
}

void TestWaveFile::refusesMalformedImages_data() {
  QTest::addColumn<QByteArray>("image");
  QTest::addColumn<QString>("reason");

  const QByteArray fmt = Fmt(1, 1, 11025, 8);
  const QByteArray data = Chunk("data", kMonoSamples);

  QTest::newRow("empty image") << QByteArray() << "too few for a RIFF header";
  // One byte short of the 12 that tag, size and form type take.
  QTest::newRow("truncated RIFF header") << kMono8.left(11) << "too few for a RIFF header";
  QTest::newRow("wrong RIFF tag") << QByteArray(kMono8).replace(0, 4, "RIFX")
                                  << "does not start with \"RIFF\"";
  QTest::newRow("wrong form type") << Riff(fmt + data, "AVI ") << "\"AVI \", not \"WAVE\"";
  // The byte 0x01 must appear as a question mark in the message.
  QTest::newRow("unprintable form type") << Riff(fmt + data, "WAV\x01") << "\"WAV?\", not";
  QTest::newRow("RIFF size below its form type")
      << WithRiffSize(kMono8, 3) << "size 3 is too small";
  // 50 - 7 = 43, one more than the correct 42.
  QTest::newRow("RIFF size one past the end")
      << WithRiffSize(kMono8, kMono8.size() - 7) << "runs past the end";
  // Adding the eight header bytes to this in 32 bits would wrap round to 7 and look small.
  QTest::newRow("RIFF size huge") << WithRiffSize(kMono8, 0xffffffff) << "runs past the end";
  QTest::newRow("chunk header cut short") << Riff(fmt + data + "LIS") << "is cut short";
  // The data chunk starts at 12 + 24 = 36 and has only five bytes to give.
  QTest::newRow("data chunk size past the end")
      << Riff(fmt + ChunkClaiming("data", 6, kMonoSamples)) << "\"data\" at offset 36 claims 6";
  QTest::newRow("unknown chunk size huge")
      << Riff(ChunkClaiming("junk", 0xffffffff, "xy") + fmt + data) << "claims 4294967295";
  QTest::newRow("fmt chunk size huge")
      << Riff(ChunkClaiming("fmt ", 0xfffffffe, FmtBody(1, 1, 11025, 8)) + data)
      << "\"fmt \" at offset 12 claims";
  // The reader skips the "f" of "fmt " as padding, so the next size is read one byte late, as 00
  // 00 00 01, which is 16777216.
  QTest::newRow("odd chunk without pad byte before the next")
      << Riff(ChunkClaiming("LIST", 3, "abc") + fmt + data) << "claims";
  QTest::newRow("missing fmt chunk") << Riff(data) << "no fmt chunk";
  QTest::newRow("missing data chunk") << Riff(fmt + Chunk("LIST", "info")) << "no data chunk";
  QTest::newRow("no chunks at all") << Riff({}) << "no fmt chunk";
  QTest::newRow("data chunk outside the RIFF form") << Riff(fmt) + data << "no data chunk";
  QTest::newRow("two fmt chunks") << Riff(fmt + fmt + data) << "more than one fmt chunk";
  QTest::newRow("two data chunks") << Riff(fmt + data + data) << "more than one data chunk";
  QTest::newRow("fmt chunk too short")
      << Riff(Chunk("fmt ", FmtBody(1, 1, 11025, 8).left(14)) + data) << "fewer than 16";
  // The sample size and data length would not fit either, but the message must name the format
  // tag.
  QTest::newRow("compressed format")
      << Riff(Fmt(2, 1, 11025, 4, 256) + data) << "format tag 2 is not supported";
  QTest::newRow("extensible format")
      << Riff(Fmt(0xfffe, 1, 11025, 8) + data) << "format tag 65534 is not supported";
  QTest::newRow("zero channels") << Riff(Fmt(1, 0, 11025, 8, 1) + data) << "0 channels";
  QTest::newRow("three channels") << Riff(Fmt(1, 3, 11025, 8) + data) << "3 channels";
  QTest::newRow("zero bits per sample") << Riff(Fmt(1, 1, 11025, 0, 1) + data) << "0 bits";
  QTest::newRow("24 bits per sample") << Riff(Fmt(1, 1, 11025, 24) + data) << "24 bits";
  QTest::newRow("zero sample rate") << Riff(Fmt(1, 1, 0, 8) + data) << "sample rate 0";
  QTest::newRow("huge sample rate")
      << Riff(Fmt(1, 1, 0xffffffff, 8) + data) << "sample rate 4294967295";
  // Two channels of 16 bits need 4. The eight data bytes divide by 2 as well, so the data length
  // cannot be the reason.
  QTest::newRow("block align not the frame size")
      << Riff(Fmt(1, 2, 11025, 16, 2) + Chunk("data", kStereoSamples)) << "block align 2";
  QTest::newRow("data not whole frames")
      << Riff(Fmt(1, 2, 11025, 16) + Chunk("data", kStereoSamples.left(6)))
      << "6 bytes are not a whole number of 4-byte frames";
}

void TestWaveFile::refusesMalformedImages() {
  QFETCH(QByteArray, image);
  QFETCH(QString, reason);

  try {
    ParseWave(image);
    QFAIL("the image was accepted");
  } catch (const EReadError& error) {
    QVERIFY2(error.Message().startsWith("Sound clip is not a valid WAVE image: "),
             qPrintable(error.Message()));
    // Matching the reason shows that the image failed for the fault its row describes, not for
    // some other one.
    QVERIFY2(error.Message().contains(reason), qPrintable(error.Message()));
  }
}

// Every cut of a valid image leaves a RIFF size that runs past the end, or
// less than a header; each must be refused without reading past the cut.
void TestWaveFile::refusesEveryTruncation() {
  const QByteArray image =
      Riff(Chunk("LIST", "abc") + Fmt(1, 2, 44100, 16) + Chunk("data", kStereoSamples));
  // Stops before the full length, which is valid. Cuts below 12 bytes lack a header; from 12 on,
  // the RIFF size of 56 exceeds what is left.
  for (qsizetype length = 0; length < image.size(); ++length) {
    const QByteArray cut = image.left(length);
    QVERIFY_THROWS_EXCEPTION(EReadError, ParseWave(cut));
  }
}

void TestWaveFile::readsTheDemoClip() {
  const QString path = QFINDTESTDATA("../../../resources/sounds/DOH.wav");
  QVERIFY2(!path.isEmpty(), "resources/sounds/DOH.wav not found");
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray image = file.readAll();
  QCOMPARE(image.size(), 5164);

  const TWaveFile clip = ParseWave(image);
  QCOMPARE(clip.Format, (TWaveFormat{1, 11025, 8, 1}));
  QCOMPARE(clip.Samples.size(), 5120);
  // The samples start after 12 bytes of RIFF header, 24 of fmt chunk and 8 of data header; 44 +
  // 5120 gives the 5164 checked above.
  QCOMPARE(clip.Samples, image.mid(44));
  // Silence is 0x80 in unsigned samples: a clip that never strays far from it
  // is not the spoken word it should be.
  const auto loudest =
      std::max_element(clip.Samples.begin(), clip.Samples.end(), [](char a, char b) {
        // The cast comes first because char may be signed: 0x90 would be -112, at a distance of
        // 240 instead of 16.
        return std::abs(static_cast<quint8>(a) - 0x80) < std::abs(static_cast<quint8>(b) - 0x80);
      });
  // Passes if some sample lies above 0xC0 or below 0x40, more than half way from silence to the
  // limit.
  QVERIFY(std::abs(static_cast<quint8>(*loudest) - 0x80) > 64);
}

QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
