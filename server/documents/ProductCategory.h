/*
 * Names one shop category by a display name and a code. Product refers to its category through
 * category_id, and has a separate sub_category text that this class does not cover.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// A category of the shop's products.
class ProductCategory : public ServerObject<ProductCategory, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "product_category";

    std::optional<std::string> name;
    std::optional<std::string> code;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("name", &ProductCategory::name);
        m.Map("code", &ProductCategory::code);
    }
};

} // namespace VTServer
