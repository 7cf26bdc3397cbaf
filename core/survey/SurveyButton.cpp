/*
 * Start sets once whether the button's object is active, and a press asks the game core for the
 * survey or, without a network, the core for its information popup.
 */
#include "core/survey/SurveyButton.h"

#include "core/facade/CoreAccess.h"
#include "core/gamecore/GameCoreAccess.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"

namespace VTGameCore
{

void SurveyButton::Start()
{
    auto* gameCore = VTCore::Zirodadu::GameCore();
    // Without a game core the button is hidden.
    gameObject()->SetActive(gameCore && gameCore->CanShowSurvey());
}

void SurveyButton::ButtonGiveFeedbackPressed()
{
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable)
    {
        if (auto* gameCore = VTCore::Zirodadu::GameCore()) gameCore->ShowSurvey(false);
        return;
    }
    if (auto* core = VTCore::Zirodadu::Core()) core->ShowPopUpInfo(nullptr);
}

} // namespace VTGameCore
