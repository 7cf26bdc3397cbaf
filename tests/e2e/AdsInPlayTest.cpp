// The shipped game from a fresh profile, without a backend, with the ad-mediation stand-in filling
// or not, played by the scripted player: the packaged settings start every ad format, pace the
// interstitials and keep the analytics in the local store.
#include "ads/AdEvents.h"
#include "ads/mediation/AdsProviderMediation.h"
#include "ads/systems/AdSystemBase.h"
#include "analytics/attribution/TrakkoProvider.h"
#include "analytics/providers/AnalyticProviderLocalStorage.h"
#include "core/boot/Bootstrap.h"
#include "core/facade/Vantoro.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "platform/ads/MediationSdk.h"
#include "platform/attribution/TrakkoSdk.h"
#include "platform/device/DeviceProfile.h"
#include "support/LogCapture.h"
#include "support/PackagedSettings.h"
#include "support/SaleAudit.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"
#include "support/ScriptedPlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

using Sdk = platform::ads::MediationSdk;
using Tazzaroll::GameManagerInGame;

constexpr float DT = 1.f / 30.f;
constexpr double PLAY_SECONDS = 9 * 60.0;
constexpr double BOOT_SECONDS = 30.0;
// The pacing of the packaged settings, in seconds.
constexpr double FIRST_BOOT_START_DELAY = 120.0;
constexpr double GLOBAL_COOLDOWN = 60.0;
constexpr double AFTER_REWARD_COOLDOWN = 30.0;
const std::map<std::string, double> LOCATION_COOLDOWN = {
    {"Unlocked_Machine", 60.0},  {"Purchased_Station", 0.0},     {"Upgraded_Station", 120.0},
    {"Upgraded_Machine", 120.0}, {"postSpinWheel", 60.0},        {"afterCashBooster", 60.0},
    {"afterRestockCups", 60.0},  {"Brew_Ladder_Level_Up", 60.0}, {"New_Cafe", 0.0},
};
const std::string BOOSTER_STARTED[] = {"Auto cups booster started",        "Speed booster started",
                                       "Global auto cups booster started", "Global speed booster started",
                                       "Golden cups booster started",      "Earnings booster started"};

struct Shown
{
    std::string location;
    double at = 0.0;
    // The same moment on the date the analytics events carry.
    std::int64_t epochMillis = 0;
};

