/*
 * Takes the boot object through its life in a stepped engine: first phase, splash, second phase,
 * focus changes, timed saves, quit and the next boot. Most tests call Boot, advance with Step or
 * StepSeconds, and then read the result from the Bootstrap, the Zirodadu accessors or the
 * preference file on disk. Two tests assemble the boot object by hand instead, keeping it inactive
 * until its fields are set, because activation is what starts the boot. The order test reads the
 * boot's own debug trace, which makes the sequence of steps itself part of what is checked.
 */
#include "BootFixture.h"

#include "ads/AdEvents.h"
#include "core/bank/LocalBank.h"
#include "core/bank/OrvexBank.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/gamecore/VTLoadGameSettings.h"
#include "core/gamecore/VTLoadManager.h"
#include "core/progress/GameCoreInterface.h"
#include "core/queue/EventsQueue.h"
#include "core/save/SaveDataManager.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/stats/UseStatsManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/device/DeviceProfile.h"
#include "platform/notifications/LocalNotifications.h"
#include "services/consent/GDPRAccess.h"
#include "services/haptics/HapticsManager.h"
#include "services/levels/LevelManager.h"
#include "services/screens/Screen.h"
#include "services/screens/ScreenManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
using boottest::BootTest;
using boottest::SettingsWaitBootTest;
using VTCore::Bootstrap;
using VTCore::Zirodadu;
using VTCore::Events::CoreEvents;
using VTGameCore::LoadGame::VTLoadGameSettings;

// The save tests watch this one bucket: changing a statistic changes its stored string, so
// comparing strings is enough to tell whether a save took place.
constexpr const char* STATS_BUCKET = VTCore::BucketUseStats::BUCKET_KEY;

// The value of a preference-store key as it stands on disk.
std::string OnDisk(const std::string& key)
{
    engine::PreferenceStore disk(engine::Application::persistentDataPath() / "prefs.db");
    return disk.GetString(key, "<none>");
}

TEST_F(BootTest, ASecondBootObjectRemovesItselfAndCreatesNothing)
{
    Boot();
    Bootstrap* first = Boots();
    ASSERT_NE(first, nullptr);
    VTCore::SaveDataManager* store = first->saveDataManager();

    // Additive loading keeps the scenes that are already there, so the second boot object meets
    // the running first one. The step after it gives the removal a frame to take effect before
    // objects are counted.
    engine::SceneManager::Get().LoadScene(tazzaroll::app::kFirstScene, engine::LoadSceneMode::Additive);
    Step();

    EXPECT_EQ(Boots(), first);
    EXPECT_EQ(first->saveDataManager(), store);
    EXPECT_EQ(engine::FindObjectsOfType<Bootstrap>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<VTCore::AppDelegateLoudspeaker>().size(), 1u);
    // A duplicate that set up its managers before removing itself would have replaced the shared
    // ones, so the accessor must still lead to the first boot's statistics.
    EXPECT_EQ(Zirodadu::Core()->GetUseStats(), first->useStatsManager());
}

TEST_F(BootTest, LosingFocusPausesAndSavesRegainingItOnlyResumes)
{
    Boot();
    std::vector<std::string> pauses;
    // The listeners note their priority and direction; the list compared at the end shows high
    // before low both on pausing and on resuming.
    CoreEvents::highPriorityOnApplicationPause.Add([&](bool pause)
                                                   { pauses.push_back(pause ? "high+" : "high-"); });
    CoreEvents::lowPriorityOnApplicationPause.Add([&](bool pause)
                                                  { pauses.push_back(pause ? "low+" : "low-"); });
    Step();

    // 41 and 42 serve only as values that differ. Setting 41 changes memory, and losing focus must
    // bring it to disk; 42 is set while paused and must still be off the disk after focus returns.
    // No step lies between the focus change and the read, so the pause save has to be complete
    // when SetApplicationFocus returns.
    Zirodadu::Core()->SetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT, 41);
    const std::string before = OnDisk(STATS_BUCKET);
    Engine().SetApplicationFocus(false);
    const std::string paused = OnDisk(STATS_BUCKET);
    EXPECT_NE(paused, before);

    Zirodadu::Core()->SetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT, 42);
    Engine().SetApplicationFocus(true);
    EXPECT_EQ(OnDisk(STATS_BUCKET), paused);
    EXPECT_EQ(pauses, (std::vector<std::string>{"high+", "low+", "high-", "low-"}));
    // Returning counts a session.
    EXPECT_EQ(Boots()->useStatsManager()->GetNumberOfSessions(), 1);
}

