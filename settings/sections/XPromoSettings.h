/*
 * Holds the cross-promotion values that AddMappings binds to settings keys; the switches all start
 * off and the numbers at 0.
 */
#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// The cross-promotion client's switches and test values.
class XPromoSettings : public VTServer::ServerObject<XPromoSettings>
{
public:
    // Starts out holding a string, so has_value() is true from construction. The other two
    // optional strings below start unset and must be tested before they are read.
    std::optional<std::string> privacyURL = std::string();
    std::int32_t testingAdsResetTime = 0;
    std::int32_t systemMemorySize = 0;
    std::optional<std::string> systemVersion;
    std::optional<std::string> appstoreWebsiteUserAgent;
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    bool enableXPromo = false;
    bool enableLowEndDeviceSupportTest = false;
    float testingAdProbabilityMargin = 0.0f;
    float testingAdExclusiveProbability = 0.0f;
    bool useAdExclusiveFlag = false;
    std::int64_t xPromoNoFillCooldown = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
