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

    static void AddMappings(Mapper& m);
};

// The partner ad ids per platform.
class PartnerSettings : public VTServer::ServerObject<PartnerSettings>
{
public:
    std::optional<AdIds> appIos;
    std::optional<AdIds> appAndroid;

    static void AddMappings(Mapper& m);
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

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
