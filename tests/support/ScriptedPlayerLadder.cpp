#include "support/ScriptedPlayerLadder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/brewladder/BLRewardButtonController.h"
#include "game/brewladder/BrewLadderButtonController.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/brewladder/BrewLadderPanelController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/SleevePurchaseButton.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{

namespace
{
using Tazzaroll::BLRewardButtonController;
using Tazzaroll::BrewLadderPanelController;
using Tazzaroll::SleevePurchaseButton;
using Tazzaroll::UIManager;

// Every this many actions the player looks at the settings.
constexpr int SETTINGS_EVERY = 240;
// Every this many actions the player looks at the brew ladder's badge.
constexpr int LADDER_EVERY = 5;

// A control here must also be let through by the canvas groups above it.
std::optional<engine::Vector2> Centre(const engine::GameObject* object)
{
    if (object && !engine::CanvasGroup::AllowsInteraction(object->transform())) return std::nullopt;
    return PressPoint(object);
}

// The ladder level at which the open ladder showed no reward the player could press: its badge
// is left alone until the ladder climbs again.
struct PassedBadge
{
    engine::Ref<Tazzaroll::BrewLadderController> ladder;
    int level = -1;
} g_passedBadge;

// Every sleeve button of the shop, shown or not. The player asks at every action; the list is
// kept while no component or parent changed anywhere since.
const std::vector<SleevePurchaseButton*>& SleeveButtons(const engine::GameObject& shop)
{
    static struct
    {
        const engine::GameObject* shop = nullptr;
        std::uint64_t hierarchy = 0;
        std::vector<SleevePurchaseButton*> buttons;
    } kept;
    if (kept.shop != &shop || kept.hierarchy != engine::detail::hierarchyRevision)
        kept = {&shop, engine::detail::hierarchyRevision,
                shop.GetComponentsInChildren<SleevePurchaseButton>(true)};
    return kept.buttons;
}

// In the open brew ladder: the lowest claimable reward (its tap claims the rows below it), else
// the close control.
std::optional<engine::Vector2> BrewLadderWindowAction(const UIManager& ui)
{
    const BrewLadderPanelController* panel = BrewLadderPanelController::instance.Get();
    if (!panel || panel->Busy()) return std::nullopt;
    for (const auto* track : {&panel->freeRewardButtons, &panel->premiumRewardButtons})
        for (const auto& reward : *track)
            if (reward && reward->isClaimable)
                if (auto at = Centre(reward->gameObject())) return at;
    if (auto* ladder = Tazzaroll::BrewLadderController::instance.Get())
        g_passedBadge = {ladder, ladder->currentBrewLadderLevel};
    return Centre(ChildAt(ui.metaWindows().views().brewLadderWindowPanel
                              ? ui.metaWindows().views().brewLadderWindowPanel->gameObject()
                              : nullptr,
                          "Close Button"));
}

// In the open sleeve shop: the cheapest sleeve not owned that a quarter of the cash pays for,
// else the close control.
std::optional<engine::Vector2> SleeveShopAction(const UIManager& ui,
                                                const Tazzaroll::GameManagerInGame& manager)
{
    const float budget = manager.money ? manager.money->Value() / 4.f : 0.f;
    const SleevePurchaseButton* cheapest = nullptr;
    for (const auto* sleeve : ui.sleeveShop->GetComponentsInChildren<SleevePurchaseButton>())
        if (!sleeve->owned && static_cast<float>(sleeve->priceOfSleeve) <= budget &&
            (!cheapest || sleeve->priceOfSleeve < cheapest->priceOfSleeve))
            cheapest = sleeve;
    if (cheapest) return Centre(cheapest->gameObject());
    return Centre(ChildAt(ui.sleeveShop.Get(), "Panel/Close Button"));
}
} // namespace

std::optional<engine::Vector2> LadderAndSleevesAction(int action)
{
    const UIManager* ui = UIManager::instance.Get();
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    if (!ui || !manager || ui->RewardPopUpShowing()) return std::nullopt;
    // The brew ladder and the sleeve shop lie above the framework's information pop-up, so they
    // are dealt with first.
    if (ui->brewLadderWindowUp()) return BrewLadderWindowAction(*ui);
    if (ui->sleeveShopUp && ui->sleeveShop) return SleeveShopAction(*ui, *manager);
    // The information pop-up (no connection: shown over the settings, or after an interstitial
    // asked for offline) is read and closed before anything else.
    if (auto* info = ShownInfoPopUp())
        if (auto at = Centre(FindDeep(info, "OkayButton"))) return at;
    if (ui->settingsWindow && ui->settingsWindow->activeSelf())
        return Centre(ChildAt(ui->settingsWindow.Get(), "Panel/Close Button"));
    if (!manager->controlsActive || !ui->inGameUI) return std::nullopt;

    // A reward waits on the ladder once its button shows with its badge; one the player cannot
    // take yet is looked at again only now and then.
    if (const auto* ladder = ui->inGameUI->GetComponentInChildren<Tazzaroll::BrewLadderButtonController>();
        ladder && ladder->brewLadderLevelUpIcon && ladder->brewLadderLevelUpIcon->activeSelf() &&
        action % LADDER_EVERY == 0 &&
        !(g_passedBadge.ladder && g_passedBadge.ladder->currentBrewLadderLevel == g_passedBadge.level))
        if (auto at = Centre(ladder->gameObject())) return at;
    if (const engine::GameObject* sleeves = ui->sleeveShopButton.Get();
        sleeves && ui->sleeveShop && manager->money)
    {
        const float budget = manager->money->Value() / 4.f;
        for (const auto* sleeve : SleeveButtons(*ui->sleeveShop))
            if (!sleeve->owned && !sleeve->overridePurchase &&
                engine::Engine::Instance().Prefs().GetInt(sleeve->PurchasedKey()) != 1 &&
                static_cast<float>(sleeve->priceOfSleeve) <= budget)
                if (auto at = Centre(sleeves)) return at;
    }
    if (action % SETTINGS_EVERY == 0) return Centre(FindDeep(ui->inGameUI.Get(), "Settings Button"));
    return std::nullopt;
}

} // namespace testsupport
