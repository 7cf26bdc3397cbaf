#pragma once

#include "core/variant/Variant.h"
#include "engine/routines/Routine.h"
#include "server/QueueCallbacks.h"
#include "server/QueueStatus.h"
#include "server/auth/AuthDetails.h"
#include "server/auth/RequestData.h"
#include "server/http/Request.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class GameObject;
}

namespace VTServer
{

namespace HTTP
{
class Request;
}

struct CacheSearchCriteria;
class IServerCache;
class ServerCache;
class ServerCacheHost;
class ServerObjectDocument;
struct QueueItem;
class ResponseObjectHandler;

// The core of the backend client: the environment and its base address, the install's auth
// details, the object-type registry and the request queue. One per process, made by the boot
// object; main thread only.
//
// Every backend request goes through QueueRequest. Equal requests (same HTTP method, address and
// argument text) share one queue item while it is active, so the backend sees one request and
// every caller hears its outcome. A ticker on the shared routine host looks at the queue every
// QUEUE_REFRESH_TIME seconds of real time and sends every due item; the signed envelope is built
// at that moment.
//
// A sent POST or PUT may reach the backend twice: libcurl sends a request again, once, when a
// reused connection closes before any byte of the answer arrives. The backend must treat such a
// repeat as the same request (it carries the same request data and signature).
class Server
{
public:
    enum class ServerEnviromentID : std::int32_t
    {
        UNKNOWN = 0, // never kept: a stored 0 becomes LIVE at start
        STAGING = 1,
        UAT = 2,
        LIVE = 3,
        NUM = 4, // count of members, not an environment
    };

    // Implemented by the scene's server interface component.
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        // At a version change: replace the game edition id by the game id.
        virtual bool OverwriteGameIdOnUpdate() = 0;
        // Registers the game's own object types, before the framework's.
        virtual void RegisterServerObjects() = 0;
        // The popup template shown on a forced upgrade, or null.
        virtual engine::GameObject* GetForceUpgradePopUp() = 0;
        // The template of the manual A/B picker; the client never asks for it.
        virtual engine::GameObject* GetABTestPickerTemplate() = 0;
    };

    // One backend request, as the request builders fill it.
    struct Request
    {
        // "GET", "POST" or "PUT".
        std::string method = "GET";
        // Path after the base address, e.g. "users".
        std::string endpoint;
        // Optional path segment after the endpoint (an object id).
        std::string uriObject;
        // Optional last path segment, e.g. "consent".
        std::string action;
        // The signature of the request data, made at the first send that has a signing key.
        std::string requestHash;
        // When set, the request goes to this complete address unchanged, without envelope or status
        // policy; it is then not a backend request.
        std::string urlOverride;
        // Server time minus device time (ms) when the request was queued; sent as "utc_offset".
        std::int64_t utcOffset = 0;
        RequestData requestData;
        bool saveRequestOnExit = false;
        // Queue it even while the install has no player id.
        bool forceDoRequest = false;
        // Entries merged into the envelope, replacing those of the same key.
        std::optional<VTCore::Variant::Table> unAuthPayload;
        // Ids of cached documents that can answer the request.
        std::vector<std::string> cacheObjectIDs;
        bool requireCacheDependencies = true;
        std::shared_ptr<const CacheSearchCriteria> hitCacheSearch;
        std::vector<std::shared_ptr<const CacheSearchCriteria>> helperCacheSearch;
        bool cacheToDisk = false;
        // Send the HTTP method "HEAD" instead of method.
        bool doHeadRequest = false;
        // The creation time of the cached answer QueueRequest found.
        std::int64_t cachedTimestamp = 0;
        bool retryRequestFromDisk = false;
        // Queued, sent and answered even in frozen mode.
        bool ignoreFrozenRequestsFlag = false;
    };

    // Items are shared with the processing of their answer, which may outlive their place in the
    // queue (an item ended by its time-out may be replaced while its answer is being decoded).
    using RequestQueue = std::map<std::string, std::shared_ptr<QueueItem>>;

