#pragma once

#include "engine/routines/Routine.h"
#include "server/requests/GameSettingsServer.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace VTServer
{
class Player;
} // namespace VTServer

namespace VTGameSettings
{

class GameSettings;

// Owns the current remote settings document: decides when to fetch it again, accepts cached and
// fresh copies, announces each fresh copy with GameSettingsEvents::GameSettingsUpdated and
// reports its arrival to analytics. A read more than GAME_SETTINGS_REQUEST_DELAY after the last
// successful fetch, with no fetch outstanding, starts a fetch. A fetch that is never answered
// (dropped by the backend client, or lost) counts as outstanding only for the same delay after
// it was sent; the next read after that fetches again. Main thread only.
class GameSettingsManager final : public VTServer::GameSettingsServer::IDelegate
{
public:
    // Cache time-out (ms) of a fetch while a document is held.
    static constexpr std::int32_t GAME_SETTINGS_REQUEST_CACHE_TIME = 540'000;
    // The refresh interval (ms).
    static constexpr std::int64_t GAME_SETTINGS_REQUEST_DELAY = 600'000;

    // An optional source of the starting document.
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        // None keeps the constructed document.
        virtual std::shared_ptr<const GameSettings> GetGameSettings() = 0;
    };

    // What the "game_settings_received" analytics event carries.
    struct GameSettingsReceivedEvent
    {
        // Ms since the settings wait began, less the time spent paused; 0 before the wait.
        float gameSettingsDuration = 0.f;
        int gameBootCount = 0;
    };
    // The analytics layer installs it and adds the event through its access. Without one
    // nothing is sent.
    using GameSettingsReceivedEventSink = std::function<void(const GameSettingsReceivedEvent&)>;
    // The settings wait's loading start time, epoch ms, -1 before the wait starts. Without one
    // the start time reads -1.
    using LoadingStartTimeSource = std::function<std::int64_t()>;

    GameSettingsManager();
    ~GameSettingsManager() override;
    GameSettingsManager(const GameSettingsManager&) = delete;
    GameSettingsManager& operator=(const GameSettingsManager&) = delete;

    // Takes the delegate's starting document when it has one, otherwise a constructed one.
    // Fetches go through server, the backend's settings request object made for this manager
    // when none is given; its answers come back to this manager.
    void Initialise(IDelegate* del, std::unique_ptr<VTServer::GameSettingsServer> server = nullptr);

    // The current document, never null after Initialise; a due refresh starts on the way.
    // Readers that keep the document keep it alive.
    std::shared_ptr<const GameSettings> GetGameSettings();
    // A cached or fetched document has been accepted.
    bool HasSettings() const { return m_hasSettings; }
    // Fetches whatever the timing.
    void RequestGameSettings();
    // The next read fetches without using the cache.
    void InvalidateSettings();
    void DoOnApplicationPause(bool isPaused);
    // Waits while a fetch is outstanding, then fetches when a refresh is due.
    engine::Routine RepeatGameSettings();

    // The backend reported a newly created player: start over and fetch without the cache.
    void HandleNewPlayer(const VTServer::Player& player);

    // The answer's settings helper object, failing that its hit "settings"; an answer without
    // either (or without a handler) moves the clock but keeps the document.
    void GetGameSettingsSuccess(VTServer::ResponseObjectHandler* objHandler) override;
    // The cached answer's hit "settings", when it has one.
    void GetGameSettingsCache(VTServer::ResponseObjectHandler* objHandler) override;
    void GetGameSettingsFail() override;

    static void SetGameSettingsReceivedEventSink(GameSettingsReceivedEventSink sink);
    static void SetLoadingStartTimeSource(LoadingStartTimeSource source);

private:
    // Forgets a fetch outstanding for longer than the refresh interval; then whether one is.
    bool IsRequestOutstanding();
    bool IsRefreshDue() const;
    void Fetch();
    void Fetch(std::int32_t cacheTimeOut);
    void TakeDocument(const GameSettings& settings);
    void SendGameSettingsReceivedAnalyticEvent() const;

    std::shared_ptr<const GameSettings> m_gameSettings;
    std::int64_t m_lastGameSettingsRequestTime = 0;
    bool m_requestSent = false;
    // When the outstanding fetch was sent, epoch ms.
    std::int64_t m_requestSentTime = 0;
    bool m_hasSettings = false;
    IDelegate* m_delegate = nullptr;
    std::unique_ptr<VTServer::GameSettingsServer> m_server;
    std::int64_t m_totalTimeInPause = 0;
    std::int64_t m_lastPauseTime = 0;
};

} // namespace VTGameSettings
