#include "core/ui/CorePopupTemplates.h"

#include "core/ui/PopUpBase.h"
#include "core/ui/PopUpForceConnection.h"
#include "core/ui/PopUpInfo.h"
#include "core/ui/SplashScreenUI.h"
#include "core/ui/UIAnimator.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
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

constexpr engine::Color kDimColour(0.f, 0.f, 0.f, 0.6f);
constexpr engine::Color kPanelColour(1.f, 1.f, 1.f, 1.f);
constexpr engine::Color kTextColour(0.15f, 0.1f, 0.05f, 1.f);

engine::RectTransform* Stretch(engine::RectTransform* rect)
{
    rect->SetAnchorMin(Vector2(0.f, 0.f));
    rect->SetAnchorMax(Vector2(1.f, 1.f));
    rect->SetSizeDelta(Vector2(0.f, 0.f));
    rect->SetAnchoredPosition(Vector2(0.f, 0.f));
    return rect;
}

engine::RectTransform* Box(const char* name, engine::Transform* parent, Vector2 size, Vector2 position)
{
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Text* Label(const char* name, engine::Transform* parent, Vector2 size, Vector2 position,
                    const char* key, int fontSize)
{
    engine::RectTransform* rect = Box(name, parent, size, position);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetText(CorePopupTemplates::LocalisedText(key));
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(kTextColour);
    return text;
}

// A full-screen dimmed root with a centred panel; answers the panel.
engine::Transform* Frame(engine::GameObject& root)
{
    Stretch(engine::RectTransform::Require(&root));
    root.AddComponent<engine::Image>()->SetColor(kDimColour);
    engine::RectTransform* panel = Box("Panel", root.transform(), Vector2(860.f, 620.f), Vector2(0.f, 0.f));
    panel->gameObject()->AddComponent<engine::Image>()->SetColor(kPanelColour);
    return panel->transform();
}

// The intro plays when the popup appears; closing plays the outro.
std::shared_ptr<const engine::AnimatorController> TransitionController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "PopUpTransitions";
        built->AddState(PopUpBase::ANIM_INTRO, CorePopupTemplates::TRANSITION_LENGTH);
        built->AddState(PopUpBase::ANIM_OUTRO, CorePopupTemplates::TRANSITION_LENGTH);
        return built;
    }();
    return controller;
}

void AddTransitions(engine::GameObject& root)
{
    root.AddComponent<engine::Animator>()->SetController(TransitionController());
    auto* animator = root.AddComponent<UIAnimator>();
    animator->AddState(PopUpBase::ANIM_INTRO);
    animator->AddState(PopUpBase::ANIM_OUTRO);
}

void CloseButton(engine::Transform* parent, const char* key, PopUpBase* popup)
{
    engine::RectTransform* rect = Box("OkayButton", parent, Vector2(420.f, 140.f), Vector2(0.f, -190.f));
    rect->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.96f, 0.65f, 0.2f, 1.f));
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label("Label", rect->transform(), Vector2(400.f, 120.f), Vector2(0.f, 0.f), key, 48);
    engine::Ref<PopUpBase> target(popup);
    button->onClick.AddListener(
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
    return text.empty() ? key : text;
}

void CorePopupTemplates::BuildSplash(engine::GameObject& root)
{
    Stretch(engine::RectTransform::Require(&root));
    root.AddComponent<engine::Image>()->SetColor(engine::Color::white());
    engine::RectTransform* logo = Box("Logo", root.transform(), Vector2(640.f, 640.f), Vector2(0.f, 0.f));
    auto* logoImage = logo->gameObject()->AddComponent<engine::Image>();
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
    popup->m_bodyText =
        Label("BodyText", panel, Vector2(780.f, 320.f), Vector2(0.f, 90.f), KEY_NO_CONNECTION, 44);
    CloseButton(panel, KEY_NO_CONNECTION_OKAY, popup);
    AddTransitions(root);
}

void CorePopupTemplates::BuildForceConnectionPopUp(engine::GameObject& root)
{
    engine::Transform* panel = Frame(root);
    auto* popup = root.AddComponent<Network::PopUpForceConnection>();
    Label("Title", panel, Vector2(780.f, 320.f), Vector2(0.f, 90.f), KEY_FORCE_CONNECTION_TITLE, 52);
    CloseButton(panel, KEY_FORCE_CONNECTION_OKAY, popup);
    AddTransitions(root);
}

void CorePopupTemplates::Register()
{
    engine::Resources::RegisterPrefab(SPLASH_PATH, &BuildSplash);
    engine::Resources::RegisterPrefab(INFO_POPUP_PATH, &BuildInfoPopUp);
    engine::Resources::RegisterPrefab(FORCE_CONNECTION_POPUP_PATH, &BuildForceConnectionPopUp);
}

} // namespace VTCore
