/*
 * Queues requests, sends them from a ticker and passes the outcomes to the callbacks waiting on
 * them. QueueRequest derives a key from method, address and arguments, answers from the cache when
 * it can, and otherwise stores a QueueItem or joins an active one with the same key. CheckQueue
 * sends due items; a completion starts a routine that applies the status policy, decodes two
 * nested layers on worker threads and ends in callbacks. The item's status ties this together: it
 * decides what is sent, whether a key is taken and whether a late answer still counts. Initialise
 * must run first, as it sets up identity, address, cache and ticker.
 */
#include "server/Server.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/crypto/Crypto.h"
#include "core/threading/WaitForThreadedTask.h"
#include "core/time/TimeUtils.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/PopupForceUpgrade.h"
#include "core/utils/Application.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/PreferenceStore.h"
#include "server/BackendAddresses.h"
#include "server/IServerCache.h"
#include "server/QueueItem.h"
#include "server/cache/ServerCache.h"
#include "server/cache/ServerHost.h"
#include "server/documents/FrameworkObjectTypes.h"
#include "server/http/Request.h"
#include "server/http/Response.h"
#include "server/json/JSON.h"
#include "server/requests/PlayersRequest.h"
#include "server/response/ResponseEnvelope.h"
#include "server/response/ResponseObjectHandler.h"