TEST_F(BootTest, PlayIsSavedEveryThirtySecondsWithoutAPauseOrAQuit)
{
    Boot();
    Step();
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    const auto onDiskNow = [&]
    {
        // The file as another process would read it once the write in flight is done.
        while (store.IsSavingInBackground())
            std::this_thread::yield();
        return OnDisk(STATS_BUCKET);
    };
    // Counted from the boot with an interval of 30 s, this stops at about 31 s, just after the
    // first save. Round 0 then looks at 56 s, before the save due at 60 s, and at 62 s, after it;
    // round 1 looks at 87 s and 93 s around the save at 90 s. A round takes 31 s against a period
    // of 30 s, so the margin shrinks by one second per round, and adding many rounds would move
    // the looks to the wrong side of a save.
    StepSeconds(Bootstrap::SAVE_INTERVAL_SECONDS + 1.0);
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        const std::string before = onDiskNow();
        // A new number each round, 50 and then 51, makes the bucket's string differ, or a save
        // would leave no visible change.
        Zirodadu::Core()->SetInt(VTCore::BucketUseStats::STATS_BOOT_COUNT, 50 + round);
        StepSeconds(Bootstrap::SAVE_INTERVAL_SECONDS - 5.0);
        EXPECT_EQ(onDiskNow(), before) << "not before its time";
        StepSeconds(6.0);
        EXPECT_NE(onDiskNow(), before);
        EXPECT_EQ(onDiskNow(), store.GetString(STATS_BUCKET)) << "the bucket as it is in memory";
    }
}

TEST_F(BootTest, AMemoryWarningReleasesUnusedAssets)
{
    Boot();
    Step();
    engine::FindObjectOfType<VTCore::AppDelegateLoudspeaker>()
        ->BroadcastUIApplicationDidReceiveMemoryWarningNotification();
    // Exactly one: the warning asks once, and the boot before it must not have asked at all.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsRequests(), 1);
}

