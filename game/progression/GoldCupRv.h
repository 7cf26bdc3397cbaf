#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Animator;
class Button;
class Text;
} // namespace engine

namespace Tazzaroll
{

class TrackUpgradesController;

// A station's button that raises, for a few minutes, the chance of its new cups coming out golden.
// Its countdown also runs while it is hidden; nothing survives a restart.
class GoldCupRv : public engine::Behaviour
{
    ENGINE_COMPONENT(GoldCupRv, "Tazzaroll.GoldCupRv")
public:
    static constexpr const char* ANIM_DEFAULT = "Default";
    static constexpr const char* ANIM_ACTIVATE = "Activate";

    engine::Ref<engine::Button> m_rvButton;
    engine::Ref<TrackUpgradesController> m_trackUpgradesController;
    engine::Ref<engine::Text> m_timeElapsed;
    engine::Ref<engine::Text> m_timeGiven;
    engine::Ref<engine::Animator> m_anim;
    bool m_rv = false;
    float m_rvTime = 0.f;
    float m_disableTime = 0.f;

    GoldCupRv() = default;
    GoldCupRv(const GoldCupRv&) = delete;

    void ButtonClicked();
    void Success();
    static std::string SetTime(float seconds);
    // "m : s " of the seconds left, fractions dropped.
    static std::string CountdownText(float seconds);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Play(const char* state);
};

} // namespace Tazzaroll
