/*
 * Forwards text and language calls to a text manager held by plain pointer. This class never
 * deletes the manager, so it must outlive the access object. Each call tests the pointer first and
 * goes to Missing when it is null.
 */
#include "services/localisation/LocalisationAccess.h"

#include "services/localisation/TextManager.h"

namespace VTCore
{

std::string Zirodadu::LocalisationAccess::GetLocalisedString(const std::string& key) const
{
    if (!textManager) return Missing<std::string>("LocalisationAccess::GetLocalisedString");
    return textManager->Get(key);
}
void Zirodadu::LocalisationAccess::SetCurrentLanguage(const std::string& deviceLanguage)
{
    if (!textManager) return Missing("LocalisationAccess::SetCurrentLanguage");
    textManager->SetCurrentLanguage(deviceLanguage);
}
std::string Zirodadu::LocalisationAccess::GetCurrentLanguage() const
{
    if (!textManager) return Missing<std::string>("LocalisationAccess::GetCurrentLanguage");
    return textManager->GetCurrentLanguage();
}

} // namespace VTCore
