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

    // A new session id once the app has been in the background at least this long (ms).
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

    // Makes an open event of one class; tells whether an open event is of one class.
    using OpenSchemaFactory = std::unique_ptr<OpenSchema> (*)();
    using OpenSchemaTest = bool (*)(const OpenSchema& schema);

    OpenSchema* GetOpenEvent(std::type_index type) const;
    OpenSchema* GetOpenEventWithKey(int key) const;
    // The open event of the class; without one a new one is opened, joining the last join id of
    // its key.
    OpenSchema* GetOpenOrJoinEvent(std::type_index type, OpenSchemaFactory make);
    // The same under the key: an event of another class there gives way to a new one.
    OpenSchema* GetOpenOrJoinEventWithKey(int key, OpenSchemaTest isType, OpenSchemaFactory make);
    void CloseOpenEvent(std::type_index type);
    // Only when the event under the key is of the class.
    void CloseOpenEventWithKey(int key, OpenSchemaTest isType);
    // Closes whatever is open under the key.
    void CloseOpenKey(int key);

    template <std::derived_from<OpenSchema> T> T* GetOpenEvent() const
    {
        return static_cast<T*>(GetOpenEvent(typeid(T)));
    }
    template <std::derived_from<OpenSchema> T> T* GetOpenEventWithKey(int key) const
    {
        return dynamic_cast<T*>(GetOpenEventWithKey(key));
    }
    template <std::derived_from<OpenSchema> T> T* GetOpenOrJoinEvent()
    {
        return static_cast<T*>(GetOpenOrJoinEvent(typeid(T), &Make<T>));
    }
    template <std::derived_from<OpenSchema> T> T* GetOpenOrJoinEventWithKey(int key)
    {
        return static_cast<T*>(GetOpenOrJoinEventWithKey(key, &IsA<T>, &Make<T>));
    }
    template <std::derived_from<OpenSchema> T> void CloseOpenEvent() { CloseOpenEvent(typeid(T)); }
    template <std::derived_from<OpenSchema> T> void CloseOpenEventWithKey(int key)
    {
        CloseOpenEventWithKey(key, &IsA<T>);
    }

    template <std::derived_from<OpenSchema> T> static std::unique_ptr<OpenSchema> Make()
    {
        return std::make_unique<T>();
    }
    template <std::derived_from<OpenSchema> T> static bool IsA(const OpenSchema& schema)
    {
        return dynamic_cast<const T*>(&schema) != nullptr;
    }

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
