/*
 * Works out one press point per call for the café's meta screens, from what the game shows at that
 * moment; nothing is remembered between calls. MetaAction tries the screens in a fixed order, and
 * the first that applies decides alone, so a visit of several presses takes several calls.
 * WatchingMetaScreen reads the same screens to tell whether a sequence still runs.
 * NextCafePurchase is shared by the buying step and SavingForNextCafe, so both judge by the same
 * price test.
 */
#include "support/ScriptedPlayerMeta.h"

#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/CheckVanUnlockAvailable.h"
#include "game/meta/MapScreenController.h"
#include "game/meta/VanDecorationMetaController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/CheckPurchase.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

#include <string>

namespace testsupport
{

namespace
{
// Looks at the parents too: an object switched on below a hidden parent counts as not shown, and
// so does an empty reference.
bool Shown(const engine::Ref<engine::GameObject>& object)
{
    return object && object->activeInHierarchy();
}

// Null unless the next café can be paid for right now; an event level, a missing entry, one
// already bought or too little cash all give null.
const Tazzaroll::CheckPurchase* NextCafePurchase(const Tazzaroll::UIManager& ui,
                                                 const Tazzaroll::GameManagerInGame& manager)
{
    // The station count doubles as the index of the next café's page: with 5 stations, entry 5 is
    // read, so the list must hold at least 6.
    const int page = manager.LevelStationCount;
    if (manager.IsEventLevelLoaded || page < 0 ||
        page >= static_cast<int>(ui.trackUnlockPurchaseControllers.size()))
        return nullptr;
    const Tazzaroll::CheckPurchase* buy = ui.trackUnlockPurchaseControllers[page].Get();
    // Cash equal to the cost is enough: at a cost of 500, a balance of 500 passes and 499 does
    // not.
    if (!buy || buy->alreadyPurchased || !manager.money ||
        manager.money->Value() < static_cast<float>(buy->cost))
        return nullptr;
    return buy;
}

// Needs several calls: each gives an arrow press until the next café's page is selected, then the
// press on its buy control.
std::optional<engine::Vector2> NextCafeAction(const Tazzaroll::UIManager& ui,
                                              const Tazzaroll::GameManagerInGame& manager)
{
    const Tazzaroll::CheckPurchase* buy = NextCafePurchase(ui, manager);
    if (!buy || !manager.controlsActive) return std::nullopt;
    if (manager.GetSelectedTrackNo() == manager.LevelStationCount) return PressPoint(buy->gameObject());
    // The right arrow is tried first; when neither gives a press point, the caller goes on to the
    // van.
    for (const char* arrow : {"Next Station Arrows/Noti Right", "Next Station Arrows/Noti Left"})
        if (auto at = PressPoint(ChildAt(ui.inGameUI.Get(), arrow))) return at;
    return std::nullopt;
}

std::optional<engine::Vector2> VanAction(const Tazzaroll::UIManager& ui,
                                         const Tazzaroll::GameManagerInGame& manager)
{
    Tazzaroll::VanDecorationMetaController* van = Tazzaroll::VanDecorationMetaController::instance.Get();
    if (!van) return std::nullopt;
    if (Shown(ui.metaWindows().views().vanDecorationMeta))
    {
        // A missing coin counter counts as 0 coins, so a choice with a price above 0 is passed
        // over and the back button is pressed.
        const int coins = manager.coffeeCoins ? manager.coffeeCoins->Value() : 0;
        // Opened by the van tutorial, the screen is only looked at.
        if (!ui.metaWindows().justShowedVanFTUE() && Shown(van->decorationChoices) &&
            coins >= van->cheapOptionPrice)
            return PressPoint(ChildAt(van->decorationChoices.Get(), "Cheap Choice"));
        // A bought decoration's sequence hides the back button until it has played.
        return PressPoint(van->backButton.Get());
    }
    if (!manager.controlsActive || !Shown(ui.metaWindows().views().vanButton)) return std::nullopt;
    // The button can be dereferenced here because the check above has already returned for an
    // empty reference.
    const auto* dot = ui.metaWindows().views().vanButton->GetComponent<Tazzaroll::CheckVanUnlockAvailable>();
    if (!dot || !Shown(dot->noti)) return std::nullopt;
    return PressPoint(ui.metaWindows().views().vanButton.Get());
}
} // namespace

// An open pop-up or map returns even when it yields no point, so nothing behind it is pressed
// meanwhile. The later steps do fall through: without a next-café press the van gets its turn.
std::optional<engine::Vector2> MetaAction()
{
    const auto* ui = Tazzaroll::UIManager::instance.Get();
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    if (!ui || !manager || manager->loadingGame) return std::nullopt;
    if (Shown(ui->metaWindows().views().finishedCafePopUp))
        return PressPoint(
            ChildAt(ui->metaWindows().views().finishedCafePopUp.Get(), "Panel/Go To Map Button"));
    if (Shown(ui->metaWindows().views().mapScreen))
    {
        const auto* map = ui->metaWindows().views().mapScreen->GetComponent<Tazzaroll::MapScreenController>();
        // Hidden map buttons mean the sequence still plays; returning here keeps the steps below
        // from acting under the map.
        if (!map || !Shown(map->mapUIButtons)) return std::nullopt;
        if (Shown(map->nextLevelButton)) return PressPoint(map->nextLevelButton.Get());
        return PressPoint(ChildAt(map->mapUIButtons.Get(), "Close Button"));
    }
    // The map button of a café already finished: its map is looked at once per visit.
    if (manager->controlsActive && Shown(ui->metaWindows().views().mapUIButton))
        if (const auto* map =
                ui->metaWindows().views().mapScreen
                    ? ui->metaWindows().views().mapScreen->GetComponent<Tazzaroll::MapScreenController>()
                    : nullptr;
            map && !map->alreadyShowedAnimation)
            return PressPoint(ui->metaWindows().views().mapUIButton.Get());
    if (auto at = NextCafeAction(*ui, *manager)) return at;
    return VanAction(*ui, *manager);
}

// A shown map decides the answer by itself; the van screen is looked at only when no map is up.
bool WatchingMetaScreen()
{
    const auto* ui = Tazzaroll::UIManager::instance.Get();
    if (!ui) return false;
    if (Shown(ui->metaWindows().views().mapScreen))
    {
        const auto* map = ui->metaWindows().views().mapScreen->GetComponent<Tazzaroll::MapScreenController>();
        return map && !Shown(map->mapUIButtons);
    }
    const auto* van = Tazzaroll::VanDecorationMetaController::instance.Get();
    return van && Shown(ui->metaWindows().views().vanDecorationMeta) && !Shown(van->backButton);
}

// Unlike the press itself, this does not ask whether the controls are active, so the cash stays
// reserved while they are off.
bool SavingForNextCafe()
{
    const auto* ui = Tazzaroll::UIManager::instance.Get();
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    return ui && manager && NextCafePurchase(*ui, *manager);
}

} // namespace testsupport
