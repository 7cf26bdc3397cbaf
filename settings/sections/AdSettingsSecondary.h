#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// Application key and ad ids of one platform.
class AdIds : public VTServer::ServerObject<AdIds>
{
public:
    std::optional<std::string> appKey;
    std::optional<std::string> interstitialKey;
    std::optional<std::string> rewardKey;
    std::optional<std::string> bannerKey;

    static void AddMappings(Mapper& m)
    {
        m.Map("appKey", &AdIds::appKey);
        m.Map("interstitialKey", &AdIds::interstitialKey);
        m.Map("rewardKey", &AdIds::rewardKey);
        m.Map("bannerKey", &AdIds::bannerKey);
    }
};

// The partner ad ids per platform.
class PartnerSettings : public VTServer::ServerObject<PartnerSettings>
{
public:
    std::optional<AdIds> appIos;
    std::optional<AdIds> appAndroid;

    static void AddMappings(Mapper& m)
    {
        m.Map("appIos", &PartnerSettings::appIos);
        m.Map("appAndroid", &PartnerSettings::appAndroid);
    }
};

// Application keys and ad ids of a secondary ad system the game does not carry.
class AdSettingsSecondary : public VTServer::ServerObject<AdSettingsSecondary>
{
public:
    std::optional<std::string> appKeyIos;
    std::optional<std::string> appKeyAndroid;
    std::optional<std::string> appKeyChina;
    bool adQuality = false;
    std::optional<PartnerSettings> partnerSettings;

    static void AddMappings(Mapper& m)
    {
        m.Map("appKeyIos", &AdSettingsSecondary::appKeyIos);
        m.Map("appKeyAndroid", &AdSettingsSecondary::appKeyAndroid);
        m.Map("appKeyChina", &AdSettingsSecondary::appKeyChina);
        m.Map("adQuality", &AdSettingsSecondary::adQuality);
        m.Map("partnerSettings", &AdSettingsSecondary::partnerSettings);
    }
};

} // namespace VTGameSettings
