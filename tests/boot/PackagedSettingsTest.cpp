// The settings a fresh install plays with offline: the packaged document carries every section
// that the framework and the game read in play, with the values those readers need to work.
#include "BootFixture.h"

#include "ads/mediation/AdsProviderMediation.h"
#include "game/ads/AdsLocation.h"
#include "settings/GameSettingsAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using VTGameSettings::GameSettings;
using Location = Tazzaroll::AdsLocation::InterstitialLocation;

// Reads the settings through a real boot, so what the tests see has gone through the game's own
// loading and not through a parser called directly.
class PackagedSettingsTest : public boottest::BootTest
{
protected:
    // Steps the boot until remote settings are accepted, for 600 frames of a thirtieth at most,
    // which is 20 seconds of game time. Returns null when none were accepted by then, so the
    // caller must check before reading.
    std::shared_ptr<const GameSettings> BootAndRead()
    {
        Boot();
        const auto* access = VTCore::Zirodadu::GameSettings();
        for (int frame = 0; frame < 600 && !(access && access->HasRemoteSettings()); ++frame)
        {
            Step(1, 1.f / 30.f);
            // Fetched again after every step, because the access object may be null at first and
            // come up during the boot.
            access = VTCore::Zirodadu::GameSettings();
        }
        // The loop also ends by running out of frames, so the condition is asked once more here.
        return access && access->HasRemoteSettings() ? access->GetGameSettings() : nullptr;
    }
};

