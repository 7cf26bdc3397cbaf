/*
 * Serves scripted replies on the loopback address from a background thread and its workers, while
 * the test fills the script and reads the log. Construction makes certificates if TLS is wanted,
 * binds a free port, starts the loop and waits for it. A request goes through Handle, which logs
 * it, copies its reply and then delays, holds, drops, streams or sends it. m_mutex guards the
 * script, the log and the stop flag. m_changed announces both new requests and the stop, so each
 * waiter checks its own condition again.
 */
#include "support/LocalHttpServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test
{
namespace
{
// A connection occupies a worker while it is served, and a held or delayed reply keeps it
// occupied, so this bounds how many can be open at work together.
constexpr int kServerThreads = 64;
constexpr int kListenBacklog = 128;
// The library closes a kept-alive connection after this many requests; the high count keeps that
// from happening in the middle of a test.
constexpr std::size_t kKeepAliveMaxCount = 100000;

// Opens the protected listening socket, so the backlog can be raised past the library's 5.
template <typename Base> class OpenServer : public Base
{
public:
    using Base::Base;
    int listeningSocket() const { return this->svr_sock_; }
};

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char above 127 can have.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Throws, so a set-up that fails in the constructor surfaces there and no half-made server reaches
// the test.
void Require(bool ok, const char* what)
{
    if (!ok) throw std::runtime_error(std::string("LocalHttpServer: ") + what);
}

// With the deleters, keys and certificates are released even when Require throws halfway through.
struct KeyDeleter
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter
{
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

// value is in OpenSSL's configuration syntax. The context supplies what it refers to: "hash" is
// computed from cert's public key, "keyid" is taken from issuer's key identifier. X509_add_ext
// stores a copy, so the extension is freed here.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "certificate extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for key, issued by issuer (self-signed when issuer is null).
Cert MakeCertificate(EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, const char* commonName, long serial)
{
    Cert cert(X509_new());
    Require(cert != nullptr, "X509_new");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starts an hour in the past, so a small difference between clocks does not make the
    // certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    // Without an issuer the certificate signs itself. Its subject name must be set by now, since
    // the issuer name is copied from it.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    // Needs the public key set above. The CA gets its identifier here, and the server
    // certificate's "keyid" below depends on it.
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (!issuer)
    {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    else
    {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients compare the host in the URL with these entries, so both the address and the name
        // localhost are listed.
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid");
    }
    // Signing comes last because the signature covers all the fields and extensions above. The
    // call returns the signature's length, hence the test for more than 0.
    Require(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "X509_sign");
    return cert;
}

// Writes the certificate when there is one, else the private key, unencrypted so that the server
// can load it without a passphrase. The result is checked after fclose, so a failure does not leak
// the file.
void WritePem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "cannot write a PEM file");
    const bool ok = cert ? PEM_write_X509(file, cert) == 1
                         : PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(file);
    Require(ok, "PEM write");
}

} // namespace

std::string LocalHttpServer::Request::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return {};
}

