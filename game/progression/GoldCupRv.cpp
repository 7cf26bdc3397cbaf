/*
 * Runs one station's golden-cup boost from click to expiry. A click goes through the pass-or-video
 * gate and, once rewarded, Success turns the boost on at the station's controller and adds time.
 * Update drains that time and turns the boost off at zero, while OnDisable and OnEnable charge the
 * time spent hidden. m_rv marks a run in progress, and Update, OnDisable and OnEnable do nothing
 * without it.
 */
#include "game/progression/GoldCupRv.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsLocation.h"
#include "game/progression/BoosterSupport.h"
#include "game/progression/EarningsRv.h"
#include "game/progression/GoldenCupValues.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackUpgradesController.h"

#include <cmath>

namespace Tazzaroll
{

std::string GoldCupRv::SetTime(float seconds)
{
    return EarningsRv::SetTime(seconds);
}

std::string GoldCupRv::CountdownText(float seconds)
{
    // Whole minutes and the remaining seconds, without padding: 125.7 becomes "2 : 5 ".
    const int m = static_cast<int>(seconds / 60.f);
    const int s = static_cast<int>(std::fmod(seconds, 60.f));
    return std::to_string(m) + " : " + std::to_string(s) + " ";
}

void GoldCupRv::Play(const char* state)
{
    if (m_anim) m_anim->Play(state);
}

void GoldCupRv::Start()
{
    GoldenCupValues* golden = GoldenCupValues::Instance();
    if (golden && !golden->EnableGoldenCupRv()) gameObject()->SetActive(false);
    if (m_rvButton) m_rvButton->onClick.AddListener([this] { ButtonClicked(); });
    if (m_timeGiven && golden) m_timeGiven->SetText(SetTime(golden->RvCupsTime()));
}

void GoldCupRv::ButtonClicked()
{
    // The reward may come later than the click, so the callback tests this reference before it
    // touches the button.
    engine::Ref<GoldCupRv> self(this);
    Boosters::RewardByPassOrVideo(AdsLocation::RewardLocation::REWARD_GOLDEN_CUPS,
                                  [self]
                                  {
                                      if (self) self->Success();
                                  });
}

void GoldCupRv::Success()
{
    if (m_trackUpgradesController) m_trackUpgradesController->StartRv(true);
    // Only the first grant plays the animation; a further one during a run just lengthens it.
    if (!m_rv) Play(ANIM_ACTIVATE);
    m_rv = true;
    const GoldenCupValues* golden = GoldenCupValues::Instance();
    // Added, not assigned, so grants stack: 100 s left plus a 180 s grant gives 280 s.
    m_rvTime += golden ? golden->RvCupsTime() : 0.f;
    engine::Log::Info("Golden cups booster started on station ",
                      m_trackUpgradesController ? m_trackUpgradesController->trackIndex : -1, ", ", m_rvTime,
                      " s left");
}

void GoldCupRv::Update()
{
    if (!m_rv) return;
    m_rvTime -= TimeManager::DeltaTime();
    if (m_timeElapsed) m_timeElapsed->SetText(CountdownText(m_rvTime));
    if (m_rvTime > 0.f) return;
    m_rv = false;
    Play(ANIM_DEFAULT);
    if (m_trackUpgradesController) m_trackUpgradesController->StartRv(false);
    engine::Log::Info("Golden cups booster stopped");
}

void GoldCupRv::OnDisable()
{
    if (m_rv) m_disableTime = engine::Time::time();
}

void GoldCupRv::OnEnable()
{
    if (!m_rv) return;
    Play(ANIM_ACTIVATE);
    // The hidden time counts against the booster.
    if (m_disableTime > 0.f)
    {
        m_rvTime -= engine::Time::time() - m_disableTime;
        // Cleared so that the same hidden span is not charged twice.
        m_disableTime = 0.f;
    }
}

} // namespace Tazzaroll
