#pragma once

namespace VTAudio::AudioChannels
{

// The audio manager's fixed channels (AudioManager::CHANNEL_*), apart from it so that popups and
// widgets that play through the facade need not include the manager.
inline constexpr int ONESHOT = -1;
inline constexpr int MASTER = 0;
inline constexpr int MUSIC = 1;
inline constexpr int SFX = 2;

} // namespace VTAudio::AudioChannels
