#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{

// The popup shown before an interstitial: minimum rewards, reward percentages, background
// transparency and colour (hex text), timings in ms.
class AdBreakPopupSettings : public VTServer::ServerObject<AdBreakPopupSettings>
{
public:
    std::int32_t minRewardAmountInt = 0;
    std::int32_t minRewardAmountRV = 0;
    std::int32_t backgroundTransparency = 0;
    float rewardPercentageInt = 0.0f;
    float rewardPercentageRV = 0.0f;
    bool enableRVOption = false;
    bool noRewardOffered = false;
    std::int64_t autoplayIntAfterMs = 0;
    std::int64_t delayUntilNoThanksMs = 0;
    bool enableCollectButton = false;
    std::optional<std::string> backgroundColorHexCode;

    static void AddMappings(Mapper& m);
};

// Boots before the first splash interstitial and the boot interval between them.
class SplashInterstitialSettings : public VTServer::ServerObject<SplashInterstitialSettings>
{
public:
    std::int32_t startShowingAfterBoots = 0;
    std::int32_t showEveryXBoots = 0;

    static void AddMappings(Mapper& m);
};

// One interstitial placement: switch, cool-down (ms), show probability, ad-break popup, and the
// impression thresholds of the metric-adaptive policy.
class InterstitialLocation : public VTServer::ServerObject<InterstitialLocation>
{
public:
    std::optional<std::string> location;
    bool canShow = false;
    std::int64_t cooldown = 0;
    float probability = 0.0f;
    bool enableAdBreakPopup = false;
    std::optional<std::vector<float>> impressionsThreshold;
    std::optional<std::vector<float>> noFillImpressionsThreshold;

    static void AddMappings(Mapper& m);
};

// One weighted term of the player ad score; "metric" names an AdScoreMetric (APR, RAPR, LARV),
// "timeIntervalMs" is a window in ms.
class Coefficient : public VTServer::ServerObject<Coefficient>
{
public:
    std::optional<std::string> metric;
    float weight = 0.0f;
    float relativeWeight = 0.0f;
    std::int64_t timeIntervalMs = 0;

    static void AddMappings(Mapper& m);
};

// The player ad score of the metric-adaptive pacing policy.
class PlayerAdScore : public VTServer::ServerObject<PlayerAdScore>
{
public:
    std::int64_t maxAdTimeCompensationMs = 0;
    float noFillThresholdScaleFactor = 0.0f;
    std::optional<std::vector<Coefficient>> coefficients;

    static void AddMappings(Mapper& m);
};

// The guard that blocks other ads while a rewarded video runs; times in ms.
class RewardAdBlockerSettings : public VTServer::ServerObject<RewardAdBlockerSettings>
{
public:
    bool enabled = false;
    std::int64_t duration = 0;
    std::int64_t overtimeToKill = 0;
    std::int64_t retryInterval = 0;

    static void AddMappings(Mapper& m);
};

// One ad unit. Its key "ad_unit" is snake case, unlike every other settings key.
class Waterfall : public VTServer::ServerObject<Waterfall>
{
public:
    std::optional<std::string> adUnit;
    bool enable = false;

    static void AddMappings(Mapper& m);
};

// The ad units of one platform per format.
class AdTypes : public VTServer::ServerObject<AdTypes>
{
public:
    std::optional<std::vector<Waterfall>> interstitial;
    std::optional<std::vector<Waterfall>> reward;
    std::optional<std::vector<Waterfall>> banner;

    static void AddMappings(Mapper& m);
};

// The ad units per platform and the waterfall switches.
class WaterfallDataSettings : public VTServer::ServerObject<WaterfallDataSettings>
{
public:
    std::optional<AdTypes> ios;
    std::optional<AdTypes> android;
    bool enableMultipleWaterfalls = false;
    bool enableWaterfallsShuffle = false;

    static void AddMappings(Mapper& m);
};

// Interstitial pacing, pacing policy choice, banners and ad units; times in ms.
class AdSettings : public VTServer::ServerObject<AdSettings>
{
public:
    std::optional<AdBreakPopupSettings> adBreakPopupSettings;
    std::optional<SplashInterstitialSettings> splashInterstitialSettings;
    std::int64_t bannerCountUpTime = 0;
    bool enableDoubleIntSystem = false;
    bool enableMetricAdaptiveAdSystem = false;
    std::int64_t firstTimeInterstitialStartDelay = 0;
    std::int64_t interstitialGlobalCoolDown = 0;
    std::optional<std::vector<InterstitialLocation>> interstitialLocationSettings;
    std::int64_t interstitialStartDelay = 0;
    std::optional<PlayerAdScore> playerAdScore;
    bool rectangularBannersEnabled = false;
    bool regularBannersEnabled = true;
    std::optional<RewardAdBlockerSettings> rewardAdBlockerSettings;
    std::int64_t rewardAdInterstitialCooldown = 0;
    bool useMainWaterfallOnly = false;
    std::optional<WaterfallDataSettings> waterfallDataSettings;
    std::int64_t interstitialNoFillCooldownTimeMs = 0;
    std::int64_t mediatorJsonMaxCount = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
