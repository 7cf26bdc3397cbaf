#pragma once

#include "server/QueueCallbacks.h"
#include "server/requests/BaseOptions.h"

#include <cstdint>
#include <string>

namespace VTServer
{

// The request builder of retired ad impressions.
class AdsRequests
{
public:
    static constexpr const char* ENDPOINT = "retired-impressions";

    class RetiredILDROptions : public BaseOptions
    {
    public:
        RetiredILDROptions(std::string vendorID, std::string impressionData, std::int64_t deviceTime,
                           std::string adUniqueID)
            : m_vendorID(std::move(vendorID)), m_impressionData(std::move(impressionData)),
              m_deviceTime(deviceTime), m_adUniqueID(std::move(adUniqueID))
        {
        }
        // "vendor_id", "ildr_response" (the impression text as given), "device_time_ms", "client_unique_id".
        void UpdateArgs(VTCore::Variant::Table& args) const override;
        std::string m_vendorID;
        std::string m_impressionData;
        std::int64_t m_deviceTime = 0;
        std::string m_adUniqueID;
    };

    // POST "retired-impressions", not kept on disk.
    static std::string RetiredILRD(const RetiredILDROptions& options, QueueCallbacks::ErrorCallback error,
                                   QueueCallbacks::HandlerCallback finished);
};

} // namespace VTServer
