/*
 * Runs image requests and the web resource cache against a local HTTP server, with files on the
 * real disk and time stamps taken from the test's engine clock. A request is answered from memory,
 * from a cache file or by download; the tests tell these apart through isCached, the files present
 * and the server's request count. Callbacks write into objects owned by the test, and StepUntil
 * drives frames until the expected result arrives. The resource tests reuse the same server and
 * stepping, but receive their results through the delegate interface.
 */
#include "core/web/WebImage.h"
#include "core/behaviour/BaseBehaviour.h"
#include "core/crypto/Encryption.h"
#include "core/facade/CoreAccess.h"
#include "core/web/ContentDelivery.h"
#include "core/web/WebResourcesManager.h"
#include "engine/core/Application.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "settings/sections/WebImageSettings.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <png.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace
{
using namespace std::chrono_literals;
using VTCore::WebImage;
using VTCore::WebResourcesManager;

// Builds a valid PNG in memory, so that the tests need no image files. The pixel content is
// uniform because the tests look at no more than whether it decodes and how wide it is.
std::string EncodePng(int width, int height)
{
    // Four bytes per RGBA pixel, so a 3 by 2 image takes 24 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(width * height * 4), 0x7F);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and just reports the size needed; the second call
    // then fills a string of that size. A row stride of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    // The second call stores the number of bytes written in size, and the string is cut to that
    // length.
    out.resize(size);
    return out;
}

test::LocalHttpServer::Reply Reply(int status, std::string body)
{
    test::LocalHttpServer::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// Combines the engine environment with a server that answers from a list of prepared replies. The
// server belongs to the fixture, so it keeps its address and request count when a test restarts
// the engine.
class WebFixture : public testsupport::EngineTest
{
protected:
    // Steps frames until the condition holds; the worker thread answers in real time.
    bool StepUntil(const std::function<bool()>& done)
    {
        // The limit runs on real time, since the network work does too. It turns a lost callback
        // into a failed assertion instead of an endless loop. The condition is tested before the
        // deadline, so one that already holds steps no frame, and one met by the last step still
        // counts.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            // Gives the worker thread time to run instead of burning through frames.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Sets a file's last write time to the given age on the engine's clock.
    void AgeFile(const std::string& path, std::chrono::seconds age)
    {
        // The time comes from the engine clock, which the test controls, and not from the system.
        // It is converted to file_clock because last_write_time expects that clock, whose epoch
        // may differ from the system clock's.
        const std::chrono::sys_time<std::chrono::milliseconds> now{
            std::chrono::milliseconds(m_clock.NowMilliseconds())};
        std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(now - age));
    }

    test::LocalHttpServer m_server{test::LocalHttpServer::Scheme::Http};
};

// Collects what the callbacks of one or more requests report, in order of arrival. Callbacks hold
// a reference to it, so it must outlive the requests that may still answer. The texture pointer
// also keeps the image alive, and with it the possibility of an answer from memory.
struct Outcome
{
    std::vector<std::string> events;
    int successes = 0;
    int failures = 0;
    std::shared_ptr<engine::Texture2D> texture;
};

class WebImageTest : public WebFixture
{
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        m_server.Answer("GET", "/img.png", Reply(200, EncodePng(3, 2)));
    }

    // The label is captured by value because the callbacks can run long after this call returns;
    // out is captured by reference and has to stay alive.
    void RequestInto(Outcome& out, const std::string& label, const std::string& key = "Screen",
                     float timeout = -1.f, const std::string& path = "/img.png")
    {
        WebImage::Request(
            m_server.Url(path),
            [&out, label](const WebImage::ServerImage& image)
            {
                out.events.push_back(label + (image.isCached ? " cached" : " fresh"));
                out.texture = image.texture;
                ++out.successes;
            },
            [&out, label](const std::string& error)
            {
                out.events.push_back(label + " failed: " + error);
                ++out.failures;
            },
            nullptr, key, timeout);
    }

    // The file name comes from the hash of the full address, server part included, so the path
    // stays the same for as long as the fixture's server does.
    std::string CacheFile(const std::string& path = "/img.png") const
    {
        return WebImage::GetCachePath(WebImage::GetHashCodeInt64(m_server.Url(path)));
    }
};

TEST(WebImageHashTest, SplitsTheAddressIntoTwoHashedHalves)
{
    EXPECT_EQ(WebImage::StringHash32(u"a"), 372029373);
    EXPECT_EQ(WebImage::StringHash32(u"bc"), -472453403);
    // The text splits into "a" and "bc". The second hash is negative, so widening it to 64 bits
    // fills the high word with ones and hides the first hash: 2^64 - 472453403 =
    // 18446744073237098213.
    EXPECT_EQ(WebImage::GetHashCodeInt64("abc"), 18446744073237098213ull);
    // A non-negative second half keeps the first half's hash in the high word.
    const std::uint64_t hash = WebImage::GetHashCodeInt64("abcd");
    const auto high = static_cast<std::uint32_t>(WebImage::StringHash32(u"ab"));
    const std::int32_t low = WebImage::StringHash32(u"cd");
    if (low >= 0)
        EXPECT_EQ(hash, (std::uint64_t{high} << 32) | static_cast<std::uint32_t>(low));
    else
        EXPECT_EQ(hash >> 32, 0xFFFFFFFFu);
}

TEST(WebImageHashTest, CacheAgeFollowsTheSettingsButNeverDropsBelowTheDefault)
{
    // The setting is in milliseconds and the result in seconds. 86'400'000 gives 86400, while
    // 1'000'000 would give 1000 and is raised to the minimum of 4320, the value also used without
    // settings.
    VTGameSettings::WebImageSettings settings;
    EXPECT_DOUBLE_EQ(WebImage::MaxCacheAgeSeconds(nullptr), 4320.0);
    settings.imageCacheTimeout = 86'400'000;
    EXPECT_DOUBLE_EQ(WebImage::MaxCacheAgeSeconds(&settings), 86400.0);
    settings.imageCacheTimeout = 1'000'000;
    EXPECT_DOUBLE_EQ(WebImage::MaxCacheAgeSeconds(&settings), 4320.0);
}

TEST_F(WebImageTest, SimultaneousRequestsShareOneDownloadAndThenTheMemoryCache)
{
    Outcome out;
    // All three requests are made before any frame is stepped, so the later ones find the first
    // still unfinished and join it. They count as fresh because none was answered from memory.
    RequestInto(out, "a");
    RequestInto(out, "b");
    RequestInto(out, "c");
    ASSERT_TRUE(StepUntil([&] { return out.successes == 3; }));
    EXPECT_EQ(out.events, (std::vector<std::string>{"a fresh", "b fresh", "c fresh"}));
    EXPECT_EQ(m_server.requestCount(), 1u);
    ASSERT_TRUE(out.texture);
    EXPECT_EQ(out.texture->width(), 3);

    // While the texture lives, a request answers at once from memory.
    bool progressDone = false;
    bool cached = false;
    // No frame is stepped between this call and the checks, so the callbacks must have run inside
    // the call. The out object above still holds the texture, which keeps the memory entry usable.
    WebImage::Request(
        m_server.Url("/img.png"), [&](const WebImage::ServerImage& image) { cached = image.isCached; },
        nullptr, [&](const WebImage::ProgressResponse& p) { progressDone = p.isDone && p.progress == 1.f; },
        "Screen");
    EXPECT_TRUE(cached);
    EXPECT_TRUE(progressDone);
    EXPECT_EQ(m_server.requestCount(), 1u);
}

TEST_F(WebImageTest, AFailedOrTimedOutDownloadReachesEveryWaitingCaller)
{
    struct Case
    {
        const char* name;
        test::LocalHttpServer::Reply reply;
        float timeout;
        std::string error;
    };
    test::LocalHttpServer::Reply hang;
    hang.hang = true;
    // The rows cover an HTTP error, no answer at all, and a successful answer whose body is no
    // image. The hanging reply is the one row with a positive timeout; the others pass -1.
    const std::vector<Case> cases = {
        {"not-found", Reply(404, "missing"), -1.f, "HTTP/1.1 404 Not Found"},
        {"timeout", hang, 1.f, "timeout"},
        {"not-an-image", Reply(200, "plain text"), -1.f, WebImage::DECODE_ERROR},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A separate path per row gives each its own hash and cache file, so no row can be
        // affected by the one before.
        const std::string path = std::string("/") + c.name;
        m_server.Answer("GET", path, c.reply);
        Outcome out;
        for (const char* label : {"a", "b", "c"})
            RequestInto(out, label, "Screen", c.timeout, path);
        ASSERT_TRUE(StepUntil([&] { return out.failures == 3; }));
        EXPECT_EQ(out.successes, 0);
        EXPECT_EQ(out.events, (std::vector<std::string>{"a failed: " + c.error, "b failed: " + c.error,
                                                        "c failed: " + c.error}));
        // Even the status 200 body must not reach the disk: a cache file that cannot be decoded
        // would make a later request fail as well.
        EXPECT_FALSE(std::filesystem::exists(CacheFile(path)));
        EXPECT_FALSE(WebImage::IsRequestPending("Screen", WebImage::GetHashCodeInt64(m_server.Url(path))));
    }
}

TEST_F(WebImageTest, ACancelKeyDropsItsPendingRequestsButTheWorkStillFillsTheCache)
{
    // The answer is held back so that the cancel surely comes first.
    test::LocalHttpServer::Reply slow = Reply(200, EncodePng(3, 2));
    slow.delay = std::chrono::milliseconds(200);
    m_server.Answer("GET", "/slow.png", slow);
    Outcome dropped;
    RequestInto(dropped, "dropped", "Screen", -1.f, "/slow.png");
    Step();
    // Proves that the request was still open at the moment of the cancel; otherwise the empty
    // event list below would show nothing.
    ASSERT_TRUE(WebImage::IsRequestPending("Screen", WebImage::GetHashCodeInt64(m_server.Url("/slow.png"))));
    WebImage::CancelRequest("Screen");
    // The cache file is the sign that the download went on to its end, as the cancelled callbacks
    // can no longer tell.
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(CacheFile("/slow.png")); }));
    // A few more frames give a callback that was wrongly kept the chance to arrive before the list
    // is checked.
    Step(3);
    EXPECT_TRUE(dropped.events.empty());

    // Cancelling through a component that made requests drops its groups too.
    Outcome other;
    RequestInto(other, "other", "Other");
    // No request used this key, so the pending one under "Other" must still be answered.
    WebImage::CancelRequest("Unknown");
    ASSERT_TRUE(StepUntil([&] { return other.successes == 1; }));
    EXPECT_EQ(other.events, std::vector<std::string>{"other fresh"});
}

