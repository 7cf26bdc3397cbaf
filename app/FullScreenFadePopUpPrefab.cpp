/*
 * Builds the full-screen fade pop-up in code and registers that builder under the pop-up's prefab
 * name. Each one built has a cover image of its own, while they share one animator controller. The
 * state names come from the pop-up class and are listed twice, in the controller and in the UI
 * animator, so a state added to one belongs in the other too.
 */
#include "app/FullScreenFadePopUpPrefab.h"

#include "core/ui/PopupTemplateParts.h"
#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/widgets/PopUpFullScreenFade.h"

#include <memory>

namespace Tazzaroll
{
namespace
{

using DEZarudiza::PopUpFullScreenFade;

std::shared_ptr<const engine::AnimatorController> FadeController()
{
    // Made on the first call and shared from then on; it is const, so no pop-up changes it for the
    // others.
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "FullScreenFade";
        // Idle has no length; both fades last FADE_LENGTH, 0.3.
        built->AddState(PopUpFullScreenFade::ANIM_IDLE, 0.f);
        built->AddState(PopUpFullScreenFade::ANIM_FADEIN, FullScreenFadePopUpPrefab::FADE_LENGTH);
        built->AddState(PopUpFullScreenFade::ANIM_FADEOUT, FullScreenFadePopUpPrefab::FADE_LENGTH);
        return built;
    }();
    return controller;
}

} // namespace

void FullScreenFadePopUpPrefab::Register()
{
    engine::Resources::RegisterPrefab(PopUpFullScreenFade::PREFAB_NAME, &Build);
}

void FullScreenFadePopUpPrefab::Build(engine::GameObject& root)
{
    auto* cover = engine::RectTransform::Create("Cover", root.transform());
    VTCore::PopupTemplateParts::Stretch(cover);
    cover->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.f, 0.f, 0.f, 1.f));
    root.AddComponent<engine::Animator>()->SetController(FadeController());
    auto* animator = root.AddComponent<VTCore::UIAnimator>();
    for (const char* state : {PopUpFullScreenFade::ANIM_IDLE, PopUpFullScreenFade::ANIM_FADEIN,
                              PopUpFullScreenFade::ANIM_FADEOUT})
        animator->AddState(state);
    // The pop-up gets its animator last, with the three states already added.
    root.AddComponent<PopUpFullScreenFade>()->m_animator = animator;
}

} // namespace Tazzaroll
