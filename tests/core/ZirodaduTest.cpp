/*
 * Checks the static facade Zirodadu, through which the game reaches its access objects, and how
 * those objects behave when no manager stands behind them. The fixture installs the access objects
 * with null managers, so the calls have to fall back to neutral answers. Two groups of operations
 * are kept apart: some do without their manager silently, others also log that it is missing.
 * Installation has to come before any call through a getter, because the getters return null until
 * then, and again after an engine restart.
 */
#include "core/facade/Zirodadu.h"
#include "ads/AdsAccess.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/attribution/AttributionAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/queue/EventsQueue.h"
#include "engine/math/Color.h"
#include "market/MarketAccess.h"
#include "server/ServerAccess.h"
#include "services/audio/AudioAccess.h"
#include "services/consent/GDPRAccess.h"
#include "services/crosspromotion/CrossPromotionAccess.h"
#include "services/haptics/HapticsAccess.h"
#include "services/localisation/LocalisationAccess.h"
#include "services/rating/RatingAccess.h"
#include "settings/GameSettingsAccess.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using VTCore::Zirodadu;

namespace
{

class ZirodaduTest : public testsupport::EngineTest
{
protected:
    // Installs the complete set of access objects with null in place of each manager. The events
    // queue is the one part a test can supply, which gives it something to recognise an
    // installation by.
    static void InstallAll(VTCore::EventsQueue* queue = nullptr)
    {
        Zirodadu::InitialiseCoreZirodadu(nullptr, queue, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr);
        Zirodadu::InitialiseServerZirodadu(nullptr, nullptr, nullptr);
        Zirodadu::InitialiseGameSettingsZirodadu(nullptr);
        Zirodadu::InitialiseGameCoreZirodadu(nullptr, nullptr, nullptr);
        Zirodadu::InitialiseAdsZirodadu(nullptr);
        Zirodadu::InitialiseAnalyticsZirodadu(nullptr);
        Zirodadu::InitialiseAttributionZirodadu(nullptr);
        Zirodadu::InitialiseAudioZirodadu(nullptr);
        Zirodadu::InitialiseGDPRZirodadu(nullptr);
        Zirodadu::InitialiseHapticsZirodadu(nullptr);
        Zirodadu::InitialiseLocalisationZirodadu(nullptr);
        Zirodadu::InitialiseMarketZirodadu(nullptr);
        Zirodadu::InitialiseRatingZirodadu(nullptr);
        Zirodadu::InitialiseCrossPromotionZirodadu();
    }

