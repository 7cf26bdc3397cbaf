#pragma once

#include "settings/model/ServerObjectBase.h"

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace VTServer
{

// A search of the object cache by class and field values, attached to a request as its hit
// search or one of its helper searches.
//
//     auto search = CacheSearchCriteria::Of<InventoryItem>({{"inventory_id", id}}, true);
struct CacheSearchCriteria
{
    // mapped key -> expected value; a null expectation matches a field that is not a string.
    using FieldData = std::map<std::string, std::optional<std::string>, std::less<>>;

    // Documents of class T or of a class derived from T.
    template <typename T>
    requires std::derived_from<T, ServerObjectBase>
    static CacheSearchCriteria Of(FieldData fieldData = {}, bool includeInServerResponse = false)
    {
        CacheSearchCriteria criteria;
        criteria.type = typeid(T);
        criteria.m_isOfType = [](const ServerObjectBase& object)
        { return dynamic_cast<const T*>(&object) != nullptr; };
        criteria.fieldData = std::move(fieldData);
        criteria.includeInServerResponse = includeInServerResponse;
        return criteria;
    }

    bool IsOfType(const ServerObjectBase& object) const { return m_isOfType && m_isOfType(object); }

    // The class searched for (subclasses match too).
    std::type_index type = typeid(void);
    // Empty: every document of the class.
    FieldData fieldData;
    // The matches are also added to answers that came from the network or from the cache.
    bool includeInServerResponse = false;

private:
    bool (*m_isOfType)(const ServerObjectBase&) = nullptr;
};

} // namespace VTServer
