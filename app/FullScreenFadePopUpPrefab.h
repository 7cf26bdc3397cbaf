#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The full-screen fade pop-up: one stretched black image under an animator with the states
// "Idle", "FadeIn" and "FadeOut".
class FullScreenFadePopUpPrefab
{
public:
    static constexpr float FADE_LENGTH = 0.3f;

    static void Register();
    static void Build(engine::GameObject& root);
};

} // namespace Tazzaroll
