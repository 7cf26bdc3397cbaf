#pragma once

#include "core/variant/Variant.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// The options of one backend request: the request arguments they write, the cache time-out
// and the request group id handed to the queue.
class BaseOptions
{
public:
    static constexpr const char* KEY_LIMIT = "limit";
    static constexpr const char* KEY_HITS_SIZE = "hits_size";
    static constexpr const char* KEY_ORDER_SIZE = "order_size";
    static constexpr const char* KEY_SORT_BY = "sort_by";
    static constexpr const char* KEY_FILTER_BY = "filter_by";
    static constexpr const char* KEY_QUERY_TEXT = "query_text";
    static constexpr const char* SORT_BY_NEW = "new";

    virtual ~BaseOptions() = default;

    // Adds the arguments, in order: "limit" always, "sort_by", "hits_size" and "order_size" when
    // 0 or more, "query_text", "filter_by" when set. A key already in args is a programming
    // fault (std::logic_error): the arguments are written once per request.
    virtual void UpdateArgs(VTCore::Variant::Table& args) const;

    std::int32_t limit = 1000;
    std::int32_t hitsSize = -1;
    std::int32_t orderSize = -1;
    std::optional<std::string> sortBy = std::string(SORT_BY_NEW);
    std::optional<std::string> filterBy;
    std::optional<std::string> queryText;
    // Ms; handed to the queue.
    std::int32_t cacheTimeOut = 0;
    std::optional<std::string> requestGroupId;
    bool ditchRequestIfCanceled = false;

protected:
    // Adds key to args; throws std::logic_error when args already holds it.
    static void AddArg(VTCore::Variant::Table& args, const char* key, VTCore::Variant value);
};

} // namespace VTServer