class AdsInPlayTest : public testsupport::ScriptedGameTest
{
protected:
    void SetUp() override
    {
        // The shipped game starts the SDK with the key of its packaged SDK settings.
        ::unsetenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE);
        ScriptedGameTest::SetUp();
        // Network time never answers, so every event is parked in the local store.
        VTCore::Bootstrap::SetNetworkTimeServer("127.0.0.1", 9);
    }
    void TearDown() override
    {
        ::unsetenv(VTAttribution::Attribution::TrakkoProvider::DEV_KEY_VARIABLE);
        platform::DeviceProfile::Reset();
        VTAds::AdEvents::InterstitialAdShown.RemoveOwner(this);
        VTAds::AdEvents::RewardAdShown.RemoveOwner(this);
        Sdk::OnInterstitialHiddenEvent.RemoveOwner(this);
        Sdk::OnInterstitialAdFailedToDisplayEvent.RemoveOwner(this);
        ScriptedGameTest::TearDown();
    }

    // Boots with the stand-in filling or not, ending the ads it shows as `show` says, and plays;
    // the device has a connection once the café runs (the backend still has no address), so that
    // rewarded videos are asked of the SDK.
    void Play(bool fill, Sdk::ShowOutcome show = Sdk::ShowOutcome::Finished)
    {
        VTAds::AdEvents::InterstitialAdShown.Add(
            [this](const std::string& location) {
                interstitials.push_back({location, Now(), VTCore::TimeUtils::GetEpochTimeMills()});
            },
            this);
        VTAds::AdEvents::RewardAdShown.Add(
            [this](const std::string&)
            {
                rewards.push_back(Now());
                boostersAtReward = BoostersStarted();
            },
            this);
        // The moments an interstitial ended on the SDK's side, shown to its end or not.
        Sdk::OnInterstitialHiddenEvent.Add(
            [this](const std::string&, Sdk::AdInfoArg) { interstitialEnds.push_back(Now()); }, this);
        Sdk::OnInterstitialAdFailedToDisplayEvent.Add(
            [this](const std::string&, const Sdk::ErrorInfo&, Sdk::AdInfoArg)
            { interstitialEnds.push_back(Now()); },
            this);
        Boot(fill, show);
        auto& watch = Engine().System<testsupport::FrameWatch>();
        watch.onFrameEnd = [this]
        {
            ClassifyBoosterStarts();
            // The date moves with the simulated frames, as in the app's simulated runs.
            m_clock.Advance(DT);
            if (boostersAtReward >= 0 && BoostersStarted() > boostersAtReward) ++boostersPaidByVideo;
            boostersAtReward = -1;
            if (!Sdk::VisibleBanners().empty()) bannerSeen = true;
            if (engine::GameObject* info = testsupport::ShownInfoPopUp())
                for (const auto* text : info->GetComponentsInChildren<engine::Text>())
                    infoTexts.insert(text->text());
            if (const auto* manager = GameManagerInGame::instance.Get(); manager && manager->money)
            {
                const float cash = manager->money->Value();
                lowestCash = std::min(lowestCash, cash);
                if (cash > lastCash) cashRises.push_back(Now());
                lastCash = cash;
                if (manager->rvSkipIts)
                {
                    if (!adPassesAtStart) adPassesAtStart = manager->rvSkipIts->Value();
                    if (manager->rvSkipIts->Value() != *adPassesAtStart) adPassesChanged = true;
                }
            }
            // A request of the game's gate ends with its ad, shown or not, or with the player's
            // close of the clear pop-up: it never stays open for long.
            const auto* gate = Tazzaroll::InterstitialManager::instance.Get();
            if ((gate && gate->showingAd) || VTAds::AdSystemBase::IsAdShowing())
            {
                if (!gateBusySince) gateBusySince = Now();
                longestGateBusy = std::max(longestGateBusy, Now() - *gateBusySince);
            }
            else
            {
                gateBusySince.reset();
            }
        };
        for (double t = 0; t < BOOT_SECONDS && !CafeRunning(); t += DT)
            Engine().Tick(DT);
        ASSERT_TRUE(CafeRunning());
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        testsupport::ScriptedPlayer player;
        player.PressBoosters(true);
        player.Play(Engine(), PLAY_SECONDS, DT);
    }

    // Sorts each booster started this frame: a free use of the tutorial closes its step in the
    // same frame; any other start was paid for (by a video or an ad pass).
    void ClassifyBoosterStarts()
    {
        bool freeUse = false;
        int started = 0;
        for (std::size_t i = linesSeen; i < log.lines().size(); ++i)
        {
            const std::string& text = log.lines()[i].text;
            for (const char* step :
                 {"AutoCupFTUE", "RVLoopSpeedFTUE", "AutoCupsGlobalFTUE", "RVLoopSpeedGlobalFTUE"})
                if (text == std::string("Tutorial step closed: ") + step) freeUse = true;
            for (const auto& start : BOOSTER_STARTED)
                if (text.starts_with(start)) ++started;
        }
        linesSeen = log.lines().size();
        (freeUse ? freeBoosters : paidBoosters) += started;
    }
    engine::EngineOptions Options() override
    {
        engine::EngineOptions options = ScriptedGameTest::Options();
        if (!resources.empty()) options.resourcesDirectory = resources;
        return options;
    }
    static double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }
    int BoostersStarted() const
    {
        int count = 0;
        for (const auto& line : log.lines())
            for (const auto& started : BOOSTER_STARTED)
                if (line.text.starts_with(started)) ++count;
        return count;
    }
    int Logged(const std::string& start) const
    {
        return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                              [&](const auto& line)
                                              { return line.text.starts_with(start); }));
    }
    static double Number(const VTCore::VariantTable& event, const char* key)
    {
        const VTCore::Variant* value = event.Find(key);
        EXPECT_TRUE(value) << key << " missing";
        return value ? value->AsDouble(-1.0) : -1.0;
    }
    std::vector<VTCore::VariantTable> StoredEvents(const std::string& name)
    {
        VTAnalytics::Analytics::AnalyticProviderLocalStorage store;
        store.Initialise();
        std::vector<VTCore::VariantTable> found;
        for (const auto& event : store.GetAllEvents(false))
            if (const auto* type = event.Find("event_info_type");
                type && type->IsString() && type->AsString() == name)
                found.push_back(event);
        return found;
    }
    std::vector<std::string> StoredEventNames()
    {
        VTAnalytics::Analytics::AnalyticProviderLocalStorage store;
        store.Initialise();
        std::vector<std::string> names;
        for (const auto& event : store.GetAllEvents(false))
            if (const auto* name = event.Find("event_info_type"); name && name->IsString())
                names.emplace_back(name->AsString());
        return names;
    }

    testsupport::LogCapture log;
    // Packaged resources in place of the shipped ones, for a launch with other settings.
    std::filesystem::path resources;
    testsupport::TempDir packaged{"tazzaroll-resources"};
    std::vector<Shown> interstitials;
    std::vector<double> rewards;
    int boostersAtReward = -1;
    int boostersPaidByVideo = 0;
    bool bannerSeen = false;
    std::set<std::string> infoTexts;
    float lowestCash = 0.f;
    float lastCash = 0.f;
    std::vector<double> cashRises;
    std::vector<double> interstitialEnds;
    std::optional<double> gateBusySince;
    double longestGateBusy = 0.0;
    std::size_t linesSeen = 0;
    int freeBoosters = 0;
    int paidBoosters = 0;
    std::optional<int> adPassesAtStart;
    bool adPassesChanged = false;
};

