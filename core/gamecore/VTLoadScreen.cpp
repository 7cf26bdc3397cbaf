#include "core/gamecore/VTLoadScreen.h"

#include "core/facade/Zirodadu.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalisationAccess.h"

namespace VTGameCore
{

void VTLoadScreen::Start()
{
    engine::Text* label = m_loadingText.Get();
    VTCore::Zirodadu::LocalisationAccess* localisation = VTCore::Zirodadu::Localisation();
    if (label && localisation) label->SetText(localisation->GetLocalisedString(LOADING_TEXT_KEY));
}

} // namespace VTGameCore
