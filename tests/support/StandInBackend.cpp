/*
 * Answers the game client's requests on a local HTTPS server and logs what it was asked. Each
 * request enters Handle on a server thread: Decode parses it without shared state, Verify checks
 * player and signature, then an answer is chosen and Render turns it into a reply. m_mutex guards
 * scripts, routes, players, settings, clock offset and the log. It is not recursive, so code
 * holding it uses ServerTimeLocked, while Serve, BuiltIn and Render must be called without it. The
 * call is logged before the reply is returned, so a client that has its answer finds its request
 * in the log.
 */
#include "support/StandInBackend.h"

#include "core/json/JsonSerializer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace testsupport
{
namespace
{
using VTCore::JsonSerializer;
using VTCore::Variant;
using Http = test::LocalHttpServer;

// Every endpoint of the protocol, so that every request the client can make is decoded and
// logged (paths with ids, like "users/<id>", are served once they exist or are scripted).
constexpr std::array<std::string_view, 15> PROTOCOL_ENDPOINTS = {
    "users",
    "users/social-authenticate",
    "games-settings",
    "gdpr/consent",
    "bank",
    "inventory-items",
    "inventory",
    "products",
    "currencies",
    "inventory/consume",
    "partial-online-data",
    "analytics_events",
    "xpromo/query",
    "xpromo/predict",
    "retired-impressions",
};
// HEAD is not registered by itself; TakeScript and Handle let it use what was set for GET.
constexpr std::array<std::string_view, 3> METHODS = {"GET", "POST", "PUT"};

// Entries every envelope carries.
constexpr std::array<std::string_view, 7> FIXED_KEYS = {
    StandInBackend::KEY_INSTALL_ID,
    StandInBackend::KEY_GAME_ID,
    StandInBackend::KEY_GAME_EDITION_ID,
    StandInBackend::KEY_GAME_EDITION_VERSION,
    StandInBackend::KEY_AUTH_RESOURCE_VARIANT,
    StandInBackend::KEY_UTC_OFFSET,
    StandInBackend::KEY_REQUEST_DATA,
};

constexpr std::string_view CONTENT_TYPE_JSON = "application/json";

// Wall-clock milliseconds since 1970, so the value can jump when the machine's clock is set.
std::int64_t MachineTimeMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string Base64(const unsigned char* bytes, std::size_t length)
{
    // Four characters for each started group of three bytes: 32 bytes give 4 * (34 / 3) = 44.
    // EVP_EncodeBlock also writes a NUL after the text, which falls on the string's own
    // terminator.
    std::string text(4 * ((length + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(length));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

// The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both sides. Its
// running time does not depend on where the texts differ.
bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// HEAD counts as GET, so its envelope is read from the query string and not from a body.
bool IsGet(std::string_view method)
{
    return method == "GET" || method == "HEAD";
}

// A value that is not a string reads as empty, so a numeric "auth_player_id" is treated as no
// player at all.
std::string TextOf(const Variant& value)
{
    if (const std::string* text = value.TryGetString()) return *text;
    return {};
}

// The country part of a locale such as "en_GB" or "pt-BR"; empty without one.
std::string CountryOf(std::string_view locale)
{
    const std::size_t separator = locale.find_first_of("_-");
    if (separator == std::string_view::npos) return {};
    std::string country(locale.substr(separator + 1));
    // Only a two-character rest counts: "en_GB" gives "GB", while "zh_Hans_CN" leaves "Hans_CN"
    // and yields nothing.
    if (country.size() != 2) return {};
    for (char& c : country)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return country;
}

// Only records the failure. Handle later turns the verdict into a 400 or 401, unless a script
// answers first; the problem text goes to the log and into the refusal's message.
void Refuse(StandInBackend::Call& call, StandInBackend::Verdict verdict, std::string problem)
{
    call.verdict = verdict;
    call.problem = std::move(problem);
}

} // namespace

// ---- answers ----

StandInBackend::Answer StandInBackend::Answer::Envelope(int code, Variant resources, std::string message)
{
    // The code goes into the inner status only and the HTTP status stays 200. A created player is
    // therefore answered with HTTP 200 and an inner code of 201.
    Answer answer;
    answer.code = code;
    answer.resources = std::move(resources);
    answer.statusMessage = std::move(message);
    return answer;
}

// The two statuses are independent: httpStatus goes on the status line, status into the body.
StandInBackend::Answer StandInBackend::Answer::OuterFailure(int httpStatus, int status, std::string message)
{
    Answer answer;
    answer.form = Form::OuterFailure;
    answer.httpStatus = httpStatus;
    answer.outerStatus = status;
    answer.outerMessage = std::move(message);
    return answer;
}

StandInBackend::Answer StandInBackend::Answer::Raw(int httpStatus, std::string body, std::string contentType)
{
    Answer answer;
    answer.form = Form::Raw;
    answer.httpStatus = httpStatus;
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    return answer;
}

StandInBackend::Answer StandInBackend::Answer::ClosedConnection()
{
    Answer answer;
    answer.form = Form::ClosedConnection;
    return answer;
}

// Like the other modifiers, returns a reference to this same answer. A chain on a temporary must
// be copied within the same expression, as passing it to Script does.
StandInBackend::Answer& StandInBackend::Answer::WithHttpStatus(int status)
{
    httpStatus = status;
    return *this;
}

// Also undoes an earlier WithoutTime; without the flag Render would ignore the value.
StandInBackend::Answer& StandInBackend::Answer::WithTime(std::int64_t serverTime)
{
    withTime = true;
    time = serverTime;
    return *this;
}

StandInBackend::Answer& StandInBackend::Answer::WithoutTime()
{
    withTime = false;
    return *this;
}

StandInBackend::Answer& StandInBackend::Answer::WithoutCode()
{
    code.reset();
    return *this;
}

StandInBackend::Answer& StandInBackend::Answer::WithDelay(std::chrono::milliseconds wait)
{
    delay = wait;
    return *this;
}

StandInBackend::Answer& StandInBackend::Answer::Dripping(std::chrono::milliseconds interval)
{
    endless = true;
    drip = interval;
    return *this;
}

// Appends without looking for the name, so adding a header twice keeps both entries.
StandInBackend::Answer& StandInBackend::Answer::WithHeader(std::string name, std::string value)
{
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

// ---- set-up ----

StandInBackend::StandInBackend() : m_random(std::random_device{}())
{
    // The server must exist before the first Serve, which registers handlers with it.
    m_server = std::make_unique<Http>(Http::Scheme::Https);
    const std::int64_t now = ServerTimeMillis();
    m_gameSettings = Variant(Variant::Table({
        {"object_id", std::string(SETTINGS_OBJECT_ID)},
        {"object_type", std::string(SETTINGS_OBJECT_TYPE)},
        {"deleted_on", 0},
        {"created_on", now},
        {"updated_on", now},
    }));
    // Registration comes last: from here on a request may reach Handle on another thread, and
    // m_gameSettings was written above without the lock.
    for (std::string_view endpoint : PROTOCOL_ENDPOINTS)
        for (std::string_view method : METHODS)
            Serve(std::string(method), std::string(endpoint));
}

StandInBackend::~StandInBackend()
{
    m_server.reset();
}

std::string StandInBackend::baseUri() const
{
    // The slash is added here, so Uri("users") ends in "/users"; an endpoint given with a leading
    // slash would get two.
    return m_server->baseUrl() + "/";
}

std::string StandInBackend::Uri(std::string_view endpoint) const
{
    return baseUri() + std::string(endpoint);
}

const std::string& StandInBackend::caPath() const
{
    return m_server->caPath();
}

void StandInBackend::Serve(const std::string& method, const std::string& endpoint)
{
    {
        std::lock_guard lock(m_mutex);
        // A pair already registered is left alone, so Script and SetRoute can call this every
        // time. The lock ends with this block, because the server is not called while holding a
        // mutex its threads take in Handle.
        if (!m_served.insert({method, endpoint}).second) return;
    }
    Http::Reply reply;
    // The answer is chosen when the request arrives, so scripts and routes set later work without
    // registering again. The handler keeps a plain pointer to this object, which must outlive the
    // server.
    reply.handler = [this](const Http::Request& http) { return Handle(http); };
    m_server->Answer(method, "/" + endpoint, std::move(reply));
}

void StandInBackend::Script(std::string method, std::string endpoint, Answer answer, int times)
{
    // A zero must not reach the queue: TakeScript would count it down to -1, which equals ALWAYS,
    // and the answer would never run out.
    if (times == 0) return;
    // Serve locks m_mutex itself, so it comes before the lock, and it needs both strings before
    // they are moved from below.
    Serve(method, endpoint);
    std::lock_guard lock(m_mutex);
    m_scripts[{std::move(method), std::move(endpoint)}].push_back({std::move(answer), times});
}

// The paths stay registered, so later requests to them fall through to the checks, the routes and
// the built-in behaviour.
void StandInBackend::ClearScripts()
{
    std::lock_guard lock(m_mutex);
    m_scripts.clear();
}

void StandInBackend::SetRoute(std::string method, std::string endpoint, Route route)
{
    Serve(method, endpoint);
    std::lock_guard lock(m_mutex);
    // A later route replaces the earlier one. An empty Route brings the built-in behaviour back,
    // since Handle tests it before calling.
    m_routes[{std::move(method), std::move(endpoint)}] = std::move(route);
}

void StandInBackend::SetGameSettings(Variant document)
{
    if (!document.IsTable())
        throw std::invalid_argument("StandInBackend: the settings document must be a table");
    std::lock_guard lock(m_mutex);
    // One reading serves both stamps, so a document lacking both gets equal times. Other entries
    // are taken as given, including "object_id" and "object_type".
    const std::int64_t now = ServerTimeLocked();
    if (!document.Contains("created_on")) document["created_on"] = now;
    if (!document.Contains("updated_on")) document["updated_on"] = now;
    m_gameSettings = std::move(document);
}

Variant StandInBackend::gameSettings() const
{
    std::lock_guard lock(m_mutex);
    return m_gameSettings;
}

void StandInBackend::SetCreationExtraData(Variant extraData)
{
    // Other types are turned away here because CreatePlayer may add the creation key as an entry.
    if (!extraData.IsNull() && !extraData.IsTable())
        throw std::invalid_argument("StandInBackend: extra data must be a table or null");
    std::lock_guard lock(m_mutex);
    m_creationExtraData = std::move(extraData);
}

void StandInBackend::SetCreationKeyInExtraData(bool inExtraData)
{
    std::lock_guard lock(m_mutex);
    m_creationKeyInExtraData = inExtraData;
}

// A negative offset puts the server behind the machine. Stamps already stored stay, and a player's
// "updated_on" still grows: with 5000 stored and the clock now at 3000, the next PUT writes 5001.
void StandInBackend::SetServerTimeOffset(std::int64_t offsetMillis)
{
    std::lock_guard lock(m_mutex);
    m_timeOffset = offsetMillis;
}

std::int64_t StandInBackend::ServerTimeMillis() const
{
    std::lock_guard lock(m_mutex);
    return ServerTimeLocked();
}

// The caller must hold m_mutex, which guards m_timeOffset; locking it here again would hang the
// thread.
std::int64_t StandInBackend::ServerTimeLocked() const
{
    return MachineTimeMillis() + m_timeOffset;
}

// ---- log ----

std::vector<StandInBackend::Call> StandInBackend::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

std::size_t StandInBackend::callCount() const
{
    std::lock_guard lock(m_mutex);
    return m_calls.size();
}

bool StandInBackend::WaitForCalls(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // Counts the whole log since the last ClearLog, not new arrivals: with two calls logged, wait
    // for 3 to see one more. Returns at once if the count is already reached, and false on
    // timeout.
    return m_changed.wait_for(lock, timeout, [&] { return m_calls.size() >= count; });
}

// Taken from the server's own log, which is separate from m_calls.
std::vector<test::LocalHttpServer::Request> StandInBackend::rawRequests() const
{
    return m_server->requests();
}

void StandInBackend::ClearLog()
{
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
        // clear() keeps the capacity; this asks for the memory to be given back too.
        m_calls.shrink_to_fit();
    }
    // The two logs are cleared one after the other, so they agree only if no request is in flight.
    // Players, scripts and routes are kept.
    m_server->ClearLog();
}

std::vector<StandInBackend::Player> StandInBackend::players() const
{
    std::lock_guard lock(m_mutex);
    return m_players;
}

// Returns a copy, since creating another player may move the elements of m_players.
std::optional<StandInBackend::Player> StandInBackend::FindPlayer(std::string_view id) const
{
    std::lock_guard lock(m_mutex);
    for (const Player& player : m_players)
        if (player.id == id) return player;
    return std::nullopt;
}

// ---- requests ----

std::string StandInBackend::Sign(std::string_view key, std::string_view text)
{
    // Large enough for any OpenSSL digest; SHA-256 fills 32 bytes, which makes a signature of 44
    // characters. The key's characters are used as they stand, so a creation key is not
    // Base64-decoded first.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    return Base64(digest, length);
}

// Stops at the first failed check and returns what was read so far, so that a refused request is
// still logged with those parts. Needs no lock, as it reads nothing but the request.
StandInBackend::Call StandInBackend::Decode(const Http::Request& http) const
{
    Call call;
    call.http = http;
    // "/users/ab" becomes "users/ab", and the bare "/" becomes empty.
    call.endpoint = http.path.size() > 1 ? http.path.substr(1) : std::string();

    if (IsGet(http.method))
    {
        Variant::Table envelope;
        for (const auto& [key, value] : http.query)
        {
            // The query can hold a name several times but the envelope only once, so a repeat is
            // refused rather than one value silently winning.
            if (envelope.Contains(key))
            {
                Refuse(call, Verdict::Malformed, "repeated query entry " + key);
                return call;
            }
            envelope.Set(key, Variant(value));
        }
        call.envelope = Variant(std::move(envelope));
    }
    else
    {
        // A prefix test, so "application/json; charset=utf-8" passes as well.
        if (http.Header("Content-Type").rfind(CONTENT_TYPE_JSON, 0) != 0)
        {
            Refuse(call, Verdict::Malformed, "the body is not application/json");
            return call;
        }
        bool success = false;
        Variant envelope = JsonSerializer::JsonDecode(http.body, success);
        if (!success || !envelope.IsTable())
        {
            Refuse(call, Verdict::Malformed, "the body is not a JSON object");
            return call;
        }
        call.envelope = std::move(envelope);
        // Kept apart from the envelope's player id so that Verify can compare the two. For GET and
        // HEAD it stays empty, as there the query is the envelope.
        const auto query = http.query.equal_range(std::string(KEY_AUTH_PLAYER_ID));
        if (query.first != query.second) call.queryPlayerId = query.first->second;
    }

    // Read through a const view: the mutable operator[] would add the keys it looks up.
    const Variant& envelope = call.envelope;
    // Only presence is tested here. Of these entries, just "game_id" and "request_data" have their
    // values checked below.
    for (std::string_view key : FIXED_KEYS)
    {
        if (!envelope.Contains(key))
        {
            Refuse(call, Verdict::MissingKey, "missing " + std::string(key));
            return call;
        }
    }
    if (TextOf(envelope[KEY_GAME_ID]) != GAME_ID)
    {
        Refuse(call, Verdict::WrongGame, "unknown game_id");
        return call;
    }
    const std::string* requestData = envelope[KEY_REQUEST_DATA].TryGetString();
    if (!requestData)
    {
        Refuse(call, Verdict::Malformed, "request_data is not a string");
        return call;
    }
    // The text is kept exactly as received because the signature covers it; encoding the decoded
    // data again could change spacing or key order and break the match.
    call.requestDataText = *requestData;
    bool success = false;
    Variant data = JsonSerializer::JsonDecode(call.requestDataText, success);
    const Variant& table = data;
    if (!success || !table.IsTable() || !table["args"].IsTable() || !table["time"].IsInteger() ||
        !table["uri"].IsString())
    {
        Refuse(call, Verdict::Malformed, "request_data is not {args, time, uri}");
        return call;
    }
    call.requestData = std::move(data);
    call.playerId = TextOf(envelope[KEY_AUTH_PLAYER_ID]);
    // Says only that a hash was sent; Verify decides whether it matches.
    call.isSigned = envelope.Contains(KEY_REQUEST_DATA_HASH);
    return call;
}

// The caller must hold m_mutex, as this walks m_players and keeps a pointer into it. A failure
// found by Decode is left as it is.
void StandInBackend::Verify(Call& call) const
{
    if (call.verdict != Verdict::Accepted) return;
    if (!call.queryPlayerId.empty() && call.queryPlayerId != call.playerId)
        return Refuse(call, Verdict::Unauthenticated, "the query names another player than the envelope");
    if (call.playerId.empty())
    {
        const bool creation = call.http.method == "POST" && call.endpoint == ENDPOINT_USERS;
        if (!creation) return Refuse(call, Verdict::Unauthenticated, "no auth_player_id");
        // A new player has no key yet, so there is nothing a signature could be checked against. A
        // creation that does name a player skips this branch and must be signed like any other
        // request.
        if (call.isSigned) return Refuse(call, Verdict::Unauthenticated, "signed without a player");
        return;
    }
    const Player* player = nullptr;
    for (const Player& candidate : m_players)
        if (candidate.id == call.playerId) player = &candidate;
    if (!player) return Refuse(call, Verdict::UnknownPlayer, "unknown player " + call.playerId);
    if (!call.isSigned) return Refuse(call, Verdict::Unauthenticated, "unsigned request");
    const std::string* hash = std::as_const(call.envelope)[KEY_REQUEST_DATA_HASH].TryGetString();
    if (!hash || !SameText(*hash, Sign(player->creationKey, call.requestDataText)))
        return Refuse(call, Verdict::BadSignature, "request_data_hash does not match request_data");
}

// The caller must hold m_mutex. A HEAD request uses its own scripts first and then those of GET,
// which it uses up in the same way.
std::optional<StandInBackend::Answer> StandInBackend::TakeScript(const std::string& method,
                                                                 const std::string& endpoint)
{
    auto found = m_scripts.find({method, endpoint});
    if ((found == m_scripts.end() || found->second.empty()) && method == "HEAD")
        found = m_scripts.find({"GET", endpoint});
    if (found == m_scripts.end() || found->second.empty()) return std::nullopt;
    ScriptedAnswer& next = found->second.front();
    // Copied before the count changes, because pop_front destroys the queued entry.
    Answer answer = next.answer;
    // With times = 2 the count goes 2, 1, 0 and the second use removes the entry. An ALWAYS entry
    // is never removed, so scripts queued behind it are not reached.
    if (next.remaining != ALWAYS && --next.remaining == 0) found->second.pop_front();
    return answer;
}

Http::Reply StandInBackend::Handle(const Http::Request& http)
{
    Call call = Decode(http);
    std::optional<Answer> answer;
    Route route;
    {
        // Taking the script under the lock keeps two parallel requests from using the same counted
        // answer.
        std::lock_guard lock(m_mutex);
        Verify(call);
        // Runs whatever the verdict is, so a refused request also uses up a script.
        answer = TakeScript(http.method, call.endpoint);
        call.scripted = answer.has_value();
        if (!answer && call.verdict != Verdict::Accepted)
        {
            const bool authentication = call.verdict == Verdict::Unauthenticated ||
                                        call.verdict == Verdict::UnknownPlayer ||
                                        call.verdict == Verdict::BadSignature;
            // For example, an unknown player gets 401 and a missing key 400, both as HTTP status
            // and in the body.
            const int status = authentication ? 401 : 400;
            answer = Answer::OuterFailure(status, status, call.problem);
        }
        if (!answer)
        {
            const std::string method = http.method == "HEAD" ? "GET" : http.method;
            const auto found = m_routes.find({method, call.endpoint});
            // The route is copied so that it can run after the lock is released, even if SetRoute
            // replaces it meanwhile.
            if (found != m_routes.end()) route = found->second;
        }
    }
    Http::Reply reply;
    try
    {
        // Routes run unlocked: they may read the backend's state.
        if (!answer && route) answer = route(call);
        if (!answer) answer = BuiltIn(call);
        reply = Render(*answer);
    }
    catch (const std::exception& e)
    {
        // A faulty route or answer shows in the log and as a 500, not as a dropped request.
        call.problem = std::string("the stand-in failed to answer: ") + e.what();
        reply = Render(Answer::OuterFailure(500, 500, call.problem));
    }
    call.answeredStatus = reply.closeConnection ? 0 : reply.status;
    {
        std::lock_guard lock(m_mutex);
        // Added only once the answer is known, so the entry includes its status and any failure.
        // Parallel requests are thus logged in the order they were answered, before any delay set
        // on the reply.
        m_calls.push_back(std::move(call));
    }
    // Wakes all waiters, since they may be waiting for different counts.
    m_changed.notify_all();
    return reply;
}

// Must be called without m_mutex: CreatePlayer, gameSettings and the player branch each take it.
StandInBackend::Answer StandInBackend::BuiltIn(const Call& call)
{
    const bool get = IsGet(call.http.method);
    if (call.http.method == "POST" && call.endpoint == ENDPOINT_USERS) return CreatePlayer(call);
    if (get && call.endpoint == ENDPOINT_GAMES_SETTINGS)
    {
        Variant resources = Variant::MakeTable();
        resources[SETTINGS_OBJECT_ID] = gameSettings();
        return Answer::Envelope(200, std::move(resources));
    }
    // "users/social-authenticate" has this prefix too. A GET or PUT there looks for a player with
    // that id, finds none and ends in the 404 below.
    const std::string usersPrefix = std::string(ENDPOINT_USERS) + "/";
    if (call.endpoint.starts_with(usersPrefix) && (get || call.http.method == "PUT"))
    {
        // The player's record; an update takes the arguments that name fields of it.
        const std::string id = call.endpoint.substr(usersPrefix.size());
        // Held until the answer is built, because the stored document is both changed and copied.
        std::lock_guard lock(m_mutex);
        for (Player& player : m_players)
        {
            if (player.id != id) continue;
            if (!get)
            {
                for (const char* field :
                     {"country", "push_notification_token", "advertising_id", "vendor_id"})
                    if (const Variant* value = call.args().Find(field)) player.document[field] = *value;
                // An update makes the record newer, so that it replaces the client's cached copy.
                player.document["updated_on"] =
                    std::max(ServerTimeLocked(), player.document["updated_on"].AsLong() + 1);
            }
            Variant resources = Variant::MakeTable();
            resources["object_id"] = player.id;
            resources[player.id] = player.document;
            return Answer::Envelope(200, std::move(resources));
        }
    }
    return Answer::OuterFailure(404, 404, "no such endpoint: " + call.http.method + " " + call.endpoint);
}

// Makes a new player for each call, even when the same install id comes again.
StandInBackend::Answer StandInBackend::CreatePlayer(const Call& call)
{
    Player player;
    Variant resources = Variant::MakeTable();
    {
        std::lock_guard lock(m_mutex);
        const std::int64_t now = ServerTimeLocked();
        player.id = NewPlayerId();
        player.creationKey = NewCreationKey();
        const Variant& envelope = call.envelope;
        player.installId = TextOf(envelope[KEY_INSTALL_ID]);
        player.locale = TextOf(envelope[KEY_LOCALE]);
        player.vendorId = TextOf(envelope[KEY_VENDOR_ID]);
        if (const Variant* groups = envelope.Find(KEY_CLIENT_AB_GROUPS)) player.abGroups = *groups;
        player.document = Variant(Variant::Table({
            {"object_id", player.id},
            {"object_type", std::string(PLAYER_OBJECT_TYPE)},
            {"deleted_on", 0},
            {"created_on", now},
            {"updated_on", now},
            {"country", CountryOf(player.locale)},
            {"status", "active"},
            {"last_active", now},
            {"player_type", "regular_player"},
            {"record_analytics", true},
            {"vendor_id", player.vendorId},
            {"pristine_player", true},
            {"is_reinstall", false},
        }));

        // The form the backend uses for a created object: its id beside the object itself.
        resources["object_id"] = player.id;
        resources[player.id] = player.document;
        // Works on a copy, so one player's creation key does not end up in the extra data stored
        // for the next.
        Variant extraData = m_creationExtraData;
        if (m_creationKeyInExtraData)
            extraData[KEY_CREATION_KEY] = player.creationKey;
        else
            resources[KEY_CREATION_KEY] = player.creationKey;
        if (!extraData.IsNull()) resources[KEY_EXTRA_DATA] = std::move(extraData);
        m_players.push_back(player);
    }
    // Serve locks m_mutex, so this waits until the block above has released it. It must come
    // before the answer goes out, since the client may ask for the new path as soon as it knows
    // the id.
    for (std::string_view method : {"GET", "PUT"})
        Serve(std::string(method), std::string(ENDPOINT_USERS) + "/" + player.id);
    return Answer::Envelope(201, std::move(resources), "Created");
}

// The status, headers, delay and drip settings are copied for every form; the switch then decides
// the body.
Http::Reply StandInBackend::Render(const Answer& answer) const
{
    Http::Reply reply;
    reply.status = answer.httpStatus;
    reply.headers = answer.headers;
    reply.delay = answer.delay;
    reply.contentType = answer.contentType;
    reply.endless = answer.endless;
    reply.drip = answer.drip;
    switch (answer.form)
    {
    case Answer::Form::ClosedConnection:
        reply.closeConnection = true;
        return reply;
    case Answer::Form::Raw:
        reply.body = answer.body;
        return reply;
    case Answer::Form::OuterFailure:
        reply.body = *JsonSerializer::JsonEncode(Variant(Variant::Table({
            {"status", answer.outerStatus},
            {"message", answer.outerMessage},
        })));
        return reply;
    case Answer::Form::Envelope:
        break;
    }
    Variant status = Variant::MakeTable();
    if (answer.code) status["code"] = *answer.code;
    status["message"] = answer.statusMessage;
    Variant inner = Variant::MakeTable();
    inner["status"] = std::move(status);
    inner["resources"] = answer.resources;
    // ServerTimeMillis takes m_mutex, so Render must not be called with it held.
    if (answer.withTime) inner["time"] = answer.time ? *answer.time : ServerTimeMillis();
    const std::optional<std::string> innerText = JsonSerializer::JsonEncode(inner);
    // The exception is caught in Handle, which logs it and answers 500.
    if (!innerText)
        throw std::invalid_argument("StandInBackend: the answer's resources cannot be written as JSON");
    // The inner document goes in as a string, not as a nested object, so the client has to decode
    // twice: the body first, then the text under "response".
    reply.body = *JsonSerializer::JsonEncode(Variant(Variant::Table({{"response", *innerText}})));
    return reply;
}

std::string StandInBackend::NewPlayerId()
{
    // Like the backend's object ids: 24 hexadecimal digits, a counter in the low ones.
    char id[25];
    // Eight random digits and sixteen of the counter, plus the NUL, fill the 25 bytes. The mask
    // keeps the random part to eight digits. If it is 0x1a2b, the first player is
    // "00001a2b0000000000000001"; the counter keeps ids distinct and needs m_mutex held.
    std::snprintf(id, sizeof id, "%08llx%016llx", static_cast<unsigned long long>(m_random() & 0xffffffffu),
                  static_cast<unsigned long long>(++m_playerCount));
    return id;
}

std::string StandInBackend::NewCreationKey()
{
    unsigned char bytes[32];
    // RAND_bytes returns 1 on success. The throw comes before the player is stored, so a failure
    // leaves no half-made player and Handle answers 500.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("StandInBackend: no random bytes");
    return Base64(bytes, sizeof bytes);
}

} // namespace testsupport
