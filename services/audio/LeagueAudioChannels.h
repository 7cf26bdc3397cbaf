#pragma once

namespace VTAudio
{

// The audio channels of the league screens.
class LeagueAudioChannels
{
public:
    static constexpr int CHANNEL_SFX1 = 3;
    static constexpr int CHANNEL_SFX2 = 4;
    static constexpr int CHANNEL_SFX3 = 5;
    static constexpr int CHANNEL_MUSIC2 = 6;
    static constexpr int CHANNEL_SFX4 = 7;
    static constexpr int CHANNEL_LIMITER = 8;
};

} // namespace VTAudio