    static constexpr float QUEUE_REFRESH_TIME = 0.5f;
    // The pause after a 202, or a 421 once the player exists (seconds of real time).
    static constexpr float PROCESSING_PAUSE_TIME = 30.f;
    // An item the server never answered (HTTP 0, empty body) waits before it is sent again:
    // QUEUE_REFRESH_TIME after the first loss, doubling with each loss in a row, at most this.
    static constexpr float NO_ANSWER_RETRY_PAUSE_MAX = 30.f;
    // Every backend exchange ends as one the server never answered once its whole answer takes
    // longer than this, or once it moves less than LOWEST_TRANSFER_RATE bytes a second for
    // LOW_RATE_SECONDS in a row, so that a backend that drips its answer holds nothing for long.
    static constexpr double ANSWER_DEADLINE_SECONDS = 60.0;
    static constexpr std::uint32_t LOWEST_TRANSFER_RATE = 256;
    static constexpr double LOW_RATE_SECONDS = 15.0;
    // The range of the answers' "time" (epoch ms) that is taken: 2000-01-01 to 2200-01-01.
    static constexpr std::int64_t MIN_SERVER_TIME = 946'684'800'000;
    static constexpr std::int64_t MAX_SERVER_TIME = 7'258'118'400'000;

    // Answer and error codes the queue itself uses.
    static constexpr int NO_CODE_RETURNED = -1;
    static constexpr int NOTHING = 0;
    static constexpr int REQUEST_SUCCESS = 200;
    static constexpr int CREATE_SUCCESS = 201;
    static constexpr int PROCESSING = 202;
    static constexpr int UPDATE_SUCCESS = 203;
    static constexpr int AUTH_SUCCESS = 205;
    static constexpr int UNAUTHORIZED = 401;
    static constexpr int FORBIDDEN = 403;
    static constexpr int NOT_FOUND = 404;
    static constexpr int CONFLICT = 409;
    static constexpr int LIVE_REDIRECT_ERROR = 421;
    static constexpr int LOCKED = 423;
    static constexpr int FAILED_DEPENDENCY = 424;
    static constexpr int VERSION_ERROR = 426;
    static constexpr int SOFT_SERVER_MAINTENANCE = 428;
    static constexpr int MAINTENANCE_ERROR = 503;
    static constexpr int REQUEST_TIMEOUT = -100;
    static constexpr int NETWORK_LOSS = -101;
    // A request whose arguments cannot be written as JSON: it is never queued.
    static constexpr int INVALID_REQUEST_DATA = -102;
    static constexpr int MAX_RETRIES = 2;
    static constexpr std::string_view MESSAGE_MAX_RETRIES = "Max retries exceeded";
    static constexpr std::string_view MESSAGE_REQUEST_TIMEOUT = "Max specified timeout reached";
    static constexpr std::string_view MESSAGE_INVALID_REQUEST_DATA = "Request data cannot be encoded";

    static constexpr std::string_view KEY_CURRENT_ENVIRONMENT = "currentServerEnviroment";
    static constexpr std::string_view INSTALLED_ON_VERSION_KEY = "installed_on_version_key";
    static constexpr std::string_view DIFF_VERSIONS_RESOURCE = "Configs/Diffs/DiffVersions";
    static constexpr std::string_view OBJECT_TYPE_BASE_INVENTORY = "base_inventory";
    static constexpr std::string_view OBJECT_TYPE_BANK = "bank";

    static constexpr std::string_view GAME_ID = "tazzaroll";
    static constexpr std::string_view GAME_EDITION_ANDROID = "android";

    static constexpr std::string_view METHOD_GET = "GET";
    static constexpr std::string_view METHOD_HEAD = "HEAD";

