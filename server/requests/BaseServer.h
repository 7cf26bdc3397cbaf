#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VTServer
{

// The base of the backend's service objects: each owns a request group id made of its class
// name and a running number shared by every service object of the process.
class BaseServer
{
public:
    virtual ~BaseServer() = default;

    const std::string& GetRequestGroup() const { return m_requestGroupId; }
    // Nothing to cancel.
    void CancelRequests() {}

    // Every new engine counts from 0 again.
    static void ResetStaticState();

protected:
    // className is the full, dotted name of the service class.
    explicit BaseServer(std::string_view className);

    std::string m_requestGroupId;

private:
    static std::int32_t s_instanceId;
};

} // namespace VTServer
