#pragma once

#include "core/facade/Zirodadu.h"

#include <string>

namespace VTCore
{

// Localised texts. Every operation requires the text manager, installed with it; while it is
// missing they log that and answer neutrally.
class Zirodadu::LocalisationAccess
{
public:
    explicit LocalisationAccess(VTLocalisation::TextManager* manager) : textManager(manager) {}

    std::string GetLocalisedString(const std::string& key) const;
    void SetCurrentLanguage(const std::string& deviceLanguage);
    std::string GetCurrentLanguage() const;

private:
    VTLocalisation::TextManager* textManager;
};

} // namespace VTCore
