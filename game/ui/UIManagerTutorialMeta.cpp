// The central UI's hooks of the tutorial steps of the screens around the café: the sleeve shop,
// the van and the quest buttons.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/quests/CheckQuestFTUEButton.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Tutorial.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace Tazzaroll
{

namespace
{

constexpr float SLEEVE_SHOP_FTUE_DELAY = 2.f;

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}
} // namespace

void UIManager::ShowSleeveShopFTUE()
{
    StartCoroutine(SleeveShopFTUE());
}

namespace
{
// The developer hooks show a step again: its key and the controller's record of it are reset.
void ForgetShown(FTUEType type)
{
    if (ITutorial* tutorial = ITutorial::Current())
        tutorial->ForgetShownFTUE(type);
    else
        Prefs().SetInt(ShownFTUEKey(type), 0);
}
} // namespace

void UIManager::TestSleeveShopFTUE()
{
    ForgetShown(FTUEType::SleeveShop);
    StartCoroutine(SleeveShopFTUE());
}

engine::Routine UIManager::SleeveShopFTUE()
{
    co_yield engine::WaitForSeconds{SLEEVE_SHOP_FTUE_DELAY};
    if (sleeveShopButton) sleeveShopButton->SetActive(true);
    co_yield engine::WaitForEndOfFrame{};
    ITutorial* tutorial = ITutorial::Current();
    if (tutorial) tutorial->TryShowFTUE(FTUEType::SleeveShop);
    // This runs as the reward pop-up's follow-up, which leaves the controls off for the step; a
    // step refused (seen before, tutorial off) must not leave them off for good.
    if (tutorial && tutorial->IsFTUEQueued(FTUEType::SleeveShop)) co_return;
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get(); manager && !RewardPopUpShowing())
        manager->controlsActive = true;
}

void UIManager::CloseVanFTUE()
{
    ITutorial* tutorial = ITutorial::Current();
    if (!tutorial || !tutorial->IsFTUEUp(FTUEType::UnlockVanButtonFTUE)) return;
    tutorial->TryCloseFTUE(FTUEType::UnlockVanButtonFTUE);
    // The step took the controls; closed without opening the van, the café gets them back.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->controlsActive = true;
}

void UIManager::ShowVanFTUE()
{
    engine::Log::Info("Show Van FTUE");
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryShowFTUE(FTUEType::UnlockVanButtonFTUE);
}

void UIManager::TestVanFTUE()
{
    ForgetShown(FTUEType::UnlockVanButtonFTUE);
    ShowVanFTUE();
}

void UIManager::RevealQuestButtons()
{
    for (const auto& check : _checkQuestFtueButtons)
        if (check) check->UnlockQuestButton();
}

} // namespace Tazzaroll
