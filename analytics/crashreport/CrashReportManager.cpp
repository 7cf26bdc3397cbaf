/*
 * Starts the crash reporter once a player is authenticated and the SDK's dependency check
 * succeeds, then keeps its custom keys in step with the game. Ad, level and pause handlers store
 * their state in fields and call SetKeysAndValues, which rewrites the keys, while a routine
 * refreshes the time since start-up in between. The shared s_isInitialised flag gates these
 * writes: before it is set, messages and exceptions are dropped, but the stored ad type and pause
 * state go out with the first full write.
 */
#include "analytics/crashreport/CrashReportManager.h"

#include "ads/AdsAccess.h"
#include "ads/impressions/CoreAdImpressionData.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/crashreport/CrashReportRevenueImpression.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/VendorID.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "server/ServerAccess.h"
#include "server/ServerEvents.h"

#include <charconv>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace VTCore::CrashReport
{

// Static, so it outlives a single manager; the reset hook below puts it back to false.
bool CrashReportManager::s_isInitialised = false;
float CrashReportManager::s_timeSinceStartUpdateInterval = 1.f;

namespace
{
using platform::analytics::AnalyticsSdk;
using VTAds::AdsProviderBase;

// The comma expression discards the result of the hook call and yields true, which gives the
// registration a variable to initialise and so runs it during static initialisation.
const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        CrashReportManager::s_isInitialised = false;
                                        CrashReportManager::s_timeSinceStartUpdateInterval = 1.f;
                                    }),
                                true);