LocalHttpServer::LocalHttpServer(Scheme scheme) : m_scheme(scheme)
{
    // A connection closed under a TLS write must not kill the test process.
    std::signal(SIGPIPE, SIG_IGN);
    // mkdtemp replaces the six X in place, which is why it gets the string's own buffer. The
    // directory is new for each server, so servers running side by side do not share files.
    std::string pattern = (std::filesystem::temp_directory_path() / "tazzaroll-http-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    m_tempDir = pattern;

    int listening = -1;
    if (scheme == Scheme::Https)
    {
        // Has to run before the SSL server is constructed, which loads both files at once;
        // is_valid() tells whether that worked.
        MakeCertificates();
        const std::string cert = (m_tempDir / "server.pem").string();
        const std::string key = (m_tempDir / "server.key").string();
        auto server = std::make_unique<OpenServer<httplib::SSLServer>>(cert.c_str(), key.c_str());
        Require(server->is_valid(), "TLS set-up");
        m_server = std::move(server);
    }
    else
    {
        m_server = std::make_unique<OpenServer<httplib::Server>>();
    }
    // The library takes ownership of the pool, so the bare new is not leaked.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    // Sends small writes at once, which the one-byte drips of an endless reply rely on.
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_max_count(kKeepAliveMaxCount);
    const auto handler = [this](const httplib::Request& in, httplib::Response& out) { Handle(in, out); };
    // The library routes HEAD through the GET handlers, so HEAD needs no registration of its own.
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_server->Put(".*", handler);
    m_server->Patch(".*", handler);
    m_server->Delete(".*", handler);
    m_server->Options(".*", handler);

    const int port = m_server->bind_to_any_port("127.0.0.1");
    Require(port > 0, "bind");
    m_port = static_cast<std::uint16_t>(port);
    // The casts follow the scheme because it decided above which of the two types was created. The
    // socket exists only after the bind, and listening on it again just replaces its backlog.
    if (scheme == Scheme::Https)
        listening = static_cast<OpenServer<httplib::SSLServer>*>(m_server.get())->listeningSocket();
    else
        listening = static_cast<OpenServer<httplib::Server>*>(m_server.get())->listeningSocket();
    ::listen(listening, kListenBacklog);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() is a no-op until the loop runs, so a server destroyed at once would never end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m_server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer()
{
    {
        // The flag is set under the mutex so that a handler between its check and its wait cannot
        // miss the notification. It must come before the join: a held request returns only once it
        // sees the flag.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_server->stop();
    // Idle keep-alive connections would hold the server's threads for seconds.
    CloseConnection(-1);
    // Waits for the loop to end before the server, the script and the log go away, as the handlers
    // use them all.
    m_thread.join();
    m_server.reset();
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_tempDir, ec);
}

// The CA signs the server's certificate, and its private key is dropped on return. Clients need
// only ca.pem; server.pem and server.key are for the server itself.
void LocalHttpServer::MakeCertificates()
{
    Key caKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Key serverKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Require(caKey && serverKey, "key generation");
    Cert ca = MakeCertificate(caKey.get(), nullptr, caKey.get(), "Tazzaroll Test CA", 1);
    Cert server = MakeCertificate(serverKey.get(), ca.get(), caKey.get(), "127.0.0.1", 2);
    m_caPath = (m_tempDir / "ca.pem").string();
    WritePem(m_caPath, ca.get(), nullptr);
    WritePem(m_tempDir / "server.pem", server.get(), nullptr);
    WritePem(m_tempDir / "server.key", nullptr, serverKey.get());
}

std::string LocalHttpServer::baseUrl() const
{
    return std::string(m_scheme == Scheme::Https ? "https" : "http") +
           "://127.0.0.1:" + std::to_string(m_port);
}

std::string LocalHttpServer::Url(std::string_view pathAndQuery) const
{
    return baseUrl() + std::string(pathAndQuery);
}

// A second call for the same method and path replaces the first. It may be made while the server
// runs; a request that has already copied its reply keeps the old one.
void LocalHttpServer::Answer(std::string method, std::string path, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_script[{std::move(method), std::move(path)}] = std::move(reply);
}

// Returns a copy, since server threads may append to the log as soon as the lock is released.
std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

void LocalHttpServer::ClearLog()
{
    std::lock_guard lock(m_mutex);
    m_log.clear();
    m_log.shrink_to_fit();
}

std::size_t LocalHttpServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_log.size();
}

bool LocalHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // Counts what the log holds now, so after ClearLog() a count of 2 means two new requests. They
    // are logged before being answered, so true does not mean that a reply has been sent.
    return m_changed.wait_for(lock, timeout, [&] { return m_log.size() >= count; });
}

void LocalHttpServer::WaitWhileRunning(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // New requests notify the same condition; the predicate makes the wait go on until the stop or
    // the time-out.
    m_changed.wait_for(lock, timeout, [&] { return m_stopping; });
}

