/*
 * Sends one report per call through AdsRequests, with callbacks that do nothing, so the caller
 * learns neither success nor failure.
 */
#include "server/services/AdsServer.h"

#include "core/time/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "server/requests/AdsRequests.h"

namespace VTServer
{

void AdsServer::SendRetiredILRD(const std::string& impressionJson, const std::string& uniqueId)
{
    AdsRequests::RetiredILDROptions options(VTCore::VendorID::get(), impressionJson,
                                            VTCore::TimeUtils::GetEpochTimeMills(), uniqueId);
    // The options constructor is not given the group, so it is set here, before the request is
    // made.
    options.requestGroupId = m_requestGroupId;
    options.cacheTimeOut = 0;
    AdsRequests::RetiredILRD(
        options, [](const VTCore::Variant::Table&) {}, [](ResponseObjectHandler*) {});
}

} // namespace VTServer
