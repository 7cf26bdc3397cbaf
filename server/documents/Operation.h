#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace VTServer
{

// One item of a consumption request, as the client sends it.
class Operation : public ServerObject<Operation>
{
public:
    Operation() = default;
    Operation(std::string itemCode, std::int32_t quantity)
        : m_itemCode(std::move(itemCode)), m_quantity(quantity)
    {
    }

    std::optional<std::string> m_itemCode;
    std::int32_t m_quantity = 0;

    static void AddMappings(Mapper& m)
    {
        m.Map("item_code", &Operation::m_itemCode);
        m.Map("consume", &Operation::m_quantity);
    }
};

} // namespace VTServer
