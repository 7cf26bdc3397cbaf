/*
 * Replaces the popup's body text after it has been shown, leaving the template's text when the
 * override is empty.
 */
#include "core/ui/PopUpInfo.h"

#include "engine/ui/Text.h"

namespace VTCore
{

void PopUpInfo::Init(const std::string& bodyTextOverride)
{
    if (bodyTextOverride.empty()) return;
    if (engine::Text* text = m_bodyText.Get()) text->SetText(bodyTextOverride);
}

} // namespace VTCore
