#pragma once

namespace VTAudio
{
struct AudioClipReference;
class AudioSoundList;
} // namespace VTAudio

namespace Tazzaroll::MetaSounds
{
// Plays an interface sound of the sound list (volume 1, the interface channel, pitch 1), while
// sound effects are on.
void Play(VTAudio::AudioClipReference VTAudio::AudioSoundList::*clip);
} // namespace Tazzaroll::MetaSounds
