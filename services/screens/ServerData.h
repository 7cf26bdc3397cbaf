#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace VTCore
{
class Variant;
}

namespace Tazzaroll
{

// An answer of the template's HTTP requester. A record maps a JSON object onto its public fields
// by field name; members that are missing or of another type keep their defaults.
class ServerData
{
public:
    virtual ~ServerData() = default;

    // A new record of this record's type read from the text; null when the text is no JSON object.
    virtual std::shared_ptr<ServerData> CreateFromJSON(std::string_view json) const;

protected:
    // The object the text holds, or null when it holds none.
    static bool DecodeObject(std::string_view json, VTCore::Variant& out);
};

} // namespace Tazzaroll