TEST_F(AdsInPlayTest, WithFillTheAdsShowAtTheirPlacementsPacedByTheirCooldowns)
{
    // With its key the attribution SDK starts on a phone outside the consent countries, and the
    // packaged rules send its events.
    ::setenv(VTAttribution::Attribution::TrakkoProvider::DEV_KEY_VARIABLE, "Ab3dEf6hIj9kLm2nOp5qRs", 1);
    platform::DeviceProfile::Current() = platform::DeviceProfile::FromLocale("en_US.UTF-8");
    Play(true);
    if (HasFatalFailure()) return;

    ASSERT_FALSE(interstitials.empty()) << "no interstitial was shown in " << PLAY_SECONDS << " s";
    const std::set<std::string> earnedBy = {"Unlocked_Machine", "Purchased_Station", "Upgraded_Station",
                                            "Upgraded_Machine"};
    EXPECT_TRUE(std::any_of(interstitials.begin(), interstitials.end(),
                            [&](const Shown& shown) { return earnedBy.contains(shown.location); }));
    std::map<std::string, double> lastAt;
    for (std::size_t i = 0; i < interstitials.size(); ++i)
    {
        const Shown& shown = interstitials[i];
        SCOPED_TRACE(shown.location + " at " + std::to_string(shown.at));
        ASSERT_TRUE(LOCATION_COOLDOWN.contains(shown.location));
        EXPECT_GT(shown.at, FIRST_BOOT_START_DELAY);
        if (i > 0)
        {
            EXPECT_GT(shown.at - interstitials[i - 1].at, GLOBAL_COOLDOWN);
        }
        if (lastAt.contains(shown.location))
        {
            EXPECT_GT(shown.at - lastAt[shown.location], LOCATION_COOLDOWN.at(shown.location));
        }
        lastAt[shown.location] = shown.at;
        // The ad closes a second after it shows; the next request comes after the finish.
        for (const double reward : rewards)
        {
            if (reward < shown.at)
            {
                EXPECT_GT(shown.at - reward, AFTER_REWARD_COOLDOWN - 2.0);
            }
        }
    }
    EXPECT_FALSE(rewards.empty()) << "no rewarded video was watched";
    EXPECT_GT(boostersPaidByVideo, 0) << "no booster was paid by a video";
    EXPECT_GT(paidBoosters, 0) << "no booster was started but by the tutorial";
    EXPECT_TRUE(bannerSeen) << "the banner never showed";
    std::set<std::string> attributed;
    for (const auto& event : platform::attribution::TrakkoSdk::events())
        attributed.insert(event.name);
    for (const char* name : {"tk_ad_view", "tk_5mins_gameplay"})
        EXPECT_TRUE(attributed.contains(name)) << name << " not sent to the attribution SDK";

    const std::vector<std::string> stored = StoredEventNames();
    for (const char* name : {"ad_interstitial", "ad_reward", "active_mediators"})
        EXPECT_NE(std::find(stored.begin(), stored.end(), name), stored.end()) << name << " not stored";
    EXPECT_GE(lowestCash, 0.f);
    ExpectNoErrors(log);
}