    // The envelope.
    static constexpr std::string_view KEY_INSTALL_ID = "install_id";
    static constexpr std::string_view KEY_GAME_ID = "game_id";
    static constexpr std::string_view KEY_GAME_EDITION_ID = "game_edition_id";
    static constexpr std::string_view KEY_GAME_EDITION_VERSION = "game_edition_version";
    static constexpr std::string_view KEY_AUTH_RESOURCE_VARIANT = "auth_resource_variant";
    static constexpr std::string_view KEY_UTC_OFFSET = "utc_offset";
    static constexpr std::string_view KEY_REQUEST_DATA = "request_data";
    static constexpr std::string_view KEY_REQUEST_DATA_HASH = "request_data_hash";
    static constexpr std::string_view KEY_AUTH_PLAYER_ID = "auth_player_id";
    // Appended to the address of a POST or PUT once the player exists.
    static constexpr std::string_view QUERY_AUTH_PLAYER_ID = "?auth_player_id=";

    // The answer and the error table.
    static constexpr std::string_view KEY_RESPONSE = "response";
    static constexpr std::string_view KEY_MESSAGE = "message";
    static constexpr std::string_view KEY_STATUS = "status";
    static constexpr std::string_view KEY_RESOURCES = "resources";
    static constexpr std::string_view KEY_TIME = "time";
    static constexpr std::string_view KEY_CODE = "code";
    static constexpr std::string_view KEY_EXTRA_DATA = "extra_data";
    static constexpr std::string_view KEY_FREEZE_REQUESTS = "freeze_requests";

    Server();
    virtual ~Server();

    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // A response cache owned elsewhere, set before Initialise (tests give their own); without one
    // Initialise makes the backend cache, owned by this Server.
    void SetServerCache(IServerCache* cache) { m_serverCache = cache; }
    IServerCache* GetServerCache() const { return m_serverCache; }
    // The bounds of each exchange sent from now on (tests shorten them).
    void SetTransferLimits(const HTTP::Request::TransferLimits& limits) { m_transferLimits = limits; }
    // The backend cache Initialise made; null when the cache was given from outside.
    ServerCache* GetOwnedServerCache() const { return m_ownedCache.get(); }

    // Environment, auth details (a new install id on the first start), object types, the queue's
    // ticker, the app-version check and the new-player hook, in that order.
    void Initialise(IDelegate* del);
    void TryInitialiseForceABSystem() {}
    bool IsForceABTestMode() const { return false; }
    // Pausing writes the cache file and sends every due item at once.
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit() {}

    // The single entry of every request; answers from the cache at once when it can (a fresh
    // answer to finished, a stale one to cache, then on to the network). Returns the queue key.
    // Nothing is queued while the install has no player id (unless forceDoRequest) or, in frozen
    // mode, unless ignoreFrozenRequestsFlag. A request whose arguments cannot be written as JSON
    // is not queued either: its error callback gets {"code": INVALID_REQUEST_DATA, "status":
    // MESSAGE_INVALID_REQUEST_DATA} and the key is empty.
    // An exception thrown by the cache callback is caught; one thrown by the finished callback
    // reaches the caller, and the request is then not queued.
    std::string QueueRequest(Request request, std::string groupId,
                             QueueCallbacks::ErrorCallback errorCallback,
                             QueueCallbacks::HandlerCallback finishedCallback,
                             QueueCallbacks::HandlerCallback cacheCallback, std::int64_t cacheTimeout,
                             float responseTimeout);

    // Base address + endpoint [+ "/" + serverObject] [+ "/" + action].
    std::string CreateAuthURLPrefix(std::string_view endpoint, std::string_view serverObject,
                                    std::string_view action) const;
    // Base64 HMAC-SHA256 keyed by the HTTP method and the item's address (without query) over the
    // argument text (argsString, else the JSON of args); empty when the arguments cannot be
    // written as JSON.
    std::string CreateQueueKey(const QueueItem& item) const;
    bool KeyExistsAndIsActive(const std::string& key) const;
    // True for a request to the backend: no urlOverride.
    static bool IsOrvexRequest(const Request& request);
    // "HEAD" when doHeadRequest is set, otherwise the request's method.
    static std::string_view HttpMethodOf(const Request& request);

