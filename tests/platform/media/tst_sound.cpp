/*
 * Checks the path from a clip's name to the sound device: the lookup in the resource folder, what
 * sndPlaySound hands to the player or refuses, and the device player where no output exists. Two
 * of the tests install a TRecordingPlayer through SetSoundPlayer, so the clip is kept for
 * comparison instead of being heard. The installed player outlives a test function, so cleanup()
 * clears it after each one. The clip written by initTestCase() into the temporary folder serves
 * later tests and their data functions.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <vector>

#include "clipimage.h"
#include "resourcefolder.h"
#include "sound.h"
#include "wavefile.h"

namespace {

// The length is given because the seventh byte is zero, which would otherwise end the string after
// six samples.
const QByteArray kSamples("\x80\xc0\xff\xc0\x80\x40\x00\x40", 8);

/// Sends the error output, where C libraries write as well as we do, to a
/// file until Text() is called.
class TCapturedErrorOutput {
 public:
  // Works on the descriptor, so output that bypasses stderr's buffer is caught too. The flush
  // comes first, or text buffered earlier would land in the file. If a step fails before FSaved is
  // set, Restore() has nothing to undo.
  TCapturedErrorOutput() {
    if (!FFile.open()) return;
    std::fflush(stderr);
    FSaved = dup(STDERR_FILENO);
    if (FSaved >= 0) dup2(FFile.handle(), STDERR_FILENO);
  }
  ~TCapturedErrorOutput() { Restore(); }

  // Ends the capture before reading. The writes moved the file position that both descriptors
  // share, hence the seek back to the start.
  QString Text() {
    Restore();
    FFile.seek(0);
    return QString::fromLocal8Bit(FFile.readAll());
  }

 private:
  void Restore() {
    // Lets the destructor follow Text() without restoring twice.
    if (FSaved < 0) return;
    // Buffered text must leave while the descriptor still points at the file.
    std::fflush(stderr);
    dup2(FSaved, STDERR_FILENO);
    close(FSaved);
    FSaved = -1;
  }

  QTemporaryFile FFile;
  int FSaved = -1;
};

/// A player that keeps the clips it is given and answers with Result.
struct TRecordingPlayer {
  std::vector<TWaveFile> Clips;
  bool Result = true;

  // The returned function holds a pointer to this recorder, so it may be called only while the
  // recorder lives.
  TSoundPlayer Player() {
    return [this](const TWaveFile& Clip) {
      Clips.push_back(Clip);
      return Result;
    };
  }
};

}  // namespace

class TestSound : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void findsClipsWithoutRegardToCase_data();
  void findsClipsWithoutRegardToCase();
  void playsAClipThroughThePlayer_data();
  void playsAClipThroughThePlayer();
  void refusesWithoutPlaying_data();
  void refusesWithoutPlaying();
  void failsQuietlyWithoutAnAudioDevice();

 private:
  QString WriteFile(const QString& Name, const QByteArray& Contents);

  QTemporaryDir FFolder;
  QString FValidClip;
};

// Returns the full path, or an empty string if the file could not be opened or was written short.
QString TestSound::WriteFile(const QString& Name, const QByteArray& Contents) {
  const QString path = FFolder.filePath(Name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(Contents) != Contents.size()) return {};
  return path;
}

void TestSound::initTestCase() {
  QVERIFY(FFolder.isValid());
  FValidClip = WriteFile("clip.wav", ClipImage(kSamples));
  QVERIFY(!FValidClip.isEmpty());
}

void TestSound::cleanup() {
  SetSoundPlayer({});
}

void TestSound::findsClipsWithoutRegardToCase_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("found");

  QTest::newRow("same case") << "DOH"
                             << "DOH.wav";
  QTest::newRow("lower case") << "doh"
                              << "DOH.wav";
  QTest::newRow("mixed case") << "dOh"
                              << "DOH.wav";
  QTest::newRow("upper-case extension") << "bell"
                                        << "Bell.WAV";
  QTest::newRow("unknown name") << "BOOM"
                                << "";
  QTest::newRow("name with its extension") << "DOH.wav"
                                           << "";
  QTest::newRow("name of a part") << "DO"
                                  << "";
  QTest::newRow("file of another kind") << "readme"
                                        << "";
  QTest::newRow("clip outside the sounds folder") << "DING"
                                                  << "";
  QTest::newRow("name reaching out of the sounds folder") << "../DING"
                                                         << "";
  QTest::newRow("empty name") << ""
                              << "";
}

void TestSound::findsClipsWithoutRegardToCase() {
  QFETCH(QString, name);
  QFETCH(QString, found);

  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sounds")));
  // DING.wav lies beside the sounds folder, so the rows naming it show that the search stays
  // inside. The files are left empty: only their names matter here.
  for (const char* file : {"sounds/DOH.wav", "sounds/Bell.WAV", "sounds/readme.txt", "DING.wav"}) {
    QFile clip(folder.filePath(file));
    QVERIFY(clip.open(QIODevice::WriteOnly));
  }
  const QString previous = ResourceFolder();
  SetResourceFolder(folder.path());
  const QString path = FindSoundResource(name);
  // Restored before the checks, since a failed QCOMPARE returns at once and would leave the folder
  // set for later tests.
  SetResourceFolder(previous);
  // The name must come back as spelled on disk: "doh" finds "DOH.wav".
  QCOMPARE(path.isEmpty() ? QString() : QFileInfo(path).fileName(), found);
  if (!found.isEmpty())
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder.filePath("sounds")).absolutePath());
}

void TestSound::playsAClipThroughThePlayer_data() {
  QTest::addColumn<bool>("playerResult");
  QTest::newRow("player plays it") << true;
  QTest::newRow("player fails") << false;
}

void TestSound::playsAClipThroughThePlayer() {
  QFETCH(bool, playerResult);
  TRecordingPlayer fake;
  fake.Result = playerResult;
  SetSoundPlayer(fake.Player());

  QCOMPARE(sndPlaySound(FValidClip, SND_SYNC), playerResult);
  QCOMPARE(fake.Clips.size(), 1u);
  QCOMPARE(fake.Clips[0].Format, (TWaveFormat{1, 11025, 8, 1}));
  QCOMPARE(fake.Clips[0].Samples, kSamples);
}

void TestSound::refusesWithoutPlaying_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<unsigned>("flags");

  // This program embeds no clips, so every resource name is unknown here.
  QTest::newRow("resource not embedded") << "DOH" << SND_RESOURCE;
  // The file exists and is valid, so only the flag can cause the refusal.
  QTest::newRow("file name looked up as a resource") << FValidClip << SND_RESOURCE;
  QTest::newRow("missing file") << FFolder.filePath("missing.wav") << SND_SYNC;
  QTest::newRow("empty name") << "" << SND_SYNC;
  // Forty bytes cannot hold the 44 that the RIFF, fmt and data headers need before the first
  // sample.
  QTest::newRow("truncated clip") << WriteFile("truncated.wav", ClipImage(kSamples).left(40))
                                  << SND_SYNC;
  QTest::newRow("not a clip at all") << WriteFile("text.wav", "just some text") << SND_SYNC;
  QTest::newRow("unknown flag") << FValidClip << 0x0001u;
}

void TestSound::refusesWithoutPlaying() {
  QFETCH(QString, name);
  QFETCH(unsigned, flags);
  TRecordingPlayer fake;
  SetSoundPlayer(fake.Player());

  QVERIFY(!sndPlaySound(name, flags));
  // The recorder would have answered true, so the refusal came before any player was called.
  QCOMPARE(fake.Clips.size(), 0u);
}

// CI machines have no audio. There the standard player must give up at once,
// keep the audio libraries' probing noise off the error output, say so in one
// line for the whole run, and not probe again.
void TestSound::failsQuietlyWithoutAnAudioDevice() {
  SetSoundPlayer({});
  const TWaveFile clip = ParseWave(ClipImage(kSamples));

  TCapturedErrorOutput captured;
  const bool playedDirectly = PlayOnAudioDevice(clip);
  const bool playedByName = sndPlaySound(FValidClip, SND_SYNC);
  const bool playedAgain = PlayOnAudioDevice(clip);
  // Both entry points have been tried by now, and the three attempts together may leave one line.
  const QString errors = captured.Text();

  if (playedDirectly) QSKIP("This machine has an audio output: the clip was heard.");
  QVERIFY(!playedByName);
  QVERIFY(!playedAgain);
  const QStringList lines = errors.split(u'\n', Qt::SkipEmptyParts);
  QVERIFY2(lines.size() == 1, qPrintable(errors));
  QVERIFY2(lines[0].startsWith("sound: "), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
