/*
 * Runs a timed earnings multiplier bought with an ad pass or a rewarded video. Start reads the
 * multiplier and duration from the remote settings and wires the button; a click leads to
 * GiveReward, which raises the manager's flag and adds time. Update counts that time down and
 * lowers the flag at zero. The remaining time lives only in this component.
 */
#include "game/progression/EarningsRv.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsLocation.h"
#include "game/progression/BoosterSupport.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TimeManager.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <cmath>

namespace Tazzaroll
{

std::string EarningsRv::SetTime(float seconds)
{
    // The cast drops the fraction: 90 seconds give "+1 mins".
    return "+" + std::to_string(static_cast<int>(seconds / 60.f)) + " mins";
}

std::string EarningsRv::CountdownText(float seconds)
{
    // Both casts cut off fractions, and seconds below ten get a leading zero: 125.7 gives 2 and 5,
    // shown as "2:05".
    const int m = static_cast<int>(seconds / 60.f);
    const int s = static_cast<int>(std::fmod(seconds, 60.f));
    return std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void EarningsRv::Start()
{
    m_earningsRvSettings.reset();
    if (VTCore::Zirodadu::GameSettings())
        if (const auto settings = VTCore::Vantoro::GetGameSettings();
            settings && settings->gameplaySettings && settings->gameplaySettings->economy)
            m_earningsRvSettings = settings->gameplaySettings->economy->earningsRvSettings;
    // Without its settings the booster has nothing to multiply by: the button goes.
    if (!m_earningsRvSettings || !m_earningsRvSettings->earningsRvEnabled)
    {
        // A disabled booster is hidden but still set up below, since its settings exist; only
        // missing settings end the method.
        gameObject()->SetActive(false);
        if (!m_earningsRvSettings) return;
    }
    if (m_headerText)
        m_headerText->SetText("X" + std::to_string(m_earningsRvSettings->earningsRvMultiplier) + " Earnings");
    // The setting is in milliseconds: 120000 becomes 120 seconds, shown as "+2 mins".
    m_totalTime = static_cast<float>(m_earningsRvSettings->earningsRvDuration) / 1000.f;
    if (m_totalDurationText) m_totalDurationText->SetText(SetTime(m_totalTime));
    if (m_rvButton) m_rvButton->onClick.AddListener([this] { OnEarningsRvClicked(); });
}

void EarningsRv::OnEarningsRvClicked()
{
    if (!m_earningsRvSettings) return;
    // The video may finish after this component is destroyed, so the callback holds a reference it
    // can test instead of a bare `this`.
    engine::Ref<EarningsRv> self(this);
    Boosters::RewardByPassOrVideo(AdsLocation::RewardLocation::EARNINGS_RV,
                                  [self]
                                  {
                                      if (self) self->GiveReward();
                                  });
}

void EarningsRv::GiveReward()
{
    // The manager's flag and m_isEffectActive rise together here and fall together in Update; keep
    // them paired.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->IsEarningsRvActive = true;
    m_isEffectActive = true;
    if (m_buttonAnimator) m_buttonAnimator->SetBool(ANIM_TIMER_ACTIVE, true);
    // Time is added, not replaced: with 40 seconds left, a 120-second reward makes 160.
    m_rvTime += m_totalTime;
    engine::Log::Info("Earnings booster started, ", m_rvTime, " s left");
}

void EarningsRv::OnEnable()
{
    // Gives a button enabled again in mid-boost its running look back.
    if (m_isEffectActive && m_buttonAnimator) m_buttonAnimator->SetBool(ANIM_TIMER_ACTIVE, true);
}

void EarningsRv::Update()
{
    if (!m_isEffectActive) return;
    m_rvTime -= TimeManager::DeltaTime();
    if (m_countdownTimerText) m_countdownTimerText->SetText(CountdownText(m_rvTime));
    if (m_rvTime > 0.f) return;
    m_isEffectActive = false;
    if (m_buttonAnimator) m_buttonAnimator->SetBool(ANIM_TIMER_ACTIVE, false);
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->IsEarningsRvActive = false;
    engine::Log::Info("Earnings booster stopped");
}

} // namespace Tazzaroll
