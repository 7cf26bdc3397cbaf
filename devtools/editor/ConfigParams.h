/*
 * Declares three float settings that start at 0, on a base template that takes the class itself as
 * its parameter.
 */
#pragma once

#include "toolkit/extensions/GenericConfig.h"

#include <string_view>

namespace Tundrabit
{

// A template's sample configuration asset.
class ConfigParams : public DEZarudiza::GenericConfig<ConfigParams>
{
public:
    static constexpr std::string_view StaticTypeName() { return "Tundrabit.ConfigParams"; }

    float dummmy0 = 0.f;
    float dummmy1 = 0.f;
    float dummmy2 = 0.f;
};

} // namespace Tundrabit
