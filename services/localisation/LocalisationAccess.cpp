#include "services/localisation/LocalisationAccess.h"

namespace VTCore
{

// The text manager does not exist yet.

std::string Zirodadu::LocalisationAccess::GetLocalisedString(const std::string&) const
{
    return Missing<std::string>("LocalisationAccess::GetLocalisedString");
}
void Zirodadu::LocalisationAccess::SetCurrentLanguage(const std::string&)
{
    Missing("LocalisationAccess::SetCurrentLanguage");
}
std::string Zirodadu::LocalisationAccess::GetCurrentLanguage() const
{
    return Missing<std::string>("LocalisationAccess::GetCurrentLanguage");
}

} // namespace VTCore
