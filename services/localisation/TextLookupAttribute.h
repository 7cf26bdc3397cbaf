#pragma once

#include <string>
#include <utility>

namespace VTLocalisation
{

// Marks a string field that holds a text key, for the editor's key picker; it has no
// run-time behaviour.
struct TextLookupAttribute
{
    TextLookupAttribute() = default;
    explicit TextLookupAttribute(std::string filterText, bool submenus = false)
        : filter(std::move(filterText)), useSubmenus(submenus)
    {
    }

    std::string filter;
    bool useSubmenus = false;
};

} // namespace VTLocalisation
