#pragma once

#include "core/facade/Zirodadu.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioInterface.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioSoundList.h"

#include <memory>
#include <string>

namespace gametest
{

// A sound service of its own whose catalogue holds the interface clips the sleeve shop, the
// settings window and the brew ladder play (the shipped catalogue holds none). Installed while
// it lives.
class InterfaceSounds
{
public:
    InterfaceSounds()
    {
        auto mixer = engine::AudioMixer::Create("Fixture Mixer");
        for (const char* group : {"Music", "SFX", "Ambience", "Money In"})
            mixer->AddGroup(group);
        const auto snapshot = mixer->AddSnapshot("All");
        auto sounds = std::make_shared<VTAudio::AudioSoundList>();
        sounds->selectSleeve = {engine::AudioClip::FromSeconds("Select Sleeve", 0.2f), 1.f};
        sounds->ambience = {engine::AudioClip::FromSeconds("Ambience", 5.f), 1.f};
        sounds->buttonPositive = {engine::AudioClip::FromSeconds("Button Positive", 0.2f), 1.f};
        auto* audioInterface = engine::GameObject::Create("Audio")->AddComponent<VTAudio::AudioInterface>(
            mixer, snapshot, snapshot, snapshot, snapshot, sounds);
        m_manager.Initialise(audioInterface);
        VTCore::Zirodadu::InitialiseAudioZirodadu(&m_manager);
    }
    ~InterfaceSounds() { VTCore::Zirodadu::InitialiseAudioZirodadu(nullptr); }
    InterfaceSounds(const InterfaceSounds&) = delete;
    InterfaceSounds& operator=(const InterfaceSounds&) = delete;

    VTAudio::AudioManager& manager() { return m_manager; }

    // How often a clip of that name has started since the log was last cleared.
    static int Plays(const std::string& clip)
    {
        int count = 0;
        for (const auto& record : engine::Engine::Instance().System<engine::AudioSystem>().playLog())
            count += record.clip == clip ? 1 : 0;
        return count;
    }
    static void Clear() { engine::Engine::Instance().System<engine::AudioSystem>().ClearPlayLog(); }

private:
    VTAudio::AudioManager m_manager;
};

} // namespace gametest
