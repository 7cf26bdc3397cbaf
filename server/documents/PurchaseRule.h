#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// A purchase rule nested in a currency or an inventory item. A document class, but its table
// holds no header keys: only its own three are read.
class PurchaseRule : public ServerObject<PurchaseRule, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "purchase_rule";

    std::optional<std::string> productCode;
    std::int32_t multiplier = 0;
    std::int32_t quantity = 0;

    static void AddMappings(Mapper& m)
    {
        m.Map("product_code", &PurchaseRule::productCode);
        m.Map("multiplier", &PurchaseRule::multiplier);
        m.Map("quantity", &PurchaseRule::quantity);
    }
};

} // namespace VTServer
