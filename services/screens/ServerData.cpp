/*
 * Decodes JSON text into a Variant and creates an empty record when the text holds an object.
 */
#include "services/screens/ServerData.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"

namespace Tazzaroll
{

bool ServerData::DecodeObject(std::string_view json, VTCore::Variant& out)
{
    bool success = false;
    out = VTCore::JsonSerializer::JsonDecode(json, success);
    // Text can decode well and still be refused: a bare 5 is valid JSON but no object.
    return success && out.IsTable();
}

std::shared_ptr<ServerData> ServerData::CreateFromJSON(std::string_view json) const
{
    VTCore::Variant object;
    if (!DecodeObject(json, object)) return nullptr;
    // The base record has no fields to fill.
    return std::make_shared<ServerData>();
}

} // namespace Tazzaroll
