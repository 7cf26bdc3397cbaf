#pragma once

#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine::detail
{

// What the main thread reads once a transfer is done; written once, then immutable.
struct WebResponse
{
    WebRequest::Result result = WebRequest::Result::InProgress;
    long code = 0;
    std::string error;
    std::string body;
    WebRequest::Headers headers;
};

// One request as the worker sees it. The request part is fixed at Send; the worker part is
// touched by the worker thread only; the response is published once under publishMutex.
struct WebTransfer
{
    struct Request
    {
        WebRequest::Method method = WebRequest::Method::Get;
        std::string url;
        WebRequest::Headers headers;
        std::string body;
        double timeout = 0.0;
        std::uint32_t lowSpeedBytes = 0; // 0: no lowest rate
        long lowSpeedSeconds = 0;
        std::uint64_t maxBodySize = 0; // 0: no limit
        std::filesystem::path downloadFile;
        std::string caBundle;
        bool loopback = false;
    } request;

    // Worker thread only.
    CURL* easy = nullptr;
    CURLU* parsedUrl = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string body;
    WebRequest::Headers headers;
    std::string statusLine;
    std::FILE* file = nullptr;
    std::filesystem::path tempPath;
    bool fileWriteFailed = false;
    bool bodyTooLarge = false;

    // Shared: progress counters and the one-time publication.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> expected{0};
    std::atomic<bool> wantsCallback{false};
    std::mutex publishMutex;
    std::atomic<bool> done{false};
    WebResponse response;

    // Main thread only.
    WebRequest* owner = nullptr;

    ~WebTransfer();
};

// The process's one web request thread: a curl multi handle serving every transfer, woken
// when a transfer is added or aborted. Created on first use, stopped at exit.
class WebRequestWorker
{
public:
    // The worker, or nullptr once it has shut down (or, with create false, before it exists).
    static WebRequestWorker* Get(bool create);

    void Start(const std::shared_ptr<WebTransfer>& transfer);
    void Abort(const std::shared_ptr<WebTransfer>& transfer);
    // Publishes the response unless one was published already; queues the completion.
    bool Publish(const std::shared_ptr<WebTransfer>& transfer, WebResponse response);
    void DispatchCompleted();

    ~WebRequestWorker();

private:
    WebRequestWorker();
    void Run();
    void Begin(const std::shared_ptr<WebTransfer>& transfer);
    void Finish(CURL* easy, CURLcode code);
    void Drop(std::shared_ptr<WebTransfer> transfer);
    void Release(WebTransfer& transfer);
    void QueueCompletion(const std::shared_ptr<WebTransfer>& transfer);

    std::mutex m_mutex; // guards the pending lists, m_stop and the thread's start
    std::vector<std::shared_ptr<WebTransfer>> m_pendingAdds;
    std::vector<std::shared_ptr<WebTransfer>> m_pendingAborts;
    bool m_stop = false;
    std::thread m_thread;
    CURLM* m_multi = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<WebTransfer>> m_active; // worker thread only

    std::mutex m_completedMutex;
    std::atomic<bool> m_anyCompleted{false};
    std::vector<std::shared_ptr<WebTransfer>> m_completed;
};

} // namespace engine::detail