// The smallest concrete component, needed because requests tied to a component's lifetime go
// through BaseBehaviour.
class ImageScreen : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(ImageScreen, "Tests.ImageScreen")
};

TEST_F(WebImageTest, DestroyingTheComponentThatAskedDropsItsRequests)
{
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<ImageScreen>();
    int delivered = 0;
    screen->ImageRequest(
        m_server.Url("/img.png"), [&](const WebImage::ServerImage&) { ++delivered; }, nullptr, nullptr,
        "OfferScreen");
    // The component remembers the cancel keys it has used, which is how its destruction can find
    // the requests to drop.
    EXPECT_EQ(screen->imageRequests(), std::vector<std::string>{"OfferScreen"});
    // The object goes away at once, before a frame has been stepped, so the request is still
    // unanswered. The screen pointer must not be used after this.
    engine::DestroyImmediate(screen->gameObject());
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(CacheFile()); }));
    Step(3);
    EXPECT_EQ(delivered, 0);
}

TEST_F(WebImageTest, AnEmptyCancelKeyDoesNothing)
{
    Outcome out;
    RequestInto(out, "a", "");
    // Nothing is expected to happen, so there is no condition to wait for and a fixed number of
    // frames has to do. Not even the failure callback may run.
    Step(30);
    EXPECT_TRUE(out.events.empty());
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(WebImageTest, TheDiskCacheSurvivesARestartAndExpiresAfterItsTimeOut)
{
    {
        Outcome first;
        RequestInto(first, "first");
        // Waits for the file as well as the callback, because the rest of the test depends on the
        // file being there.
        ASSERT_TRUE(StepUntil([&] { return first.successes == 1 && std::filesystem::exists(CacheFile()); }));
    }
    RestartEngine();

    // One second below the limit of 4320. The event reads "fresh" even for a disk hit, since
    // isCached marks answers from memory; the unchanged request count is what proves that the file
    // was used.
    AgeFile(CacheFile(), 4319s);
    Outcome fromDisk;
    RequestInto(fromDisk, "disk");
    ASSERT_TRUE(StepUntil([&] { return fromDisk.successes == 1; }));
    EXPECT_EQ(fromDisk.events, std::vector<std::string>{"disk fresh"});
    EXPECT_EQ(m_server.requestCount(), 1u);
    // Releases the texture so that the next request cannot be answered from memory and has to look
    // at the file's age.
    fromDisk.texture.reset();

    // One second over the limit, so the file no longer counts and a second download follows.
    AgeFile(CacheFile(), 4321s);
    Outcome again;
    RequestInto(again, "again");
    ASSERT_TRUE(StepUntil([&] { return again.successes == 1; }));
    EXPECT_EQ(again.events, std::vector<std::string>{"again fresh"});
    EXPECT_EQ(m_server.requestCount(), 2u);
}

TEST_F(WebImageTest, ABrokenCacheFileFailsOnceAndIsDownloadedAgain)
{
    std::filesystem::create_directories(engine::Application::temporaryCachePath());
    // Puts undecodable text under the exact name the request will look for. The temporary stream
    // closes at the end of the statement, so the content is on disk before the request starts.
    std::ofstream(CacheFile()) << "not an image";
    Outcome broken;
    RequestInto(broken, "broken");
    ASSERT_TRUE(StepUntil([&] { return broken.failures == 1; }));
    // Removing the bad file is what lets the next request succeed. The final count of 1 shows that
    // the failed attempt never went to the server.
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    Outcome fresh;
    RequestInto(fresh, "fresh");
    ASSERT_TRUE(StepUntil([&] { return fresh.successes == 1; }));
    EXPECT_EQ(m_server.requestCount(), 1u);
}

TEST_F(WebImageTest, AtMostFiveDiskOperationsRunAtOnce)
{
    std::filesystem::create_directories(engine::Application::temporaryCachePath());
    const std::string png = EncodePng(1, 1);
    std::vector<std::string> paths;
    // Six files are one more than the limit, so one load has to wait for a free place.
    for (int i = 0; i < 6; ++i)
    {
        paths.push_back(
            (engine::Application::temporaryCachePath() / ("local" + std::to_string(i) + ".png")).string());
        std::ofstream(paths.back(), std::ios::binary) << png;
    }
    int loaded = 0;
    for (const auto& path : paths)
        WebImage::LoadImageFromDisk(
            "file://" + path, [&](const WebImage::ServerImage&) { ++loaded; }, nullptr, nullptr, "Disk");
    int peak = 0;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            // The peak is sampled by the condition itself, which StepUntil evaluates before the
            // first frame and after each one. Waiting for the counter to return to 0 also shows
            // that finished loads give their places back.
            peak = std::max(peak, WebImage::ioOperationsInProgress());
            return loaded == 6 && WebImage::ioOperationsInProgress() == 0;
        }));
    // Equality checks both sides: the limit is not exceeded, and the loads really do overlap
    // instead of running one by one.
    EXPECT_EQ(peak, 5);
}