// An absent list counts as not naming the provider, so a format left out of the document fails its
// check instead of being dereferenced.
bool Lists(const std::optional<std::vector<std::string>>& names, const std::string& name)
{
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

TEST_F(PackagedSettingsTest, AFreshInstallReadsEverySectionOfThePackagedDocument)
{
    const auto settings = BootAndRead();
    ASSERT_TRUE(settings) << "no settings accepted from the packaged cache";
    // The reference stays valid because the shared pointer above lives to the end of the test.
    const GameSettings& s = *settings;

    // Presence is taken while the table is built. An empty section still counts as present here;
    // the values that matter are checked further down.
    const std::pair<const char*, bool> sections[] = {
        {"adPlacementProviderWaterfall", s.adPlacementProviderWaterfall.has_value()},
        {"adSettings", s.adSettings.has_value()},
        {"audioSettings", s.audioSettings.has_value()},
        {"streamUploadSettings", s.streamUploadSettings.has_value()},
        {"forceConnectionSettings", s.forceConnectionSettings.has_value()},
        {"gameCoreSettings", s.gameCoreSettings.has_value()},
        {"gdpr", s.gdpr.has_value()},
        {"idfaSettings", s.idfaSettings.has_value()},
        {"links", s.links.has_value()},
        {"marketSettings", s.marketSettings.has_value()},
        {"mutationHistorySettings", s.mutationHistorySettings.has_value()},
        {"pushNotificationInfos", s.pushNotificationInfos.has_value()},
        {"ratingsSettings", s.ratingsSettings.has_value()},
        {"subscriptionSettings", s.subscriptionSettings.has_value()},
        {"trakkoAttributionSettings", s.trakkoAttributionSettings.has_value()},
        {"xPromoSettings", s.xPromoSettings.has_value()},
        {"geoSettings", s.geoSettings.has_value()},
        {"surveyGameSettings", s.surveyGameSettings.has_value()},
        {"leaderboardSettings", s.leaderboardSettings.has_value()},
        {"adRewardSettings", s.adRewardSettings.has_value()},
        {"gameplaySettings", s.gameplaySettings.has_value()},
        {"iapSettings", s.iapSettings.has_value()},
    };
    // Expectations, not assertions, so one run names every missing section.
    for (const auto& [name, present] : sections)
        EXPECT_TRUE(present) << name << " is missing";
    // The checks below dereference both sections, and the loop above goes on when one is missing,
    // so the test has to stop here.
    ASSERT_TRUE(s.adPlacementProviderWaterfall && s.adSettings);

    // Every format the game shows names the program's provider.
    const std::string provider = VTAds::AdsProviderMediation::PROVIDER_NAME;
    const auto& waterfall = *s.adPlacementProviderWaterfall;
    EXPECT_TRUE(Lists(waterfall.interstitial, provider));
    EXPECT_TRUE(Lists(waterfall.reward, provider));
    EXPECT_TRUE(Lists(waterfall.banner, provider));

    // Each format has an enabled ad unit on the platform the provider reads.
    const auto& ads = *s.adSettings;
    ASSERT_TRUE(ads.waterfallDataSettings && ads.waterfallDataSettings->android);
    const auto& units = *ads.waterfallDataSettings->android;
    // One enabled unit with a non-empty id is enough for a format. A disabled unit, or an enabled
    // one with a blank id, does not count.
    for (const auto* format : {&units.interstitial, &units.reward, &units.banner})
    {
        ASSERT_TRUE(format->has_value());
        EXPECT_TRUE(std::any_of((*format)->begin(), (*format)->end(),
                                [](const auto& unit)
                                { return unit.enable && unit.adUnit && !unit.adUnit->empty(); }));
    }

    // Every placement the game asks at has its row, and may show.
    ASSERT_TRUE(ads.interstitialLocationSettings);
    for (const char* placement :
         {Location::POST_SPIN_WHEEL, Location::AFTER_CASH_BOOSTER, Location::AFTER_RESTOCK_CUPS,
          Location::PURCHASED_STATION, Location::UNLOCK_MACHINE, Location::UPGRADED_MACHINE,
          Location::UPGRADED_STATION, Location::BREW_LADDER_LEVEL_UP, Location::NEW_CAFE})
    {
        const auto& rows = *ads.interstitialLocationSettings;
        // Rows without a location are passed over, and the first row with the placement's name is
        // the one checked.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const auto& r) { return r.location && *r.location == placement; });
        // Must stop the test: the next lines read through the iterator, which would be the end of
        // the list.
        ASSERT_NE(row, rows.end()) << placement << " has no placement row";
        EXPECT_TRUE(row->canShow) << placement;
        // A missing threshold list and an empty one both fail.
        EXPECT_TRUE(row->impressionsThreshold && !row->impressionsThreshold->empty()) << placement;
    }
    // The pacing sections the two policies read, and the blocker that tells a player no video came.
    EXPECT_TRUE(ads.playerAdScore && ads.playerAdScore->coefficients &&
                !ads.playerAdScore->coefficients->empty());
    // Zero fails as well as a negative value, so neither pacing time may be switched off in the
    // packaged document.
    EXPECT_GT(ads.interstitialGlobalCoolDown, 0);
    EXPECT_GT(ads.interstitialStartDelay, 0);
    EXPECT_TRUE(ads.rewardAdBlockerSettings && ads.rewardAdBlockerSettings->enabled);
    // These two are checked for presence alone.
    EXPECT_TRUE(ads.adBreakPopupSettings && ads.splashInterstitialSettings);

    // Guards the dereferences that follow, since a section missing from the table above was
    // reported without ending the test.
    ASSERT_TRUE(s.streamUploadSettings && s.audioSettings && s.trakkoAttributionSettings && s.marketSettings);
    EXPECT_TRUE(s.streamUploadSettings->enabled);
    EXPECT_GT(s.streamUploadSettings->countToSend, 0);
    EXPECT_TRUE(s.audioSettings->enableMusic && s.audioSettings->enableSFX);
    EXPECT_TRUE(s.trakkoAttributionSettings->customEventSettings &&
                !s.trakkoAttributionSettings->customEventSettings->empty());
    EXPECT_TRUE(s.marketSettings->noAdsClientID && !s.marketSettings->noAdsClientID->empty());
}

} // namespace
