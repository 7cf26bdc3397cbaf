/*
 * Sends analytics events to the registered providers and keeps open events until they are closed
 * or flushed. Initialize settles the session id, then registers the providers or waits for a
 * settings document to decide about them. Every event goes out through LogEvent, instant ones at
 * once and open ones after they have left their container. Open events live in two containers, one
 * searched by type and one by integer key. The session id and times are static, so they outlast a
 * manager until the reset hook clears them.
 */
#include "analytics/AnalyticsManager.h"

#include "analytics/AnalyticsPopUpEvents.h"
#include "analytics/providers/BaseProvider.h"
#include "analytics/providers/DebugProvider.h"
#include "analytics/providers/StreamUploadProvider.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "analytics/schemas/SessionSchema.h"
#include "core/crypto/Encryption.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/buckets/BucketAnalytics.h"
#include "core/time/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/analytics/EngineAnalytics.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"
#include "settings/sections/StreamUploadSettings.h"

#include <exception>

namespace VTAnalytics::Analytics
{

std::string AnalyticsManager::SESSION_ID;
std::int64_t AnalyticsManager::PREVIOUS_SESSION_START_TIME = 0;
std::int64_t AnalyticsManager::PREVIOUS_SESSION_END_TIME = 0;
std::optional<std::string> AnalyticsManager::VANTORO_APP_ID;

namespace
{
std::string s_platformSessionID;

// The comma expression registers the hook as a side effect of static initialization and then
// yields true.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AnalyticsManager::ResetStaticState), true);

// The upload settings section; none while no settings document is known or it lacks the section.
std::optional<VTGameSettings::StreamUploadSettings> UploadSettings()
{
    // Returned by value, so callers do not depend on the settings document staying alive.
    const VTCore::Zirodadu::GameSettingsAccess* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings) return std::nullopt;
    return settings->streamUploadSettings;
}

bool HasReceivedSettings()
{
    const VTCore::Zirodadu::GameSettingsAccess* access = VTCore::Zirodadu::GameSettings();
    return access && access->HasRemoteSettings();
}
} // namespace

AnalyticsManager::AnalyticsManager() : m_popUpEvents(std::make_unique<AnalyticsPopUpEvents>(*this))
{
    (void)s_resetRegistered;
    // The manager owns the installed object, which is why the destructor has to withdraw it.
    VTCore::PopUpAnalytics::Install(m_popUpEvents.get());
}

AnalyticsManager::~AnalyticsManager()
{
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    // Withdraws only its own object; if a later manager has installed another one, that one stays.
    if (VTCore::PopUpAnalytics::Current() == m_popUpEvents.get()) VTCore::PopUpAnalytics::Install(nullptr);
}

void AnalyticsManager::ResetStaticState()
{
    SESSION_ID.clear();
    PREVIOUS_SESSION_START_TIME = 0;
    PREVIOUS_SESSION_END_TIME = 0;
    VANTORO_APP_ID.reset();
    s_platformSessionID.clear();
}

const std::string& AnalyticsManager::GetPlatformSessionID()
{
    return s_platformSessionID;
}

// The session id is settled first because the last step may already log an event. On a boot
// without settings that last step finds no providers and leaves the install unsent, and
// HandleGameSettingsUpdated tries again.
void AnalyticsManager::Initialize(const std::optional<std::string>& /*userId*/,
                                  const PrototypeConfig* prototypeConfig)
{
    VANTORO_APP_ID = prototypeConfig ? std::optional<std::string>(prototypeConfig->appID) : std::nullopt;
    TryGenerateNewSessionID(false);
    if (HasReceivedSettings())
        DecideProviders();
    else
        // A first boot has no settings yet: the first document decides.
        m_settingsToken = VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(
            [this] { HandleGameSettingsUpdated(); });
    TrySendPlayerInstallEvent();
}

void AnalyticsManager::HandleGameSettingsUpdated()
{
    // One update is enough, so the subscription ends here. The destructor removes it too, as the
    // callback captures this.
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    if (m_providersDecided) return;
    DecideProviders();
    TrySendPlayerInstallEvent();
}

void AnalyticsManager::DecideProviders()
{
    // Set before the settings are examined, so a missing or disabled section is a decision as
    // well.
    m_providersDecided = true;
    const auto settings = UploadSettings();
    if (!settings || !settings->enabled) return;
    RegisterProvider(std::make_unique<StreamUploadProvider>());
    RegisterProvider(std::make_unique<DebugProvider>());
}

void AnalyticsManager::RegisterProvider(std::unique_ptr<BaseProvider> provider)
{
    if (provider) m_providersList.push_back(std::move(provider));
}

