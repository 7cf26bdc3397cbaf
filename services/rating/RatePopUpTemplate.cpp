/*
 * Builds the rating popup's object tree in code: frame, labels, star buttons, confirm and not-now
 * buttons, and an input-blocking layer. Build adds the RatePopUp component before the buttons, so
 * that their handlers can refer to it, and fills its public parts as the children are made.
 * Register ties Build to the popup's resource path.
 */
#include "services/rating/RatePopUpTemplate.h"

#include "core/ui/PopupTemplateParts.h"
#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/rating/RatePopUp.h"

#include <memory>
#include <string>

namespace VTRating
{
namespace
{
using engine::Vector2;
using namespace VTCore::PopupTemplateParts;

constexpr engine::Color kStarColour(1.f, 0.8f, 0.1f, 1.f);
constexpr engine::Color kNotNowColour(0.8f, 0.8f, 0.8f, 1.f);
constexpr engine::Color kClearColour(0.f, 0.f, 0.f, 0.f);
// Five stars of this size, 160 apart, span 4 * 160 + 140 = 780 and so fit the 900 wide panel.
constexpr float kStarSize = 140.f;
constexpr float kStarSpacing = 160.f;

// One controller is built on first use and shared by all stars.
std::shared_ptr<const engine::AnimatorController> StarController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "RatingStar";
        built->AddState(RatePopUp::ANIM_EMPTY, RatePopUpTemplate::STAR_STATE_LENGTH);
        built->AddState(RatePopUp::ANIM_FILLEDIN, RatePopUpTemplate::STAR_STATE_LENGTH);
        return built;
    }();
    return controller;
}

VTCore::UIAnimator* Star(engine::Transform* parent, int stars, const engine::Ref<RatePopUp>& target)
{
    const std::string name = "Star" + std::to_string(stars);
    // Centres the row on zero. With five stars the middle is (5 + 1) / 2 = 3, so star 1 sits at
    // -320, star 3 at 0 and star 5 at 320.
    const float x = (static_cast<float>(stars) - (RatePopUpTemplate::STAR_COUNT + 1) / 2.f) * kStarSpacing;
    engine::Button* button = Button(
        name.c_str(), parent, Vector2(kStarSize, kStarSize), Vector2(x, 20.f), nullptr,
        [target, stars]
        {
            // The reference is checked at click time, so a click after the popup is destroyed does
            // nothing.
            if (RatePopUp* popup = target.Get()) popup->OnStarPressed(stars);
        },
        kStarColour);
    engine::GameObject* star = button->gameObject();
    star->AddComponent<engine::Animator>()->SetController(StarController());
    auto* animator = star->AddComponent<VTCore::UIAnimator>();
    // The UIAnimator needs the same state names as the controller above, since RatePopUp plays
    // them through it.
    animator->AddState(RatePopUp::ANIM_EMPTY);
    animator->AddState(RatePopUp::ANIM_FILLEDIN);
    return animator;
}
} // namespace

void RatePopUpTemplate::Build(engine::GameObject& root)
{
    engine::Transform* panel = Frame(root, Vector2(900.f, 900.f));
    auto* popup = root.AddComponent<RatePopUp>();
    const engine::Ref<RatePopUp> target(popup);

    popup->m_title =
        Label("Title", panel, Vector2(820.f, 120.f), Vector2(0.f, 340.f), RatePopUp::TEXT_TITLE, 56);
    popup->m_content =
        Label("Content", panel, Vector2(820.f, 200.f), Vector2(0.f, 190.f), RatePopUp::TEXT_PLEASERATE, 44);
    // Ascending order matters: OnStarPressed fills indices 0 to stars - 1, so the one-star button
    // has to be at index 0.
    for (int stars = 1; stars <= STAR_COUNT; ++stars)
        popup->m_stars.emplace_back(Star(panel, stars, target));

    engine::Button* confirm =
        Button("ConfirmButton", panel, Vector2(420.f, 140.f), Vector2(0.f, -180.f), RatePopUp::TEXT_RATE,
               [target]
               {
                   if (RatePopUp* p = target.Get()) p->OnConfirmPressed();
               });
    popup->m_button = confirm->gameObject();
    // The popup rewrites this label to the feedback or the rate text, depending on the rating.
    popup->m_buttonText = confirm->gameObject()->GetComponentInChildren<engine::Text>(true);

    engine::Button* notNow = Button(
        "NotNowButton", panel, Vector2(420.f, 120.f), Vector2(0.f, -350.f), KEY_NOT_NOW,
        [target]
        {
            if (RatePopUp* p = target.Get()) p->OnNotNowPressed();
        },
        kNotNowColour);
    popup->m_closeButton = notNow->gameObject();

    // Over everything, catching touches while the player is away at the store.
    engine::RectTransform* lock = Stretch(engine::RectTransform::Create("LockInputLayer", root.transform()));
    // The image is fully transparent, so the popup stays visible beneath it.
    lock->gameObject()->AddComponent<engine::Image>()->SetColor(kClearColour);
    // Starts inactive, or it would block the stars; the popup switches it on just before opening
    // the store page.
    lock->gameObject()->SetActive(false);
    popup->m_lockInputLayer = lock->gameObject();

    AddTransitions(root);
}

// Has to run before the popup is requested by its path.
void RatePopUpTemplate::Register()
{
    engine::Resources::RegisterPrefab(PATH, &Build);
}

} // namespace VTRating
