/*
 * Builds the splash screen and two popups in code and registers the builders as prefabs under
 * their resource paths. Each builder receives an empty root, puts the behaviour component on it
 * and hangs the visible parts below it. The popups share one pattern: a frame, a text, a close
 * button tied to the popup, then the transitions. Register has to run before these paths can be
 * loaded from the registered builders.
 */
#include "core/ui/CorePopupTemplates.h"

#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpForceConnection.h"
#include "core/ui/PopUpInfo.h"
#include "core/ui/PopupTemplateParts.h"
#include "core/ui/SplashScreenUI.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalisationAccess.h"

#include <memory>

namespace VTCore
{
namespace
{
using engine::Vector2;
using namespace PopupTemplateParts;

void CloseButton(engine::Transform* parent, const char* key, PopUpBase* popup)
{
    // The button's callback keeps a ref and looks the popup up again at the press, so a press
    // after the popup is gone does nothing.
    engine::Ref<PopUpBase> target(popup);
    Button("OkayButton", parent, Vector2(420.f, 140.f), Vector2(0.f, -190.f), key,
           [target]
           {
               if (PopUpBase* p = target.Get()) p->OnClosedPopUpPressed();
           });
}
} // namespace

std::string CorePopupTemplates::LocalisedText(const std::string& key)
{
    Zirodadu::LocalisationAccess* localisation = Zirodadu::Localisation();
    std::string text = localisation ? localisation->GetLocalisedString(key) : std::string();
    // A missing localisation service and an empty translation both fall back to the key, so a
    // label shows its key rather than staying blank.
    return text.empty() ? key : text;
}

void CorePopupTemplates::BuildSplash(engine::GameObject& root)
{
    Stretch(engine::RectTransform::Require(&root));
    root.AddComponent<engine::Image>()->SetColor(engine::Color::white());
    engine::RectTransform* logo = Box("Logo", root.transform(), Vector2(640.f, 640.f), Vector2(0.f, 0.f));
    auto* logoImage = logo->gameObject()->AddComponent<engine::Image>();
    // Starts fully transparent, matching the curve's first key of 0, so the logo does not flash
    // before the fade begins.
    logoImage->SetColor(engine::Color(1.f, 1.f, 1.f, 0.f));
    auto* splash = root.AddComponent<SplashScreenUI>();
    splash->m_logo = logoImage;
    // Fades in over the first fifth, holds, and fades out over the last fifth.
    splash->m_curve = std::make_shared<engine::AnimationCurve>(
        std::vector<engine::Keyframe>{{0.f, 0.f}, {0.2f, 1.f}, {0.8f, 1.f}, {1.f, 0.f}});
}

void CorePopupTemplates::BuildInfoPopUp(engine::GameObject& root)
{
    engine::Transform* panel = Frame(root);
    auto* popup = root.AddComponent<PopUpInfo>();
    // The popup keeps this label, so its text can be changed later; KEY_NO_CONNECTION is only the
    // starting text.
    popup->m_bodyText =
        Label("BodyText", panel, Vector2(780.f, 320.f), Vector2(0.f, 90.f), KEY_NO_CONNECTION, 44);
    CloseButton(panel, KEY_NO_CONNECTION_OKAY, popup);
    AddTransitions(root);
}

void CorePopupTemplates::BuildForceConnectionPopUp(engine::GameObject& root)
{
    engine::Transform* panel = Frame(root);
    // Goes on the root, not the panel, and before CloseButton, which needs the popup pointer.
    auto* popup = root.AddComponent<Network::PopUpForceConnection>();
    // Unlike the information popup's body, this label is not handed to the popup component.
    Label("Title", panel, Vector2(780.f, 320.f), Vector2(0.f, 90.f), KEY_FORCE_CONNECTION_TITLE, 52);
    CloseButton(panel, KEY_FORCE_CONNECTION_OKAY, popup);
    AddTransitions(root);
}

void CorePopupTemplates::Register()
{
    // Each path must match the one used for loading, so both sides should take it from these
    // constants.
    engine::Resources::RegisterPrefab(SPLASH_PATH, &BuildSplash);
    engine::Resources::RegisterPrefab(INFO_POPUP_PATH, &BuildInfoPopUp);
    engine::Resources::RegisterPrefab(FORCE_CONNECTION_POPUP_PATH, &BuildForceConnectionPopUp);
}

} // namespace VTCore
