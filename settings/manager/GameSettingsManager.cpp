#include "settings/manager/GameSettingsManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineStatic.h"
#include "server/ServerAccess.h"
#include "server/ServerEvents.h"
#include "server/response/ResponseObjectHandler.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

#include <utility>

namespace VTGameSettings
{

namespace
{

GameSettingsManager::GameSettingsReceivedEventSink& ReceivedSink()
{
    static engine::EngineStatic<GameSettingsManager::GameSettingsReceivedEventSink> sink;
    return *sink;
}

GameSettingsManager::LoadingStartTimeSource& LoadingStartSource()
{
    static engine::EngineStatic<GameSettingsManager::LoadingStartTimeSource> source;
    return *source;
}

std::int64_t Now()
{
    return VTCore::TimeUtils::GetEpochTimeMills();
}

} // namespace

GameSettingsManager::GameSettingsManager() {}

GameSettingsManager::~GameSettingsManager()
{
    VTServer::ServerEvents::NewPlayer.RemoveOwner(this);
}

void GameSettingsManager::SetGameSettingsReceivedEventSink(GameSettingsReceivedEventSink sink)
{
    ReceivedSink() = std::move(sink);
}

void GameSettingsManager::SetLoadingStartTimeSource(LoadingStartTimeSource source)
{
    LoadingStartSource() = std::move(source);
}

void GameSettingsManager::Initialise(IDelegate* del, std::unique_ptr<VTServer::GameSettingsServer> server)
{
    m_delegate = del;
    // The manager lives for the process; the engine's reset drops the subscription.
    VTServer::ServerEvents::NewPlayer.Add([this](const VTServer::Player& player) { HandleNewPlayer(player); },
                                          this);
    m_server = server ? std::move(server) : std::make_unique<VTServer::GameSettingsServer>(*this);
    if (m_delegate) m_gameSettings = m_delegate->GetGameSettings();
    if (!m_gameSettings) m_gameSettings = std::make_shared<const GameSettings>();
}

std::shared_ptr<const GameSettings> GameSettingsManager::GetGameSettings()
{
    if (IsRefreshDue() && !IsRequestOutstanding()) Fetch();
    return m_gameSettings;
}

void GameSettingsManager::RequestGameSettings()
{
    Fetch();
}

void GameSettingsManager::InvalidateSettings()
{
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
}

void GameSettingsManager::DoOnApplicationPause(bool isPaused)
{
    if (isPaused)
        m_lastPauseTime = Now();
    else if (m_lastPauseTime > 0)
        m_totalTimeInPause += Now() - m_lastPauseTime;
}

engine::Routine GameSettingsManager::RepeatGameSettings()
{
    while (IsRequestOutstanding())
        co_yield nullptr;
    if (IsRefreshDue()) Fetch();
}

void GameSettingsManager::HandleNewPlayer(const VTServer::Player&)
{
    m_lastGameSettingsRequestTime = 0;
    m_hasSettings = false;
    Fetch(0);
}

void GameSettingsManager::GetGameSettingsSuccess(VTServer::ResponseObjectHandler* objHandler)
{
    m_requestSent = false;
    m_hasSettings = true;
    m_lastGameSettingsRequestTime = Now();
    std::shared_ptr<GameSettings> settings =
        objHandler ? objHandler->GetHelperObject<GameSettings>() : nullptr;
    if (!settings && objHandler) settings = objHandler->GetHit<GameSettings>(GameSettings::OBJECT_ID);
    if (!settings) return;
    TakeDocument(*settings);
    if (VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server()) server->WriteOutCache();
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    SendGameSettingsReceivedAnalyticEvent();
}

void GameSettingsManager::GetGameSettingsCache(VTServer::ResponseObjectHandler* objHandler)
{
    m_hasSettings = true;
    if (!objHandler) return;
    if (const auto settings = objHandler->GetHit<GameSettings>(GameSettings::OBJECT_ID))
        TakeDocument(*settings);
}

void GameSettingsManager::GetGameSettingsFail()
{
    m_requestSent = false;
}

bool GameSettingsManager::IsRequestOutstanding()
{
    if (m_requestSent && Now() - m_requestSentTime > GAME_SETTINGS_REQUEST_DELAY) m_requestSent = false;
    return m_requestSent;
}

bool GameSettingsManager::IsRefreshDue() const
{
    return Now() - m_lastGameSettingsRequestTime > GAME_SETTINGS_REQUEST_DELAY;
}

void GameSettingsManager::Fetch()
{
    Fetch(m_hasSettings ? GAME_SETTINGS_REQUEST_CACHE_TIME : 0);
}

void GameSettingsManager::Fetch(std::int32_t cacheTimeOut)
{
    // Set before sending: a fresh cached answer arrives before the sender returns.
    m_requestSent = true;
    m_requestSentTime = Now();
    if (m_server) m_server->GetGameSettings(cacheTimeOut);
}

void GameSettingsManager::TakeDocument(const GameSettings& settings)
{
    // The answer's document belongs to the backend cache; the manager keeps its own copy.
    auto copy = std::make_shared<GameSettings>(settings);
    copy->SetQueueItemDependancy(nullptr);
    copy->Populate();
    m_gameSettings = std::move(copy);
}

void GameSettingsManager::SendGameSettingsReceivedAnalyticEvent() const
{
    const VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    if (!stats || !VTCore::Zirodadu::Analytics()) return;

    const LoadingStartTimeSource& startSource = LoadingStartSource();
    const std::int64_t loadingStartTime = startSource ? startSource() : -1;
    GameSettingsReceivedEvent event;
    if (loadingStartTime >= 0)
        event.gameSettingsDuration = static_cast<float>(Now() - loadingStartTime - m_totalTimeInPause);
    event.gameBootCount = stats->GetNumberOfBoots();
    if (const GameSettingsReceivedEventSink& sink = ReceivedSink()) sink(event);
}

} // namespace VTGameSettings