TEST_F(BootTest, TheStoragePermissionIsAskedForAtMostOnce)
{
    struct Case
    {
        const char* name;
        bool deviceHasStorage;
        bool platformGranted;
        int presetKey;
        int expectedKey;
        std::size_t expectedRequests;
    };
    // The columns after the name are the device's storage answer, the platform's grant, the key
    // before, the key after, and the requests made. In the first row the key stays 0, which leaves
    // a later boot free to ask. In the third the key goes from 0 to 1 though no request is made,
    // because the platform has already granted the permission.
    const Case cases[] = {
        {"storage already allowed: asked again next boot", true, false, 0, 0, 0},
        {"not allowed: key first, then the request", false, false, 0, 1, 1},
        {"not allowed by the device, granted by the platform", false, true, 0, 1, 0},
        {"asked before", false, false, 1, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs its own profile, as the key left by one would decide the next. The
        // device answers and the key are set before Boot, since the second phase acts on them.
        FreshProfile();
        platform::DeviceProfile::Current().storagePermission = c.deviceHasStorage;
        platform::DeviceProfile::Current().permissions[Bootstrap::STORAGE_PERMISSION] = c.platformGranted;
        // A preset of 0 is not written, so those cases start with the key absent.
        if (c.presetKey)
            engine::PreferenceStore::Current().SetInt(Bootstrap::PERMISSIONS_ASKED_KEY, c.presetKey);
        Boot();
        StepSeconds(10.5);
        // Stops here if the second phase has not finished; otherwise a key of 0 and no request
        // could satisfy the first case merely because nothing had run yet.
        ASSERT_TRUE(Boots()->afterSplashDone());
        EXPECT_EQ(engine::PreferenceStore::Current().GetInt(Bootstrap::PERMISSIONS_ASKED_KEY, 0),
                  c.expectedKey);
        // The list can hold other permissions too, such as the one for notifications, so only the
        // storage entries are counted.
        const std::vector<std::string>& requests = platform::Permission::Requests();
        EXPECT_EQ(static_cast<std::size_t>(
                      std::count(requests.begin(), requests.end(), Bootstrap::STORAGE_PERMISSION)),
                  c.expectedRequests);
    }
}

// A first scene whose boot object lacks the splash gate.
TEST_F(BootTest, WithoutASplashComponentTheSecondPhaseNeverRuns)
{
    std::vector<bool> completed;
    CoreEvents::OnSplashScreenCompleted.Add([&](bool fromSplash) { completed.push_back(fromSplash); });
    // Components added to an inactive object do not wake up, which leaves time to fill
    // m_sceneExecutionOrder. SetActive(true) then runs the first phase on the spot, so the checks
    // right after it need no step.
    engine::GameObject* boot = engine::GameObject::Create("Bootstrap");
    boot->SetActive(false);
    engine::GameObject* later = engine::GameObject::Create("Later");
    later->SetActive(false);
    auto* bootstrap = boot->AddComponent<Bootstrap>();
    bootstrap->m_sceneExecutionOrder = {later};
    boot->SetActive(true);

    // The completion event still fires, once, with false for the missing splash, and the start-up
    // queue opens. Only the second phase stays away.
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_TRUE(Zirodadu::Core()->EventsQueue()->IsQueueActive());
    // Longer than the 12 s in which a full boot reaches the first stage, so a second phase that
    // was merely late would show up here.
    StepSeconds(15.0);
    EXPECT_FALSE(bootstrap->afterSplashDone());
    // Access to GDPR and the activation of the objects in m_sceneExecutionOrder both belong to the
    // second phase, so a null and an inactive object show that it did not run.
    EXPECT_EQ(Zirodadu::GDPR(), nullptr);
    EXPECT_FALSE(later->activeSelf());
    EXPECT_FALSE(MainSceneLoaded());
}

TEST_F(BootTest, TheStartUpQueueOpensAfterTheSplashAndRunsByPriority)
{
    Boot();
    VTCore::EventsQueue* queue = Zirodadu::Core()->EventsQueue();
    std::vector<std::string> ran;
    // Only the address counts: the queue is given &owner with an operation name, and the same pair
    // signs the event off later. The value 0 is never read.
    const int owner = 0;
    const auto permissionAsked = []
    {
        const auto& requests = platform::Permission::Requests();
        return std::find(requests.begin(), requests.end(),
                         platform::notifications::kPostNotificationsPermission) != requests.end();
    };
    // Stand-ins for the ads start (3) and the subscription offer (5), whose managers do not exist
    // yet; the consent popup (1) and the notification-permission request (4) are the real ones,
    // queued in the second phase.
    for (int priority : {5, 3})
    {
        const std::string operation = "action" + std::to_string(priority);
        // The name and the priority are captured by value because they end with this pass of the
        // loop, while the action runs later. The queue pointer and the list of results live to the
        // end of the test and are captured by reference.
        queue->Subscribe(VTCore::EventsQueue::Event(
                             &owner, operation,
                             [&, priority, operation]
                             {
                                 if (permissionAsked() && std::find(ran.begin(), ran.end(), "4") == ran.end())
                                     ran.push_back("4");
                                 ran.push_back(std::to_string(priority));
                                 // The action has to sign itself off, or those behind it would not
                                 // get their turn. The event passed here has an empty callback, as
                                 // owner and operation are what identify it.
                                 queue->Unsubscribe(VTCore::EventsQueue::Event(&owner, operation, {}));
                             }),
                         priority);
    }
    bool splashCompleted = false;
    CoreEvents::OnSplashScreenCompleted.Add([&](bool) { splashCompleted = true; });
    // Ends at the splash, at a quit or after 30 s, so a boot that gets stuck fails the assertion
    // below instead of looping forever. Until the splash is over no action may have run, and this
    // is checked before every frame.
    while (!splashCompleted && Engine().HasQuit() == false && engine::Time::unscaledTime() < 30.0)
    {
        EXPECT_TRUE(ran.empty());
        Step();
    }
    ASSERT_TRUE(splashCompleted);
    EXPECT_NE(Zirodadu::GDPR(), nullptr);
    StepSeconds(1.0);
    // The consent popup signed off first, or nothing after it would have run; the permission
    // request ran between the two stand-ins and signed off too.
    EXPECT_EQ(ran, (std::vector<std::string>{"3", "4", "5"}));
}

// The boot's steps, its pause fan-out and its quit sequence, in the order they ran, as the boot
// traces them; managers that do not exist yet (ads, store) have no step of their own.
// Needs the settings wait, which parts the two phases by frames.
TEST_F(SettingsWaitBootTest, PhasesPauseAndQuitRunInTheirFixedOrder)
{
    // Has to exist before Boot, or the trace of the first phase would be lost.
    testsupport::LogCapture log;
    // Hands out the steps traced since the last call: it keeps debug lines with the prefix, cuts
    // the prefix off and clears the capture. "Bootstrap: InitCore" thus becomes "InitCore", and
    // each list below covers only its own stretch of the run. An extra call between two checks
    // would swallow steps.
    const auto steps = [&]
    {
        constexpr std::string_view prefix = "Bootstrap: ";
        std::vector<std::string> found;
        for (const auto& line : log.lines())
            if (line.level == engine::LogLevel::Debug && line.text.starts_with(prefix))
                found.push_back(line.text.substr(prefix.size()));
        log.Clear();
        return found;
    };
    Boot();
    Step();
    EXPECT_EQ(steps(), (std::vector<std::string>{"InitNTPTime",
                                                 "InitGeo",
                                                 "InitDebugger",
                                                 "InitCore",
                                                 "InitEventsQueue",
                                                 "InitSaveData",
                                                 "InitAppDelegateLoudspeaker",
                                                 "InitDeviceSettingsManager",
                                                 "InitCoreUI",
                                                 "InitInput",
                                                 "InitNetworkManager",
                                                 "InitIDFAManager",
                                                 "CreateWebResourcesManager",
                                                 "CreateLocalPushNotificationManager",
                                                 "InitServer",
                                                 "InitGameSettings",
                                                 "InitGameCore",
                                                 "InitSplash",
                                                 "InitAnalytics",
                                                 "InitLocalisation"}));
    // Goes frame by frame and stops as soon as the second phase is done; the limit of 2000 frames
    // turns an endless wait into a failed assertion.
    for (int frame = 0; frame < 2000 && !Boots()->afterSplashDone(); ++frame)
        Step();
    ASSERT_TRUE(Boots()->afterSplashDone());
    EXPECT_EQ(steps(), (std::vector<std::string>{
                           "InitAfterSplash", "InitWebResourcesManager", "InitGDPR", "InitAttribution",
                           "InitLocalPushNotification", "InitAds", "InitCrossPromotion", "InitMarket",
                           "InitRating", "InitAudio", "InitHaptics", "InitSocial", "InitCrashReport",
                           "SetCrossLinks", "InitSceneExecutionOrder", "AskAndroidPermissions"}));

    // SaveToDisk stands behind the steps for use statistics, progress, attribution and analytics,
    // so what these change on pausing is still saved. Whatever the steps from AdsManager onward
    // change comes after that write.
    Engine().SetApplicationFocus(false);
    EXPECT_EQ(steps(),
              (std::vector<std::string>{
                  "pause LocalPushNotification", "pause AnalyticsManager.AppSuspendHasBegun",
                  "pause highPriorityOnApplicationPause", "pause UseStatsManager", "pause ProgressManager",
                  "pause AttributionManager", "pause AnalyticsManager", "pause SaveToDisk",
                  "pause AdsManager", "pause GameSettingsManager", "pause GDPRManager", "pause Server",
                  "pause SocialManager", "pause CrashReportManager", "pause lowPriorityOnApplicationPause"}));
    // Resuming keeps the order of the pause with two differences: there is no SaveToDisk, and
    // CheckSessionIDChanged runs just before the low-priority event.
    Engine().SetApplicationFocus(true);
    EXPECT_EQ(steps(), (std::vector<std::string>{
                           "resume LocalPushNotification", "resume AnalyticsManager.AppSuspendHasBegun",
                           "resume highPriorityOnApplicationPause", "resume UseStatsManager",
                           "resume ProgressManager", "resume AttributionManager", "resume AnalyticsManager",
                           "resume AdsManager", "resume GameSettingsManager", "resume GDPRManager",
                           "resume Server", "resume SocialManager", "resume CrashReportManager",
                           "resume CheckSessionIDChanged", "resume lowPriorityOnApplicationPause"}));

    // The step gives the engine a frame in which to run the quit. High-priority listeners come
    // before SaveToDisk and can still get data into it; the bank and the low-priority listeners
    // follow the write.
    Engine().RequestQuit();
    Step();
    EXPECT_EQ(steps(), (std::vector<std::string>{
                           "quit AnalyticsManager.AppSuspendHasBegun", "quit NTPServerTimeManager",
                           "quit highPriorityOnApplicationQuit", "quit SaveToDisk", "quit AnalyticsManager",
                           "quit Server", "quit BaseBank", "quit lowPriorityOnApplicationQuit"}));
}

// Offline: the settings wait runs out, the main scene activates and the first stage starts; the
// quit writes the buckets, and the next boot reads them back.
TEST_F(BootTest, AFullBootReachesTheFirstStageAndTheNextBootCountsTwo)
{
    int started = 0;
    VTGameCore::Events::GameCoreEvents::GameStarted.Add([&] { ++started; });
    Boot();
    StepSeconds(12.0);

    ASSERT_TRUE(MainSceneLoaded());
    EXPECT_TRUE(Boots()->afterSplashDone());
    EXPECT_EQ(engine::FindObjectsOfType<VTHaptics::HapticsManager>().size(), 1u);
    EXPECT_NE(Zirodadu::GDPR(), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("GameRoot")->activeSelf());
    EXPECT_EQ(VTGameCore::LevelManager::Instance()->loadedScenarioKey().value_or(""), "l0s0");
    EXPECT_EQ(std::string(VTUserInterface::ScreenManager::Instance()->GetCurrentScreen()->TypeName()),
              "GameScreen");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(gameLoaded, std::vector<std::string>{"false@1"});
    // The loading screen went once the gate and the wait had both signed off.
    EXPECT_EQ(Boots()->loadManager()->loadScreen(), nullptr);

    Engine().RequestQuit();
    Reboot();
    EXPECT_EQ(Boots()->useStatsManager()->GetNumberOfBoots(), 2);
    // A later boot without settings waits 1 s, so the splash's 2 s decide.
    StepSeconds(1.9);
    // At 1.9 s the 1 s wait is over but the 2 s splash is not, so the scene is loading and not yet
    // active. At 1.9 + 0.3 = 2.2 s the splash has ended too, and the scene is up.
    EXPECT_FALSE(MainSceneLoaded());
    EXPECT_TRUE(Splash()->sceneIsLoading());
    StepSeconds(0.3);
    EXPECT_TRUE(MainSceneLoaded());
    // One entry again and not two, so the record starts afresh with the reboot, and its number
    // follows the boot count.
    EXPECT_EQ(gameLoaded, std::vector<std::string>{"false@2"});
}

} // namespace

