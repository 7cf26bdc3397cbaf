/*
 * Supplies the two steps shared by the table builders for campaigns and creatives: first the
 * common header fields are added, then the finished table takes a round trip through JSON, so
 * callers get values as the decoder produces them.
 */
#include "services/crosspromotion/documents/PublicFieldsTable.h"

#include "core/json/JsonSerializer.h"

namespace VTCrossPromotion::detail
{

void AddDocumentFields(VTCore::VariantTable& table, const VTServer::ServerObjectDocument& document)
{
    table.Set("objectID", TextOrNull(document.objectID));
    table.Set("objectType", TextOrNull(document.objectType));
    table.Set("deletedOn", VTCore::Variant(document.deletedOn));
    table.Set("createdOn", VTCore::Variant(document.createdOn));
    table.Set("updatedOn", VTCore::Variant(document.updatedOn));
    table.Set("isTempObject", VTCore::Variant(document.isTempObject));
}

std::optional<VTCore::VariantTable> ThroughJson(VTCore::VariantTable table)
{
    const std::optional<std::string> text =
        VTCore::JsonSerializer::JsonEncode(VTCore::Variant(std::move(table)));
    if (!text) return std::nullopt;
    bool parsed = false;
    VTCore::Variant decoded = VTCore::JsonSerializer::JsonDecode(*text, parsed);
    // This points into decoded, so the table is moved out before decoded goes out of scope.
    VTCore::VariantTable* readBack = decoded.TryGetTable();
    // Text that parses to something other than a table also counts as a failure.
    if (!parsed || !readBack) return std::nullopt;
    return std::move(*readBack);
}

} // namespace VTCrossPromotion::detail