TEST_F(AdsInPlayTest, WithoutFillNoAdShowsTheVideoIsSaidUnavailableAndNothingIsPaid)
{
    Play(false);
    if (HasFatalFailure()) return;

    EXPECT_TRUE(interstitials.empty());
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(bannerSeen);
    EXPECT_EQ(boostersPaidByVideo, 0);
    EXPECT_GT(Logged("Rewarded video not watched at "), 0) << "no video was asked for";
    EXPECT_TRUE(infoTexts.contains(VTCore::Vantoro::GetLocalisedText(VTCore::Vantoro::KEY_NO_AD_TO_SHOW)))
        << "the player was not told that no video is available";
    EXPECT_TRUE(Sdk::CallsNamed("ShowInterstitial").empty() && Sdk::CallsNamed("ShowRewardedAd").empty());
    const std::vector<std::string> stored = StoredEventNames();
    EXPECT_NE(std::find(stored.begin(), stored.end(), "no_fill"), stored.end());
    EXPECT_GE(lowestCash, 0.f);
    ExpectNoErrors(log);
}

TEST_F(AdsInPlayTest, TheAdaptivePolicyShowsAnInterstitialWhereThePlayersScoreReachesItsTurnsThreshold)
{
    // The shipped settings keep the adaptive policy off; this launch's switch it on, with a
    // threshold past the first reached placement that the score reaches only later in the session.
    VTCore::Variant settings = testsupport::ShippedSettings();
    VTCore::Variant& ads = settings["adSettings"];
    ASSERT_FALSE(ads["enableMetricAdaptiveAdSystem"].AsBool(true)) << "the shipped settings switch it on";
    ads["enableMetricAdaptiveAdSystem"] = VTCore::Variant(true);
    const std::vector<double> thresholds = {0.2, 0.9};
    VTCore::Variant::List list;
    for (const double threshold : thresholds)
        list.emplace_back(threshold);
    VTCore::Variant::List* rows = ads["interstitialLocationSettings"].TryGetList();
    ASSERT_TRUE(rows && !rows->empty());
    for (VTCore::Variant& row : *rows)
        row["impressionsThreshold"] = VTCore::Variant(list);
    testsupport::PackageResourcesWithSettings(settings, packaged.path());
    resources = packaged.path();
    RestartEngine();
    ::unsetenv(VTAds::AdsProviderMediation::SDK_KEY_VARIABLE);
    VTCore::Bootstrap::SetNetworkTimeServer("127.0.0.1", 9);
    Play(true);
    if (HasFatalFailure()) return;

    const auto opportunities = StoredEvents("ad_interstitial_opportunity");
    ASSERT_FALSE(opportunities.empty()) << "no placement was reached";
    ASSERT_FALSE(interstitials.empty()) << "no interstitial was shown in " << PLAY_SECONDS << " s";
    // Each reached placement is weighed against its turn's threshold (scaled up when no ad is
    // ready); each interstitial shown follows a reached placement whose score reached it.
    int refused = 0;
    for (std::size_t i = 0; i < opportunities.size(); ++i)
    {
        const auto& event = opportunities[i];
        SCOPED_TRACE("placement " + std::to_string(i + 1));
        const double score = Number(event, "app_ad_player_score");
        const double threshold = Number(event, "app_ad_threshold_value");
        const double turn = thresholds[std::min(i, thresholds.size() - 1)];
        EXPECT_TRUE(std::abs(threshold - turn) < 1e-6 || std::abs(threshold - turn * 1.5) < 1e-6)
            << threshold;
        EXPECT_GE(score, 0.0);
        EXPECT_LE(score, 1.0);
        if (score < threshold) ++refused;
    }
    for (const Shown& shown : interstitials)
    {
        SCOPED_TRACE(shown.location + " at " + std::to_string(shown.at));
        // Placements reached in one frame carry one date: the last of its location counts.
        const VTCore::VariantTable* weighed = nullptr;
        for (const auto& event : opportunities)
            if (const VTCore::Variant* location = event.Find("app_ad_location");
                Number(event, "event_info_created") <= static_cast<double>(shown.epochMillis) && location &&
                location->AsString() == shown.location)
                weighed = &event;
        ASSERT_NE(weighed, nullptr) << "shown where no placement was reached";
        EXPECT_GE(Number(*weighed, "app_ad_player_score"), Number(*weighed, "app_ad_threshold_value"));
    }
    EXPECT_GT(refused, 0) << "the score never fell short";
    EXPECT_LT(interstitials.front().at, FIRST_BOOT_START_DELAY)
        << "the first interstitial waited for the fixed policy's start delay";
    ExpectNoErrors(log);
}

