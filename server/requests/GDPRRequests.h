#pragma once

#include "server/QueueCallbacks.h"
#include "server/documents/GDPRConsentRecord.h"
#include "server/requests/BaseOptions.h"

#include <string>
#include <vector>

namespace VTServer::Requests::GDPR
{

inline constexpr const char* ENDPOINT = "gdpr";
inline constexpr const char* ACTION_CONSENT = "consent";

class GDPROptions : public BaseOptions
{
public:
    static constexpr const char* KEY_CONSENT_LIST = "consent_list";
    explicit GDPROptions(std::vector<GDPRConsentRecord::Element> consentList = {})
        : m_consentList(std::move(consentList))
    {
    }
    // The base arguments, then "consent_list": each element with its uploadable keys.
    void UpdateArgs(VTCore::Variant::Table& args) const override;
    std::vector<GDPRConsentRecord::Element> m_consentList;
};

// PUT "gdpr"/"consent", kept for the next start until answered and sent even in frozen mode; no
// group and cache time-out 0, whatever the options say.
std::string Update(const GDPROptions& options, QueueCallbacks::ErrorCallback error,
                   QueueCallbacks::HandlerCallback finished, QueueCallbacks::HandlerCallback cache);

} // namespace VTServer::Requests::GDPR
