// The standard player where ALSA has no configuration at all, as on a
// machine set up without sound: the clip is skipped with one line of
// warning and the program goes on. PortAudio left to itself aborts there.
// A process of its own, since the audio system is probed once per run.

#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "clipimage.h"
#include "sound.h"
#include "wavefile.h"

class TestNoAudioConfig : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void clipsAreSkippedWithOneWarning();

 private:
  QTemporaryDir FFolder;
};

void TestNoAudioConfig::initTestCase() {
  QVERIFY(FFolder.isValid());
  QFile empty(FFolder.filePath("asound.conf"));
  QVERIFY(empty.open(QIODevice::WriteOnly));
  empty.close();
  qputenv("ALSA_CONFIG_PATH", QFile::encodeName(empty.fileName()));
  qputenv("JACK_NO_START_SERVER", "1");
}

void TestNoAudioConfig::clipsAreSkippedWithOneWarning() {
  constexpr int clips = 3;
  const TWaveFile clip = ParseWave(ClipImage(QByteArray(1000, char(0x90))));
  SetSoundPlayer({});

  // The error output goes to a file while the clips are tried.
  const QString log = FFolder.filePath("stderr.txt");
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  QVERIFY(std::freopen(qPrintable(log), "w", stderr));
  int played = 0;
  for (int i = 0; i < clips; ++i) played += PlayOnAudioDevice(clip) ? 1 : 0;
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);

  QCOMPARE(played, 0);
  QFile written(log);
  QVERIFY(written.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = written.readAll().trimmed().split('\n');
  QCOMPARE(lines.size(), 1);
  QVERIFY2(lines.first().startsWith("sound: no audio output (ALSA"), lines.first().constData());
}

QTEST_GUILESS_MAIN(TestNoAudioConfig)
#include "tst_noaudioconfig.moc"
