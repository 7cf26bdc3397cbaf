#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace VTGDPR
{

// One consent answer as the backend takes it: the request PUT "gdpr"/"consent" whose
// arguments hold "consent_list", a list of exactly this one element.
struct GDPRConsentUpdate
{
    static constexpr const char* METHOD = "PUT";
    static constexpr const char* ENDPOINT = "gdpr";
    static constexpr const char* ACTION = "consent";
    static constexpr const char* CONSENT_LIST = "consent_list";
    static constexpr const char* CONSENT_ID = "consent_id";
    static constexpr const char* STATUS = "status";
    static constexpr const char* DEVICE_TIME = "device_time";
    static constexpr const char* CONSENTED = "consented";
    static constexpr const char* REFUSED = "refused";

    std::string consentId;
    bool agreed = false;
    int64_t deviceTime = 0;

    // "gdpr/consent"
    static std::string Uri() { return std::string(ENDPOINT) + "/" + ACTION; }
    VTCore::VariantTable Arguments() const;
};

// The sender of the consent requests. The backend client's request sender implements it;
// each instance keeps its own request group.
class IGDPRServer
{
public:
    virtual ~IGDPRServer() = default;
    // Sends the update; success and error answers are ignored.
    virtual void UpdateGDPRAgreed(const std::string& consentId, bool agreed, int64_t time) = 0;
};

// Makes a new sender; none while the backend client cannot send.
using GDPRServerFactory = std::function<std::unique_ptr<IGDPRServer>()>;

} // namespace VTGDPR