    void StartQueue();
    // Sends every due item when the device has a network and the queue is not paused; empties the
    // queue when nothing in it is active any more.
    void CheckQueue();
    void FlushQueue() { CheckQueue(); }
    void PauseQueue() { m_queuePaused = true; }
    void UnPauseQueue() { m_queuePaused = false; }
    bool IsQueuePaused() const { return m_queuePaused; }
    bool HasInternet() const { return m_hasInternet; }
    RequestQueue& GetRequestQueue() { return m_requestQueue; }
    // Frozen mode of the auth details.
    bool GetRequestsFrozen() const { return m_authDetails.freezeRequests; }
    // Sets frozen mode: on exactly when extraData is a table holding "freeze_requests" (whatever
    // its value).
    bool ShouldFreezeRequests(const VTCore::Variant* extraData);
    // Exchanges sent and not yet complete, and answers being processed.
    std::size_t PendingExchanges() const;
    std::size_t ProcessingAnswers() const { return m_processing; }

    bool IsCurrentEnvironmentLive() const { return m_currentEnviroment == ServerEnviromentID::LIVE; }
    ServerEnviromentID GetCurrentEnvironment() const { return m_currentEnviroment; }
    // The base address of the current environment.
    void SetURLForEnviroment();
    const std::string& baseURI() const { return m_baseURI; }
    void SetBaseURI(std::string baseURI) { m_baseURI = std::move(baseURI); }
    std::int64_t GetUTCOffset() const { return m_lastServerTimeOffset; }
    // Local epoch ms plus the last server time offset.
    std::int64_t GetServerAdjustedEpochTimeMills() const;
    bool IsNewVersion() const { return m_isNewVersion; }
    bool IsNewInstallation() const { return m_isNewInstallation; }

    AuthDetails& GetAuthPlayer() { return m_authDetails; }
    const AuthDetails& GetAuthPlayer() const { return m_authDetails; }
    // The player creation's answer: saves the new player id and creation key.
    void SaveNewPlayerCreatedAuthDetails(ResponseObjectHandler* handler);

    void WriteOutCache(bool threaded);
    // The backend cache's own operations. All but RemoveServerObject need the cache this Server
    // made: with a cache given from outside they do nothing and find nothing.
    // Drops every entry that is not important (or waited for by a queued request).
    void ClearCache();
    // Empties the cache and deletes its binary files.
    void NukeLocalCache();
    void SetCacheItemImportant(std::string_view key, bool isImportant);
    // Drops the document's entry, found by its object id.
    void RemoveServerObject(const ServerObjectDocument& document);
    // The cached document under key, fully parsed; null without an entry.
    std::shared_ptr<ServerObjectDocument> GetObjectFromCache(std::string_view key);
    // The same when it is a T; null otherwise.
    template <typename T> std::shared_ptr<T> GetObjectFromCache(std::string_view key)
    {
        return std::dynamic_pointer_cast<T>(GetObjectFromCache(key));
    }
    // A new temporary document of class T with a locally made id, cached under that id.
    template <typename T> std::shared_ptr<T> CreateServerObject()
    {
        auto object = std::make_shared<T>();
        return AddCreatedObject(object) ? object : nullptr;
    }

    // The envelope and sending.
    // A new install id, the game edition "android", every auth value saved.
    void NewInstall();
    // Builds the item's address, envelope and HTTP request and sends it; the item is IN_PROGRESS
    // afterwards. Throws, leaving the item as it was, when the request cannot be built.
    void AuthRequest(QueueItem& item);
    // The envelope of a request to uri (its address without query); signs the request data once,
    // keeping the signature in the request for every later attempt.
    VTCore::Variant::Table CreateAuthPayload(Request& request, const std::string& uri);
    // The query string: escaped key "=" escaped value text, joined by "&"; null as "null".
    static std::string SerializePayload(const VTCore::Variant::Table& payload);
    // Percent-encoding of UTF-8 text for a URL query: every byte but the unreserved characters.
    static std::string EscapeURL(std::string_view text);
    void AssignAuthGameEditionIDFromCoreConfig();