// The readable name of the exception's dynamic type.
std::string TypeName(const std::exception& exception)
{
    // typeid gives the dynamic type because std::exception is polymorphic, but GCC and Clang
    // return it mangled: "St13runtime_error" stands for std::runtime_error. If demangling fails,
    // the mangled text is used.
    const char* mangled = typeid(exception).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// The shortest text that reads back as the same float.
std::string FloatText(float value)
{
    char buffer[32];
    // to_chars writes no terminating null, so the string is built from the range up to result.ptr.
    // A float 0.1 gives "0.1", not the digits of its nearest double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const Zirodadu::GameCoreAccess::ProgressManagerAccess* Progress()
{
    const auto* gameCore = Zirodadu::GameCore();
    return gameCore ? gameCore->ProgressManager() : nullptr;
}

int CurrentLevel()
{
    const auto* progress = Progress();
    return progress ? progress->GetCurrentLevel() : 0;
}
} // namespace

// m_self is a shared cell holding the manager's address. The asynchronous dependency check keeps a
// weak pointer to it instead of `this`, so it can tell whether the manager still exists.
CrashReportManager::CrashReportManager() : m_self(std::make_shared<CrashReportManager*>(this))
{
    (void)s_resetRegistered;
    m_currentAdType = AD_TYPE_NONE;
    m_timeSinceStartUpdateInterval = 1.f;
    engine::Application::SetTargetFrameRate(engine::Screen::refreshRate());

    m_gotPlayerToken = VTServer::ServerEvents::GotPlayer.Add([this](const VTServer::Player& player)
                                                             { OnPlayerReceived(player); });
    m_gotPlayerSubscribed = true;
    m_interstitialStartedToken = AdsProviderBase::OnInterstitialAdStartedEvent.Add(
        [this](const VTAds::CoreAdImpressionData& impression) { OnInterstitialAdStarted(impression); });
    m_rewardedStartedToken = AdsProviderBase::OnRewardedVideoAdStartedEvent.Add(
        [this](const VTAds::CoreAdImpressionData& impression) { OnRewardedVideoAdStarted(impression); });
    m_interstitialFinishedToken = AdsProviderBase::OnInterstitialAdFinishedEvent.Add(
        [this](const std::string& adUnit) { OnInterstitialAdFinished(adUnit); });
    m_rewardedToken = AdsProviderBase::OnRewardedVideoAdRewardedEvent.Add([this] { OnRewardedAdFinished(); });
    m_levelToken = VTGameCore::Events::GameCoreEvents::LevelCompleted.Add([this] { OnLevelCompleted(); });

    // Made before InitialiseCrashReport, whose callback ends in InitialiseCrashReporter and uses
    // this object without a null test.
    m_crashreportRevenueImpression = std::make_unique<CrashReportRevenueImpression>();
    // Covers a player who was authenticated before this manager subscribed; otherwise
    // OnPlayerReceived makes the attempt later.
    InitialiseCrashReport();
}

// Clearing the shared cell comes first, so a dependency callback that still gets hold of it finds
// null and returns. The handlers and the time routine use `this` directly and must be removed and
// stopped here.
CrashReportManager::~CrashReportManager()
{
    *m_self = nullptr;
    UnsubscribeGotPlayer();
    AdsProviderBase::OnInterstitialAdStartedEvent.Remove(m_interstitialStartedToken);
    AdsProviderBase::OnRewardedVideoAdStartedEvent.Remove(m_rewardedStartedToken);
    AdsProviderBase::OnInterstitialAdFinishedEvent.Remove(m_interstitialFinishedToken);
    AdsProviderBase::OnRewardedVideoAdRewardedEvent.Remove(m_rewardedToken);
    VTGameCore::Events::GameCoreEvents::LevelCompleted.Remove(m_levelToken);
    if (CoroutineHelper* host = m_routineHost.Get()) host->Stop(m_timeRoutine);
}

void CrashReportManager::UnsubscribeGotPlayer()
{
    // Reached both from OnPlayerReceived and from the destructor; the flag makes the second call
    // do nothing.
    if (!m_gotPlayerSubscribed) return;
    m_gotPlayerSubscribed = false;
    VTServer::ServerEvents::GotPlayer.Remove(m_gotPlayerToken);
}

void CrashReportManager::InitialiseCrashReport()
{
    const auto* server = Zirodadu::Server();
    if (m_initialisationStarted || !server || !server->GetHasAuthPlayer()) return;
    const std::string id = server->GetPlayerID();
    const std::optional<std::string> playerId = id.empty() ? std::nullopt : std::optional<std::string>(id);
    // Set before the asynchronous check, so a player event arriving while it runs does not begin a
    // second one. The player id is copied into the callback and stays as it was at this moment.
    m_initialisationStarted = true;
    AnalyticsSdk::CheckAndFixDependenciesAsync(
        [weak = std::weak_ptr<CrashReportManager*>(m_self),
         playerId](platform::analytics::DependencyStatus status)
        {
            // Two tests: lock fails once the cell itself is gone, and a null inside it means that
            // the destructor has begun.
            const auto self = weak.lock();
            if (!self || !*self) return;
            if (status != platform::analytics::DependencyStatus::Available) return;
            AnalyticsSdk::ObtainDefaultApp();
            (*self)->InitialiseCrashReporter(playerId);
        });
}

void CrashReportManager::OnPlayerReceived(const VTServer::Player&)
{
    const auto* server = Zirodadu::Server();
    if (!server || !server->GetHasAuthPlayer()) return;
    InitialiseCrashReport();
    UnsubscribeGotPlayer();
}

void CrashReportManager::InitialiseCrashReporter(const std::optional<std::string>& playerId)
{
    if (s_isInitialised) return;
    AnalyticsSdk::SetCrashCollectionEnabled(true);
    if (playerId) AnalyticsSdk::SetUserId(*playerId);
    // Has to precede SetKeysAndValues, which returns at once while the flag is false; the first
    // set of keys would otherwise be skipped.
    s_isInitialised = true;
    SetKeysAndValues();
    if (CoroutineHelper* host = CoroutineHelper::Instance())
    {
        m_routineHost = host;
        m_timeRoutine = host->Run(UpdateTimeSinceStartUpRoutine());
    }
    m_crashreportRevenueImpression->InitCrashReportRevenueImpression();
}

engine::Routine CrashReportManager::UpdateTimeSinceStartUpRoutine()
{
    // Has no exit of its own and ends when the destructor stops it. The time is written before the
    // first wait, and the interval is read again on each pass.
    for (;;)
    {
        SetTimeSinceStartKeyValues();
        co_yield engine::WaitForSecondsRealtime{m_timeSinceStartUpdateInterval};
    }
}

void CrashReportManager::SetTimeSinceStartKeyValues()
{
    if (!s_isInitialised) return;
    AnalyticsSdk::SetCustomKey(TIME_SINCE_STARTUP, FloatText(engine::Time::realtimeSinceStartup()));
}

void CrashReportManager::SetKeysAndValues()
{
    if (!s_isInitialised) return;
    SetTimeSinceStartKeyValues();
    AnalyticsSdk::SetCustomKey(CURRENT_AD_TYPE, m_currentAdType);
    AnalyticsSdk::SetCustomKey(APP_IN_BACKGROUND, m_isApplicationPaused ? "True" : "False");
    AnalyticsSdk::SetCustomKey(DEVICE_ID, VendorID::get());
    AnalyticsSdk::SetCustomKey(APP_SESSION_ID,
                               VTAnalytics::Analytics::AnalyticsManager::GetPlatformSessionID());
    AnalyticsSdk::SetCustomKey(GAME_SESSION_ID, VTAnalytics::Analytics::AnalyticsManager::SESSION_ID);
    const auto* progress = Progress();
    AnalyticsSdk::SetCustomKey(LEVEL, std::to_string(progress ? progress->GetCurrentLevel() : 0));
    AnalyticsSdk::SetCustomKey(STAGE, std::to_string(progress ? progress->GetCurrentStage() : 0));
    // Stays empty without the ads access, without a status or when encoding fails. The key is then
    // not written, so a value sent earlier remains, whereas level and stage fall back to 0.
    std::string waterfall;
    if (const auto* ads = Zirodadu::Ads())
        if (const auto status = ads->GetProvidersWaterfallStatus())
            waterfall = JsonSerializer::JsonEncode(Variant(*status), false).value_or("");
    if (!waterfall.empty()) AnalyticsSdk::SetCustomKey(WATERFALL_STATUS, waterfall);
}

void CrashReportManager::DoOnApplicationPause(bool paused)
{
    // Stored even before the reporter is initialised, when the call below does nothing; the first
    // full write then sends it.
    m_isApplicationPaused = paused;
    SetKeysAndValues();
}

void CrashReportManager::OnLevelCompleted()
{
    SetKeysAndValues();
    // Names the level before the current one: with a current level of 8 the message says level 7.
    LogMessage("User completed level " + std::to_string(CurrentLevel() - 1));
}

void CrashReportManager::OnInterstitialAdStarted(const VTAds::CoreAdImpressionData&)
{
    // The field must change before SetKeysAndValues, which reads it; the message follows, when the
    // keys already show the new ad type. The other ad handlers keep the same order.
    m_currentAdType = AD_TYPE_INTERSTITIAL;
    SetKeysAndValues();
    LogMessage("Interstitial Ad started.");
}

void CrashReportManager::OnRewardedVideoAdStarted(const VTAds::CoreAdImpressionData&)
{
    m_currentAdType = AD_TYPE_REWARD;
    SetKeysAndValues();
    LogMessage("Rewarded video ad started.");
}

void CrashReportManager::OnInterstitialAdFinished(const std::string& adUnit)
{
    m_currentAdType = AD_TYPE_NONE;
    SetKeysAndValues();
    LogMessage("Interstitial ad finished for Ad unit " + adUnit);
}

void CrashReportManager::OnRewardedAdFinished()
{
    m_currentAdType = AD_TYPE_NONE;
    SetKeysAndValues();
    LogMessage("Rewarded video ad finished");
}

void CrashReportManager::SetAdStatus(const std::string& adType)
{
    // Accepts any text without checking it against the AD_TYPE constants. It holds until the next
    // call or ad handler overwrites it.
    m_currentAdType = adType;
    SetKeysAndValues();
}

void CrashReportManager::LogMessage(const std::string& message)
{
    // Nothing is queued: a message logged before initialisation is lost.
    if (s_isInitialised) platform::analytics::AnalyticsSdk::Log(message);
}

void CrashReportManager::LogException(const std::exception& exception)
{
    if (s_isInitialised)
        platform::analytics::AnalyticsSdk::RecordException(TypeName(exception), exception.what());
}

} // namespace VTCore::CrashReport