    // Plain addresses let objects of unrelated types share one vector. The order is fixed, so
    // comparing two results compares getter with getter. A new access object needs an entry both
    // here and in InstallAll, or the tests on null and identity pass it by.
    static std::vector<const void*> Getters()
    {
        return {Zirodadu::Ads(),      Zirodadu::Analytics(),    Zirodadu::Attribution(),
                Zirodadu::Audio(),    Zirodadu::Core(),         Zirodadu::CrossPromotion(),
                Zirodadu::GameCore(), Zirodadu::GameSettings(), Zirodadu::GDPR(),
                Zirodadu::Haptics(),  Zirodadu::Localisation(), Zirodadu::Market(),
                Zirodadu::Rating(),   Zirodadu::Server()};
    }
};

TEST_F(ZirodaduTest, GettersAnswerNoneUntilInstalledThenTheSameObjectEveryTime)
{
    for (const void* access : Getters())
        EXPECT_EQ(access, nullptr);

    InstallAll();
    const auto installed = Getters();
    for (const void* access : installed)
        EXPECT_NE(access, nullptr);
    // Fetching twice must give the same addresses, so callers may compare or keep the pointers
    // while the engine runs.
    EXPECT_EQ(Getters(), installed);
}

TEST_F(ZirodaduTest, FirstInstallationWins)
{
    VTCore::EventsQueue first;
    VTCore::EventsQueue second;
    InstallAll(&first);
    const auto installed = Getters();
    // The second installation differs just in its queue and must have no effect.
    InstallAll(&second);
    EXPECT_EQ(Getters(), installed);
    // Equal addresses alone would not be enough, since an existing object could have been given
    // the new queue.
    EXPECT_EQ(Zirodadu::Core()->EventsQueue(), &first);
}

TEST_F(ZirodaduTest, EveryEngineStartsWithAFreshFacade)
{
    InstallAll();
    // The facade is static and would otherwise carry pointers from one engine, and one test, into
    // the next.
    RestartEngine();
    for (const void* access : Getters())
        EXPECT_EQ(access, nullptr);
}

TEST_F(ZirodaduTest, GameCoreAccessCarriesItsProgressAndBankAccess)
{
    InstallAll();
    auto* gameCore = Zirodadu::GameCore();
    ASSERT_NE(gameCore->ProgressManager(), nullptr);
    ASSERT_NE(gameCore->Bank(), nullptr);
    // The bank access exists even though the bank behind it does not, so callers can go through
    // Bank() without a null check but must expect null from BaseBank().
    EXPECT_EQ(gameCore->Bank()->BaseBank(), nullptr);
}

TEST_F(ZirodaduTest, OperationsWithoutTheirManagerAnswerNeutrally)
{
    InstallAll();
    // Created after the installation, so the count at the end covers the operations and not the
    // setup.
    testsupport::LogCapture capture;
    auto* core = Zirodadu::Core();
    // Each getter receives a default that differs from the type's zero value, so a hard-coded 0,
    // false or empty string would be noticed.
    EXPECT_EQ(core->GetInt("stats_session_count", 7), 7);
    EXPECT_EQ(core->GetLong("stats_install_time", -5, "sub"), -5);
    EXPECT_EQ(core->GetString("game_segment_id", "fallback"), "fallback");
    EXPECT_TRUE(core->GetBool("MUSIC_ENABLED", true));
    EXPECT_EQ(core->GetFloat("volume", 0.5f), 0.5f);
    // The write has nowhere to go and is dropped: the next read returns its own default of 7, not
    // 9.
    core->SetInt("stats_session_count", 9);
    EXPECT_EQ(core->GetInt("stats_session_count", 7), 7);
    EXPECT_EQ(core->DeviceGetLanguageCode(), std::nullopt);
    EXPECT_EQ(core->GetCachedResource("img.png"), std::nullopt);
    EXPECT_FALSE(core->IsResourceCached("img.png"));
    EXPECT_FALSE(core->GetMouseButtonDown(0));
    EXPECT_EQ(core->GetCanvas(), nullptr);

    auto* progress = Zirodadu::GameCore()->ProgressManager();
    EXPECT_EQ(progress->GetCurrentLevel(), 0);
    EXPECT_FALSE(progress->CompleteStage(3, 10, 1, "l1"));
    EXPECT_FALSE(Zirodadu::GameSettings()->HasRemoteSettings());
    EXPECT_EQ(Zirodadu::Server()->GetGameSegmentId(), std::nullopt);
    EXPECT_EQ(Zirodadu::Server()->GetPlayerCountryCode(), std::nullopt);

    bool called = false;
    auto* ads = Zirodadu::Ads();
    EXPECT_FALSE(ads->CanShowInterstitialAd("level_end"));
    // The callback captures a local by reference and is checked on the next line, so it must run
    // inside the call. A game that waits for the ad to finish would otherwise stand still.
    ads->ShowInterstitialAd("level_end", [&] { called = true; });
    EXPECT_TRUE(called) << "without the ads manager the finished callback runs at once";
    std::vector<VTAds::VideoResult> results;
    ads->ShowRewardAd("booster", [&](VTAds::VideoResult result) { results.push_back(result); });
    // Comparing the whole vector checks that the callback ran exactly once, as well as that it
    // reported Failed.
    EXPECT_EQ(results, std::vector<VTAds::VideoResult>{VTAds::VideoResult::Failed});
    EXPECT_FALSE(ads->GetBannerAdsEnabled());
    EXPECT_EQ(ads->GetBannersHeight(), 0.f);
    ads->SetBannerBackgroundColor(engine::Color(1, 0, 0, 1));
    const auto waterfall = ads->GetProvidersWaterfallStatus();
    ASSERT_TRUE(waterfall.has_value()) << "without the ads manager: an empty table, not none";
    EXPECT_TRUE(waterfall->Empty());

    EXPECT_FALSE(Zirodadu::GDPR()->HasGivenConsent());
    EXPECT_EQ(Zirodadu::GDPR()->GetConsentCTString(), std::nullopt);
    EXPECT_EQ(Zirodadu::GDPR()->GetPrivacyButtonText(), "");
    // A bare nullptr carries no particular pointer type; the cast settles that a Transform is
    // meant.
    EXPECT_FALSE(
        Zirodadu::CrossPromotion()->TryShowCrossPromotionAmbient(static_cast<engine::Transform*>(nullptr)));
    EXPECT_FALSE(Zirodadu::CrossPromotion()->TryShowCrossPromotionBootInterstitial());
    // These calls return nothing, so the error count below is what checks them.
    Zirodadu::Attribution()->SendLevelAchievedEvent(3);
    Zirodadu::Rating()->TryShowRatingPopUp();

    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u) << "none of these requires its manager";
}

