#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace test
{

// A real HTTP or HTTPS server on 127.0.0.1 with an ephemeral port, answering from a script
// of replies per method and path (404 for anything else) and logging every request. The
// HTTPS form serves a certificate for 127.0.0.1 and localhost issued by a CA made for this
// server; caPath() is that CA's PEM file, for WebRequest::SetCaBundle.
class LocalHttpServer
{
public:
    enum class Scheme
    {
        Http,
        Https,
    };

    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request
    {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> query;
        Headers headers;
        std::string body;

        // First value of the header (case-insensitive name); empty when absent.
        std::string Header(std::string_view name) const;
    };

    struct Reply
    {
        int status = 200;
        Headers headers;
        std::string body;
        std::string contentType = "text/plain";
        // Waits this long before answering (cut short when the server stops).
        std::chrono::milliseconds delay{0};
        // Never answers; the request is held until the server stops.
        bool hang = false;
        // Closes the connection without sending anything.
        bool closeConnection = false;
        // Sends the status and headers, then a chunked body that never ends: one byte each drip
        // when drip is set, else as fast as the client reads. Ends when the client goes away or
        // the server stops.
        bool endless = false;
        std::chrono::milliseconds drip{0};
        // When set, computes the reply (on a server thread); the returned reply's own flags
        // then apply.
        std::function<Reply(const Request&)> handler;
    };

    explicit LocalHttpServer(Scheme scheme = Scheme::Https);
    ~LocalHttpServer();

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::uint16_t port() const { return m_port; }
    // "https://127.0.0.1:PORT" (or http).
    std::string baseUrl() const;
    std::string Url(std::string_view pathAndQuery) const;
    // The CA's PEM file (HTTPS only; empty for HTTP).
    const std::string& caPath() const { return m_caPath; }

    // Scripts the reply for a method ("GET", "POST", "PUT", "HEAD" ...) and path (no query).
    // A HEAD without a script of its own is answered as the GET of the same path.
    void Answer(std::string method, std::string path, Reply reply);

    std::vector<Request> requests() const;
    // Forgets the logged requests; counts start again from zero.
    void ClearLog();
    std::size_t requestCount() const;
    // Waits until at least count requests have arrived; false on time-out.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // For handlers that hold a request: waits until the server stops or the time passes.
    void WaitWhileRunning(std::chrono::milliseconds timeout) const;

private:
    void Handle(const httplib::Request& in, httplib::Response& out);
    void MakeCertificates();
    void CloseConnection(int remotePort) const;

    Scheme m_scheme;
    std::filesystem::path m_tempDir;
    std::string m_caPath;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::uint16_t m_port = 0;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    std::map<std::pair<std::string, std::string>, Reply> m_script;
    std::vector<Request> m_log;
};

} // namespace test
