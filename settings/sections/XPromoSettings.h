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

    static void AddMappings(Mapper& m)
    {
        m.Map("privacyURL", &XPromoSettings::privacyURL);
        m.Map("testingAdsResetTime", &XPromoSettings::testingAdsResetTime);
        m.Map("systemMemorySize", &XPromoSettings::systemMemorySize);
        m.Map("systemVersion", &XPromoSettings::systemVersion);
        m.Map("appstoreWebsiteUserAgent", &XPromoSettings::appstoreWebsiteUserAgent);
        m.Map("interstitialNoFillAllowed", &XPromoSettings::interstitialNoFillAllowed);
        m.Map("rewardNoFillAllowed", &XPromoSettings::rewardNoFillAllowed);
        m.Map("onlyNoFillMode", &XPromoSettings::onlyNoFillMode);
        m.Map("simulationMode", &XPromoSettings::simulationMode);
        m.Map("enableXPromo", &XPromoSettings::enableXPromo);
        m.Map("enableLowEndDeviceSupportTest", &XPromoSettings::enableLowEndDeviceSupportTest);
        m.Map("testingAdProbabilityMargin", &XPromoSettings::testingAdProbabilityMargin);
        m.Map("testingAdExclusiveProbability", &XPromoSettings::testingAdExclusiveProbability);
        m.Map("useAdExclusiveFlag", &XPromoSettings::useAdExclusiveFlag);
        m.Map("xPromoNoFillCooldown", &XPromoSettings::xPromoNoFillCooldown);
    }
};

} // namespace VTGameSettings
