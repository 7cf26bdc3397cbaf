#pragma once

#include "analytics/providers/AnalyticProviderLocalStorage.h"
#include "analytics/providers/BaseProvider.h"
#include "core/variant/Variant.h"

#include <optional>
#include <string>
#include <vector>

namespace VTAnalytics::Analytics
{

// Batches events in memory and posts them as one body of concatenated JSON objects to the
// event endpoint through the backend request queue, which owns delivery and retries. Events made
// before network time is known are parked in the local store and get their network time stamp
// derived from their age when they are sent.
class StreamUploadProvider : public BaseProvider
{
public:
    static constexpr const char* OBJECT_NAME = "StreamUploadProvider";
    static constexpr const char* METHOD_POST = "POST";
    static constexpr const char* ERROR_CALLBACK = "EventErrorCallback";
    // The error code when the error table carries none.
    static constexpr int NO_CODE = -2;

    StreamUploadProvider();

    void StartSession() override {}
    void FlushSession() override { FlushCache(); }
    void LogEventInternal(const BaseSchema& schema) override;
    void AppSuspendHasBegun(bool suspend) override { m_suspendHasBegun = suspend; }

    // The settings' endpoint in the live environment, else the QA endpoint.
    std::string GetAPIEndPoint() const;
    // "streamUploadSettings.apiEndPoint" when set and not empty.
    static std::optional<std::string> GetStreamUploadGameSettingsURL();
    // "https://" + the build's QA host + ":743/"; empty without a host.
    static const std::string& QAEndPoint();

    const std::vector<VTCore::VariantTable>& Cache() const { return m_eventCache; }
    AnalyticProviderLocalStorage& LocalStorage() { return m_localStorage; }

    // The body of a batch: the JSON texts of the events, one after the other.
    static std::string BuildBody(const std::vector<VTCore::VariantTable>& events);
    // A batch the queue gave up on: reported to the crash log; its events are not sent again.
    static void EventErrorCallback(const VTCore::VariantTable& errorTable);

private:
    void CacheEvent(const BaseSchema& schema);
    void TryFlushCacheOnNewEvents();
    void FlushCache();
    void SendEventsToHTTP(const std::string& url);
    void AddEventToServer(const std::string& url, std::string postData);

    AnalyticProviderLocalStorage m_localStorage;
    std::vector<VTCore::VariantTable> m_eventCache;
    bool m_suspendHasBegun = false;
};

} // namespace VTAnalytics::Analytics