void AnalyticsManager::TrySendPlayerInstallEvent()
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    if (!core || core->GetBool(VTCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, false)) return;
    // The install counts as sent only once a provider has taken it.
    if (m_providersList.empty()) return;
    // Logging comes before saving the flag, so an interruption between the two leads to a repeated
    // install event, not a lost one.
    LogEvent(PlayerInstallSchema());
    core->SetBool(VTCore::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT, true);
}

void AnalyticsManager::TryGenerateNewSessionID(bool fromPauseEvent)
{
    const std::int64_t now = VTCore::TimeUtils::GetEpochTimeMills();
    // Times are in milliseconds. Start at 1000 sets both times to 1000, a pause at 5000 moves the
    // end to 5000, and a resume at 6000 compares 6000 - 5000 = 1000 with the timeout; a gap equal
    // to the timeout already renews. That resume leaves start 6000 and end 5000, so another resume
    // without a pause between renews through the third condition.
    const bool renew = SESSION_ID.empty() ||
                       (PREVIOUS_SESSION_START_TIME == 0 && PREVIOUS_SESSION_END_TIME == 0) ||
                       PREVIOUS_SESSION_END_TIME < PREVIOUS_SESSION_START_TIME ||
                       now - PREVIOUS_SESSION_END_TIME >= SESSION_TIMEOUT_MS;
    // Hashes the vendor id directly followed by the decimal time, so "abc" at 1000 hashes
    // "abc1000".
    if (renew)
        SESSION_ID = VTCore::Encryption::CalculateMD5Hash(VTCore::VendorID::get() + std::to_string(now));
    PREVIOUS_SESSION_START_TIME = now;
    // On a resume the end keeps the time of the last pause.
    if (!fromPauseEvent) PREVIOUS_SESSION_END_TIME = now;
    s_platformSessionID = std::to_string(platform::EngineAnalytics::sessionId());
}

void AnalyticsManager::LogEvent(const BaseSchema& schema)
{
    for (const std::unique_ptr<BaseProvider>& provider : m_providersList)
    {
        // Caught per provider, so that one failing does not keep the event from the next.
        try
        {
            provider->LogEvent(schema);
        }
        catch (const std::exception& error)
        {
            engine::Log::Error("AnalyticsManager: a provider failed to log ", schema.EventName(), ": ",
                               error.what());
        }
        catch (...)
        {
            engine::Log::Error("AnalyticsManager: a provider failed to log ", schema.EventName());
        }
    }
}

void AnalyticsManager::AddInstantEvent(const BaseSchema& schema)
{
    LogEvent(schema);
}

void AnalyticsManager::AddOpenEvent(std::unique_ptr<OpenSchema> schema)
{
    if (!schema) return;
    schema->SetAsNewInstance();
    // The open one stays; its key now carries the new join id.
    const OpenSchema& open = *schema;
    // Taken through a reference to the base, typeid gives the concrete type for a polymorphic
    // object, which is the key for the search. If that type is already open, the new schema is
    // destroyed on return.
    const std::type_index type = typeid(open);
    if (FindOpen(type) != m_openSchemas.end()) return;
    m_openSchemas.emplace_back(type, std::move(schema));
}

int AnalyticsManager::AddOpenEventWithKey(std::unique_ptr<OpenSchema> schema)
{
    if (!schema) return -1;
    schema->SetAsNewInstance();
    // With the index at 7, the schema is stored under 7, the index moves to 8 and the caller gets
    // 7 for the later calls by key.
    const int key = m_openSchemaKeyIndex;
    if (m_openKeySchemas.contains(key)) return -1;
    m_openKeySchemas.emplace(key, std::move(schema));
    ++m_openSchemaKeyIndex;
    return key;
}

bool AnalyticsManager::DebugModeEnabled()
{
    const auto settings = UploadSettings();
    return settings && settings->debugMode;
}

void AnalyticsManager::AddOpenDebugEvent(std::unique_ptr<OpenSchema> schema)
{
    if (DebugModeEnabled()) AddOpenEvent(std::move(schema));
}

// A result of -1 means that no event was opened, whether because debug mode is off or because
// AddOpenEventWithKey declined.
int AnalyticsManager::AddOpenDebugEventWithKey(std::unique_ptr<OpenSchema> schema)
{
    return DebugModeEnabled() ? AddOpenEventWithKey(std::move(schema)) : -1;
}

AnalyticsManager::OpenList::const_iterator AnalyticsManager::FindOpen(std::type_index type) const
{
    for (auto it = m_openSchemas.begin(); it != m_openSchemas.end(); ++it)
        if (it->first == type) return it;
    return m_openSchemas.end();
}

