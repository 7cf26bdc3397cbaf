/*
 * Chooses the next press for the tip meter and its wheel, from the state of the game at each call.
 * An open spin screen is handled first and returns on every path, so the meter's button is
 * considered only while that screen is closed.
 */
#include "support/ScriptedPlayerTips.h"

#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/spinwheel/SampleProjectSpinManager.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

namespace testsupport
{

namespace
{
// A button here must also be enabled: the tip meter's button is disabled until the meter is full.
std::optional<engine::Vector2> Pressable(const engine::GameObject* object)
{
    // An object without a Button component skips the enabled test and is left to PressPoint alone.
    const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button && !button->enabled()) return std::nullopt;
    return PressPoint(object);
}
} // namespace

std::optional<engine::Vector2> TipScreenAction()
{
    const auto* ui = Tazzaroll::UIManager::instance.Get();
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    if (!ui || !manager) return std::nullopt;
    const engine::GameObject* screen = ui->tips().views().tipScreen.Get();
    if (ui->tips().spinScreenUp())
    {
        const auto* wheel =
            screen ? screen->GetComponentInChildren<Tazzaroll::SampleProjectSpinManager>() : nullptr;
        // No press while the wheel turns; the offer or the start button is looked at once it has
        // stopped.
        if (!wheel || wheel->IsWheelSpinning()) return std::nullopt;
        if (const engine::GameObject* offer = wheel->spinAgainContainer.Get(); offer && offer->activeSelf())
        {
            // One pass is enough: a value of 1 picks the watch button, while 0 or a missing
            // counter declines.
            const bool pass = manager->rvSkipIts && manager->rvSkipIts->Value() > 0;
            return Pressable(ChildAt(offer, pass ? "Watch Button" : "No Thanks Button"));
        }
        return wheel->startButton ? Pressable(wheel->startButton->gameObject()) : std::nullopt;
    }
    if (!manager->controlsActive || !ui->tips().views().tipMeterButton) return std::nullopt;
    return Pressable(ui->tips().views().tipMeterButton->gameObject());
}

} // namespace testsupport
