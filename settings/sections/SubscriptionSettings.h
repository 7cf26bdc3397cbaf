/*
 * Holds the subscription settings that AddMappings fills by key, plus a static helper that reads a
 * switch from a settings object handed to it.
 */
#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// Subscription products, per-platform switches, show points of the offer, trial length, links.
class SubscriptionSettings : public VTServer::ServerObject<SubscriptionSettings>
{
public:
    // The product ids and links are optional, so code reading them has to handle an unset value as
    // well as an empty one.
    std::optional<std::string> subscriptionProductClientIDWeekly;
    std::optional<std::string> subscriptionProductClientIDMonthly;
    std::optional<std::string> subscriptionInventoryItemClientID;
    bool subscriptionEnabledIOS = false;
    bool subscriptionEnabledAndroid = false;
    // The show counters and the trial length start at 0, which is also a value the settings could
    // send, so 0 does not tell whether a value arrived.
    std::int32_t firstShowAfterXBoots = 0;
    std::int32_t firstShowAfterXBootsThisVersion = 0;
    std::int32_t firstShowAfterXGames = 0;
    std::int32_t loopShowAfterXBoots = 0;
    std::int32_t loopShowAfterXBootsThisVersion = 0;
    std::int32_t loopShowAfterXGames = 0;
    std::optional<std::string> privacyAndTermsLink;
    std::int32_t trialPeriodLength = 0;
    std::optional<std::string> subscriptionLink;

    static void AddMappings(Mapper& m);
};

class MarketExtension
{
public:
    static bool GetSubscriptionEnabled(const SubscriptionSettings& subscriptionSettings)
    {
        return subscriptionSettings.subscriptionEnabledAndroid;
    }
};

} // namespace VTGameSettings
