#include "sound.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <portaudio.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QtEndian>
#include <cstdio>
#include <mutex>
#include <optional>

#include "exceptions.h"
#include "resourcefolder.h"

namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
void IgnoreJackMessage(const char*) {}

/// ALSA and JACK, which PortAudio probes, write a line to the error output for
/// every device they fail to open, a screenful on a machine without audio.
/// Both take a handler for their messages: these drop them, so the rest of
/// the process keeps its error output. The outcome is reported once, by us.
void SilenceAudioLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    snd_lib_error_set_handler(&IgnoreAlsaMessage);
    jack_set_error_function(&IgnoreJackMessage);
    jack_set_info_function(&IgnoreJackMessage);
  });
}

/// Why ALSA cannot be used, or nothing. PortAudio's ALSA back end lists
/// the devices of ALSA's configuration and asserts, where it has filled in
/// all but "default" and "dmix", that one of those is left; so it aborts
/// the whole program when the configuration is missing or empty
/// (ALSA_CONFIG_PATH naming an empty file) or names neither. The same
/// configuration, looked at first, turns that into a clip not played.
std::optional<QString> AlsaUnusable() {
  const int error = snd_config_update();
  if (error < 0)
    return QStringLiteral("ALSA's configuration cannot be read: %1")
        .arg(QString::fromLocal8Bit(snd_strerror(error)));
  if (!snd_config) return QStringLiteral("ALSA has no configuration");
  snd_config_t* pcm = nullptr;
  if (snd_config_search(snd_config, "pcm.default", &pcm) < 0 &&
      snd_config_search(snd_config, "pcm.dmix", &pcm) < 0)
    return QStringLiteral("ALSA's configuration has no default output");
  return std::nullopt;
}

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
    error = Pa_OpenDefaultStream(
        &stream, 0, format.Channels, format.BitsPerSample == 8 ? paUInt8 : paInt16,
        format.SamplesPerSec, paFramesPerBufferUnspecified, nullptr, nullptr);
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
    Pa_CloseStream(stream);
    return played;
  }

 private:
  enum class TState { Untried, Ready, Failed };

  TAudioOutput() = default;
  ~TAudioOutput() {
    if (FState != TState::Ready) return;
    Pa_Terminate();
  }

  /// Sets PortAudio up on the first call; whether there is an output to play on.
  bool Ready() {
    if (FState != TState::Untried) return FState == TState::Ready;
    PaError error;
    PaDeviceIndex device = paNoDevice;
    SilenceAudioLibraries();
    if (const std::optional<QString> reason = AlsaUnusable()) {
      FState = TState::Failed;
      Report(qPrintable(*reason));
      return false;
    }
    error = Pa_Initialize();
    if (error == paNoError) device = Pa_GetDefaultOutputDevice();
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
    Pa_Terminate();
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
