/*
 * Holds the analytics parameters in two stores: a constexpr table expanded from the parameter
 * list, which All and Find read, and a pool of numbered generic ones that Generic builds on its
 * first call. Both last as long as the process, so callers may keep the pointers they get.
 */
#include "analytics/AnalyticParameterTypes.h"

#include <algorithm>
#include <array>
#include <string>

namespace VTAnalytics::Analytics
{
namespace
{
using VTCore::Variant;

constexpr std::array kParameters = {
#define TAZZAROLL_ANALYTIC_PARAMETER(name, key, type) AnalyticParameterTypes::name,
    TAZZAROLL_ANALYTIC_PARAMETERS(TAZZAROLL_ANALYTIC_PARAMETER)
#undef TAZZAROLL_ANALYTIC_PARAMETER
};

// The generic families in the order GenericParameter numbers them.
struct GenericFamily
{
    std::string_view typeName;
    Variant::Type type;
};
// A family's position here is the number that Generic takes: 0 for int, 1 for string, 2 for float,
// 3 for bool.
constexpr std::array<GenericFamily, 4> kGenericFamilies = {{
    {AnalyticParameterTypes::GenericTypeName<int>(), Variant::Type::Int32},
    {AnalyticParameterTypes::GenericTypeName<std::string>(), Variant::Type::String},
    {AnalyticParameterTypes::GenericTypeName<float>(), Variant::Type::Float},
    {AnalyticParameterTypes::GenericTypeName<bool>(), Variant::Type::Bool},
}};

// The keys live as long as the process; the parameters point into them.
struct GenericPool
{
    std::array<std::array<std::string, AnalyticParameterTypes::GENERIC_PARAMETER_COUNT>, 4> keys;
    std::array<std::array<BaseParameterType, AnalyticParameterTypes::GENERIC_PARAMETER_COUNT>, 4> types;

    GenericPool()
    {
        for (std::size_t family = 0; family < kGenericFamilies.size(); ++family)
            for (int index = 0; index < AnalyticParameterTypes::GENERIC_PARAMETER_COUNT; ++index)
            {
                std::string& key = keys[family][index];
                // The key gets its final text before the parameter is made from it, since changing
                // the string later could move its characters.
                key =
                    "generic_" + std::string(kGenericFamilies[family].typeName) + "_" + std::to_string(index);
                types[family][index] = BaseParameterType(key, kGenericFamilies[family].type);
            }
    }
};
} // namespace

std::span<const BaseParameterType> AnalyticParameterTypes::All()
{
    return kParameters;
}

const BaseParameterType* AnalyticParameterTypes::Find(std::string_view key)
{
    // Searches the fixed table from the front; an unknown key gives null, and the generic pool is
    // not looked at.
    const auto found =
        std::find_if(kParameters.begin(), kParameters.end(),
                     [key](const BaseParameterType& parameter) { return parameter.Name() == key; });
    return found == kParameters.end() ? nullptr : &*found;
}

const BaseParameterType* AnalyticParameterTypes::Generic(int family, int index)
{
    // Only the index is checked, so family must be 0 to 3.
    if (index < 0 || index >= GENERIC_PARAMETER_COUNT) return nullptr;
    static const GenericPool pool;
    return &pool.types[static_cast<std::size_t>(family)][static_cast<std::size_t>(index)];
}

} // namespace VTAnalytics::Analytics