// The fixture is its own delegate and records each result as text, so a test can check order and
// success in one comparison.
class WebResourcesTest : public WebFixture, public WebResourcesManager::IDelegate
{
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        // The base address ends in a slash and resource ids are appended to it: "levels/pack.json"
        // is requested as /cdn/levels/pack.json.
        VTCore::ContentDelivery::SetBaseUrl(m_server.Url("/cdn/"));
        m_server.Answer("GET", "/cdn/levels/pack.json", Reply(200, "{\"cups\":3}"));
    }
    void GetWebResourceCacheFinished(const std::string& resourceId, bool succeeded) override
    {
        m_finished.push_back(resourceId + (succeeded ? " ok" : " failed"));
    }

    std::vector<std::string> m_finished;
};

TEST_F(WebResourcesTest, ACachedResourceAndItsListSurviveARestart)
{
    std::string path;
    {
        // The inner scope destroys this manager before the engine restarts, so whatever the second
        // one knows must come from disk.
        WebResourcesManager manager;
        manager.Initialise();
        manager.CacheResource("levels/pack.json", "a", this);
        manager.CacheResource("levels/pack.json", "b", this);
        ASSERT_TRUE(StepUntil([&] { return m_finished.size() == 2; }));
        EXPECT_EQ(m_finished, (std::vector<std::string>{"a ok", "b ok"}));
        EXPECT_EQ(m_server.requestCount(), 1u);
        path = manager.GetCachedResource("levels/pack.json").value_or("");
        EXPECT_EQ(manager.cachedResources().at("levels/pack.json").format, "json");
    }
    EXPECT_EQ(std::filesystem::path(path).filename().string(),
              VTCore::Encryption::CalculateMD5Hash("levels/pack.json") + ".json");

    RestartEngine();
    // Moves the clock on, so that the refreshed time stamp further down can be strictly greater
    // than the stored one.
    m_clock.Advance(100.0);
    WebResourcesManager manager;
    manager.Initialise();
    VTCore::Zirodadu::CoreAccess access(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        &manager, nullptr, nullptr);
    EXPECT_TRUE(access.IsResourceCached("levels/pack.json"));
    ASSERT_EQ(access.GetCachedResource("levels/pack.json"), path);
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"cups\":3}");

    // Asking again refreshes the time stamp without a download.
    const auto before = manager.cachedResources().at("levels/pack.json").timeStamp;
    // The answer is checked without stepping a frame: a resource already in the cache is reported
    // during the call itself.
    manager.CacheResource("levels/pack.json", "c", this);
    EXPECT_EQ(m_finished.back(), "c ok");
    EXPECT_GT(manager.cachedResources().at("levels/pack.json").timeStamp, before);
    EXPECT_EQ(m_server.requestCount(), 1u);

    // A file deleted behind the list's back is forgotten as soon as anyone asks.
    std::filesystem::remove(path);
    // The lookup checks the file as well as the table, and drops the entry when the file is gone.
    EXPECT_FALSE(access.GetCachedResource("levels/pack.json"));
    EXPECT_TRUE(manager.cachedResources().empty());
}

