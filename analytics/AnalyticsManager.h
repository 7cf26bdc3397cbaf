#pragma once

#include "analytics/schemas/BaseSchema.h"
#include "engine/core/Event.h"

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace VTAnalytics::Analytics
{

class AnalyticsPopUpEvents;
class BaseProvider;

// The hub of every analytics event: the providers that receive events, the events still open,
// and the two session ids every event carries. Made once by the boot sequence and reached
// through the facade's analytics access. Main thread only.
//
// The providers are those the remote settings enable ("streamUploadSettings.enabled"). When no
// settings document has been received at Initialize (a fresh install's first boot), they are
// decided at the first settings update instead, and the install event waits until a provider
// has taken it.
class AnalyticsManager
{
public:
    // The application id of an optional prototype configuration.
    struct PrototypeConfig
    {
        std::string appID;
    };

    // A new session id after more than this long in the background (ms).
    static constexpr std::int64_t SESSION_TIMEOUT_MS = 120001;

    // The game session id, sent as "game_session_id".
    static std::string SESSION_ID;
    static std::int64_t PREVIOUS_SESSION_START_TIME;
    static std::int64_t PREVIOUS_SESSION_END_TIME;
    static std::optional<std::string> VANTORO_APP_ID;

    AnalyticsManager();
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    // userId is not used.
    void Initialize(const std::optional<std::string>& userId = std::nullopt,
                    const PrototypeConfig* prototypeConfig = nullptr);

    void AddInstantEvent(const BaseSchema& schema);
    void AddOpenEvent(std::unique_ptr<OpenSchema> schema);
    // Only while the settings' "streamUploadSettings.debugMode" is on.
    void AddOpenDebugEvent(std::unique_ptr<OpenSchema> schema);
    // The new key, or -1 when it is taken.
    int AddOpenEventWithKey(std::unique_ptr<OpenSchema> schema);
    // -1 also while the debug mode is off.
    int AddOpenDebugEventWithKey(std::unique_ptr<OpenSchema> schema);

    template <std::derived_from<OpenSchema> T> T* GetOpenEvent() const
    {
        const auto found = FindOpen(typeid(T));
        return found == m_openSchemas.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    template <std::derived_from<OpenSchema> T> T* GetOpenEventWithKey(int key) const
    {
        const auto found = m_openKeySchemas.find(key);
        return found == m_openKeySchemas.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    // The open event of class T; without one a new T is opened, joining the last join id of its key.
    template <std::derived_from<OpenSchema> T> T* GetOpenOrJoinEvent()
    {
        if (T* open = GetOpenEvent<T>()) return open;
        auto made = std::make_unique<T>();
        T* result = made.get();
        m_openSchemas.emplace_back(std::type_index(typeid(T)), std::move(made));
        return result;
    }
    // The same under the key: a new T takes the key's place.
    template <std::derived_from<OpenSchema> T> T* GetOpenOrJoinEventWithKey(int key)
    {
        if (T* open = GetOpenEventWithKey<T>(key)) return open;
        auto made = std::make_unique<T>();
        T* result = made.get();
        m_openKeySchemas[key] = std::move(made);
        return result;
    }
    template <std::derived_from<OpenSchema> T> void CloseOpenEvent() { CloseOpen(typeid(T)); }
    template <std::derived_from<OpenSchema> T> void CloseOpenEventWithKey(int key)
    {
        if (GetOpenEventWithKey<T>(key)) CloseOpenKey(key);
    }
    // Closes whatever is open under the key.
    void CloseOpenKey(int key);

    void FlushSession();
    void DoOnApplicationQuit();
    void AppSuspendHasBegun(bool suspend);
    void DoOnApplicationPause(bool paused);
    void SessionStartEvent();
    void SessionEndEvent();

    // Appends a provider; events go to the providers in the order they were registered.
    void RegisterProvider(std::unique_ptr<BaseProvider> provider);
    const std::vector<std::unique_ptr<BaseProvider>>& Providers() const { return m_providersList; }
    // The providers have been decided (by the settings at Initialize or at the first update).
    bool ProvidersDecided() const { return m_providersDecided; }

    static const std::string& GetGameSessionID() { return SESSION_ID; }
    // The platform's per-launch analytics session number, as decimal text.
    static const std::string& GetPlatformSessionID();
    static const std::optional<std::string>& GetVantoroAppID() { return VANTORO_APP_ID; }

    // Every new engine starts a new process: no session, no app id.
    static void ResetStaticState();

private:
    using OpenList = std::vector<std::pair<std::type_index, std::unique_ptr<OpenSchema>>>;

    static void TryGenerateNewSessionID(bool fromPauseEvent);
    static bool DebugModeEnabled();
    void DecideProviders();
    void HandleGameSettingsUpdated();
    void TrySendPlayerInstallEvent();
    void LogEvent(const BaseSchema& schema);
    OpenList::const_iterator FindOpen(std::type_index type) const;
    void CloseOpen(std::type_index type);

    std::vector<std::unique_ptr<BaseProvider>> m_providersList;
    // In opening order, at most one per class.
    OpenList m_openSchemas;
    std::map<int, std::unique_ptr<OpenSchema>> m_openKeySchemas;
    int m_openSchemaKeyIndex = 0;
    bool m_providersDecided = false;
    // The popups' keyed events, installed for the popups while this manager lives.
    std::unique_ptr<AnalyticsPopUpEvents> m_popUpEvents;
    engine::EventToken m_settingsToken{};
};

} // namespace VTAnalytics::Analytics
