/*
 * Assembles popup templates from nested rect objects. Box makes a sized and positioned rect, on
 * which Label and Button add their components; Frame prepares the root and returns the panel that
 * the content goes under. AddTransitions gives the root the states that PopUpBase looks for when
 * it closes.
 */
#include "core/ui/PopupTemplateParts.h"

#include "core/ui/CorePopupTemplates.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <utility>

namespace VTCore::PopupTemplateParts
{
namespace
{
using engine::Vector2;

// Partly transparent, so the scene behind the popup stays visible through the dimming.
constexpr engine::Color kDimColour(0.f, 0.f, 0.f, 0.6f);
constexpr engine::Color kPanelColour(1.f, 1.f, 1.f, 1.f);
constexpr engine::Color kTextColour(0.15f, 0.1f, 0.05f, 1.f);
// Smaller than this share of its size a label no longer reads as the same kind of text.
constexpr float kSmallestShare = 0.6f;

// Built on first use and then shared by the popup templates; it is const because a change would
// reach all of them.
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
} // namespace

// With the anchors on the parent's corners, the size delta is measured against the parent's size,
// so zero means exactly as large as the parent.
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

// Call it after the font size is set, since both limits are taken from it. A size of 48 gives a
// maximum of 48 and a minimum of 29, as 48 * 0.6 = 28.8 is rounded up.
void FitToBox(engine::Text& text)
{
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMaxSize(text.fontSize());
    text.SetResizeTextMinSize(
        static_cast<int>(std::ceil(static_cast<float>(text.fontSize()) * kSmallestShare)));
}

// The text is looked up once, here, so a later change of language does not reach a label already
// built.
engine::Text* Label(const char* name, engine::Transform* parent, Vector2 size, Vector2 position,
                    const char* key, int fontSize)
{
    engine::RectTransform* rect = Box(name, parent, size, position);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetText(CorePopupTemplates::LocalisedText(key));
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(kTextColour);
    // Has to follow SetFontSize, or the limits would come from the component's earlier size.
    FitToBox(*text);
    return text;
}

// The root gets the dimming image and the panel is its child, so the panel is drawn over the
// dimming. Content belongs under the returned transform, where positions are relative to the
// panel.
engine::Transform* Frame(engine::GameObject& root, Vector2 panelSize)
{
    Stretch(engine::RectTransform::Require(&root));
    root.AddComponent<engine::Image>()->SetColor(kDimColour);
    engine::RectTransform* panel = Box("Panel", root.transform(), panelSize, Vector2(0.f, 0.f));
    panel->gameObject()->AddComponent<engine::Image>()->SetColor(kPanelColour);
    return panel->transform();
}

// A null key gives a button without a label, for callers that add their own content.
engine::Button* Button(const char* name, engine::Transform* parent, Vector2 size, Vector2 position,
                       const char* key, std::function<void()> onClick, engine::Color colour)
{
    engine::RectTransform* rect = Box(name, parent, size, position);
    rect->gameObject()->AddComponent<engine::Image>()->SetColor(colour);
    // The button shares its object with the image, so the coloured area is also the area that is
    // pressed.
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    if (key)
        Label("Label", rect->transform(), Vector2(size.x - 20.f, size.y - 20.f), Vector2(0.f, 0.f), key, 48);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

// The state names are registered with both the controller and the UIAnimator. Close asks the
// UIAnimator for the outro by name and destroys the popup at once when it is not found there.
void AddTransitions(engine::GameObject& root)
{
    root.AddComponent<engine::Animator>()->SetController(TransitionController());
    auto* animator = root.AddComponent<UIAnimator>();
    animator->AddState(PopUpBase::ANIM_INTRO);
    animator->AddState(PopUpBase::ANIM_OUTRO);
}

} // namespace VTCore::PopupTemplateParts
