#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// The player's consent answers as the backend keeps them.
class GDPRConsentRecord : public ServerObject<GDPRConsentRecord, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "gdpr_consent_record";
    static constexpr const char* STATUS_CONSENTED = "consented";
    static constexpr const char* STATUS_REFUSED = "refused";

    // One answer; the client uploads these.
    class Element : public ServerObject<Element>
    {
    public:
        // The consent identifier: the version string of what was answered.
        std::optional<std::string> consentID;
        std::optional<std::string> status;
        // The device time of the answer.
        std::int64_t deviceTime = 0;

        static void AddMappings(Mapper& m)
        {
            m.Map("consent_id", &Element::consentID, true);
            m.Map("status", &Element::status, true);
            m.Map("device_time", &Element::deviceTime, true);
        }
    };

    std::optional<std::vector<Element>> consents;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("consents", &GDPRConsentRecord::consents);
    }
};

} // namespace VTServer
