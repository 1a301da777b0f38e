// The standard player through the real PortAudio and ALSA path. The ALSA
// configuration given here makes the default output a `file` PCM over the
// `null` device, so what reaches the device can be read back and compared
// with the clip, on a machine without any sound card.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "clipimage.h"
#include "sound.h"
#include "wavefile.h"

class TestRealPlayer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void theDeviceReceivesTheClipsSamples();

 private:
  QTemporaryDir FFolder;
  QString FOutput;
};

void TestRealPlayer::initTestCase() {
  QVERIFY(FFolder.isValid());
  FOutput = FFolder.filePath("device.raw");
  // Raw bytes in the format the stream was opened with: 8-bit unsigned, as
  // the clip is, so no conversion stands between the clip and the file.
  const QByteArray config = QStringLiteral(
                                "pcm.!default {\n"
                                "  type file\n"
                                "  slave.pcm \"sink\"\n"
                                "  file \"%1\"\n"
                                "  format \"raw\"\n"
                                "}\n"
                                "pcm.sink { type null }\n")
                                .arg(FOutput)
                                .toUtf8();
  QFile file(FFolder.filePath("asound.conf"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(config), qint64(config.size()));
  file.close();
  // Read by ALSA when PortAudio first starts, which is the first clip played.
  qputenv("ALSA_CONFIG_PATH", QFile::encodeName(file.fileName()));
  qputenv("JACK_NO_START_SERVER", "1");
}

void TestRealPlayer::theDeviceReceivesTheClipsSamples() {
  // A rising and falling wave that never rests on the silent value 0x80, so
  // it cannot be confused with the silence a stream may be padded with.
  QByteArray samples;
  for (int i = 0; i < 2205; ++i) samples.append(char(i % 64 < 32 ? 0x90 + i % 32 : 0x10 + i % 32));
  const TWaveFile clip = ParseWave(ClipImage(samples));
  QCOMPARE(clip.Samples, samples);

  SetSoundPlayer({});
  QVERIFY2(PlayOnAudioDevice(clip), "the clip was not played on the file device");

  QFile device(FOutput);
  QVERIFY2(device.open(QIODevice::ReadOnly), qPrintable(device.errorString()));
  const QByteArray received = device.readAll();
  const qsizetype at = received.indexOf(samples);
  QVERIFY2(at >= 0, qPrintable(QStringLiteral("the clip's %1 samples are not among the %2 bytes "
                                              "received")
                                   .arg(samples.size())
                                   .arg(received.size())));
  // Anything else the device received is silence.
  QByteArray rest = received.left(at) + received.mid(at + samples.size());
  QCOMPARE(rest, QByteArray(rest.size(), char(0x80)));
}

QTEST_GUILESS_MAIN(TestRealPlayer)
#include "tst_realplayer.moc"
