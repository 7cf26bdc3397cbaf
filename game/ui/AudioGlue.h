#pragma once

#include "engine/scene/Component.h"
#include "game/simulation/CafeAudio.h"

#include <vector>

namespace Tazzaroll
{

// Sound operations the scene binds to interface controls; each plays one catalogue sound on
// the sound-effect channel, and nothing while sound effects are off.
class AudioScripts : public engine::Behaviour
{
    ENGINE_COMPONENT(AudioScripts, "Tazzaroll.AudioScripts")
public:
    static constexpr int CHANNEL = 2;

    void PlayButtonPostitive();
    void PlayButtonNeutral();
    void PlayHapticSound();
    void PlaySfxToggle();
    void PlayMusicToggle();
    void PlayUpgradeSFX();
    void PlaySelectSFX();
    void PlayCashEarned();
};

// Leaves only the selected station's machine and dish sounds audible.
class AudioController : public engine::Behaviour, public ICafeAudio
{
    ENGINE_COMPONENT(AudioController, "Tazzaroll.AudioController")
public:
    // Station channels, each as an offset from channel 2.
    std::vector<int> audioChannels;

    void EnableAudioChannel(int usedChannel) override;

protected:
    void Start() override;
};

// A click sound for every selectable interface control the pointer goes down on, unless the
// control is tagged to go without.
class AudioAutoButton : public engine::Behaviour
{
    ENGINE_COMPONENT(AudioAutoButton, "Tazzaroll.AudioAutoButton")
public:
    static constexpr const char* DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";
    static constexpr int CHANNEL = 2;

protected:
    void LateUpdate() override;
};

} // namespace Tazzaroll
