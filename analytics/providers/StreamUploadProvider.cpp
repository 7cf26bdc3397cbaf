/*
 * Collects events and hands them to the backend request queue in batches. An event with a network
 * time stamp goes to the memory cache, one without is parked in the local store. When the cache
 * reaches the configured count, or on FlushSession, cached and parked events are joined, missing
 * time stamps and player IDs are filled in, and the encoded batch is queued as one POST. Outside
 * the live environment a flush clears the cache without sending, and parked events stay where they
 * are.
 */
#include "analytics/providers/StreamUploadProvider.h"

#include "analytics/AnalyticParameterTypes.h"
#include "analytics/crashreport/CrashReportManager.h"
#include "analytics/schemas/BaseSchema.h"
#include "core/facade/Zirodadu.h"
#include "core/json/JsonSerializer.h"
#include "core/save/BucketBase.h"
#include "core/time/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "server/BackendAddresses.h"
#include "server/ServerAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"
#include "settings/sections/StreamUploadSettings.h"

#include <stdexcept>

// A setting of the build (CMakeLists.txt).
#if !defined(TAZZAROLL_ANALYTICS_QA_HOST)
#error "the analytics QA host is a setting of the build"
#endif

namespace VTAnalytics::Analytics
{
namespace
{
using Parameters = AnalyticParameterTypes;
using VTCore::Variant;

// The settings section, copied; none without the settings or the section.
std::optional<VTGameSettings::StreamUploadSettings> UploadSettings()
{
    const VTCore::Zirodadu::GameSettingsAccess* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings) return std::nullopt;
    return settings->streamUploadSettings;
}

// Without the server facade the environment counts as not live, so nothing is uploaded.
bool IsLiveEnvironment()
{
    const VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server();
    return server && server->GetIsLiveEnvironment();
}

// A key stored with a null value counts as absent, the same as a key that is not in the table.
bool HasValue(const VTCore::VariantTable& table, const BaseParameterType& parameter)
{
    const Variant* value = table.Find(parameter.Name());
    return value && !value->IsNull();
}
} // namespace

StreamUploadProvider::StreamUploadProvider()
{
    // Picks up the count of pages parked by an earlier run, so it has to come before the first
    // event.
    m_localStorage.Initialise();
    engine::DontDestroyOnLoad(engine::GameObject::Create(OBJECT_NAME));
}

const std::string& StreamUploadProvider::QAEndPoint()
{
    // Built on the first call and kept, since the host is fixed at build time; the static also
    // makes it valid to return a reference.
    static const std::string endpoint = VTServer::BackendAddresses::ForHost(TAZZAROLL_ANALYTICS_QA_HOST);
    return endpoint;
}

std::optional<std::string> StreamUploadProvider::GetStreamUploadGameSettingsURL()
{
    const auto settings = UploadSettings();
    if (!settings || !settings->apiEndPoint || settings->apiEndPoint->empty()) return std::nullopt;
    return settings->apiEndPoint;
}

std::string StreamUploadProvider::GetAPIEndPoint() const
{
    // The settings' URL needs both conditions: a live environment whose settings carry no URL also
    // gets the QA endpoint.
    const std::optional<std::string> url = GetStreamUploadGameSettingsURL();
    if (!IsLiveEnvironment() || !url) return QAEndPoint();
    return *url;
}

void StreamUploadProvider::LogEventInternal(const BaseSchema& schema)
{
    CacheEvent(schema);
    TryFlushCacheOnNewEvents();
}

void StreamUploadProvider::CacheEvent(const BaseSchema& schema)
{
    VTCore::VariantTable table = schema.GetDataHastable();
    // Parked events do not count towards the batch size, which looks at m_eventCache alone.
    if (!HasValue(table, Parameters::EventInfoCreatedNTP))
        m_localStorage.SaveEvent(table);
    else
        m_eventCache.push_back(std::move(table));
}

void StreamUploadProvider::TryFlushCacheOnNewEvents()
{
    // The app is being paused or closed: the cache waits for the flush that comes with it.
    if (m_suspendHasBegun) return;
    const auto settings = UploadSettings();
    // Without settings there is no batch size, so each logged event asks for a flush. With a
    // countToSend of 20, the cache is flushed when its 20th event arrives.
    if (!settings || static_cast<std::int64_t>(m_eventCache.size()) >= settings->countToSend) FlushCache();
}

void StreamUploadProvider::FlushCache()
{
    // Parked events wait for a flush that has cached ones.
    if (m_eventCache.empty()) return;
    if (IsLiveEnvironment())
    {
        // Without an endpoint the parked events stay parked rather than being taken and lost.
        if (const std::string url = GetAPIEndPoint(); !url.empty()) SendEventsToHTTP(url);
    }
    // Cleared whether or not a request was made, so nothing cached carries over to the next flush.
    m_eventCache.clear();
}

