#include "server/requests/BaseOptions.h"

#include <stdexcept>
#include <utility>

namespace VTServer
{

void BaseOptions::AddArg(VTCore::Variant::Table& args, const char* key, VTCore::Variant value)
{
    if (args.Contains(key)) throw std::logic_error(std::string("request argument added twice: ") + key);
    args.Set(key, std::move(value));
}

void BaseOptions::UpdateArgs(VTCore::Variant::Table& args) const
{
    AddArg(args, KEY_LIMIT, limit);
    if (sortBy) AddArg(args, KEY_SORT_BY, *sortBy);
    if (hitsSize >= 0) AddArg(args, KEY_HITS_SIZE, hitsSize);
    if (orderSize >= 0) AddArg(args, KEY_ORDER_SIZE, orderSize);
    if (queryText) AddArg(args, KEY_QUERY_TEXT, *queryText);
    if (filterBy) AddArg(args, KEY_FILTER_BY, *filterBy);
}

} // namespace VTServer
