/*
 * Answers whichever restock menu is open with a single press. The free menu is checked first and
 * needs no cash; the two paid menus share one comparison of cash and price, which picks their buy
 * or close button.
 */
#include "support/ScriptedRestock.h"

#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

#include <string>

namespace testsupport
{

namespace
{
// The path is resolved below the given menu, and an empty menu reference gives no press.
std::optional<engine::Vector2> Control(const engine::Ref<engine::GameObject>& menu, const std::string& path)
{
    return menu ? PressPoint(ChildAt(menu.Get(), path)) : std::nullopt;
}
} // namespace

std::optional<engine::Vector2> RestockAction(const Tazzaroll::UIManager& ui,
                                             const Tazzaroll::GameManagerInGame& manager)
{
    const auto& menus = ui.restockMenus().views();
    if (menus.restockCupMenuFree && menus.restockCupMenuFree->activeSelf())
        return Control(menus.restockCupMenuFree, "Panel/Claim Button");
    // The cash must exceed the price: at a price of 100, a balance of 100 declines and 101 buys. A
    // missing cash counter also declines.
    const bool pays = manager.money && manager.money->Value() > ui.GetRestockPrice();
    for (const auto* menu : {&menus.restockCupMenuClicked, &menus.restockCupMenuLow})
        if (*menu && (*menu)->activeSelf())
            return Control(*menu, pays ? "Panel/Buy Button" : "Panel/Close Button");
    // The first counter tap is the tutorial's (its step lifts the counter).
    return std::nullopt;
}

} // namespace testsupport
