/*
 * Fetches or creates the player at start-up, keeps a local copy and its segments, and sends
 * changed advertising and push ids to the server. Initialise subscribes to device, server and
 * splash events, then asks for the player; the answers come in through PlayerCreated or
 * HandlePlayer, and both store the player before announcing it. Storing one also starts the
 * advertising id request if none was made yet. Analytics and consent work that comes too early
 * waits for the splash screen.
 */
#include "server/player/PlayerHandler.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerSchemas.h"
#include "core/crypto/Encryption.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettings.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Log.h"
#include "server/Server.h"
#include "server/ServerBucket.h"
#include "server/ServerEvents.h"
#include "server/abtests/ClientABTestSystem.h"
#include "server/documents/GDPRConsentRecord.h"
#include "server/response/ResponseObjectHandler.h"
#include "services/consent/GDPRAccess.h"

#include <algorithm>
#include <cctype>

namespace VTServer
{

using VTCore::Variant;
using VTCore::Events::CoreEvents;

namespace
{

// An id made only of zeros and dashes is the platform's answer for "no id".
bool IsBlankAdvertisingId(const std::string& id)
{
    // all_of is true for an empty string, so an empty id counts as blank too.
    return std::all_of(id.begin(), id.end(), [](char c) { return c == '0' || c == '-'; });
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

// Callbacks copy this shared_ptr instead of the bare pointer: the cell outlives the object, and a
// null inside it tells them the handler is gone.
PlayerHandler::PlayerHandler() : m_self(std::make_shared<PlayerHandler*>(this)) {}

// The cell is emptied first, then the subscriptions go. The advertising id plugin's callback has
// no subscription to remove here, so the null is what stops it.
PlayerHandler::~PlayerHandler()
{
    *m_self = nullptr;
    VTCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.RemoveOwner(this);
    VTCore::DeviceSettings::IDFAReceived.RemoveOwner(this);
    ServerEvents::ExtraData.RemoveOwner(this);
    CoreEvents::OnSplashScreenCompleted.RemoveOwner(this);
}

void PlayerHandler::Initialise(Server* server, VTCore::DeviceSettingsManager* deviceSettingsManager,
                               ClientABTestSystem* abTestSystem)
{
    m_server = server;
    m_deviceSettingsManager = deviceSettingsManager;
    m_playerServer = std::make_unique<PlayerServer>(this);
    const std::shared_ptr<PlayerHandler*> self = m_self;
    VTCore::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Add(
        [self](const std::string& token)
        {
            if (*self) (*self)->GotNotificationToken(token);
        },
        this);
    VTCore::DeviceSettings::IDFAReceived.Add(
        [self](bool trackingAllowed)
        {
            if (*self) (*self)->HandleIDFAReceived(trackingAllowed);
        },
        this);
    ServerEvents::ExtraData.Add(
        [self](const Variant::Table& extraData)
        {
            if (*self) (*self)->UpdatePlayerSegments(extraData);
        },
        this);
    CoreEvents::OnSplashScreenCompleted.Add(
        [self](bool comingFromSplash)
        {
            if (*self) (*self)->OnSplashScreenCompleted(comingFromSplash);
        },
        this);
    // Last, so the subscriptions and m_playerServer are in place before a request can be answered.
    CreateOrGetPlayer(abTestSystem);
}

std::string PlayerHandler::AuthPlayerId() const
{
    return m_server ? m_server->GetAuthPlayer().authPlayerId : std::string();
}

void PlayerHandler::CreateOrGetPlayer(ClientABTestSystem* abTestSystem)
{
    if (!m_server || !m_playerServer) return;
    const std::string playerId = AuthPlayerId();
    if (playerId.empty())
        CreatePlayer(abTestSystem);
    else
        m_playerServer->GetPlayer(*m_server, playerId);
}

void PlayerHandler::CreatePlayer(ClientABTestSystem* abTestSystem)
{
    if (!m_server || !m_playerServer) return;
    const std::optional<Variant::Table> groups = abTestSystem ? abTestSystem->AssignGroups() : std::nullopt;
    VTCore::DeviceSettingsManager* device = m_deviceSettingsManager.Get();
    m_playerServer->SetLocale(device ? device->Settings().GetLanguageCode()
                                     : std::string(VTCore::DeviceSettings::DEFAULT_LANGUAGE_CODE));
    m_playerServer->CreatePlayer(*m_server, groups);
}

std::optional<std::string> PlayerHandler::GetCountryCode() const
{
    if (!m_player) return std::nullopt;
    return m_player->country;
}

std::string PlayerHandler::GetSegmentId() const
{
    const VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    if (!core) return m_segmentId;
    return core->GetString(ServerBucket::GAME_SEGMENT_ID, m_segmentId);
}

void PlayerHandler::PlayerCreated(const Player* player)
{
    if (!player)
    {
        // A success without the player is no player at all.
        engine::Log::Warning("PlayerHandler: the player creation was answered without a player");
        Error();
        return;
    }
    SetPlayer(player);
    // The analytics event waits for the splash screen: m_onPlayerCreated makes
    // OnSplashScreenCompleted send it. The new-player event below does not wait. Both read
    // m_player, so SetPlayer must come first.
    if (m_splashCompleted)
        SendPlayerCreatedEvent();
    else
        m_onPlayerCreated = true;
    ServerEvents::SendNewPlayerEvent(*m_player);
}

void PlayerHandler::HandlePlayer(const Player* player, ResponseObjectHandler* response)
{
    if (!player)
    {
        engine::Log::Warning("PlayerHandler: a player answer came without the player");
        Error();
        return;
    }
    SetPlayer(player);
    // Held by shared_ptr so the deferred lambda can use the record after the response is gone; an
    // answer without one passes null to SetConsentRecord.
    const std::shared_ptr<GDPRConsentRecord> record =
        response ? response->GetHelperObject<GDPRConsentRecord>() : nullptr;
    if (VTCore::Zirodadu::GDPRAccess* gdpr = VTCore::Zirodadu::GDPR())
        gdpr->SetConsentRecord(record.get());
    else
        AfterSplash(
            [record]
            {
                if (VTCore::Zirodadu::GDPRAccess* later = VTCore::Zirodadu::GDPR())
                    later->SetConsentRecord(record.get());
            });
    ServerEvents::SendGotPlayerEvent(*m_player);
}

void PlayerHandler::SetPlayer(const Player* player)
{
    if (!player) return;
    // A copy, so the caller's object may go away. It is built before the old player is released,
    // which keeps even a pointer to the current m_player usable.
    m_player = std::make_shared<Player>(*player);
    // SetPlayer runs for every player answer, but the flag keeps this path from asking again.
    if (!m_requestedAdvertisingIDThisBoot) RequestAdvertisingId();
}

void PlayerHandler::HandleIDFAReceived(bool /*trackingAllowed*/)
{
    RequestAdvertisingId();
}

void PlayerHandler::RequestAdvertisingId()
{
    // Set before the device check, so a missing device manager also counts as asked.
    // HandleIDFAReceived ignores the flag and asks again.
    m_requestedAdvertisingIDThisBoot = true;
    VTCore::DeviceSettingsManager* device = m_deviceSettingsManager.Get();
    if (!device) return;
    const std::shared_ptr<PlayerHandler*> self = m_self;
    device->Settings().RunAdvertisingIdPlugin(
        [self](const std::string& id, bool trackingAllowed)
        {
            if (*self) (*self)->GotAdvertisingIdentifier(id, trackingAllowed);
        });
}

void PlayerHandler::GotAdvertisingIdentifier(const std::string& advertisingId, bool /*trackingAllowed*/)
{
    // Upper case first, so "ab-1" and "AB-1" give the same hash and a change of case is no new id.
    const std::string hash = VTCore::Encryption::CalculateMD5Hash(Upper(advertisingId));
    if (m_player)
    {
        // The player already carries this hash: neither an update nor an analytics event is sent.
        if (m_player->advertisingID == hash) return;
        // The raw id is tested, since its hash no longer shows the zeros. A blank id skips the
        // update but still reaches the analytics event.
        if (!IsBlankAdvertisingId(advertisingId) && m_playerServer && m_player->objectID)
            m_playerServer->UpdatePlayerAdvertisingID(*m_player->objectID, hash);
    }
    if (VTCore::Zirodadu::Analytics())
    {
        SendADIDEvent(hash);
        return;
    }
    const std::shared_ptr<PlayerHandler*> self = m_self;
    AfterSplash(
        [self, hash]
        {
            if (*self) (*self)->SendADIDEvent(hash);
        });
}

void PlayerHandler::GotNotificationToken(const std::string& token)
{
    // The update needs an objectID to address, so a token without a known player is not sent.
    if (!m_playerServer || !m_player || !m_player->objectID) return;
    if (m_player->pushNotificationToken == token) return;
    m_playerServer->UpdatePlayerNotificationToken(*m_player->objectID, token);
}

void PlayerHandler::UpdatePlayerSegments(const Variant::Table& extraData)
{
    const Variant* segments = extraData.Find(KEY_SEGMENT_IDS);
    if (!segments) return;
    // IsList is tested before AsList is called. An empty list passes, as all_of holds for no
    // elements, and clears the segments.
    const bool allStrings =
        segments->IsList() && std::all_of(segments->AsList().begin(), segments->AsList().end(),
                                          [](const Variant& id) { return id.IsString(); });
    if (!allStrings)
    {
        engine::Log::Warning(
            "PlayerHandler: \"segment_ids\" is not a list of strings; the segments stay as they were");
        return;
    }
    // Built aside and moved in below, so the list and its joined form change together: "a" and "b"
    // become "a,b".
    std::vector<std::string> ids;
    std::string joined;
    for (const Variant& id : segments->AsList())
    {
        ids.emplace_back(id.AsString());
        if (ids.size() > 1) joined += ",";
        joined += ids.back();
    }
    m_segmentIDs = std::move(ids);
    m_segmentId = std::move(joined);
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core())
        core->SetString(ServerBucket::GAME_SEGMENT_ID, m_segmentId);
}

void PlayerHandler::OnSplashScreenCompleted(bool /*comingFromSplash*/)
{
    m_splashCompleted = true;
    if (m_onPlayerCreated)
    {
        // Cleared before sending, so one wait yields one event.
        m_onPlayerCreated = false;
        SendPlayerCreatedEvent();
    }
    CoreEvents::OnSplashScreenCompleted.RemoveOwner(this);
}

void PlayerHandler::AfterSplash(std::function<void()> action)
{
    if (m_splashCompleted)
    {
        action();
        return;
    }
    // Registered under this owner, so the destructor's RemoveOwner also drops an action still
    // waiting.
    CoreEvents::OnSplashScreenCompleted.Add([action = std::move(action)](bool) { action(); }, this);
}

void PlayerHandler::SendPlayerCreatedEvent() const
{
    // Analytics is looked up on each call; without it the event is dropped, not queued.
    VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics();
    if (!analytics || !m_player) return;
    analytics->AddEvent(VTAnalytics::Analytics::PlayerCreatedSchema(m_player->country, m_player->reinstall));
}

void PlayerHandler::SendADIDEvent(const std::string& hash) const
{
    if (VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(VTAnalytics::Analytics::AdvertisingIDSchema(hash));
}

} // namespace VTServer
