#pragma once

#include "core/variant/Variant.h"
#include "settings/model/ServerObjectDocument.h"

#include <optional>
#include <string>

namespace VTCrossPromotion::detail
{

// A string or null.
inline VTCore::Variant TextOrNull(const std::optional<std::string>& text)
{
    return text ? VTCore::Variant(*text) : VTCore::Variant();
}

// The public header fields of a document, by field name, base fields first.
void AddDocumentFields(VTCore::VariantTable& table, const VTServer::ServerObjectDocument& document);

// The table written as JSON text and read back, as the debug views show it; none when either
// step fails.
std::optional<VTCore::VariantTable> ThroughJson(VTCore::VariantTable table);

} // namespace VTCrossPromotion::detail