OpenSchema* AnalyticsManager::GetOpenEvent(std::type_index type) const
{
    const auto found = FindOpen(type);
    return found == m_openSchemas.end() ? nullptr : found->second.get();
}

OpenSchema* AnalyticsManager::GetOpenEventWithKey(int key) const
{
    const auto found = m_openKeySchemas.find(key);
    return found == m_openKeySchemas.end() ? nullptr : found->second.get();
}

OpenSchema* AnalyticsManager::GetOpenOrJoinEvent(std::type_index type, OpenSchemaFactory make)
{
    // The result stays owned by the manager and is valid until the event is closed or flushed.
    // Growth of the list does not move the schema itself. The factory must return an object, as
    // closing dereferences it.
    if (OpenSchema* open = GetOpenEvent(type)) return open;
    std::unique_ptr<OpenSchema> made = make();
    OpenSchema* result = made.get();
    m_openSchemas.emplace_back(type, std::move(made));
    return result;
}

OpenSchema* AnalyticsManager::GetOpenOrJoinEventWithKey(int key, OpenSchemaTest isType,
                                                        OpenSchemaFactory make)
{
    // The type test guards the caller's later downcast: an event of another type under this key is
    // not handed out.
    if (OpenSchema* open = GetOpenEventWithKey(key); open && isType(*open)) return open;
    std::unique_ptr<OpenSchema> made = make();
    OpenSchema* result = made.get();
    m_openKeySchemas[key] = std::move(made);
    return result;
}

void AnalyticsManager::CloseOpenEvent(std::type_index type)
{
    for (auto it = m_openSchemas.begin(); it != m_openSchemas.end(); ++it)
    {
        if (it->first != type) continue;
        // Taken out before logging, so a provider that opens or closes events meanwhile finds a
        // consistent list. The erase invalidates the iterator, hence the return instead of another
        // round.
        std::unique_ptr<OpenSchema> schema = std::move(it->second);
        m_openSchemas.erase(it);
        LogEvent(*schema);
        return;
    }
}

void AnalyticsManager::CloseOpenEventWithKey(int key, OpenSchemaTest isType)
{
    if (const OpenSchema* open = GetOpenEventWithKey(key); open && isType(*open)) CloseOpenKey(key);
}

void AnalyticsManager::CloseOpenKey(int key)
{
    const auto found = m_openKeySchemas.find(key);
    if (found == m_openKeySchemas.end()) return;
    std::unique_ptr<OpenSchema> schema = std::move(found->second);
    m_openKeySchemas.erase(found);
    LogEvent(*schema);
}

void AnalyticsManager::FlushSession()
{
    // Taken first, so that what logging opens meanwhile waits for the next flush.
    OpenList open = std::move(m_openSchemas);
    // A moved-from container is only in a valid but unspecified state; clearing makes it certainly
    // empty.
    m_openSchemas.clear();
    for (const auto& entry : open)
        LogEvent(*entry.second);
    std::map<int, std::unique_ptr<OpenSchema>> keyed = std::move(m_openKeySchemas);
    m_openKeySchemas.clear();
    for (const auto& entry : keyed)
        LogEvent(*entry.second);
    for (const std::unique_ptr<BaseProvider>& provider : m_providersList)
    {
        try
        {
            provider->FlushSession();
        }
        catch (const std::exception& error)
        {
            engine::Log::Error("AnalyticsManager: a provider failed to flush: ", error.what());
        }
        catch (...)
        {
            engine::Log::Error("AnalyticsManager: a provider failed to flush");
        }
    }
}

void AnalyticsManager::DoOnApplicationQuit()
{
    FlushSession();
}

void AnalyticsManager::AppSuspendHasBegun(bool suspend)
{
    for (const std::unique_ptr<BaseProvider>& provider : m_providersList)
        provider->AppSuspendHasBegun(suspend);
}

void AnalyticsManager::DoOnApplicationPause(bool paused)
{
    if (paused)
    {
        // The end time is noted first, for the next resume to measure from. The ended event
        // precedes the flush, so providers have it when they are told to flush.
        PREVIOUS_SESSION_END_TIME = VTCore::TimeUtils::GetEpochTimeMills();
        SessionEndEvent();
        FlushSession();
    }
    else
    {
        // Comes before the started event, so that event is logged under the id now in force.
        TryGenerateNewSessionID(true);
        SessionStartEvent();
    }
}

void AnalyticsManager::SessionStartEvent()
{
    LogEvent(SessionSchema(SessionSchema::State::STARTED));
}

void AnalyticsManager::SessionEndEvent()
{
    LogEvent(SessionSchema(SessionSchema::State::ENDED));
}

} // namespace VTAnalytics::Analytics