#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace VTServer
{

using VTCore::Variant;

// An HTTP request on its way, paired with the item it was sent for. The shared item pointer keeps
// the item alive even after its queue slot has been given to another one.
struct Server::Exchange
{
    // Owned here until ExchangeCompleted moves it out; erasing the exchange before that aborts the
    // request.
    std::unique_ptr<HTTP::Request> request;
    ItemPtr item;
};

namespace
{

// A version: decimal numbers joined by dots, as many as it has ("2", "1.9", "1.9.1.1120.3"),
// compared part by part, so that a version is lower than the same one with more parts. No value
// for other text.
std::optional<std::vector<long>> ParseVersion(std::string_view text)
{
    // Parts are compared as numbers, so "1.10" is higher than "1.9", which a text comparison would
    // get wrong.
    std::vector<long> parts;
    std::size_t start = 0;
    while (true)
    {
        // Without a further dot find gives npos, and min turns that into the end of the text, so
        // the last part is cut like the others.
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // An empty part rejects "", "1..2" and "1.9."; the end check rejects "9b", where
        // from_chars stops early; the sign check rejects "-1", which from_chars reads as a number.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0)
            return std::nullopt;
        parts.push_back(value);
        if (dot == text.size()) break;
        start = dot + 1;
    }
    return parts;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Text made up of blanks alone gives an empty view, which ParseVersion then refuses.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The text of a value in the query string.
std::string QueryText(const Variant& value)
{
    switch (value.GetType())
    {
    case Variant::Type::Null:
        return "null";
    case Variant::Type::String:
        return *value.TryGetString();
    case Variant::Type::Bool:
        return value.AsBool() ? "True" : "False";
    case Variant::Type::Int32:
    case Variant::Type::Int64:
        return std::to_string(*value.TryGetInteger());
    default:
    {
        // Fractions as the JSON writer spells them; a nested table or list as its JSON text.
        std::optional<std::string> json = JSON::JsonEncode(value);
        // The throw passes through SerializePayload and AuthRequest before the item's status
        // changes, so CheckQueue logs it and the item stays due.
        if (!json) throw std::invalid_argument("a query value cannot be written as text");
        return std::move(*json);
    }
    }
}

Variant::Table ErrorTable(int code, std::string_view status)
{
    Variant::Table error;
    error.Set(std::string(Server::KEY_CODE), Variant(code));
    error.Set(std::string(Server::KEY_STATUS), Variant(status));
    return error;
}

// A uniform float in [0, 1) from the system's cryptographic generator, so that installs made in
// the same millisecond still get different ids.
float UniformRandom()
{
    // The shift keeps 24 bits, which a float holds exactly, and the factor is 1 / 2^24. The
    // largest result is therefore 16777215 / 16777216, still below 1; converting all 32 bits could
    // round up to exactly 1.
    std::uint32_t bits = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof(bits)) != 1)
        throw std::runtime_error("no random bytes for the install id");
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

} // namespace

Server::Server() = default;

Server::~Server()
{
    *m_alive = false;
    // The alive flag is cleared before this, so a routine that wakes later sees that the server is
    // gone before it touches a member.
    StopTicker();
    // Pending exchanges are aborted with their requests; no completion comes for them.
    m_exchanges.clear();
}

// ---- Life cycle -------------------------------------------------------------------------------

void Server::Initialise(IDelegate* del)
{
    m_delegate = del;
    // A cache that is already set is kept. m_ownedCache then stays null, and the methods that work
    // on the owned cache do nothing.
    if (!m_serverCache)
    {
        // The host is made first because the cache is constructed with a plain pointer to it.
        m_cacheHost = std::make_unique<ServerHost>(*this);
        m_ownedCache = std::make_unique<ServerCache>(m_cacheHost.get());
        m_serverCache = m_ownedCache.get();
    }
    // Emptied so that a second Initialise does not list the same types twice.
    m_objectTypesToKeepInCache.clear();

    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    const std::string environmentKey(KEY_CURRENT_ENVIRONMENT);
    std::int32_t environment = store.GetInt(environmentKey, 0);
    // A stored UNKNOWN is turned into LIVE and written back, so the next start reads a definite
    // environment.
    if (environment == static_cast<std::int32_t>(ServerEnviromentID::UNKNOWN))
    {
        environment = static_cast<std::int32_t>(ServerEnviromentID::LIVE);
        store.SetInt(environmentKey, environment);
    }
    m_currentEnviroment = static_cast<ServerEnviromentID>(environment);
    SetURLForEnviroment();

    // The identity has to be loaded before InitialiseCache, which compares the version stored with
    // it to the running one.
    m_authDetails.LoadFromPlayerPreferences();
    if (m_authDetails.authInstallId.empty())
    {
        if (m_authDetails.identityUnreadable)
            engine::Log::Warning(
                "Server: the stored identity cannot be read; this install starts as a new one");
        NewInstall();
    }

    RegisterServerObjects();
    StartQueue();
    // Fills the list that InitialiseCache hands over when it cleans the cache, so it has to come
    // first.
    AddObjectsTypesToKeepInCache();
    InitialiseCache();
    PlayersRequest::SetNewUserCreatedServerCallback([this](ResponseObjectHandler* handler)
                                                    { SaveNewPlayerCreatedAuthDetails(handler); });
}

void Server::SaveNewPlayerCreatedAuthDetails(ResponseObjectHandler* handler)
{
    if (!handler) return;
    // An id or creation key that the handler lacks is passed on as empty text. Once a player id is
    // set, QueueRequest lets requests without forceDoRequest through.
    m_authDetails.SaveAuth(handler->GetObjectId().value_or(""), handler->GetCreationKey().value_or(""));
}

void Server::RegisterServerObjects()
{
    if (m_delegate) m_delegate->RegisterServerObjects();
    FrameworkObjectTypes::Register();
}

void Server::AddObjectsTypesToKeepInCache()
{
    m_objectTypesToKeepInCache.emplace_back(OBJECT_TYPE_BASE_INVENTORY);
    m_objectTypesToKeepInCache.emplace_back(OBJECT_TYPE_BANK);
}

// Chooses between a plain load and a cleaning load by comparing the stored version with the
// running one. Equal versions load the cache as it is; an empty stored version means a new
// installation, and a different one means another version ran here before.
void Server::InitialiseCache()
{
    const std::string stored = m_authDetails.authGameEditionVersion;
    const std::string& running = VTCore::Application::GetApplicationVersion();
    if (!stored.empty() && stored == running)
    {
        if (m_serverCache) m_serverCache->LoadCache();
        return;
    }

    m_isNewInstallation = stored.empty();
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // Remembers the version this install began with. A new installation writes the running
    // version; an install that lacks the key writes the stored version, the oldest one still known
    // here; an existing entry is left alone.
    const std::string installedOnKey(INSTALLED_ON_VERSION_KEY);
    if (m_isNewInstallation)
        store.SetString(installedOnKey, running);
    else if (!store.HasKey(installedOnKey))
        store.SetString(installedOnKey, stored);

    std::vector<std::string> diffs;
    // The list of versions in between is read just for a changed version while requests are
    // frozen; otherwise the cache gets an empty list.
    if (!m_isNewInstallation && m_authDetails.freezeRequests) diffs = ReadDiffVersions(stored);

    m_isNewVersion = true;
    if (m_serverCache) m_serverCache->CleanAndLoadCache(m_objectTypesToKeepInCache, diffs);
    if (m_delegate && m_delegate->OverwriteGameIdOnUpdate()) m_authDetails.authGameEditionId = GAME_ID;
    m_authDetails.authGameEditionVersion = running;
    // Saved after the cache has been cleaned: if cleaning throws, the old version is still stored
    // and the next start cleans again.
    m_authDetails.SaveToPlayerPreferences();
}

// Lists the versions in the text resource, one to a line, that are higher than the stored one, in
// file order. With "1.9" stored, the lines "1.8", "1.9", "1.9.1" and "1.10" give "1.9.1" and
// "1.10". A stored version that cannot be parsed, or a missing resource, gives an empty list.
std::vector<std::string> Server::ReadDiffVersions(const std::string& storedVersion) const
{
    std::vector<std::string> diffs;
    const std::optional<std::vector<long>> stored = ParseVersion(storedVersion);
    const std::optional<std::string> text = engine::Resources::LoadText(DIFF_VERSIONS_RESOURCE);
    if (!stored || !text) return diffs;
    std::string_view rest = *text;
    while (!rest.empty())
    {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = Trim(rest.substr(0, end));
        // The last line may have no newline; then end + 1 would lie past the end, which
        // remove_prefix does not allow.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::optional<std::vector<long>> version = ParseVersion(line);
        // Lines that are no version, such as blank ones, are skipped without a message.
        if (version && *version > *stored) diffs.emplace_back(line);
    }
    return diffs;
}

// On pause the cache is written with threading off and the queue gets one extra tick, so due
// requests need not wait for the ticker. Resuming does nothing here.
void Server::DoOnApplicationPause(bool pause)
{
    if (!pause) return;
    WriteOutCache(false);
    CheckQueue();
}

void Server::WriteOutCache(bool threaded)
{
    if (m_serverCache) m_serverCache->WriteOutSerializeCache(threaded);
}

void Server::ClearCache()
{
    // Works on the owned cache alone; a cache that was set before Initialise is left untouched.
    if (m_ownedCache) m_ownedCache->Clear();
}

void Server::NukeLocalCache()
{
    if (m_ownedCache) m_ownedCache->NukeLocalCache();
}

void Server::SetCacheItemImportant(std::string_view key, bool isImportant)
{
    if (m_ownedCache) m_ownedCache->SetCacheItemImportant(key, isImportant);
}

void Server::RemoveServerObject(const ServerObjectDocument& document)
{
    if (m_serverCache && document.objectID) m_serverCache->RemoveObject(*document.objectID);
}

// Gives the cached document, populated first so that the caller can read it, or null when there is
// no owned cache, no entry or an entry without a document.
std::shared_ptr<ServerObjectDocument> Server::GetObjectFromCache(std::string_view key)
{
    const auto item = m_ownedCache ? m_ownedCache->GetObject(key) : nullptr;
    if (!item || !item->objectData) return nullptr;
    item->objectData->Populate();
    return item->objectData;
}

bool Server::AddCreatedObject(const std::shared_ptr<ServerObjectDocument>& object)
{
    // False tells the caller that nothing was stored, as there is no owned cache.
    if (!m_ownedCache) return false;
    m_ownedCache->AddCreatedObject(object);
    return true;
}

// ---- Environment and time ---------------------------------------------------------------------

void Server::SetURLForEnviroment()
{
    // Every environment other than the live one takes the test address. An empty address is
    // allowed: CheckQueue then holds backend requests back until one is set.
    m_baseURI = IsCurrentEnvironmentLive() ? BackendAddresses::LiveBaseAddress()
                                           : BackendAddresses::TestBaseAddress();
}

std::int64_t Server::GetServerAdjustedEpochTimeMills() const
{
    // The offset is server time minus local time, taken from answers in ProcessEnvelope. If the
    // server is five seconds ahead it is 5000, and a local 1000000 reads as 1005000.
    return VTCore::TimeUtils::GetEpochTimeMills() + m_lastServerTimeOffset;
}

// ---- Queue ------------------------------------------------------------------------------------

bool Server::IsOrvexRequest(const Request& request)
{
    // An empty override marks a backend request. That one test decides whether a request gets the
    // identity envelope, waits without a base address, falls under the status policy and has its
    // answer decoded.
    return request.urlOverride.empty();
}

std::string_view Server::HttpMethodOf(const Request& request)
{
    // The HEAD flag wins over the method in the request. The view may point into the request, so
    // it must not outlive it.
    return request.doHeadRequest ? METHOD_HEAD : std::string_view(request.method);
}

std::string Server::CreateAuthURLPrefix(std::string_view endpoint, std::string_view serverObject,
                                        std::string_view action) const
{
    std::string address;
    // The extra 2 is for the two slashes below.
    address.reserve(m_baseURI.size() + endpoint.size() + serverObject.size() + action.size() + 2);
    address.append(m_baseURI).append(endpoint);
    // Empty parts bring no slash, so an action without an object gives endpoint/action and no
    // double slash. The endpoint is joined as it stands, so any slash before it must come from the
    // base address or the endpoint itself.
    if (!serverObject.empty()) address.append("/").append(serverObject);
    if (!action.empty()) address.append("/").append(action);
    return address;
}

// Builds the key that decides which requests count as the same: an HMAC over the arguments, keyed
// with method and address. The identity envelope takes no part in it, so a changed time offset
// does not split equal requests. An empty result means that the arguments cannot be written as
// JSON.
std::string Server::CreateQueueKey(const QueueItem& item) const
{
    const RequestData& data = item.request.requestData;
    std::string text;
    // Arguments given as text take precedence over the table; an empty text counts as not given.
    if (data.argsString && !data.argsString->empty())
    {
        text = *data.argsString;
    }
    else
    {
        std::optional<std::string> json = JSON::JsonEncode(Variant(data.args));
        if (!json) return {};
        text = std::move(*json);
    }
    if (text.empty()) return {};
    // The method is part of the key: a GET and a POST to one address are different requests.
    std::string keyOf(HttpMethodOf(item.request));
    keyOf.append(" ").append(item.uri);
    return VTCore::Crypto::GetHMAC(keyOf, text);
}

bool Server::KeyExistsAndIsActive(const std::string& key) const
{
    // Ended items can stay in the map until CheckQueue empties it, so finding the key is not
    // enough.
    const auto found = m_requestQueue.find(key);
    return found != m_requestQueue.end() && IsActive(found->second->status);
}

// Tries the cache first, then joins or fills a queue slot; nothing is sent from here. The
// callbacks for invalid arguments and for cached answers run before this call returns, so a caller
// must be ready for them before it holds the key.
std::string Server::QueueRequest(Request request, std::string groupId,
                                 QueueCallbacks::ErrorCallback errorCallback,
                                 QueueCallbacks::HandlerCallback finishedCallback,
                                 QueueCallbacks::HandlerCallback cacheCallback, std::int64_t cacheTimeout,
                                 float responseTimeout)
{
    // Stamped once here, so repeats of the item carry the offset known when it was queued.
    request.utcOffset = m_lastServerTimeOffset;
    // Without a player id, requests reach the network only if they are forced, such as those that
    // must go out before a player exists.
    const bool allowed = request.forceDoRequest || !m_authDetails.authPlayerId.empty();

    auto item = std::make_shared<QueueItem>();
    item->uri = IsOrvexRequest(request)
                    ? CreateAuthURLPrefix(request.endpoint, request.uriObject, request.action)
                    : request.urlOverride;
    item->request = std::move(request);
    // Made while the address still has no query; AuthRequest later replaces item->uri with the
    // full address, from which the same key could not be derived.
    std::string key = CreateQueueKey(*item);
    if (key.empty())
    {
        engine::Log::Warning("Server: a request to ", item->request.endpoint,
                             " is dropped, since its arguments cannot be written as JSON");
        if (errorCallback) errorCallback(ErrorTable(INVALID_REQUEST_DATA, MESSAGE_INVALID_REQUEST_DATA));
        return key;
    }
    item->cacheTimeout = cacheTimeout;
    item->cacheKey = key;
    item->responseTimeout = responseTimeout;
    item->callbacks.push_back(QueueCallbacks{std::move(finishedCallback), std::move(errorCallback),
                                             std::move(cacheCallback), groupId});
    item->status = QueueStatus::NEW_REQUEST;

    // While requests are frozen, a cached answer counts as fresh at any age and nothing is queued,
    // unless the request ignores the freeze.
    const bool frozen = m_authDetails.freezeRequests && !item->request.ignoreFrozenRequestsFlag;
    // The lookup comes before the check of allowed, so a request that may not be sent can still be
    // answered from the cache.
    if (m_serverCache)
    {
        if (const std::optional<IServerCache::CachedHandler> cached =
                m_serverCache->GetCachedObjectHandler(*item))
        {
            item->request.cachedTimestamp = cached->creationTime;
            if (cached->handler) m_serverCache->SetWriteToDisk(*cached->handler, item->request.cacheToDisk);
            // The creation time comes from the cache file: an age that does not fit counts as stale.
            std::int64_t age = 0;
            // The age must be below cacheTimeout: with 60000, an age of 59999 is fresh and 60000
            // is stale. With 0, an answer created now or earlier is stale and the network is asked
            // as well.
            const bool fresh = frozen || (!__builtin_sub_overflow(GetServerAdjustedEpochTimeMills(),
                                                                  cached->creationTime, &age) &&
                                          age < cacheTimeout);
            const QueueCallbacks& entry = item->callbacks.front();
            if (fresh)
            {
                // The item never enters the queue here, so the caller gets this one answer and no
                // request is sent.
                if (entry.finished) entry.finished(cached->handler);
                item->status = QueueStatus::FINISHED;
                return key;
            }
            if (entry.cache)
            {
                // Guarded so that a failing callback cannot keep the request itself from being
                // queued below.
                try
                {
                    entry.cache(cached->handler);
                }
                catch (const std::exception& e)
                {
                    engine::Log::Warning("Server: a cache callback threw: ", e.what());
                }
                catch (...)
                {
                    engine::Log::Warning("Server: a cache callback threw");
                }
            }
        }
    }

    // The key is returned although nothing was queued; it does not prove that a request is under
    // way.
    if (!allowed || frozen) return key;

    // Checked after the cache callback, which may itself have queued the same request.
    if (KeyExistsAndIsActive(key))
    {
        // Just the callbacks join. The queued item keeps its own request, cache time and response
        // time-out, and the later caller's values are dropped with the new item.
        m_requestQueue[key]->callbacks.push_back(std::move(item->callbacks.front()));
        return key;
    }
    ItemPtr& slot = m_requestQueue[key];
    // The slot may hold an ended item, for example one that timed out while its HTTP request is
    // still open. Dropping its exchanges aborts that request before the new item takes the key.
    if (slot) DropExchangesOf(*slot);
    slot = std::move(item);
    return key;
}

// Calling this again just sets the flag, so there is one ticker at most. Without a routine host
// m_ticker stays empty, and a later call tries again.
void Server::StartQueue()
{
    m_queueActive = true;
    if (m_ticker) return;
    if (VTCore::CoroutineHelper* host = VTCore::CoroutineHelper::Instance())
        m_ticker = host->Run(QueueTicker());
}

void Server::StopTicker()
{
    // At shutdown the engine or the routine host may already be gone, so both are checked before
    // Instance is asked for.
    if (m_ticker && engine::Engine::TryInstance() && VTCore::CoroutineHelper::Exist())
        VTCore::CoroutineHelper::Instance()->Stop(m_ticker);
    m_ticker = {};
}

engine::Routine Server::QueueTicker()
{
    while (m_queueActive)
    {
        // The wait comes first, so a request queued right after the start goes out one interval
        // later at the earliest, unless a pause of the application runs CheckQueue.
        co_yield engine::WaitForSecondsRealtime{QUEUE_REFRESH_TIME};
        try
        {
            CheckQueue();
        }
        catch (const std::exception& e)
        {
            // The ticker must outlive any fault of one tick.
            engine::Log::Error("Server: the queue tick failed: ", e.what());
        }
    }
}

// One tick: sends what is due, then empties the queue if nothing in it is active. Without a
// network, or while the queue is paused, it returns early and items keep their state.
void Server::CheckQueue()
{
    m_hasInternet = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (!m_hasInternet || m_queuePaused || m_requestQueue.empty()) return;

    // Logged once for the life of the server, since the same state would otherwise be reported at
    // every tick.
    if (m_baseURI.empty() && !m_offlineLogged)
    {
        m_offlineLogged = true;
        engine::Log::Info("Server: no backend base address is set; backend requests wait offline");
    }
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    bool anyActive = false;
    for (auto& [key, item] : m_requestQueue)
    {
        // Just backend requests need the base address; those with a full address of their own
        // still go out.
        const bool offline = m_baseURI.empty() && IsOrvexRequest(item->request);
        if (IsDue(item->status) && item->notBefore <= now && !offline)
        {
            // Caught for each item, so that one request that cannot be built does not stop those
            // after it.
            try
            {
                AuthRequest(*item);
            }
            catch (const std::exception& e)
            {
                engine::Log::Warning("Server: a request to ", item->request.endpoint,
                                     " could not be sent and stays due: ", e.what());
            }
        }
        // Read after the send, so an item that has just gone out counts as active and keeps the
        // queue from being emptied.
        if (IsActive(item->status)) anyActive = true;
    }
    if (anyActive) return;
    // Timed-out items may still have open requests. They are aborted here, because the exchanges
    // hold the items and would outlive the cleared map.
    for (const auto& [key, item] : m_requestQueue)
        DropExchangesOf(*item);
    m_requestQueue.clear();
}

// ---- Envelope and sending ---------------------------------------------------------------------

void Server::NewInstall()
{
    // Gives a whole number from 0 to below 100000000, which fits 32 bits.
    const auto random = static_cast<std::int32_t>(UniformRandom() * 100000000.0f);
    const std::int64_t now = VTCore::TimeUtils::GetEpochTimeMills();
    // The id mixes the current millisecond with the random number, so two installs made at the
    // same moment still differ unless both numbers agree.
    m_authDetails.authInstallId = VTCore::Crypto::GetHMAC(std::to_string(now), std::to_string(random));
    AssignAuthGameEditionIDFromCoreConfig();
    m_authDetails.SaveToPlayerPreferences();
}

void Server::AssignAuthGameEditionIDFromCoreConfig()
{
    // The edition id is a fixed constant; no configuration is read here.
    m_authDetails.authGameEditionId = GAME_EDITION_ANDROID;
}

// Builds the identity envelope for one send. It is not a pure builder: it also stores the address,
// and possibly the hash, in the request.
Variant::Table Server::CreateAuthPayload(Request& request, const std::string& uri)
{
    Variant::Table payload;
    payload.Reserve(10);
    payload.Set(std::string(KEY_INSTALL_ID), Variant(m_authDetails.authInstallId));
    payload.Set(std::string(KEY_GAME_ID), Variant(GAME_ID));
    payload.Set(std::string(KEY_GAME_EDITION_ID), Variant(m_authDetails.authGameEditionId));
    payload.Set(std::string(KEY_GAME_EDITION_VERSION), Variant(VTCore::Application::GetApplicationVersion()));
    payload.Set(std::string(KEY_AUTH_RESOURCE_VARIANT), Variant(m_authDetails.authResourceVariant));
    payload.Set(std::string(KEY_UTC_OFFSET), Variant(request.utcOffset));

    request.requestData.uri = uri;
    std::string requestData = request.requestData.GetJson();
    // The hash is keyed with the player's creation key and covers exactly the text sent as request
    // data. It is made just when the request has none, so one that is already there is kept on a
    // repeat.
    if (request.requestHash.empty() && !m_authDetails.authCreationKey.empty())
        request.requestHash = VTCore::Crypto::GetHMAC(m_authDetails.authCreationKey, requestData);
    // The text is moved away here, so the hash has to be taken before.
    payload.Set(std::string(KEY_REQUEST_DATA), Variant(std::move(requestData)));
    if (!request.requestHash.empty())
        payload.Set(std::string(KEY_REQUEST_DATA_HASH), Variant(request.requestHash));
    // Left out before a player exists, rather than sent empty.
    if (!m_authDetails.authPlayerId.empty())
        payload.Set(std::string(KEY_AUTH_PLAYER_ID), Variant(m_authDetails.authPlayerId));
    return payload;
}

// Percent-encodes byte by byte, keeping letters, digits and the marks - _ . ~ as they are. "a b"
// becomes "a%20b", and a character of several UTF-8 bytes becomes several escapes.
std::string Server::EscapeURL(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    // In the worst case each byte becomes three characters, so the text never has to grow again.
    escaped.reserve(text.size() * 3);
    for (const char c : text)
    {
        // char may be signed; without the cast, a byte above 127 could give a negative index into
        // the hex table.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved)
        {
            escaped += c;
        }
        else
        {
            escaped += '%';
            // The upper four bits come first, then the lower four: a slash, byte 0x2F, gives
            // "%2F".
            escaped += hex[byte >> 4];
            escaped += hex[byte & 15];
        }
    }
    return escaped;
}

std::string Server::SerializePayload(const Variant::Table& payload)
{
    std::string query;
    for (const auto& [key, value] : payload)
    {
        query.append(EscapeURL(key)).append("=").append(EscapeURL(QueryText(value))).append("&");
    }
    // Takes off the "&" after the last pair. An empty payload has none, and pop_back on empty text
    // is undefined.
    if (!query.empty()) query.pop_back();
    return query;
}

// Builds address and body afresh for each send, marks the item as sent, starts its time-out and
// passes the request on.
void Server::AuthRequest(QueueItem& item)
{
    Request& request = item.request;
    const std::string_view httpMethod = HttpMethodOf(request);
    const bool isGet = request.method == METHOD_GET;
    // HEAD carries no body, so its envelope travels in the query whatever the method.
    const bool envelopeInQuery = isGet || request.doHeadRequest;

    std::string uri;
    std::optional<Variant::Table> payload;
    if (IsOrvexRequest(request))
    {
        // Rebuilt from the current base address rather than taken from item.uri, so a repeat after
        // ProcessRedirect goes to the new environment.
        uri = CreateAuthURLPrefix(request.endpoint, request.uriObject, request.action);
        payload = CreateAuthPayload(request, uri);
        if (request.unAuthPayload)
            for (const auto& [key, value] : *request.unAuthPayload)
                payload->Set(key, value);
        // With a body, just the player id is added to the address. That constant is appended as it
        // stands, so it must bring its own separators.
        if (envelopeInQuery)
            uri.append("?").append(SerializePayload(*payload));
        else if (!m_authDetails.authPlayerId.empty())
            uri.append(QUERY_AUTH_PLAYER_ID).append(EscapeURL(m_authDetails.authPlayerId));
    }
    else
    {
        uri = request.urlOverride;
    }

    // The body is chosen in this order: none for GET and HEAD, the argument text if the request
    // has one, the envelope for a backend request, and otherwise an empty body.
    std::unique_ptr<HTTP::Request> http;
    // HEAD carries no body on the wire whatever the method, so none is built for it.
    if (isGet || httpMethod == METHOD_HEAD)
        http = std::make_unique<HTTP::Request>(std::string(httpMethod), uri);
    else if (request.requestData.argsString)
        http = std::make_unique<HTTP::Request>(std::string(httpMethod), uri, *request.requestData.argsString);
    else if (payload)
        http = std::make_unique<HTTP::Request>(std::string(httpMethod), uri, *payload);
    else
        http = std::make_unique<HTTP::Request>(std::string(httpMethod), uri, std::string());

    http->SetTransferLimits(m_transferLimits);
    // The item's status changes only now that address and HTTP request exist; a throw while they
    // are built leaves it due for the next tick.
    item.uri = std::move(uri);
    item.status = QueueStatus::IN_PROGRESS;
    // Raised before the time-out starts, so that TimeoutRequest receives the number of this very
    // send.
    ++item.sends;
    if (item.responseTimeout > 0.f)
    {
        // The routine needs a shared pointer to outlive the queue slot, and this method has a
        // reference. The pointer is looked up by key and used just when the slot still holds this
        // item.
        const auto found = m_requestQueue.find(item.cacheKey);
        if (found != m_requestQueue.end() && found->second.get() == &item)
            StartRoutine(TimeoutRequest(found->second, item.sends));
    }
    Send(std::move(http), item);
}

void Server::Send(std::unique_ptr<HTTP::Request> request, QueueItem& item)
{
    const auto found = m_requestQueue.find(item.cacheKey);
    if (found == m_requestQueue.end() || found->second.get() != &item)
        throw std::logic_error("Server: only a queued item can be sent");
    // Taken before the owner is moved into the exchange; the request stays at the same place on
    // the heap, so the reference remains valid.
    HTTP::Request& sent = *request;
    // Recorded before the send starts, so that a completion finds its exchange however early it
    // comes.
    m_exchanges.push_back(Exchange{std::move(request), found->second});
    sent.Send([this](HTTP::Request& done) { ExchangeCompleted(done); });
}

void Server::ExchangeCompleted(HTTP::Request& request)
{
    const auto found =
        std::find_if(m_exchanges.begin(), m_exchanges.end(),
                     [&](const Exchange& exchange) { return exchange.request.get() == &request; });
    // No entry means that the exchange was dropped because its item was replaced or the queue was
    // emptied; there is nobody left to answer.
    if (found == m_exchanges.end()) return;
    // Request and item are moved out before the entry is erased; otherwise erasing would destroy
    // the request while its completion is still running. From here the routine owns both.
    std::unique_ptr<HTTP::Request> completed = std::move(found->request);
    ItemPtr item = std::move(found->item);
    m_exchanges.erase(found);
    StartRoutine(ProcessResponseRecieved(std::move(completed), std::move(item)));
}

void Server::DropExchangesOf(const QueueItem& item)
{
    // Erasing an exchange destroys its HTTP request and so aborts it.
    std::erase_if(m_exchanges, [&](const Exchange& exchange) { return exchange.item.get() == &item; });
}

std::size_t Server::PendingExchanges() const
{
    return m_exchanges.size();
}

void Server::StartRoutine(engine::Routine routine)
{
    VTCore::CoroutineHelper* host = VTCore::CoroutineHelper::Instance();
    if (!host)
    {
        engine::Log::Error("Server: no routine host; an answer or a pause is lost");
        return;
    }
    host->Run(std::move(routine));
}

// ---- Outcomes ---------------------------------------------------------------------------------

namespace
{

// Runs one caller's callback at the client's boundary: a callback that throws is logged and the
// callers after it are still called.
template <typename Callback, typename Argument>
void Guarded(const char* what, const std::string& endpoint, const Callback& callback,
             const Argument& argument)
{
    try
    {
        callback(argument);
    }
    catch (const std::exception& e)
    {
        engine::Log::Warning("Server: the ", what, " callback of a request to ", endpoint,
                             " threw: ", e.what());
    }
    catch (...)
    {
        engine::Log::Warning("Server: the ", what, " callback of a request to ", endpoint, " threw");
    }
}

} // namespace

bool Server::CheckStatusCodeSuccess(int statusCode)
{
    // The same rule that the envelope uses, so both kinds of request agree on what a success is.
    return ResponseEnvelope::IsSuccessCode(statusCode);
}

void Server::RetryQueueItem(QueueItem& item, bool forceRetry)
{
    // Forced repeats have no limit but raise the same counter, so they use up the allowance of
    // unforced ones. If the limit were 3, an unforced repeat would be granted at counts 0, 1 and 2
    // and refused at 3. An item with a dependant object is repeated without limit.
    if (forceRetry || item.numRetries < MAX_RETRIES || item.dependantObject)
    {
        item.status = QueueStatus::REPEAT;
        ++item.numRetries;
        return;
    }
    QueueItemError(item, ErrorTable(NETWORK_LOSS, MESSAGE_MAX_RETRIES));
}

void Server::RetryUnanswered(QueueItem& item)
{
    RetryQueueItem(item, true);
    // Without a pause a server that is down would be asked again at every tick for ever.
    const int losses = std::min(++item.unansweredInARow, 16);
    // The pause doubles with each loss in a row: 1, 2, 4, 8 refresh intervals and so on, up to the
    // maximum. Capping the count at 16 keeps the factor at 32768 or below, however long the server
    // stays silent.
    const double pause =
        std::min<double>(NO_ANSWER_RETRY_PAUSE_MAX, QUEUE_REFRESH_TIME * std::ldexp(1.0, losses - 1));
    // Same clock as in CheckQueue, which skips the item until this moment although its status is
    // REPEAT.
    item.notBefore = engine::Time::realtimeSinceStartupAsDouble() + pause;
}

void Server::QueueItemError(QueueItem& item, const Variant::Table& error)
{
    // Set before the callbacks run: a callback that queues the same request then finds the key
    // free and gets a new item instead of joining this ended one.
    item.status = QueueStatus::ERROR;
    // A callback may queue requests that replace this very item, so the list is copied first.
    const std::vector<QueueCallbacks> callbacks = item.callbacks;
    for (const QueueCallbacks& entry : callbacks)
        if (entry.error) Guarded("error", item.request.endpoint, entry.error, error);
}

void Server::QueueItemFinished(QueueItem& item, ResponseObjectHandler* handler)
{
    // As in QueueItemError, the status is final before any callback runs. All callers share the
    // one handler, which may be null.
    item.status = QueueStatus::FINISHED;
    const std::vector<QueueCallbacks> callbacks = item.callbacks;
    for (const QueueCallbacks& entry : callbacks)
        if (entry.finished) Guarded("finished", item.request.endpoint, entry.finished, handler);
}

// Not a mere question: it also stores the result, so a later success without the key lifts the
// freeze. The presence of the key counts, not its value.
bool Server::ShouldFreezeRequests(const Variant* extraData)
{
    m_authDetails.freezeRequests =
        extraData && extraData->IsTable() && extraData->Contains(KEY_FREEZE_REQUESTS);
    return m_authDetails.freezeRequests;
}

// ---- Status policy ----------------------------------------------------------------------------

bool Server::CheckServerKnownErrors(HTTP::Request* request, QueueItem& item)
{
    HTTP::Response* response = request ? request->response() : nullptr;
    // False leaves the case to the caller, which repeats a request without a response a limited
    // number of times.
    if (!response) return false;
    const int status = response->status();
    // Status 0 with some text is not treated as a loss; it falls through the switch and is
    // processed like other answers.
    if ((status == 0 && response->Text().empty()) || response->brokeOff())
    {
        // No answer from the server: the connection failed to open or broke off, or the answer
        // came too slowly (a status line and part of a body are no answer).
        if (!m_unansweredLogged)
        {
            m_unansweredLogged = true;
            engine::Log::Info("Server: no answer from ", engine::WebRequest::LogSafeUrl(item.uri),
                              "; requests wait and are sent again");
        }
        RetryUnanswered(item);
        return true;
    }
    switch (status)
    {
    // The item is set to repeat at once, but the paused queue holds it back until the pause
    // routine ends the wait.
    case PROCESSING:
        ProcessProcessing();
        RetryQueueItem(item, true);
        return true;
    // Without a player the client may still change environment; with one it stays where the player
    // lives and waits as for PROCESSING.
    case LIVE_REDIRECT_ERROR:
        if (m_authDetails.authPlayerId.empty())
        {
            ProcessRedirect();
            // Nothing else slows these down: a backend that keeps answering 421 would be asked
            // at every tick.
            RetryUnanswered(item);
        }
        else
        {
            ProcessProcessing();
            RetryQueueItem(item, true);
        }
        return true;
    case VERSION_ERROR:
        ProcessUpdateAvailable();
        return true;
    // Both codes are handled alike, and the item is repeated without limit, so maintenance does
    // not end a request with an error.
    case MAINTENANCE_ERROR:
    case SOFT_SERVER_MAINTENANCE:
        ProcessServerMaintenance();
        RetryQueueItem(item, true);
        return true;
    case LOCKED:
        ProcessUserLocked();
        return true;
    default:
        return false;
    }
}

void Server::ProcessProcessing()
{
    PauseQueue();
    StartRoutine(ProcessingPauseTicker());
}

engine::Routine Server::ProcessingPauseTicker()
{
    // The routine may outlive the server, so it keeps its own share of the flag and reads it
    // before touching any member.
    const std::shared_ptr<bool> alive = m_alive;
    co_yield engine::WaitForSecondsRealtime{PROCESSING_PAUSE_TIME};
    if (!*alive) co_return;
    UnPauseQueue();
}

void Server::ProcessRedirect()
{
    PauseQueue();
    // Moves one step at a time, from LIVE to UAT and from UAT to STAGING. In any other environment
    // the value stays, so further redirects change nothing.
    if (m_currentEnviroment == ServerEnviromentID::LIVE)
        m_currentEnviroment = ServerEnviromentID::UAT;
    else if (m_currentEnviroment == ServerEnviromentID::UAT)
        m_currentEnviroment = ServerEnviromentID::STAGING;
    // Stored, so that Initialise starts in the same environment next time.
    engine::PreferenceStore::Current().SetInt(std::string(KEY_CURRENT_ENVIRONMENT),
                                              static_cast<std::int32_t>(m_currentEnviroment));
    SetURLForEnviroment();
    UnPauseQueue();
}

void Server::ProcessUpdateAvailable()
{
    // This method does not lift the pause, so requests stay held back while the upgrade popup is
    // shown, and also when the delegate gives none.
    PauseQueue();
    engine::GameObject* popup = m_delegate ? m_delegate->GetForceUpgradePopUp() : nullptr;
    if (popup) VTCore::PopUpBase::ShowPopup<PopupForceUpgrade>(popup, nullptr);
}

// Ends one send that got no answer in time. The item is taken by value, so the routine keeps it
// alive while it waits.
engine::Routine Server::TimeoutRequest(ItemPtr item, int send)
{
    const std::shared_ptr<bool> alive = m_alive;
    co_yield engine::WaitForSecondsRealtime{item->responseTimeout};
    // The send number tells sends apart: if send 1 was answered with a repeat and send 2 is on its
    // way, the timer of send 1 finds 2 instead of 1 and leaves the item alone.
    if (!*alive || item->status != QueueStatus::IN_PROGRESS || item->sends != send) co_return;
    // This status frees the queue key, and it is how ProcessResponseRecieved recognises a late
    // answer and drops it.
    item->status = QueueStatus::TIMEOUT;
    const Variant::Table error = ErrorTable(REQUEST_TIMEOUT, MESSAGE_REQUEST_TIMEOUT);
    const std::vector<QueueCallbacks> callbacks = item->callbacks;
    for (const QueueCallbacks& entry : callbacks)
        if (entry.error) Guarded("error", item->request.endpoint, entry.error, error);
}

// ---- Response processing ----------------------------------------------------------------------

namespace
{

// Decodes text on a new worker thread into *result; a decode that fails leaves null.
std::shared_ptr<VTCore::WaitForThreadedTask> DecodeOnWorker(std::string text, std::shared_ptr<Variant> result)
{
    // The text is moved into the task and the result is shared, so the worker still has valid
    // memory if the waiting routine is destroyed before the decoding ends.
    return std::make_shared<VTCore::WaitForThreadedTask>(
        [text = std::move(text), result]
        {
            try
            {
                *result = ResponseEnvelope::Decode(text);
            }
            catch (...)
            {
                *result = Variant();
            }
        },
        VTCore::WaitForThreadedTask::ThreadPriority::Normal);
}

} // namespace

// Takes an answer from HTTP status to outcome. Each wait for a worker lets other code run, so the
// server's life and the item's status are checked again after it.
engine::Routine Server::ProcessResponseRecieved(std::unique_ptr<HTTP::Request> request, ItemPtr item)
{
    const std::shared_ptr<bool> alive = m_alive;
    ++m_processing;
    // Ends the count however the routine ends, also when its host destroys it.
    struct Counted
    {
        std::shared_ptr<bool> alive;
        std::size_t* count;
        ~Counted()
        {
            // The count lies inside the server, so it is lowered just while the server still
            // exists.
            if (*alive) --*count;
        }
    } counted{alive, &m_processing};

    // An item that is no longer in progress was ended by its response time-out: its callers have
    // had their outcome, and this late answer is not delivered a second time.
    const auto ended = [&]
    {
        if (item->status == QueueStatus::IN_PROGRESS) return false;
        engine::Log::Info("Server: a late answer to ", item->request.endpoint, " is dropped");
        return true;
    };
    if (ended()) co_return;

    const bool backend = IsOrvexRequest(item->request);
    if (backend)
    {
        // An answer that arrives during a pause is not read; the request is sent again once the
        // queue runs. This happens to requests that were under way when another answer paused the
        // queue.
        if (m_queuePaused)
        {
            RetryQueueItem(*item, true);
            co_return;
        }
        if (CheckServerKnownErrors(request.get(), *item)) co_return;
    }
    HTTP::Response* response = request ? request->response() : nullptr;
    // With no response at all the repeat is not forced, so it ends in an error once the retries
    // are used up.
    if (!response)
    {
        RetryQueueItem(*item, false);
        co_return;
    }
    // A response that got this far ends the run of losses: the next loss starts with the shortest
    // pause and is logged again.
    item->unansweredInARow = 0;
    m_unansweredLogged = false;
    const int httpStatus = response->status();
    const std::string httpStatusText = response->message();
    // For a request with its own address just the HTTP status counts: the body is not decoded, a
    // success passes a null handler, and the error table holds the code without a status text.
    if (!backend)
    {
        if (CheckStatusCodeSuccess(httpStatus))
        {
            QueueItemFinished(*item, nullptr);
            co_return;
        }
        Variant::Table error;
        error.Set(std::string(KEY_CODE), Variant(httpStatus));
        QueueItemError(*item, error);
        co_return;
    }

    auto outer = std::make_shared<Variant>();
    std::string body = response->Text();
    // Status, message and body have been copied by now, so the HTTP request can go before the
    // decoding; response must not be used after this line.
    request.reset();
    co_yield DecodeOnWorker(std::move(body), outer);
    // The life flag is tested first: everything after this point may use members.
    if (!*alive || ended()) co_return;

    std::string innerText;
    // The outer layer carries the inner one as text. CheckOuter either returns the error to report
    // or fills innerText for a second decoding.
    if (std::optional<ResponseEnvelope::Result> failed =
            ResponseEnvelope::CheckOuter(*outer, httpStatus, httpStatusText, innerText))
    {
        QueueItemError(*item, failed->errorTable);
        co_return;
    }
    // Releases the decoded outer layer, which is not needed while the inner one is decoded.
    outer.reset();

    auto inner = std::make_shared<Variant>();
    co_yield DecodeOnWorker(std::move(innerText), inner);
    if (!*alive || ended()) co_return;
    ProcessEnvelope(std::move(*inner), httpStatus, httpStatusText, *item);
}

void Server::ProcessEnvelope(Variant inner, int httpStatus, const std::string& httpStatusText,
                             QueueItem& item)
{
    ResponseEnvelope::Result result =
        ResponseEnvelope::ReadInner(std::move(inner), httpStatus, httpStatusText);
    // Every later request and clock reading adds the offset, so a time far off any real date (or
    // one that would overflow the sum) is not taken.
    if (result.serverTime && *result.serverTime >= MIN_SERVER_TIME && *result.serverTime <= MAX_SERVER_TIME)
        m_lastServerTimeOffset = *result.serverTime - VTCore::TimeUtils::GetEpochTimeMills();
    else if (result.serverTime || result.serverTimeUnreadable)
        engine::Log::Warning("Server: the answer's \"", ResponseEnvelope::KEY_TIME,
                             "\" is no plausible time and is ignored");
    // The time offset has been updated before this, whatever the outcome, so callbacks already see
    // the new clock.
    switch (result.outcome)
    {
    case ResponseEnvelope::Outcome::Success:
        ProcessSuccess(std::move(result.resources), item);
        return;
    case ResponseEnvelope::Outcome::Nothing:
        // Code 0 runs no callback, but the item must not hold its queue key for ever.
        item.status = QueueStatus::ERROR;
        return;
    case ResponseEnvelope::Outcome::Error:
        QueueItemError(item, result.errorTable);
        return;
    }
}

void Server::ProcessSuccess(Variant::Table resources, QueueItem& item)
{
    // Checked before the cache or the freeze flag is touched, so malformed resources change
    // neither.
    if (std::optional<Variant::Table> malformed = ResponseObjectHandler::ValidateResourceData(resources))
    {
        QueueItemError(item, *malformed);
        return;
    }
    // Set early, because the freeze below returns without calling anyone and the item must still
    // give up its key. A failure to build the handler changes it to ERROR.
    item.status = QueueStatus::FINISHED;
    // The freeze test stands first on purpose of its side effect: the flag is updated even for a
    // request that ignores the freeze. For others, a freezing answer is neither cached nor
    // delivered.
    if (ShouldFreezeRequests(resources.Find(KEY_EXTRA_DATA)) && !item.request.ignoreFrozenRequestsFlag)
        return;
    if (!m_serverCache)
    {
        QueueItemFinished(item, nullptr);
        return;
    }
    // The document that the answer replaces leaves the cache before the new objects are built.
    if (item.dependantObject && item.dependantObject->objectID)
        m_serverCache->RemoveObject(*item.dependantObject->objectID);
    IServerCache::BuiltHandler built = m_serverCache->CreateObjectHandler(resources, item);
    if (built.error)
    {
        QueueItemError(item, *built.error);
        return;
    }
    // The search runs before the callbacks, so that they receive a handler which already includes
    // the cache hits the request asked for.
    const CacheSearchCriteria* hitSearch = item.request.hitCacheSearch.get();
    if (built.handler && hitSearch && hitSearch->includeInServerResponse)
        built.handler->SearchCache(hitSearch, &item.request.helperCacheSearch);
    QueueItemFinished(item, built.handler);
}

} // namespace VTServer