TEST_F(ZirodaduTest, RequiredOperationsLogTheMissingManagerAndAnswerNeutrally)
{
    InstallAll();
    // Pairs the operation name expected in the log with a call that returns true when the answer
    // was neutral. Operations without a result simply return true, which leaves the log as their
    // check.
    struct Case
    {
        const char* operation;
        std::function<bool()> neutral;
    };
    // Neutral mostly means false, empty or 0, but CheckForConnectionToPlay answers true, so a
    // missing manager does not stop the player.
    const std::vector<Case> cases = {
        {"CoreAccess::BucketKeyExists", [] { return !Zirodadu::Core()->BucketKeyExists("k"); }},
        {"CoreAccess::IsIDFAAnswered", [] { return !Zirodadu::Core()->IsIDFAAnswered(); }},
        {"CoreAccess::SetCanvas",
         []
         {
             Zirodadu::Core()->SetCanvas(nullptr);
             return true;
         }},
        {"CoreAccess::CheckForConnectionToPlay",
         [] { return Zirodadu::Core()->CheckForConnectionToPlay({}); }},
        {"ServerAccess::GetPlayerID", [] { return Zirodadu::Server()->GetPlayerID().empty(); }},
        {"ServerAccess::GetClientABGroupIDFromTestID",
         [] { return !Zirodadu::Server()->GetClientABGroupIDFromTestID("t").has_value(); }},
        {"AnalyticsAccess::FlushSession",
         []
         {
             Zirodadu::Analytics()->FlushSession();
             return true;
         }},
        {"AudioAccess::SetChannelVolumeInTime",
         []
         {
             // The log names SetChannelVolumeInTime although SetChannelVolume is called, so the
             // plain call has to be carried out by the timed one.
             Zirodadu::Audio()->SetChannelVolume(2, 0.5f);
             return true;
         }},
        {"HapticsAccess::GetEnabled", [] { return !Zirodadu::Haptics()->GetEnabled(); }},
        {"LocalisationAccess::GetLocalisedString",
         [] { return Zirodadu::Localisation()->GetLocalisedString("GDPR.Title").empty(); }},
        {"MarketAccess::GetBalanceForCurrency",
         [] { return Zirodadu::Market()->GetBalanceForCurrency("COIN") == 0; }},
    };
    for (const auto& c : cases)
    {
        // A new capture for each row, made before the call, ties the messages and their count to
        // that single operation.
        testsupport::LogCapture capture;
        EXPECT_TRUE(c.neutral()) << c.operation;
        // The boot does not start the store manager yet: a debug line only.
        const std::string operation = c.operation;
        const bool optional = operation.starts_with("MarketAccess");
        // The expected text is "Zirodadu." followed by the operation, for example
        // "Zirodadu.ServerAccess::GetPlayerID".
        EXPECT_TRUE(capture.Contains("Zirodadu." + operation,
                                     optional ? engine::LogLevel::Debug : engine::LogLevel::Error))
            << c.operation;
        // Exactly one error is allowed, so an operation that reported the same missing manager
        // twice would fail. The market row must log none.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), optional ? 0u : 1u) << c.operation;
    }
}

TEST_F(ZirodaduTest, ServerAdjustedDateTimeOfZeroIsTheEpoch)
{
    InstallAll();
    testsupport::LogCapture capture;
    const auto time = Zirodadu::Server()->GetServerAdjustedEpochDateTime();
    // With no server manager the adjusted time counts as zero, which converts to 1 January 1970
    // UTC. A default-constructed UtcDateTime is the same moment, so callers can compare against
    // that to detect a missing time.
    EXPECT_EQ(time.time_since_epoch().count(), 0);
    EXPECT_EQ(time, Zirodadu::ServerAccess::UtcDateTime{});
}

} // namespace