// A video or interstitial that the stand-in ends otherwise than finished.
struct UnfinishedAds
{
    Sdk::ShowOutcome show;
    const char* name;
    // Whether the interstitials reach the screen (a skipped one shows until it is closed).
    bool interstitialsShow;
    // The ad-reward interaction each rewarded video ends with.
    const char* rewardInteraction;
    // Whether the player is told that no video could be shown.
    bool toldNoAd;
};

class UnfinishedAdsInPlayTest : public AdsInPlayTest, public ::testing::WithParamInterface<UnfinishedAds>
{
protected:
    std::vector<std::string> StoredRewardInteractions()
    {
        VTAnalytics::Analytics::AnalyticProviderLocalStorage store;
        store.Initialise();
        std::vector<std::string> interactions;
        for (const auto& event : store.GetAllEvents(false))
        {
            const auto* name = event.Find("event_info_type");
            const auto* type = event.Find("app_ad_type");
            if (name && name->IsString() && name->AsString() == "ad_reward" && type && type->IsString())
                interactions.emplace_back(type->AsString());
        }
        return interactions;
    }
};

TEST_P(UnfinishedAdsInPlayTest, AVideoNotWatchedToItsEndPaysNothingAndNoInterstitialHoldsUpThePlay)
{
    const UnfinishedAds& row = GetParam();
    Play(true, row.show);
    if (HasFatalFailure()) return;

    // Videos were asked for and ended as the stand-in has them end, and none paid.
    EXPECT_FALSE(Sdk::CallsNamed("ShowRewardedAd").empty()) << "no video was asked for";
    EXPECT_GT(Logged("Rewarded video not watched at ") + Logged("Rewarded video failed for "), 0);
    EXPECT_EQ(paidBoosters, 0) << "a booster started for a video not watched to its end";
    EXPECT_EQ(boostersPaidByVideo, 0);
    EXPECT_FALSE(adPassesChanged) << "the ad passes moved";
    const auto interactions = StoredRewardInteractions();
    EXPECT_NE(std::find(interactions.begin(), interactions.end(), row.rewardInteraction), interactions.end());
    EXPECT_EQ(std::find(interactions.begin(), interactions.end(), "rewarded"), interactions.end());
    EXPECT_EQ(infoTexts.contains(VTCore::Vantoro::GetLocalisedText(VTCore::Vantoro::KEY_NO_AD_TO_SHOW)),
              row.toldNoAd);

    // Interstitials were asked of the SDK and each ended; the gate let go and the café sold on.
    EXPECT_FALSE(Sdk::CallsNamed("ShowInterstitial").empty()) << "no interstitial was asked for";
    EXPECT_EQ(!interstitials.empty(), row.interstitialsShow);
    ASSERT_FALSE(interstitialEnds.empty());
    EXPECT_LT(longestGateBusy, 20.0) << "an interstitial request held the game up";
    const double end = Now();
    for (const double ended : interstitialEnds)
    {
        if (ended > end - 30.0) continue;
        EXPECT_TRUE(std::any_of(cashRises.begin(), cashRises.end(),
                                [&](double at) { return at > ended && at <= ended + 30.0; }))
            << "nothing sold in the 30 s after the interstitial that ended at " << ended;
    }
    EXPECT_GE(lowestCash, 0.f);
    ExpectNoErrors(log);
}

INSTANTIATE_TEST_SUITE_P(
    , UnfinishedAdsInPlayTest,
    ::testing::Values(UnfinishedAds{Sdk::ShowOutcome::Skipped, "Skipped", true, "skipped", false},
                      UnfinishedAds{Sdk::ShowOutcome::Failed, "Failed", false, "failed", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
