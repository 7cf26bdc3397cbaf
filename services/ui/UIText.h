#pragma once

#include "core/text/CompositeFormat.h"
#include "services/localisation/LocalisationAccess.h"

#include <string>
#include <vector>

namespace VTUI
{

// The text of a localisation key; the key itself without the localisation service.
inline std::string Localised(const std::string& key)
{
    VTCore::Zirodadu::LocalisationAccess* localisation = VTCore::Zirodadu::Localisation();
    return localisation ? localisation->GetLocalisedString(key) : key;
}

// The localised text used as a composite format.
inline std::string Localised(const std::string& key, const std::vector<std::string>& args)
{
    return VTCore::CompositeFormat(Localised(key), args);
}

} // namespace VTUI
