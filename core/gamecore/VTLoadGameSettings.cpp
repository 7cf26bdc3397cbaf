/*
 * Holds the load barrier during boot until a settings update arrives or a countdown ends. Start
 * registers the component, subscribes to updates and picks the wait; Update counts it down and
 * calls TimeRanOut. Both endings report the load through SendGameLoadedEvent, where a flag blocks
 * a second report, and then sign off the barrier.
 */
#include "core/gamecore/VTLoadGameSettings.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameLoadedSchema.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "server/ServerAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>

namespace VTGameCore::LoadGame
{

engine::Event<> VTLoadGameSettings::OnTimerRunOut;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&VTLoadGameSettings::ResetStaticState), true);

VTCore::UseStatsManager* UseStats()
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    return core ? core->GetUseStats() : nullptr;
}

void AddGameLoadedEvent(int bootCount, bool settingsReceived)
{
    if (VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(VTAnalytics::Analytics::GameLoadedSchema(bootCount, settingsReceived));
}

// The wait of this boot, in ms.
std::int64_t WaitMilliseconds()
{
    // With no backend address the settings request cannot be answered, as a phone without a
    // network answers at once: the boot goes on with the packaged settings.
    if (const VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server();
        server && !server->HasBackendAddress())
    {
        engine::Log::Info("No backend address: the settings wait ends at once and the game runs on its "
                          "packaged settings");
        return 0;
    }
    const VTCore::UseStatsManager* stats = UseStats();
    const int boots = stats ? stats->GetNumberOfBoots() : 0;
    // A count of 0 (also used when there are no stats) or 1 takes the 10000 ms wait. From 2 on the
    // configured timeout applies, or 1000 ms when the settings cannot be found.
    if (boots < 2) return VTLoadGameSettings::TIME_WAIT_MS_FIRST_BOOT;
    VTCore::Zirodadu::GameSettingsAccess* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (settings && settings->gameCoreSettings) return settings->gameCoreSettings->timeoutOnSubsequentBoots;
    return VTLoadGameSettings::TIME_WAIT_MS_OTHER_BOOT;
}
} // namespace

// Only the base is copied; the members keep their defaults. With a copied token, destroying a copy
// that never started could remove the original's handler.
VTLoadGameSettings::VTLoadGameSettings(const VTLoadGameSettings& other) : BaseBehaviour(other) {}

void VTLoadGameSettings::ResetStaticState()
{
    OnTimerRunOut.Clear();
    s_loadingStartTime = -1;
}

void VTLoadGameSettings::Start()
{
    (void)s_resetRegistered;
    // Registration precedes the subscription, because a sign-off that came first would remove
    // nothing and the later registration would still hold the barrier.
    if (VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore())
        gameCore->RegisterObject(this);
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { HandleGameSettingsUpdated(); });
    m_timeRemaining = static_cast<float>(WaitMilliseconds()) / 1000.f;
    m_counting = true;
    s_loadingStartTime = VTCore::TimeUtils::GetEpochTimeMills();
}

void VTLoadGameSettings::Update()
{
    if (!m_counting) return;
    // A 2 s stall takes only about 0.033 s off the wait, so 10 s last at least about 300 frames.
    // Unscaled time keeps the countdown independent of the game's time scale.
    m_timeRemaining -= std::min(engine::Time::unscaledDeltaTime(), MAX_FRAME_SECONDS);
    // A wait configured as 0 or less ends at the first frame rather than never.
    if (m_timeRemaining > 0.f) return;
    m_timeRemaining = 0.f;
    // Cleared before the handlers run, so later frames cannot end the wait a second time.
    m_counting = false;
    TimeRanOut();
}

void VTLoadGameSettings::OnDestroy()
{
    // The handler holds a raw this pointer and must be gone before the component is.
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    BaseBehaviour::OnDestroy();
}

void VTLoadGameSettings::TimeRanOut()
{
    SendGameLoadedEvent(false);
    OnTimerRunOut.Raise();
    // Signing off comes last: the timer's handlers run while this object still holds the barrier,
    // and emptying it destroys the screen that carries this component.
    UnregisterObject();
}

// The countdown is left running. When it ends later, OnTimerRunOut is still raised, the flag
// blocks a second report, and the repeated sign-off removes nothing but checks the barrier again.
void VTLoadGameSettings::HandleGameSettingsUpdated()
{
    SendGameLoadedEvent(true);
    UnregisterObject();
}

void VTLoadGameSettings::SendGameLoadedEvent(bool settingsReceived)
{
    const VTCore::UseStatsManager* stats = UseStats();
    // Without stats the flag stays unset, so a later call can still report.
    if (!stats || m_gameLoadedAnalyticSent) return;
    // Set before the branch, so a report still waiting for the splash screen already counts as
    // sent.
    m_gameLoadedAnalyticSent = true;
    if (VTCore::Zirodadu::Analytics())
    {
        AddGameLoadedEvent(stats->GetNumberOfBoots(), settingsReceived);
        return;
    }
    // The splash-completed event drops its handlers after raising, so this runs once.
    VTCore::Events::CoreEvents::OnSplashScreenCompleted.Add(
        [settingsReceived](bool)
        {
            // Stats and analytics are looked up anew when the splash ends. The handler captures
            // the flag but not this, so it does not depend on the component still existing.
            if (const VTCore::UseStatsManager* now = UseStats())
                AddGameLoadedEvent(now->GetNumberOfBoots(), settingsReceived);
        });
}

void VTLoadGameSettings::UnregisterObject()
{
    if (VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore())
        gameCore->UnregisterObject(this);
}

} // namespace VTGameCore::LoadGame
