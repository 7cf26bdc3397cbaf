/*
 * Builds the cross-promotion query from the SDK version and forwards its three outcomes to the
 * delegate.
 */
#include "server/services/XPromoServer.h"

#include "server/requests/XPromoRequest.h"

namespace VTServer
{

void XPromoServer::GetXPromo(const std::string& sdkVersion)
{
    XPromoRequest::XPromoOptions options(sdkVersion);
    options.requestGroupId = m_requestGroupId;
    // Captured by value: the callbacks need the delegate to be alive, not this server. A null
    // delegate drops the outcome.
    IDelegate* del = m_delegate;
    XPromoRequest::RequestXPromo(
        options,
        [del](const VTCore::Variant::Table&)
        {
            if (del) del->GetXPromoFromServerFail();
        },
        [del](ResponseObjectHandler* handler)
        {
            if (del) del->GetXPromoFromServerSuccess(handler);
        },
        [del](ResponseObjectHandler* handler)
        {
            if (del) del->GetXPromoCacheFromServer(handler);
        });
}

} // namespace VTServer
