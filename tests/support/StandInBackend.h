#pragma once

#include "core/variant/Variant.h"
#include "support/LocalHttpServer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport
{

// The game's backend service as the client sees it, on a real HTTPS server on loopback.
//
// Every request to one of its endpoints is decoded and logged: the envelope is read from the
// query string (GET, HEAD) or from the JSON body (other methods), its fixed entries must be
// present, "game_id" must name the game, "request_data" must be the table form of the request
// data, and a request naming a player must carry "request_data_hash", the Base64 HMAC-SHA256
// of the received "request_data" text keyed by the creation key issued to that player. A
// request that fails a check is refused with the outer failure form ({"status", "message"}):
// 400 for a malformed or foreign request, 401 for an authentication failure. Only the player
// creation may come without a player.
//
// Built in: POST "users" creates a player and answers with its "player" document, its
// creation key and, when set, "extra_data"; GET "users/<id>" answers with that player's document
// and PUT "users/<id>" first takes the arguments that name fields of it (and moves its
// "updated_on" on); GET "games-settings"
// answers with the settings document. Every other endpoint answers 404 unless a test routes or scripts it.
//
// Answers are served from, in this order: a scripted answer for the method and endpoint
// (whatever the checks found; they are logged all the same), a refusal by the checks, a
// route, the built-in behaviour. Requests are handled on server threads; every operation is
// thread-safe.
class StandInBackend
{
public:
    static constexpr std::string_view GAME_ID = "tazzaroll";
    static constexpr std::string_view ENDPOINT_USERS = "users";
    static constexpr std::string_view ENDPOINT_GAMES_SETTINGS = "games-settings";
    static constexpr std::string_view SETTINGS_OBJECT_ID = "settings";
    static constexpr std::string_view SETTINGS_OBJECT_TYPE = "game";
    static constexpr std::string_view PLAYER_OBJECT_TYPE = "player";

    static constexpr std::string_view KEY_INSTALL_ID = "install_id";
    static constexpr std::string_view KEY_GAME_ID = "game_id";
    static constexpr std::string_view KEY_GAME_EDITION_ID = "game_edition_id";
    static constexpr std::string_view KEY_GAME_EDITION_VERSION = "game_edition_version";
    static constexpr std::string_view KEY_AUTH_RESOURCE_VARIANT = "auth_resource_variant";
    static constexpr std::string_view KEY_UTC_OFFSET = "utc_offset";
    static constexpr std::string_view KEY_REQUEST_DATA = "request_data";
    static constexpr std::string_view KEY_REQUEST_DATA_HASH = "request_data_hash";
    static constexpr std::string_view KEY_AUTH_PLAYER_ID = "auth_player_id";
    static constexpr std::string_view KEY_LOCALE = "locale";
    static constexpr std::string_view KEY_VENDOR_ID = "vendor_id";
    static constexpr std::string_view KEY_CLIENT_AB_GROUPS = "client_ab_groups";
    static constexpr std::string_view KEY_CREATION_KEY = "creation_key";
    static constexpr std::string_view KEY_EXTRA_DATA = "extra_data";

    // Repeat count of a script that never runs out.
    static constexpr int ALWAYS = -1;

    // One answer. The envelope form is {"response": "<inner JSON>"} with the inner document
    // {"status": {"code", "message"}, "resources", "time"}.
    struct Answer
    {
        enum class Form
        {
            Envelope,
            OuterFailure, // {"status": outerStatus, "message": outerMessage}
            Raw,          // body as it stands
            // Drops the connection without a byte. libcurl sends a GET or HEAD again, once, when
            // a reused connection closes unanswered: script it twice (or ALWAYS) for the client
            // to see the failure whatever connection it used. A POST or PUT is never resent.
            ClosedConnection,
        };

        Form form = Form::Envelope;
        int httpStatus = 200;
        std::optional<int> code = 200; // no value: the status carries no "code"
        std::string statusMessage = "OK";
        VTCore::Variant resources = VTCore::Variant::MakeTable();
        bool withTime = true;
        std::optional<std::int64_t> time; // no value: the server clock
        int outerStatus = 0;
        std::string outerMessage;
        std::string body;
        std::string contentType = "application/json";
        test::LocalHttpServer::Headers headers;
        std::chrono::milliseconds delay{0};
        // The status line and headers, then a body that never completes (see LocalHttpServer).
        bool endless = false;
        std::chrono::milliseconds drip{0};

        static Answer Envelope(int code, VTCore::Variant resources, std::string message = "OK");
        static Answer OuterFailure(int httpStatus, int status, std::string message);
        static Answer Raw(int httpStatus, std::string body, std::string contentType = "text/plain");
        static Answer ClosedConnection();

        Answer& WithHttpStatus(int status);
        Answer& WithTime(std::int64_t serverTime);
        Answer& WithoutTime();
        Answer& WithoutCode();
        Answer& WithDelay(std::chrono::milliseconds wait);
        // A body of one byte each interval, never complete.
        Answer& Dripping(std::chrono::milliseconds interval);
        Answer& WithHeader(std::string name, std::string value);
    };

    enum class Verdict
    {
        Accepted,
        Malformed,       // 400: undecodable envelope or request data, wrong content type
        MissingKey,      // 400: a fixed envelope entry is missing
        WrongGame,       // 400: "game_id" is not the game's
        Unauthenticated, // 401: no player (other than for the player creation), or no signature
        UnknownPlayer,   // 401: "auth_player_id" names no player of this backend
        BadSignature,    // 401: "request_data_hash" does not match
    };

    // One logged request.
    struct Call
    {
        test::LocalHttpServer::Request http;
        std::string endpoint;     // the path after the base address
        VTCore::Variant envelope; // table; null when it could not be read
        std::string requestDataText;
        VTCore::Variant requestData; // the decoded table form; null when unreadable
        std::string playerId;        // "auth_player_id" of the envelope
        std::string queryPlayerId;   // "auth_player_id" of the query string of a POST or PUT
        bool isSigned = false;
        Verdict verdict = Verdict::Accepted;
        std::string problem; // why a check failed, or why the stand-in could not answer
        bool scripted = false;
        int answeredStatus = 0; // 0 for a closed connection

        // The request's arguments ("args" of the request data); null when unreadable.
        const VTCore::Variant& args() const { return requestData["args"]; }
    };

    struct Player
    {
        std::string id;
        std::string creationKey;
        std::string installId;
        std::string locale;
        std::string vendorId;
        VTCore::Variant abGroups; // "client_ab_groups" of the creation, null when absent
        VTCore::Variant document; // the "player" document answered
    };

    using Route = std::function<Answer(const Call&)>;

    StandInBackend();
    ~StandInBackend();

    StandInBackend(const StandInBackend&) = delete;
    StandInBackend& operator=(const StandInBackend&) = delete;

    // "https://127.0.0.1:PORT/": endpoints are appended without a separator.
    std::string baseUri() const;
    std::string Uri(std::string_view endpoint) const;
    // The CA that issued the server's certificate, for engine::WebRequest::SetCaBundle.
    const std::string& caPath() const;

    // The next `times` requests with this method to this endpoint get answer (ALWAYS: every
    // one). Scripts of one endpoint are used in the order they were given.
    void Script(std::string method, std::string endpoint, Answer answer, int times = 1);
    void ClearScripts();
    // Computes the answer for accepted requests with this method to this endpoint, on a server
    // thread; replaces the built-in behaviour there.
    void SetRoute(std::string method, std::string endpoint, Route route);

    // The document answered by "games-settings" (a table). Missing "created_on" and
    // "updated_on" are stamped with the server time now.
    void SetGameSettings(VTCore::Variant document);
    VTCore::Variant gameSettings() const;
    // Entries answered under "extra_data" with every player creation (a table, or null for none).
    void SetCreationExtraData(VTCore::Variant extraData);
    // Whether a creation answer carries its creation key in "extra_data" rather than beside it.
    void SetCreationKeyInExtraData(bool inExtraData);
    // The server clock runs this far ahead of the machine's (ms).
    void SetServerTimeOffset(std::int64_t offsetMillis);
    std::int64_t ServerTimeMillis() const;

    std::vector<Call> calls() const;
    std::size_t callCount() const;
    bool WaitForCalls(std::size_t count, std::chrono::milliseconds timeout) const;
    // Every request the server received, also to paths that are no endpoint of this backend.
    std::vector<test::LocalHttpServer::Request> rawRequests() const;
    // Forgets every logged request (a long run measures the client, not the log).
    void ClearLog();

    std::vector<Player> players() const;
    std::optional<Player> FindPlayer(std::string_view id) const;

    // Base64 of HMAC-SHA256 of text keyed by key, as the backend computes a signature.
    static std::string Sign(std::string_view key, std::string_view text);

private:
    struct ScriptedAnswer
    {
        Answer answer;
        int remaining;
    };

    test::LocalHttpServer::Reply Handle(const test::LocalHttpServer::Request& http);
    Call Decode(const test::LocalHttpServer::Request& http) const;
    void Verify(Call& call) const;
    Answer BuiltIn(const Call& call);
    Answer CreatePlayer(const Call& call);
    test::LocalHttpServer::Reply Render(const Answer& answer) const;
    std::optional<Answer> TakeScript(const std::string& method, const std::string& endpoint);
    void Serve(const std::string& method, const std::string& endpoint);
    std::string NewPlayerId();
    std::string NewCreationKey();
    std::int64_t ServerTimeLocked() const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::pair<std::string, std::string>, std::deque<ScriptedAnswer>> m_scripts;
    std::map<std::pair<std::string, std::string>, Route> m_routes;
    std::set<std::pair<std::string, std::string>> m_served;
    std::vector<Call> m_calls;
    std::vector<Player> m_players;
    VTCore::Variant m_gameSettings;
    VTCore::Variant m_creationExtraData;
    bool m_creationKeyInExtraData = false;
    std::int64_t m_timeOffset = 0;
    std::mt19937_64 m_random;
    std::uint64_t m_playerCount = 0;
    // Last, so that it stops before the state its handlers use goes away.
    std::unique_ptr<test::LocalHttpServer> m_server;
};

} // namespace testsupport
