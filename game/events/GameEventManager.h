#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/simulation/CafeMilestones.h"

#include <string>

namespace Tazzaroll
{
class Machine;
class Skill;
class TrackSystem;
} // namespace Tazzaroll

namespace Tazzaroll::Events
{

// Turns the café's milestones into generic analytics events. Before most events it moves the
// progress manager's level and stage to the café and station the player is on; finishing a café
// and buying a station also report their progress steps, with or without analytics.
class GameEventManager : public engine::Behaviour, public ICafeMilestones
{
    ENGINE_COMPONENT(GameEventManager, "Tazzaroll.Events.GameEventManager")
public:
    // The last one created.
    static inline engine::Ref<GameEventManager> instance;

    void Awake() override;

    void SendMachineUnlockEvent(const TrackSystem& station, int machinePrice,
                                const Machine& machine) override;
    void SendLevelEndEvent();
    void SendStationUnlockEvent(const TrackSystem& station, int trackPrice) override;
    void SendPlayerUpgradedTrackEvent(const TrackSystem& station, int cost, const std::string& upgradeType,
                                      const std::string& upgradeSpecificType, int upgradeLevel);
    void SendPlayerUpgradedMachineEvent(const TrackSystem& station, int cost, int upgradeLevel,
                                        const Machine& machine);
    void SendUpgradedSkillEvent(int cost, int upgradeLevel, const Skill& skill);
    void SendUpgradedVanEvent(int cost, int upgradeLevel, const std::string& itemPurchaseName);
    void SendPurchasedPremiumCurrencyEvent(float costInDollars, int coinsGained);
    void SendPurchasedCatalogItemEvent(float costInDollars, const std::string& productID);
    void SendPurchasedPremiumBrewLadderEvent(float costInDollars);
    // A claimed quest: its reward kind by member name ("CoffeeCoin", "Cash") and amount.
    void SendQuestClaimEvent(const std::string& rewardType, int rewardAmount,
                             const std::string& dailyOrWeekly);
    void SendLeaderboardRaceOpenedEvent(int accessFrequency, const std::string& firstTimeAccepted);
    void SendLeaderboardRaceRewardsEvent(int finalPosition, int finalPositionTotalCash,
                                         int totalEventPlaytime) override;
};

// One keyed generic event held open in an object.
class AnalyticsObjectBase
{
public:
    explicit AnalyticsObjectBase(std::string eventName);
    virtual ~AnalyticsObjectBase() = default;

    void AddBoolParam(int index, bool value);
    void AddIntParam(int index, int value);
    void AddStringParam(int index, const std::string& value);
    void Close();

protected:
    std::string m_eventName;
    int m_key = -1;
};

// A cosmetic bought in the shop, open until closed.
class ShopCosmeticAnalytics : public AnalyticsObjectBase
{
public:
    ShopCosmeticAnalytics(const std::string& customisationId, const std::string& customisationType, int cost,
                          int remainingBalance, bool isRvPurchase, bool isRandomUnlock);
};

} // namespace Tazzaroll::Events
