#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "settings/sections/Economy.h"

#include <optional>
#include <string>

namespace engine
{
class Animator;
class Button;
class Text;
} // namespace engine

namespace Tazzaroll
{

// The button that multiplies the price of every sale in the café for a few minutes, for a
// rewarded video or an ad pass. Its countdown runs only while it is shown; nothing survives a
// restart.
class EarningsRv : public engine::Behaviour
{
    ENGINE_COMPONENT(EarningsRv, "Tazzaroll.EarningsRv")
public:
    static constexpr const char* ANIM_TIMER_ACTIVE = "TimerActive";

    engine::Ref<engine::Text> m_headerText;
    engine::Ref<engine::Text> m_totalDurationText;
    engine::Ref<engine::Text> m_countdownTimerText;
    engine::Ref<engine::Button> m_rvButton;
    engine::Ref<engine::Animator> m_buttonAnimator;
    std::optional<VTGameSettings::EarningsRvSettings> m_earningsRvSettings;
    bool m_isEffectActive = false;
    float m_rvTime = 0.f;
    float m_totalTime = 0.f;

    EarningsRv() = default;
    EarningsRv(const EarningsRv&) = delete;

    void OnEarningsRvClicked();
    void GiveReward();
    // "+{minutes} mins" for a number of seconds, the fraction of a minute dropped.
    static std::string SetTime(float seconds);
    // "m:ss" of the seconds left, fractions dropped.
    static std::string CountdownText(float seconds);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

} // namespace Tazzaroll
