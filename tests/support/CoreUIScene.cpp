/*
 * Builds the smallest scene the core UI can run on and hands ownership of the initialised CoreUI
 * to the caller.
 */
#include "support/CoreUIScene.h"

#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUIInterface.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testsupport
{

std::unique_ptr<VTCore::CoreUI> CreateCoreUI()
{
    auto* root = engine::GameObject::Create("UIRoot");
    auto* canvas = engine::RectTransform::Create("CoreCanvas", root->transform())
                       ->gameObject()
                       ->AddComponent<engine::Canvas>();
    auto* ui = root->AddComponent<VTCore::CoreUIInterface>();
    // The canvas and the pop-up path are filled in before Initialise is given the interface, so it
    // never sees them unset.
    ui->m_canvas = canvas;
    ui->m_prefabInfoPopUp = VTCore::CorePopupTemplates::INFO_POPUP_PATH;
    auto coreUI = std::make_unique<VTCore::CoreUI>();
    coreUI->Initialise(ui);
    return coreUI;
}

} // namespace testsupport
