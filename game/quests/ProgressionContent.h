#pragma once

#include "game/quests/Quest.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tazzaroll
{

// The authored values of the quests, the offline earnings and the loyalty card
// ("Progression/Quests", "Progression/OfflineEarnings", "Progression/LoyaltyCard"), which the
// scene builder hands to their components. Read and checked as a whole.
struct ProgressionContent
{
    static constexpr const char* QUESTS_PATH = "Progression/Quests";
    static constexpr const char* OFFLINE_EARNINGS_PATH = "Progression/OfflineEarnings";
    static constexpr const char* LOYALTY_CARD_PATH = "Progression/LoyaltyCard";
    // The loyalty card has five day cups.
    static constexpr std::size_t DAY_CUPS = 5;

    int amountOfQuestsInDailyQuests = 0;
    int amountOfQuestsInWeeklyQuests = 0;
    Quest unlockFirstStationFTUEQuest;
    Quest unlockOneMachineFTUEQuest;

    float moneyPerMinuteOffline = 0.f;
    float earningsDecreaseRatio = 0.f;
    float saveTimeTimestep = 0.f;
    int minutesInADay = 0;

    std::vector<int> coffeeCoinRewardsPerDayStreak;

    // None (with the reason in `error`) when a document is missing or does not hold together.
    static std::shared_ptr<const ProgressionContent> Parse(std::string_view quests, std::string_view offline,
                                                           std::string_view loyalty, std::string& error);
    // The packaged documents, or none with the reason logged.
    static std::shared_ptr<const ProgressionContent> Load();
};

} // namespace Tazzaroll
