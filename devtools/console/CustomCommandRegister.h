#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tazzaroll::DebugConsole
{

class DebugConsoleManager;

// The café's console commands: rows for cash, coffee coins and the level to go to, and the test
// hooks of the game.
class CustomCommandRegister : public engine::Behaviour
{
    ENGINE_COMPONENT(CustomCommandRegister, "Tazzaroll.DebugConsole.CustomCommandRegister")
public:
    static constexpr const char* CASH = "Cash";
    static constexpr const char* COFFEE_COINS = "Coffee Coins";
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* GO_TO_LEVEL = "Go To Level";
    static constexpr const char* OPEN_SPIN_SCREEN = "Open Spin Screen";
    static constexpr const char* OPEN_LOYALTY_CARD = "Open Loyalty Card Screen";
    static constexpr const char* TEST_OFFLINE_EARNINGS = "Test Offline Earnings";
    static constexpr const char* UNLOCK_BREW_LADDER = "Unlock Brew Ladder";
    static constexpr const char* UNLOCK_SWIPING = "Unlock Swiping For Testing";
    static constexpr const char* TOGGLE_HIDE_UI = "Toggle Hide UI";
    static constexpr const char* GO_TO_LEVEL_LOG = "Command 1 executed.";
    static constexpr const char* KEY_SWIPE_SHOWN = "Shown FTUESwipeEnableFTUE";

    engine::Ref<DebugConsoleManager> debugConsoleManager;
    std::shared_ptr<engine::SharedFloat> cash;
    std::shared_ptr<engine::SharedInt> coffeeCoin;
    std::shared_ptr<engine::SharedBool> UIHidden;
    int levelNo = 0;

    void SetCash(int value);
    void SetCoffeeCoin(int value);
    void SetLevel(int value);

protected:
    void Start() override;
    // Each opening shows the balances as they are now: the café loads its stored ones after the
    // rows are made.
    void OnEnable() override;
};

} // namespace Tazzaroll::DebugConsole