void StreamUploadProvider::SendEventsToHTTP(const std::string& url)
{
    std::vector<VTCore::VariantTable> events = m_eventCache;
    // Passing true resets the parked count at once, so the next flush does not take the same pages
    // again.
    std::vector<VTCore::VariantTable> parked = m_localStorage.GetAllEventsFromStorage(true);
    events.insert(events.end(), std::make_move_iterator(parked.begin()),
                  std::make_move_iterator(parked.end()));

    const std::string ntpKey(Parameters::EventInfoCreatedNTP.Name());
    const std::string playerKey(Parameters::GamePlayerID.Name());
    // Both clocks are read once before the loop, so all events of the batch are dated from the
    // same instant.
    const std::int64_t now = VTCore::TimeUtils::GetEpochTimeMills();
    const std::optional<std::int64_t> ntpNow = VTCore::TimeUtils::GetEpochTimeMillsNTP();
    const VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server();
    const std::string playerID = server ? server->GetPlayerID() : std::string();
    for (VTCore::VariantTable& event : events)
    {
        if (!HasValue(event, Parameters::EventInfoCreatedNTP))
        {
            const Variant* created = event.Find(Parameters::EventInfoCreated.Name());
            // The age is measured on the device clock alone and then taken off network time, so a
            // constant error of the device clock cancels out. An event created at 1000 and sent at
            // 61000 has an age of 60000; with network time at 500000 it is stamped 440000. An
            // event without a creation time gets an age of 0.
            const std::int64_t age = now - (created ? created->AsLong(now) : now);
            // If network time is still unknown at this point, the stamp is set to null.
            event.Set(ntpKey, ntpNow ? Variant(*ntpNow - age) : Variant());
        }
        // A non-empty player ID already in the event is kept; otherwise the event gets the ID of
        // the player at the time of sending.
        const Variant* player = event.Find(playerKey);
        if (!player || !player->IsString() || player->AsString().empty())
            event.Set(playerKey, Variant(playerID));
    }
    AddEventToServer(url, BuildBody(events));
}

std::string StreamUploadProvider::BuildBody(const std::vector<VTCore::VariantTable>& events)
{
    std::string body;
    // Reserves 640 bytes an event up front, 12800 for 20 events; a longer body simply makes the
    // string grow.
    body.reserve(events.size() * 640);
    for (const VTCore::VariantTable& event : events)
    {
        const Variant value(event);
        // NaN or an infinity would make the batch invalid JSON for the collector.
        if (!VTCore::AllNumbersFinite(value))
        {
            engine::Log::Error(
                "Analytics event left out of the upload: it holds a number that is not finite");
            continue;
        }
        // No separator or enclosing array is added: {"a":1} and {"b":2} become {"a":1}{"b":2}. An
        // event that yields no text is left out.
        if (const std::optional<std::string> json = VTCore::JsonSerializer::JsonEncode(value)) body += *json;
    }
    return body;
}

void StreamUploadProvider::AddEventToServer(const std::string& url, std::string postData)
{
    VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server();
    if (!server) return;
    VTServer::Server::Request request;
    request.method = METHOD_POST;
    request.urlOverride = url;
    request.requestData.argsString = std::move(postData);
    request.retryRequestFromDisk = true;
    request.ignoreFrozenRequestsFlag = true;
    request.saveRequestOnExit = true;
    request.forceDoRequest = true;
    // The error callback is static and the other handler captures nothing, so neither depends on
    // this provider still existing when the queue calls it.
    server->AddRequest(
        std::move(request), "", &StreamUploadProvider::EventErrorCallback,
        [](VTServer::ResponseObjectHandler*) {}, nullptr, 0, -1.f);
}

void StreamUploadProvider::EventErrorCallback(const VTCore::VariantTable& errorTable)
{
    engine::Log::Error(ERROR_CALLBACK);
    const Variant* code = errorTable.Find("code");
    // Only an integer code is taken; a missing code or one of another type is logged as -2.
    const int statusCode = code && code->IsInteger() ? code->AsInt() : NO_CODE;
    // The message carries the status code and vendor ID, because the exception below holds only
    // the fixed text.
    VTCore::CrashReport::CrashReportManager::LogMessage(std::string(ERROR_CALLBACK) +
                                                        " statusCode: " + std::to_string(statusCode) +
                                                        ", vendorID: " + VTCore::VendorID::get());
    VTCore::CrashReport::CrashReportManager::LogException(std::runtime_error(ERROR_CALLBACK));
}

} // namespace VTAnalytics::Analytics
