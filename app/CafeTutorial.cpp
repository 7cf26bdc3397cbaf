/*
 * Builds the tutorial's canvas, its controller and a window for each step. The two step builders
 * run first and register their own windows, and the loop at the end then gives a plain dimmed one
 * to each step still without. Windows made by StepWindow share one fading controller and take
 * their texts from the café's content, keyed by step name.
 */
#include "app/CafeTutorial.h"

#include "app/CafePalette.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/simulation/CafeContent.h"
#include "game/tutorial/CafeFTUESteps.h"
#include "game/tutorial/FTUEStepWindow.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <string>

namespace tazzaroll::app
{
namespace
{
using Tazzaroll::FTUEController;
using FTUEType = FTUEController::FTUEType;

constexpr int TEXT_FONT_SIZE = 52;
const engine::Vector2 TEXT_SIZE{900.f, 200.f};

std::shared_ptr<engine::AnimatorController> Fading()
{
    static const std::shared_ptr<engine::AnimatorController> fading = []
    {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Shown", 1.f, true);
        controller->AddParameter(FTUEController::ANIM_FADED_OUT,
                                 engine::AnimatorControllerParameterType::Bool);
        return controller;
    }();
    return fading;
}
} // namespace

engine::GameObject* StepWindow(const TutorialParts& parts, FTUEType type, bool dimmed,
                               engine::Vector2 textPosition)
{
    // The step's name serves twice: as the window's object name and as the key of its text. A step
    // without a text, or a build without content, still gets its window.
    const std::string name(FTUEController::FTUETypeName(type));
    engine::GameObject* window =
        VTCore::PopupTemplateParts::Stretch(engine::RectTransform::Create(name, parts.canvas))->gameObject();
    if (dimmed) window->AddComponent<engine::Image>()->SetColor(Palette::kDim);
    window->AddComponent<engine::Animator>()->SetController(Fading());
    window->AddComponent<Tazzaroll::FTUEStepWindow>();
    if (parts.content)
        if (const auto text = parts.content->tuning.tutorialTexts.find(name);
            text != parts.content->tuning.tutorialTexts.end())
            // The text takes no tap: a control lifted under it stays pressable.
            SceneUi::Label("Instruction", window->transform(), TEXT_SIZE, textPosition, TEXT_FONT_SIZE,
                           text->second, dimmed ? engine::Color(1.f, 1.f, 1.f, 1.f) : Palette::kInk)
                ->SetRaycastTarget(false);
    // Hidden before the controller gets it, so that no step shows until it is asked for.
    window->SetActive(false);
    parts.controller->AddFTUE(type, window);
    return window;
}

void BuildCafeTutorial(engine::GameObject& root, Tazzaroll::UIManager& ui,
                       const Tazzaroll::CafeContent* content)
{
    engine::Canvas* canvas =
        WindowParts::WindowCanvas("Tutorial Canvas", root.transform(), SceneUi::SortingOrder::TUTORIAL);
    auto* controller = canvas->gameObject()->AddComponent<FTUEController>();
    // Without content the controller keeps its own default wait.
    if (content) controller->timeBetweenFTUEs = content->tuning.timeBetweenFTUEs;
    canvas->gameObject()->AddComponent<Tazzaroll::CafeFTUESteps>();
    canvas->gameObject()->AddComponent<TutorialMoments>();
    const TutorialParts parts{canvas->transform(), controller, &ui, content};
    // Both must run before the loop below, which fills only the gaps: had they registered every
    // step but 3, it would make window 3 alone. Run after it, they would meet steps already
    // registered.
    BuildTutorialCafeSteps(parts);
    BuildTutorialMetaSteps(parts);
    // Every step can be asked for, so each has a window at least.
    for (int i = 0; i < FTUEController::FTUE_TYPE_COUNT; ++i)
        if (!controller->GetFTUE(static_cast<FTUEType>(i))) StepWindow(parts, static_cast<FTUEType>(i), true);
}

} // namespace tazzaroll::app
