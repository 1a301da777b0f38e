#pragma once

#include <QString>
#include <functional>

#include "wavefile.h"

/// Flags of sndPlaySound, combined with |.
/// Play the clip and return when it has finished (the only way offered).
inline constexpr unsigned SND_SYNC = 0x0000;
/// Name is one of the program's embedded clips rather than a file name.
inline constexpr unsigned SND_RESOURCE = 0x0004;

/// Plays a clip and returns whether it was played.
using TSoundPlayer = std::function<bool(const TWaveFile&)>;

/// Plays the clip Name and returns when it has finished. With SND_RESOURCE,
/// Name is looked up without regard to case among the program's clips
/// ("sounds/NAME.wav" in its resource folder); without it, Name is a file
/// name. Returns false and
/// plays nothing for an unknown name, a malformed clip or a flag other than
/// those above; returns false too when the player could not play it.
bool sndPlaySound(const QString& Name, unsigned Flags);

/// The path of the program's clip Name ("sounds/NAME.wav" in the resource
/// folder, compared without regard to case); empty when there is none.
QString FindSoundResource(const QString& Name);

/// Puts in the player that sndPlaySound hands its clips to (tests put in a
/// recording one); an empty player restores PlayOnAudioDevice.
void SetSoundPlayer(TSoundPlayer Player);

/// The standard player: plays the clip on the default audio output through
/// PortAudio and returns when it has finished. Without a usable output it
/// returns false at once; the audio system is probed once per run, and the
/// first failure writes one line to the error output, later ones nothing.
bool PlayOnAudioDevice(const TWaveFile& Clip);
