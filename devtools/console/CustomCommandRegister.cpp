/*
 * Registers the game's debug commands with the console on the same object and supplies the setters
 * behind them. Start finds the console and hands it callbacks; these look up the game's managers
 * when they run and skip the steps that need one that is absent. Cash and coffee coins are written
 * straight to shared variables, while the level is only stored here until the go-to-level command
 * uses it. Commands that open a window deactivate this object, and enabling it again refreshes the
 * displayed amounts.
 */
#include "devtools/console/CustomCommandRegister.h"

#include "devtools/console/DebugConsoleManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll::DebugConsole
{

void CustomCommandRegister::SetCash(int value)
{
    if (cash) cash->SetValue(static_cast<float>(value));
}

void CustomCommandRegister::SetCoffeeCoin(int value)
{
    if (coffeeCoin) coffeeCoin->SetValue(value);
}

// Changes no level by itself: GO_TO_LEVEL reads this number when it runs, so set the level first.
void CustomCommandRegister::SetLevel(int value)
{
    levelNo = value;
}

// Cash and coins can change while the console is hidden, so their displayed values are renewed
// here. If this runs before Start has found the console, it returns, and registration supplies the
// first values.
void CustomCommandRegister::OnEnable()
{
    DebugConsoleManager* console = debugConsoleManager.Get();
    if (!console) return;
    if (cash) console->ShowVariableValue(CASH, cash->Value());
    if (coffeeCoin) console->ShowVariableValue(COFFEE_COINS, static_cast<float>(coffeeCoin->Value()));
}

void CustomCommandRegister::Start()
{
    debugConsoleManager = GetComponent<DebugConsoleManager>();
    DebugConsoleManager* console = debugConsoleManager.Get();
    if (!console) return;
    // Callbacks that need this component capture this reference instead of a raw pointer and test
    // it on every run, because the console may keep them longer than the component lives.
    const engine::Ref<CustomCommandRegister> self(this);
    // Binds a setter to the reference: the callback made from SetCash, run with 50, calls
    // SetCash(50) if the component is still there.
    const auto call = [self](void (CustomCommandRegister::*setter)(int))
    {
        return [self, setter](int value)
        {
            if (CustomCommandRegister* target = self.Get()) (target->*setter)(value);
        };
    };
    // Used only for the level's initial value below; the commands fetch the instance afresh, so
    // they do not depend on the one present at Start.
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();

    console->RegisterVariableCommand(CASH, "Set the cash value", call(&CustomCommandRegister::SetCash),
                                     cash ? cash->Value() : 0.f);
    console->RegisterVariableCommand(COFFEE_COINS, "Set the coffee coin value",
                                     call(&CustomCommandRegister::SetCoffeeCoin),
                                     coffeeCoin ? static_cast<float>(coffeeCoin->Value()) : 0.f);
    console->RegisterVariableCommand(LEVEL, "Set the level", call(&CustomCommandRegister::SetLevel),
                                     manager ? static_cast<float>(manager->levelNo) : 0.f);
    console->RegisterCommand(GO_TO_LEVEL, "Description 1",
                             [self]
                             {
                                 engine::Log::Info(GO_TO_LEVEL_LOG);
                                 GameManagerInGame* current = GameManagerInGame::instance.Get();
                                 if (self && current) current->GoToLevelByNumber(self->levelNo);
                             });
    // The windows these open take the screen; the console steps aside.
    const auto thenHide = [self](void (*open)(UIManager&))
    {
        // The opener is a plain function pointer, so the lambdas passed in cannot capture anything
        // and get the manager as their argument. The object is deactivated last, and also when
        // there was no manager to open a window.
        return [self, open]
        {
            if (UIManager* ui = UIManager::instance.Get()) open(*ui);
            if (self) self->gameObject()->SetActive(false);
        };
    };
    console->RegisterCommand(OPEN_SPIN_SCREEN, "", thenHide([](UIManager& ui) { ui.ShowTipScreen(); }));
    console->RegisterCommand(OPEN_LOYALTY_CARD, "", thenHide([](UIManager& ui) { ui.TestLoyaltyCard(); }));
    console->RegisterCommand(TEST_OFFLINE_EARNINGS, "",
                             thenHide(
                                 [](UIManager& ui)
                                 {
                                     if (ui.offlineEarningsController)
                                         ui.offlineEarningsController->TestOfflineEarnings();
                                 }));
    console->RegisterCommand(UNLOCK_SWIPING, "",
                             []
                             {
                                 if (GameManagerInGame* current = GameManagerInGame::instance.Get())
                                     current->EnablePan();
                                 // Written even when no game manager is present to enable panning.
                                 engine::Engine::Instance().Prefs().SetInt(KEY_SWIPE_SHOWN, 1);
                             });
    console->RegisterCommand(UNLOCK_BREW_LADDER, "",
                             []
                             {
                                 if (BrewLadderController* ladder = BrewLadderController::instance.Get())
                                     ladder->TestLevelUp();
                             });
    console->RegisterCommand(TOGGLE_HIDE_UI, "",
                             [self]
                             {
                                 // The HUD's canvas, not the interface manager: the routines it
                                 // runs (the tutorial's start among them) go on meanwhile.
                                 UIManager* ui = UIManager::instance.Get();
                                 engine::Canvas* hud =
                                     ui && ui->inGameUI ? ui->inGameUI->GetComponentInParent<engine::Canvas>()
                                                        : nullptr;
                                 if (!hud || !self) return;
                                 // The canvas's own state decides the direction, not UIHidden: an
                                 // enabled canvas is switched off and UIHidden becomes true, and
                                 // the next run reverses both. The flag thus matches the canvas
                                 // after each toggle, even if other code changed either in
                                 // between.
                                 const bool hide = hud->enabled();
                                 hud->SetEnabled(!hide);
                                 if (self->UIHidden) self->UIHidden->SetValue(hide);
                             });
}

} // namespace Tazzaroll::DebugConsole
