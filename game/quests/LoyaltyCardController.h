#pragma once

#include "engine/core/Object.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/scene/Component.h"
#include "game/progression/RVManager.h"

#include <cstdint>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class DayCupController;
class OfflineEarningsController;

// The loyalty card: five day cups, one stamped at the first start of each calendar day, each
// stamp paying the offline-earnings value in cash and then the cup's coffee coins. A day
// without the card starts it again at the first cup; a rewarded video stamps one cup more.
class LoyaltyCardController : public engine::Behaviour, public RVManager::IRewardReceiver
{
    ENGINE_COMPONENT(LoyaltyCardController, "Tazzaroll.LoyaltyCardController")
public:
    static constexpr const char* KEY_LAST_DATE = "LastDate";
    static constexpr const char* KEY_DAYS_LOGGED_IN_A_ROW = "DaysLoggedInARow";
    static constexpr int DAY_CUPS = 5;
    static constexpr int LAST_OFFER_CUP = 3;
    static constexpr int TESTING_CASH = 100;
    static constexpr int NO_EARNINGS_CASH = 1000;
    static constexpr float EXTRA_STAMP_FACTOR = 1.5f;

    engine::Ref<engine::Transform> card;
    engine::Ref<engine::GameObject> buttons;
    std::vector<engine::Ref<DayCupController>> dayCups;
    // The offline earnings whose value the card's cash follows, set by the café's builder.
    engine::Ref<OfflineEarningsController> offlineEarnings;
    std::vector<std::int32_t> coffeeCoinRewardsPerDayStreak;
    bool testing = false;
    bool m_extraStampClaimed = false;
    std::int32_t cashAmount = 0;
    std::int32_t coffeeCoinAmount = 0;
    std::int32_t currentDay = 0;
    std::int32_t amountTimesWatchedRV = 0;

    LoyaltyCardController() = default;
    LoyaltyCardController(const LoyaltyCardController&) = delete;

    void LoadPreviousDaysData();
    engine::DateTime GetLastLoggedInDate();
    static int GetDaysDifference(engine::DateTime lastLoggedIn);
    void ContinueStreak();
    void ClaimedCash();
    void ClaimedCoffeeCoin();
    void PressDoubleRVButton();
    void ExtraStampClaimRVSuccess();
    void RVRewarded(RVManager::RVType) override { ExtraStampClaimRVSuccess(); }
    void MissOut();
    void ShakeCard();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine PerformSequence();
    DayCupController* Cup(int index) const;
    void Close();
};

} // namespace Tazzaroll