namespace
{
TEST_F(BootTest, TheBankTypeChoosesTheBank)
{
    struct Case
    {
        VTGameCore::BankType type;
        bool orvex;
    };
    // NONE is expected to give the local bank and not a null one, so a game that names no bank
    // still has one to work with.
    for (const Case& c :
         {Case{VTGameCore::BankType::NONE, false}, Case{VTGameCore::BankType::LOCAL_BANK, false},
          Case{VTGameCore::BankType::ORVEX_BANK, true}})
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The engine is restarted for each type because a second boot object beside a running one
        // would remove itself, and the first bank would be checked again.
        RestartEngine();
        Prepare();
        engine::GameObject* boot = engine::GameObject::Create("Bootstrap");
        boot->SetActive(false);
        auto* gameCore = boot->AddComponent<VTGameCore::GameCoreInterface>();
        // The type is set while the object is inactive, since the bank already exists right after
        // activation and is checked without a step.
        gameCore->SetBankType(c.type);
        boot->AddComponent<Bootstrap>()->m_gameCoreInterface = gameCore;
        boot->SetActive(true);

        VTGameCore::BaseBank* bank = Boots()->baseBank();
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(dynamic_cast<VTGameCore::OrvexBank*>(bank) != nullptr, c.orvex);
        EXPECT_EQ(dynamic_cast<VTGameCore::LocalBank*>(bank) != nullptr, !c.orvex);
        EXPECT_EQ(Zirodadu::GameCore()->Bank()->BaseBank(), bank);
    }
}
} // namespace

namespace
{
TEST_F(BootTest, TheUseStatisticsTimeFullScreenAdsFromTheAdsBus)
{
    Boot();
    Step();
    VTCore::UseStatsManager* stats = Boots()->useStatsManager();
    // The start event names only the provider; the kind of ad arrives with the finish event. The 2
    // s in between must therefore be booked at the end, to rewarded ads and not to interstitials.
    VTAds::AdEvents::SendFullscreenAdStartedEvent("provider");
    StepSeconds(2.0);
    VTAds::AdEvents::SendFullscreenAdFinishedEvent(VTAds::AdType::REWARD);
    EXPECT_GT(stats->GetSessionRewardAdWatchedDuration(), 0);
    EXPECT_EQ(stats->GetSessionInterstitialAdWatchedDuration(), 0);
}
} // namespace