    // The outcome side: the response processing reports an item's end through these.
    // REPEAT when forced, within MAX_RETRIES or with a dependant object; else the error -101.
    void RetryQueueItem(QueueItem& item, bool forceRetry);
    // ERROR, then every error callback in order with the table; an exception thrown by one is
    // caught and logged, and the next still runs.
    void QueueItemError(QueueItem& item, const VTCore::Variant::Table& error);
    // FINISHED, then every finished callback in order with the handler; an exception thrown by
    // one is caught and the next still runs.
    void QueueItemFinished(QueueItem& item, ResponseObjectHandler* handler);
    // 200, 201, 203 and 205.
    static bool CheckStatusCodeSuccess(int statusCode);

    // The status policy for the HTTP answer of a backend request; true when it handled the answer,
    // which is then not decoded.
    bool CheckServerKnownErrors(HTTP::Request* request, QueueItem& item);
    // Pauses the queue for PROCESSING_PAUSE_TIME of real time.
    void ProcessProcessing();
    // LIVE steps down to UAT, UAT to STAGING; stored at once.
    void ProcessRedirect();
    // Stops the queue for the rest of the process and shows the forced-upgrade popup, when the
    // delegate has a template.
    void ProcessUpdateAvailable();
    void ProcessServerMaintenance() { PauseQueue(); }
    void ProcessUserLocked() { PauseQueue(); }

protected:
    // Hands a built request to the HTTP layer; its completion leads to the response processing of
    // the item. Benchmarks replace it to stop at the hand-off.
    virtual void Send(std::unique_ptr<HTTP::Request> request, QueueItem& item);

private:
    struct Exchange;
    using ItemPtr = std::shared_ptr<QueueItem>;

    // False without the cache this Server made.
    bool AddCreatedObject(const std::shared_ptr<ServerObjectDocument>& object);
    void RegisterServerObjects();
    void AddObjectsTypesToKeepInCache();
    void InitialiseCache();
    std::vector<std::string> ReadDiffVersions(const std::string& storedVersion) const;
    engine::Routine QueueTicker();
    void StopTicker();
    void ExchangeCompleted(HTTP::Request& request);
    void DropExchangesOf(const QueueItem& item);
    // What happens to a sent item once its exchange is complete: the status policy on the main
    // thread, both layers of the envelope decoded on worker threads, the outcome delivered on the
    // main thread.
    engine::Routine ProcessResponseRecieved(std::unique_ptr<HTTP::Request> request, ItemPtr item);
    // The main-thread step after the second decode.
    void ProcessEnvelope(VTCore::Variant inner, int httpStatus, const std::string& httpStatusText,
                         QueueItem& item);
    void ProcessSuccess(VTCore::Variant::Table resources, QueueItem& item);
    // Forced retry of an item the server never answered, after a growing pause.
    void RetryUnanswered(QueueItem& item);
    engine::Routine ProcessingPauseTicker();
    // The response time-out of one send of the item.
    engine::Routine TimeoutRequest(ItemPtr item, int send);
    void StartRoutine(engine::Routine routine);

    std::vector<std::string> m_objectTypesToKeepInCache;
    RequestQueue m_requestQueue;
    bool m_queueActive = false;
    std::string m_baseURI;
    IServerCache* m_serverCache = nullptr;
    std::unique_ptr<ServerCacheHost> m_cacheHost;
    std::unique_ptr<ServerCache> m_ownedCache;
    bool m_hasInternet = true;
    bool m_offlineLogged = false;
    // Said once until the backend answers again.
    bool m_unansweredLogged = false;
    HTTP::Request::TransferLimits m_transferLimits{ANSWER_DEADLINE_SECONDS, LOWEST_TRANSFER_RATE,
                                                   LOW_RATE_SECONDS};
    bool m_queuePaused = false;
    std::int64_t m_lastServerTimeOffset = 0;
    bool m_isNewVersion = false;
    bool m_isNewInstallation = false;
    ServerEnviromentID m_currentEnviroment = ServerEnviromentID::UNKNOWN;
    AuthDetails m_authDetails;
    IDelegate* m_delegate = nullptr;

    engine::Coroutine m_ticker;
    // Requests in flight, each with the item it was sent for.
    std::vector<Exchange> m_exchanges;
    // Answers whose processing routine has not ended yet.
    std::size_t m_processing = 0;
    // Read by the routines of this Server after every wait: false once it is destroyed.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace VTServer
