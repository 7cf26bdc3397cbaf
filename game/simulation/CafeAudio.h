#pragma once

namespace engine
{
class Object;
}

namespace Tazzaroll
{

// The café's sound mix: only the selected station's machines and dishes stay audible. The
// scene's audio controller (game/ui/) installs itself while it lives.
class ICafeAudio
{
public:
    virtual void EnableAudioChannel(int usedChannel) = 0;

    // The mix installed, null once it is gone.
    static ICafeAudio* Current();
    static void Install(ICafeAudio* audio, const engine::Object* owner);

protected:
    ~ICafeAudio() = default;
};

} // namespace Tazzaroll
