/*
 * Declares the cross-promotion request and the delegate that gets its outcome as a fresh answer, a
 * cached answer or a failure.
 */
#pragma once

#include "server/requests/BaseServer.h"

#include <string>

namespace VTServer
{

class ResponseObjectHandler;

// The cross-promotion query.
class XPromoServer : public BaseServer
{
public:
    static constexpr const char* CLASS_NAME = "VTServer.XPromoServer";

    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual void GetXPromoFromServerSuccess(ResponseObjectHandler* handler) = 0;
        virtual void GetXPromoCacheFromServer(ResponseObjectHandler* handler) = 0;
        virtual void GetXPromoFromServerFail() = 0;
    };

    explicit XPromoServer(IDelegate* del) : BaseServer(CLASS_NAME), m_delegate(del) {}

    void GetXPromo(const std::string& sdkVersion);

private:
    // Not owned, and may be null; the caller keeps it alive while a request is pending.
    IDelegate* m_delegate;
};

} // namespace VTServer