// Runs on several server threads at once, so the shared state is touched only under m_mutex. in
// and out belong to this request alone.
void LocalHttpServer::Handle(const httplib::Request& in, httplib::Response& out)
{
    Request request;
    request.method = in.method;
    request.path = in.path;
    request.query.insert(in.params.begin(), in.params.end());
    for (const auto& [name, value] : in.headers)
    {
        // The library files the peer's addresses among the headers; they were never sent.
        if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT")
            continue;
        request.headers.emplace_back(name, value);
    }
    request.body = in.body;

    Reply reply;
    bool scripted = false;
    {
        // Logging and look-up share one lock, and the reply is copied out, so no delay or handler
        // runs with the mutex held.
        std::lock_guard lock(m_mutex);
        m_log.push_back(request);
        auto found = m_script.find({request.method, request.path});
        if (found == m_script.end() && request.method == "HEAD") found = m_script.find({"GET", request.path});
        if (found != m_script.end())
        {
            reply = found->second;
            scripted = true;
        }
    }
    m_changed.notify_all();

    if (!scripted)
    {
        reply.status = 404;
        reply.body = "Not Found";
    }
    else if (reply.handler)
    {
        // Called without the lock, so a handler may use the server itself, for instance Answer or
        // WaitWhileRunning. A handler set in the returned reply is not called in turn.
        const auto handler = reply.handler;
        reply = handler(request);
    }

    // hang takes precedence over delay. With delay and closeConnection both set, the connection is
    // closed after the delay.
    if (reply.hang)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stopping; });
    }
    else if (reply.delay.count() > 0)
    {
        WaitWhileRunning(reply.delay);
    }
    if (reply.closeConnection || reply.hang)
    {
        // remote_port picks out this client's connection. Nothing is put in out, and whatever the
        // library still writes meets a socket that is shut down.
        CloseConnection(in.remote_port);
        return;
    }
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        out.set_header(name.c_str(), value);
    if (reply.endless)
    {
        // Copied because the provider runs after Handle has returned and reply is gone.
        const std::chrono::milliseconds drip = reply.drip;
        out.set_chunked_content_provider(reply.contentType,
                                         [this, drip](size_t, httplib::DataSink& sink)
                                         {
                                             // One block shared by all endless replies. A drip of
                                             // 200 ms sends one byte about every 200 ms; without a
                                             // drip each call offers 65536 bytes.
                                             static const std::string block(64 * 1024, 'x');
                                             if (drip.count() > 0) WaitWhileRunning(drip);
                                             {
                                                 // Checked after the wait, which the stop cuts short.
                                                 // Returning false ends the body, so the worker is
                                                 // free and the destructor's join can finish.
                                                 std::lock_guard lock(m_mutex);
                                                 if (m_stopping) return false;
                                             }
                                             return drip.count() > 0 ? sink.write(block.data(), 1)
                                                                     : sink.write(block.data(), block.size());
                                         });
        return;
    }
    out.set_content(reply.body, reply.contentType.c_str());
}

void LocalHttpServer::CloseConnection(int remotePort) const
{
    // The library offers no way to drop a connection from a handler, so find the accepted
    // socket by its two ports and shut it down; the library then closes it as broken.
    // remotePort -1 drops every connection.
    DIR* fds = ::opendir("/proc/self/fd");
    // Needs the /proc file system; where it is absent no connection is dropped.
    if (!fds) return;
    while (dirent* entry = ::readdir(fds))
    {
        const int fd = std::atoi(entry->d_name);
        // Leaves the standard streams alone, and also "." and "..", which atoi turns into 0.
        if (fd <= 2) continue;
        sockaddr_in local{};
        sockaddr_in peer{};
        socklen_t length = sizeof(local);
        // Descriptors that are not sockets fail here. The local port tells the server's end from a
        // client in the same process: with the server on 40000 and a client on 51000, the accepted
        // socket has 40000 as local port, the client's own has 51000.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
            local.sin_family != AF_INET || ntohs(local.sin_port) != m_port)
            continue;
        length = sizeof(peer);
        // The listening socket has no peer, so it is passed over. Matching sockets are shut down
        // and not closed, because the library still owns the descriptor and closes it itself.
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            (remotePort >= 0 && ntohs(peer.sin_port) != remotePort))
            continue;
        ::shutdown(fd, SHUT_RDWR);
    }
    ::closedir(fds);
}

} // namespace test
