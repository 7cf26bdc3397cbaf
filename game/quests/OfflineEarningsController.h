#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/RVManager.h"

#include <cstdint>

namespace engine
{
class GameObject;
class Text;
} // namespace engine

namespace Tazzaroll
{

// The café's earnings while the player is away: it stamps the local time every few seconds
// while the scene runs, turns the time since the last stamp into cash at the next start (a day's
// rate for the first day away, a falling rate for every further day), and pays it from its
// window, doubled after a rewarded video.
class OfflineEarningsController : public engine::Behaviour, public RVManager::IRewardReceiver
{
    ENGINE_COMPONENT(OfflineEarningsController, "Tazzaroll.OfflineEarningsController")
public:
    static constexpr const char* KEY_LAST_LOGIN = "LAST_LOGIN";
    static constexpr const char* KEY_MULTIPLIER = "Offline Earnings Multiplier";
    static constexpr float PAYOUT_SECONDS = 1.5f;

    engine::Ref<engine::Text> offlineMoneyEarnedText;
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::GameObject> inGameUIGO;
    float moneyPerMinuteOffline = 1.f;
    float saveTimeTimer = 0.f;
    float saveTimeTimestep = 5.f;
    std::int32_t totalEarnings = 0;
    engine::Ref<engine::GameObject> rvClaimButton;
    engine::Ref<engine::GameObject> claimButtons;
    float earningsDecreaseRatio = 0.2f;
    std::int32_t daysPassedForTesting = 0;
    std::int32_t minutesToAddForTesting = 0;
    std::int32_t minutesInADay = 1440;

    OfflineEarningsController() = default;
    OfflineEarningsController(const OfflineEarningsController&) = delete;

    // The earnings since "LAST_LOGIN" (0 when it is absent or does not read back), or since the
    // test offsets when `fakeOrNot` is set.
    std::int32_t GetTotalEarningsValue(bool fakeOrNot) const;
    bool CheckShowOfflineEarnings();
    void ShowOfflineEarnings();
    void PressClaimOfflineEarningsBaseReward();
    void PressDoubleRewardRV();
    void DoubleRewardRVSuccessful();
    void RVRewarded(RVManager::RVType) override { DoubleRewardRVSuccessful(); }
    void TestOfflineEarnings();

    // Whether the window is open and its payout has not started.
    bool PayoutPending() const { return m_open && !m_paying; }

protected:
    void Update() override;

private:
    engine::Routine PlayRewardAnimation();
    bool m_open = false;
    bool m_paying = false;
};

} // namespace Tazzaroll
