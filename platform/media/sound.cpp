#include "sound.h"

#include <fcntl.h>
#include <portaudio.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QtEndian>
#include <cstdio>
#include <mutex>

#include "exceptions.h"
#include "resourcefolder.h"

namespace {

/// Sends the error output to /dev/null while it lives. ALSA and JACK write a
/// line there for every device they fail to probe, a screenful on a machine
/// without audio. The redirection is process-wide, so it is kept to the calls
/// that probe or open devices.
class TQuietErrorOutput {
 public:
  TQuietErrorOutput() {
    std::fflush(stderr);
    FSaved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (FSaved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~TQuietErrorOutput() {
    if (FSaved < 0) return;
    std::fflush(stderr);
    dup2(FSaved, STDERR_FILENO);
    close(FSaved);
  }
  TQuietErrorOutput(const TQuietErrorOutput&) = delete;
  TQuietErrorOutput& operator=(const TQuietErrorOutput&) = delete;

 private:
  int FSaved = -1;
};

/// The default output through PortAudio's blocking API. PortAudio is set up
/// on the first clip and a failure is remembered, so that a machine without
/// audio pays for the probing once per run.
class TAudioOutput {
 public:
  static TAudioOutput& Instance() {
    static TAudioOutput output;
    return output;
  }

  bool Play(const TWaveFile& Clip) {
    const TWaveFormat& format = Clip.Format;
    if (!Playable(Clip)) return false;
    std::lock_guard lock(FMutex);
    if (!Ready()) return false;
    PaStream* stream = nullptr;
    PaError error;
    {
      TQuietErrorOutput quiet;
      error = Pa_OpenDefaultStream(
          &stream, 0, format.Channels, format.BitsPerSample == 8 ? paUInt8 : paInt16,
          format.SamplesPerSec, paFramesPerBufferUnspecified, nullptr, nullptr);
    }
    if (error != paNoError) {
      GiveUp(Pa_GetErrorText(error));
      return false;
    }
    const QByteArray samples = NativeSamples(Clip);
    bool played = Pa_StartStream(stream) == paNoError;
    if (played) {
      // An underflow only means a gap in the sound; the clip was still played.
      error = Pa_WriteStream(stream, samples.constData(),
                             static_cast<unsigned long>(Clip.FrameCount()));
      played = error == paNoError || error == paOutputUnderflowed;
      // Stopping waits until the buffered samples have been heard.
      Pa_StopStream(stream);
    }
    TQuietErrorOutput quiet;
    Pa_CloseStream(stream);
    return played;
  }

 private:
  enum class TState { Untried, Ready, Failed };

  TAudioOutput() = default;
  ~TAudioOutput() {
    if (FState != TState::Ready) return;
    TQuietErrorOutput quiet;
    Pa_Terminate();
  }

  /// Sets PortAudio up on the first call; whether there is an output to play on.
  bool Ready() {
    if (FState != TState::Untried) return FState == TState::Ready;
    PaError error;
    PaDeviceIndex device = paNoDevice;
    {
      TQuietErrorOutput quiet;
      error = Pa_Initialize();
      if (error == paNoError) device = Pa_GetDefaultOutputDevice();
    }
    if (error != paNoError) {
      FState = TState::Failed;
      Report(Pa_GetErrorText(error));
      return false;
    }
    FState = TState::Ready;
    if (device == paNoDevice) {
      GiveUp("no output device");
      return false;
    }
    return true;
  }

  /// Shuts PortAudio down for the rest of the run and says so once.
  void GiveUp(const char* Reason) {
    {
      TQuietErrorOutput quiet;
      Pa_Terminate();
    }
    FState = TState::Failed;
    Report(Reason);
  }

  static void Report(const char* Reason) {
    std::fprintf(stderr, "sound: no audio output (%s), clips are not played\n", Reason);
  }

  /// Whether the clip is one that ParseWave could have returned; a clip put
  /// together by hand might otherwise make PortAudio read past its samples.
  static bool Playable(const TWaveFile& Clip) {
    const TWaveFormat& format = Clip.Format;
    return (format.Channels == 1 || format.Channels == 2) &&
           (format.BitsPerSample == 8 || format.BitsPerSample == 16) && format.SamplesPerSec > 0 &&
           format.BlockAlign == format.Channels * format.BitsPerSample / 8 &&
           Clip.Samples.size() % format.BlockAlign == 0;
  }

  /// The samples in the layout PortAudio expects: 16-bit ones in the
  /// machine's byte order.
  static QByteArray NativeSamples(const TWaveFile& Clip) {
    if (Clip.Format.BitsPerSample != 16 || QSysInfo::ByteOrder == QSysInfo::LittleEndian)
      return Clip.Samples;
    QByteArray native(Clip.Samples.size(), Qt::Uninitialized);
    qFromLittleEndian<qint16>(Clip.Samples.constData(), Clip.Samples.size() / 2, native.data());
    return native;
  }

  std::mutex FMutex;
  TState FState = TState::Untried;
};

std::mutex PlayerMutex;
TSoundPlayer CustomPlayer;  // empty: PlayOnAudioDevice

TSoundPlayer CurrentPlayer() {
  std::lock_guard lock(PlayerMutex);
  return CustomPlayer ? CustomPlayer : TSoundPlayer(PlayOnAudioDevice);
}

}  // namespace

bool sndPlaySound(const QString& Name, unsigned Flags) {
  if ((Flags & ~SND_RESOURCE) != 0) return false;
  const QString path = (Flags & SND_RESOURCE) ? FindSoundResource(Name) : Name;
  if (path.isEmpty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  TWaveFile clip;
  try {
    clip = ParseWave(file.readAll());
  } catch (const EReadError&) {
    return false;
  }
  return CurrentPlayer()(clip);
}

QString FindSoundResource(const QString& Name) {
  return FindResource(QStringLiteral("sounds"), Name, QStringLiteral(".wav"));
}

void SetSoundPlayer(TSoundPlayer Player) {
  std::lock_guard lock(PlayerMutex);
  CustomPlayer = std::move(Player);
}

bool PlayOnAudioDevice(const TWaveFile& Clip) {
  return TAudioOutput::Instance().Play(Clip);
}
