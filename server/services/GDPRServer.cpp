/*
 * Both public updates end in SendUpdatedGDPRAgreed, which wraps a single answer in a consent
 * element and sends it with callbacks that do nothing.
 */
#include "server/services/GDPRServer.h"

#include "server/documents/GDPRConsentRecord.h"
#include "server/requests/GDPRRequests.h"

#include <memory>

namespace VTServer
{

void GDPRServer::UpdateGDPRAgreed(const std::string& version, bool agreed, std::int64_t time)
{
    SendUpdatedGDPRAgreed(version, agreed, time);
}

// Nothing in the element marks the kind of answer; the version string, sent as the consent id, is
// all that tells the two apart.
void GDPRServer::UpdatePrivacyPolicyAgreed(const std::string& version, bool agreed, std::int64_t time)
{
    SendUpdatedGDPRAgreed(version, agreed, time);
}

void GDPRServer::SendUpdatedGDPRAgreed(const std::string& version, bool agreed, std::int64_t time)
{
    GDPRConsentRecord::Element element;
    element.consentID = version;
    // A refusal is sent with its own status, not left out.
    element.status = agreed ? GDPRConsentRecord::STATUS_CONSENTED : GDPRConsentRecord::STATUS_REFUSED;
    element.deviceTime = time;
    Requests::GDPR::GDPROptions options({element});
    options.requestGroupId = m_requestGroupId;
    Requests::GDPR::Update(
        options, [](const VTCore::Variant::Table&) {}, [](ResponseObjectHandler*) {}, nullptr);
}

VTGDPR::GDPRServerFactory GDPRServer::Factory()
{
    // Each call of the returned function makes a new sender, owned by the caller.
    return [] { return std::make_unique<GDPRServer>(); };
}

} // namespace VTServer
