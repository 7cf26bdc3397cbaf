/*
 * Declares the root object of the remote settings, together with the nested section types it
 * defines itself. Sections are std::optional members, so a reader has to check for presence before
 * using one; the getters and GameSettingsExtensions do that check and return a null pointer, or 0,
 * for an absent section. The static AddMappings functions describe how keys reach the members, and
 * IsNewer controls which document may take over. Four members start filled, so their presence does
 * not show that a document supplied them.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"
#include "settings/sections/AdPlacementProviderWaterfall.h"
#include "settings/sections/AdRewardSettings.h"
#include "settings/sections/AdSettings.h"
#include "settings/sections/AdSettingsSecondary.h"
#include "settings/sections/AdSettingsSorvia.h"
#include "settings/sections/AnalyticsSamplingSettings.h"
#include "settings/sections/AudioSettings.h"
#include "settings/sections/BrewLadder.h"
#include "settings/sections/ConveyorBelt.h"
#include "settings/sections/CrossPromotionSettings.h"
#include "settings/sections/CustomEventSettings.h"
#include "settings/sections/Economy.h"
#include "settings/sections/ForceConnectionSettings.h"
#include "settings/sections/GDPR.h"
#include "settings/sections/GameCoreSettings.h"
#include "settings/sections/GeoSettings.h"
#include "settings/sections/GoldenCupSetting.h"
#include "settings/sections/Haptics.h"
#include "settings/sections/IapSettings.h"
#include "settings/sections/InfinityCafeSettings.h"
#include "settings/sections/LeaderboardSettings.h"
#include "settings/sections/LeagueSetting.h"
#include "settings/sections/LevelOrder.h"
#include "settings/sections/Links.h"
#include "settings/sections/MarketSettings.h"
#include "settings/sections/MutationHistorySettings.h"
#include "settings/sections/OrvexSettings.h"
#include "settings/sections/PushNotificationInfo.h"
#include "settings/sections/PushNotificationSettings.h"
#include "settings/sections/RatingsSettings.h"
#include "settings/sections/SpinWheel.h"
#include "settings/sections/StreamUploadSettings.h"
#include "settings/sections/SubscriptionSettings.h"
#include "settings/sections/SurveyGameSettings.h"
#include "settings/sections/VTIDFASettings.h"
#include "settings/sections/WebImageSettings.h"
#include "settings/sections/XPromoSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTGameSettings
{

// The remote settings document: every remotely tunable value of the game and its framework, one
// section per service. A section is absent (nullopt) until a document carries it; readers treat
// an absent section as missing settings.
class GameSettings : public VTServer::ServerObject<GameSettings, VTServer::ServerObjectDocument>
{
public:
    // The registry name of the document, and the id under which the backend client keeps it.
    static constexpr const char* OBJECT_TYPE = "game";
    static constexpr const char* OBJECT_ID = "settings";
    // Only documents of this game replace a cached one.
    static constexpr const char* GAME_ID = "tazzaroll";

    // One tournament of the toolkit: its id, eliminations per round, starting field, rounds.
    class Tournament : public VTServer::ServerObject<Tournament>
    {
    public:
        // The id is optional and starts absent, while the counts start at 0, so only for the id
        // can a reader tell a missing value from a sent one.
        std::optional<std::string> tournamentClientID;
        std::int32_t playersEliminatedPerRound = 0;
        std::int32_t playerStartAmount = 0;
        std::int32_t numberOfRounds = 0;

        static void AddMappings(Mapper& m);
    };

    // The toolkit's tournament rounds.
    class TournamentSettings : public VTServer::ServerObject<TournamentSettings>
    {
    public:
        bool tournamentIsActive = false;
        std::int32_t tournamentResetIndex = 0;
        std::optional<std::vector<Tournament>> tournaments;

        static void AddMappings(Mapper& m);
    };

    // The cafe game's own tuning.
    class GameplaySettings : public VTServer::ServerObject<GameplaySettings>
    {
    public:
        bool enableBankAnalytics = false;
        bool showNoAds = false;
        std::int32_t repeatLastXLevels = 0;
        std::optional<std::string> startChunk;
        std::optional<std::string> endChunk;
        // Even a present section can lack its tournaments list, so a reader tests both optionals.
        std::optional<TournamentSettings> tournamentSettings;
        std::optional<BrewLadder> brewLadder;
        std::optional<ConveyorBelt> conveyorBelt;
        // Prices lie behind three optionals: gameplaySettings, then economy, then for example
        // cupSpawners. Check each one before going to the next, since dereferencing an empty
        // std::optional is undefined behaviour.
        std::optional<Economy> economy;
        std::optional<Haptics> haptics;
        std::optional<LevelOrder> levelOrder;
        bool restockCupsFeatureEnabled = false;
        std::optional<SpinWheel> spinWheel;
        std::optional<GoldenCupSetting> goldenCup;
        bool goldenCupsRVEnabled = false;
        float percentageGoldenCupRvIncrease = 0.0f;
        std::int32_t goldenCupsRVTime = 0;
        bool autoCupsGlobalEnabled = false;
        bool speedBoostGlobablEnabled = false;
        bool permanentRvBoostVisibility = false;
        std::optional<InfinityCafeSettings> infinityCafeSettings;

        static void AddMappings(Mapper& m);

    private:
        // Private, so outside code registers these keys only through AddMappings, which calls this
        // with the same mapper.
        static void GameplayAddMappings(Mapper& m);
    };

    // Ad locations and timings (ms) of the double and triple reward buttons of offline earnings.
    class VideoRewardButtonSettings : public VTServer::ServerObject<VideoRewardButtonSettings>
    {
    public:
        std::optional<std::string> adLocationDouble;
        std::optional<std::string> adLocationTriple;
        std::optional<std::string> earningsType;
        std::int32_t ignoreDoubleTargetShowTriple = 0;
        std::int64_t collectButtonDelayTime = 0;
        std::int64_t doubleTripleButtonDelayTime = 0;
        bool resetDoubleIgnoreCount = false;

        static void AddMappings(Mapper& m);
    };

    // The settings of one upgrade of the toolkit's upgrade manager; no key of this game's document
    // holds them.
    class UpgradeSettings : public VTServer::ServerObject<UpgradeSettings>
    {
    public:
        // The price curve of an upgrade and its free and video offers.
        class Cost : public VTServer::ServerObject<Cost>
        {
        public:
            bool exponential = false;
            bool quadratic = false;
            // The start price is a whole 64-bit number but increaseValue is a float. A plain sum
            // of the two is computed in float, which holds every whole number exactly only up to
            // 16777216.
            std::int64_t initialValue = 0;
            float increaseValue = 0.0f;
            // -1 lies outside the range of a count, so an unset limit can be told from a limit of
            // 0; attemptsWhilstAvailableBeforeUpgradeHint starts the same way.
            std::int32_t numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
            std::optional<std::string> videoRewardAdLocation;
            std::int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
            bool adPersistsWhenIgnored = false;
            std::int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;
            // Unlike the other switches of Cost this one starts as true, so a document has to send
            // false to turn it off.
            bool forceUpgradeOnHint = true;
            std::int32_t freeUpgradeAfterUpgradingChance = 100;

            static void AddMappings(Mapper& m);
        };

        // The value curve of an upgrade.
        class Value : public VTServer::ServerObject<Value>
        {
        public:
            bool exponential = false;
            bool quadratic = false;
            // A float here, where Cost::initialValue is an integer: an upgrade's value may start
            // at a fraction, its price may not.
            float initialValue = 0.0f;
            float increaseValue = 0.0f;
            // Starts at -1, which keeps a maximum that was never set apart from a maximum of 0.
            float maxValue = -1.0f;
            float decay = 0.0f;

            static void AddMappings(Mapper& m);
        };

        // Whether and where the upgrade's level is capped.
        class LevelCapSettings : public VTServer::ServerObject<LevelCapSettings>
        {
        public:
            bool isCapped = false;
            bool cappedInternal = false;
            std::int32_t maxLevel = 0;

            static void AddMappings(Mapper& m);
        };

        // How the upgrade's value decays while the player is away.
        class DecaySettings : public VTServer::ServerObject<DecaySettings>
        {
        public:
            float minValue = 0.0f;
            float maxValue = 0.0f;
            float decay = 0.0f;
            // A present section may still be switched off, so finding decaySettings filled does
            // not by itself mean that decay is on.
            bool enabled = false;

            static void AddMappings(Mapper& m);
        };

        // std::optional needs a complete type, so the nested classes have to stay above these
        // members.
        std::optional<Cost> cost;
        std::optional<Value> value;
        std::optional<LevelCapSettings> levelCapSettings;
        std::int64_t minTimeAway = 0;
        std::int64_t maxTimeAway = 0;
        bool freeUpgradeAfterUpgrading = false;
        std::int32_t order = -1;
        std::optional<DecaySettings> decaySettings;

        static void AddMappings(Mapper& m);
    };

    // The conversion-value scheme of the attribution SDK, revenue averages, send switches, idle
    // threshold (s) and custom events.
    class TrakkoAttributionSettings : public VTServer::ServerObject<TrakkoAttributionSettings>
    {
    public:
        std::int32_t systemDisableAfterHours = 0;
        std::int32_t attributionWindow = 0;
        std::optional<std::string> conversionMethod;
        std::optional<std::vector<float>> conversionTable;
        std::optional<std::vector<std::string>> conversionTableWithStrings;
        float averageRVAdRevenue = 0.0f;
        float averageIntAdRevenue = 0.0f;
        bool sendDataToTrakko = false;
        // Filled from the key customEventsSettings, with an s that the member name lacks.
        std::optional<std::vector<CustomEventSettings>> customEventSettings;
        bool sendRevenueToTrakko = false;
        std::int32_t idleThresholdSeconds = 0;

        static void AddMappings(Mapper& m);
    };

    // A second conversion-value scheme; nothing reads it.
    class CohortAttributionSettings : public VTServer::ServerObject<CohortAttributionSettings>
    {
    public:
        std::int32_t attributionWindow = 0;
        std::optional<std::string> conversionMethod;
        std::optional<std::vector<float>> conversionTable;
        float averageRVAdRevenue = 0.0f;
        float averageIntAdRevenue = 0.0f;

        static void AddMappings(Mapper& m);
    };

    // These members are empty until something fills them, except audioSettings, abGroup, gdpr and
    // ratingsSettings, which have initializers. Everything is held by value, so copying a
    // GameSettings copies its sections, strings and lists too; pass it by reference where a copy
    // is not wanted.
    std::optional<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    std::optional<AdSettings> adSettings;
    std::optional<AudioSettings> audioSettings = AudioSettings();
    // Starts as the text default, so a test for presence succeeds even when no document has named
    // a group.
    std::optional<std::string> abGroup = std::string("default");
    std::optional<AnalyticsSamplingSettings> analitycsSamplingSettings;
    std::optional<CrossPromotionSettings> crossPromotionSettings;
    std::optional<StreamUploadSettings> streamUploadSettings;
    std::optional<ForceConnectionSettings> forceConnectionSettings;
    std::optional<GameCoreSettings> gameCoreSettings;
    // Built from the defaults of GDPR: enabled is false, the built-in country list is present and
    // privacyPolicyLink is absent, so the link needs a check of its own.
    std::optional<GDPR> gdpr = GDPR();
    // Has no initializer, so a freshly constructed object fails the first test in IsNewer until
    // its gameID is filled.
    std::optional<std::string> gameID;
    std::optional<VTIDFASettings> idfaSettings;
    std::optional<OrvexSettings> orvexSettings;
    std::optional<Links> links;
    std::optional<MarketSettings> marketSettings;
    std::optional<MutationHistorySettings> mutationHistorySettings;
    std::optional<std::vector<PushNotificationInfo>> pushNotificationInfos;
    std::optional<PushNotificationSettings> pushNotificationSettings;
    std::optional<RatingsSettings> ratingsSettings = RatingsSettings();
    std::optional<SubscriptionSettings> subscriptionSettings;
    std::optional<WebImageSettings> webImageSettings;
    std::optional<CohortAttributionSettings> cohortAttributionSettings;
    std::optional<TrakkoAttributionSettings> trakkoAttributionSettings;
    std::optional<XPromoSettings> xPromoSettings;
    std::optional<AdSettingsSecondary> adSettingsSecondary;
    std::optional<GeoSettings> geoSettings;
    std::optional<SurveyGameSettings> surveyGameSettings;
    std::optional<AdSettingsSorvia> adSettingsSorvia;
    std::optional<LeaderboardSettings> leaderboardSettings;
    std::optional<LeagueSetting> leagueSetting;
    std::optional<AdRewardSettings> adRewardSettings;
    std::optional<GameplaySettings> gameplaySettings;
    std::optional<IapSettings> iapSettings;
    std::optional<VideoRewardButtonSettings> offlineEarningsVideoRewardButton;

    static void AddMappings(Mapper& m);

    // Only a document whose gameID is this game's can replace the cached one, and then by the
    // document rule.
    bool IsNewer(const VTServer::ServerObjectBase* other) const override;

    // Gives a pointer into this object, not a copy. It becomes invalid when the object is
    // destroyed or adSettings is reset, so do not keep it across a change of settings.
    const AdSettings* GetAdSettings() const { return adSettings ? &*adSettings : nullptr; }
    // 0 without an ad section.
    std::int64_t GetInterstitialGlobalCoolDown() const
    {
        // A section whose cool-down is 0 gives the same result as an absent one; use GetAdSettings
        // to tell them apart.
        return adSettings ? adSettings->interstitialGlobalCoolDown : 0;
    }

private:
    // Each helper covers part of the keys; AddMappings is the entry that registers the full set.
    static void LeaderboardSettingsMappings(Mapper& m);
    static void ProjectAddMappings(Mapper& m);
};

// Offers static lookups that take the settings as an argument, so no object of this class is
// needed. The returned pointers lead into the passed object, so the caller must keep it alive
// while using them; a temporary is gone at the end of the full expression.
class GameSettingsExtensions
{
public:
    // A null result means the section is absent, which is not the same as a present section whose
    // enabled is false; callers need to test both.
    static const ForceConnectionSettings* GetForceConnectionSettings(const GameSettings& settings)
    {
        return settings.forceConnectionSettings ? &*settings.forceConnectionSettings : nullptr;
    }
    // The same null rule holds here, and the pointer is const, so callers read the waterfall but
    // do not change it.
    static const AdPlacementProviderWaterfall*
    GetAdPlacementProviderWaterfallSettings(const GameSettings& settings)
    {
        return settings.adPlacementProviderWaterfall ? &*settings.adPlacementProviderWaterfall : nullptr;
    }
};

} // namespace VTGameSettings