TEST_F(WebResourcesTest, FailuresStoreNothing)
{
    WebResourcesManager manager;
    // An empty id is refused during the call, before any network work.
    manager.CacheResource("", "empty", this);
    EXPECT_EQ(m_finished, std::vector<std::string>{"empty failed"});
    // No reply was prepared for this path, so the download fails. Afterwards neither table holds
    // an entry, and no list file has been written.
    manager.CacheResource("missing.bin", "missing", this);
    ASSERT_TRUE(StepUntil([&] { return m_finished.size() == 2; }));
    EXPECT_EQ(m_finished.back(), "missing failed");
    EXPECT_TRUE(manager.cachedResources().empty());
    EXPECT_TRUE(manager.downloadingResources().empty());
    EXPECT_FALSE(std::filesystem::exists(WebResourcesManager::CACHED_DATA_LIST_PATH()));
}

TEST_F(WebResourcesTest, AnUnreadableListLeavesTheTableEmpty)
{
    std::filesystem::create_directories(engine::Application::persistentDataPath());
    // The JSON stops in the middle of an array, so parsing fails; Initialise must survive that and
    // start with an empty table.
    std::ofstream(WebResourcesManager::CACHED_DATA_LIST_PATH()) << "{\"broken\": [";
    WebResourcesManager manager;
    manager.Initialise();
    EXPECT_TRUE(manager.cachedResources().empty());
    // Without a manager the same two questions are answered with false and an empty optional.
    VTCore::Zirodadu::CoreAccess none(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
    EXPECT_FALSE(none.IsResourceCached("levels/pack.json"));
    EXPECT_FALSE(none.GetCachedResource("levels/pack.json"));
}

} // namespace
