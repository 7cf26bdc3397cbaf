// The tutorial steps of the screens around the café: tip meter, quests, skills, van, shop, sleeve
// shop, ad passes, brew ladder and race.
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/SkillsController.h"
#include "game/quests/CheckQuestFTUEButton.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/tutorial/CafeFTUEStepParts.h"
#include "game/tutorial/CafeFTUESteps.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"
#include "services/extensions/TransformDeepChildExtension.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <memory>

namespace Tazzaroll
{

namespace
{
using FTUEStepParts::SetControls;
using FTUEStepParts::Show;
// Written when the machine quest's menu-button step goes up.
constexpr const char* KEY_SHOWN_VAN_TO_QUEST_FTUE = "ShownVanToQuestFTUE";
constexpr const char* ANIM_OPEN = "Open";
constexpr const char* BREW_LADDER_ICON = "Icon";
// The van and sleeve-shop buttons are lifted once the corner menu has opened.
constexpr float CORNER_BUTTON_LIFT_DELAY = 0.2f;
constexpr int PURCHASE_INDICATOR_SIBLING_INDEX = 1;

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

// Passes null through, as does TransformOf below, so the two can be chained on a control that may
// be missing.
engine::GameObject* ObjectOf(const engine::Component* component)
{
    return component ? component->gameObject() : nullptr;
}

engine::Transform* TransformOf(engine::GameObject* object)
{
    return object ? object->transform() : nullptr;
}

// A null target is stored as well, which clears whatever the indicator pointed at before.
void PointAt(FollowUITarget* indicator, engine::Transform* target)
{
    if (indicator) indicator->uiTarget = target;
}

void SetCornerMenuOpen(engine::Animator* corner, bool open)
{
    if (corner) corner->SetBool(ANIM_OPEN, open);
}

// Empty entries in the list are skipped.
void EnableAll(const std::vector<engine::Ref<engine::Button>>& buttons, bool enabled)
{
    for (const auto& button : buttons)
        if (button) button->SetEnabled(enabled);
}

QuestsManager* Quests()
{
    return QuestsManager::instance.Get();
}

UIManager* UI()
{
    return UIManager::instance.Get();
}

// Ads are on when some interstitial placement may show, as the remote settings stand now; on
// without settings.
bool AdsEnabled()
{
    if (!VTCore::Zirodadu::GameSettings()) return true;
    // The shared pointer keeps this set of settings alive while the list inside it is read through
    // a reference below.
    const std::shared_ptr<const VTGameSettings::GameSettings> settings = VTCore::Vantoro::GetGameSettings();
    if (!settings || !settings->adSettings || !settings->adSettings->interstitialLocationSettings)
        return true;
    const auto& locations = *settings->adSettings->interstitialLocationSettings;
    // A list that exists but is empty gives false, whereas a missing list gave true above. Two
    // placements set to false and true give true, since one is enough.
    return std::any_of(locations.begin(), locations.end(), [](const auto& l) { return l.canShow; });
}
} // namespace

// The quest steps make their tutorial quest claimable and lift its row above the claim screen;
// the quest screen cannot be closed meanwhile.
static void SetUpQuestSlotStep(FTUEController& tutorial, QuestSlot* slot, bool showClaimScreen)
{
    // A missing slot skips the claim and the lift, but the close buttons below are still disabled;
    // both quest clean-ups enable them again.
    if (slot)
    {
        slot->SetCanClaim();
        PointAt(tutorial.tapIndicatorQuestClaimButton.Get(), TransformOf(ObjectOf(slot->claimButton.Get())));
    }
    // Opens the screen at once. Without the flag it still opens when the row is lifted, because
    // Lift activates the window it moves a control into.
    if (showClaimScreen) Show(tutorial.claimQuestFTUEScreen.Get(), true);
    if (slot && tutorial.claimQuestFTUEScreen)
        tutorial.CreatePlaceholderForFTUE(tutorial.claimQuestFTUEScreen->transform(), slot->gameObject());
    if (UIManager* ui = UI()) EnableAll(ui->closeQuestScreenButtons, false);
}

// Handles the types the café group declined. The controller has already opened the step's window
// and made it the current step, which the lifts started here rely on to know their owner. A
// missing button or window skips only the lift; the case still answers true.
bool CafeFTUESteps::SetUpMetaStep(FTUEToShow& step)
{
    FTUEController& tutorial = Controller();
    UIManager* ui = UI();
    switch (step.FtueType)
    {
    case FTUEType::TipBarFTUE:
        SetControls(false);
        // The meter moves at the end of the frame, not in this call; the clean-up looks it up the
        // same way to put it back.
        if (ui && ui->tips().views().tipMeter && tutorial.tipScreenFTUE)
            tutorial.CreatePlaceholderForFTUE(tutorial.tipScreenFTUE->transform(),
                                              ui->tips().views().tipMeter->gameObject());
        return true;
    case FTUEType::QuestUnlockedFTUE:
    case FTUEType::UnlockedMachineQuestMenuButtonFTUE:
        // Both types share the pointer and the event; only the machine quest's step leaves a mark
        // in the preferences.
        if (step.FtueType == FTUEType::UnlockedMachineQuestMenuButtonFTUE)
            Prefs().SetInt(KEY_SHOWN_VAN_TO_QUEST_FTUE, 1);
        PointAt(tutorial.tapIndicatorQuestFTUE.Get(), TransformOf(tutorial.questButtonForFTUE.Get()));
        SetControls(false);
        // The event is optional: without one the step only points at the quest button.
        if (tutorial.showQuestButtonFTUE) tutorial.showQuestButtonFTUE->Raise();
        return true;
    case FTUEType::ClaimFirstQuest:
        // Without a quests manager the slot is null, and the claim screen opens with no row lifted
        // into it.
        SetUpQuestSlotStep(tutorial, Quests() ? Quests()->GetFTUEQuestSlot() : nullptr, true);
        return true;
    case FTUEType::UnlockedMachineQuestFTUE:
        // The claim screen is not opened here; it comes up with the lift at the end of the frame.
        SetUpQuestSlotStep(tutorial, Quests() ? Quests()->GetUnlockMachineFTUEQuestSlot() : nullptr, false);
        engine::Log::Info("Unlock Machine Quest FTUE Up");
        return true;
    case FTUEType::SkillFTUE:
        SetControls(false);
        if (engine::GameObject* button = tutorial.skillScreenButtonForFTUE.Get())
        {
            button->SetActive(true);
            // With the group goes its alpha and input setting, so neither holds the button back
            // any longer.
            if (auto* group = button->GetComponent<engine::CanvasGroup>()) engine::Destroy(group);
            if (tutorial.skillScreenFTUE)
                tutorial.CreatePlaceholderForFTUE(tutorial.skillScreenFTUE->transform(), button);
        }
        return true;
    case FTUEType::SkillFTUE2:
        // The skill buttons stay disabled past this step's clean-up; it is the set-up of
        // SkillFTUE3 that enables them again.
        if (SkillsController* skills = tutorial._skillsController.Get()) skills->DisableSkillButtons();
        if (engine::GameObject* button = tutorial.baseBeltSpeedButtonFTUE.Get())
        {
            // Its row is laid out before the lift copies its place.
            if (engine::Transform* parent = button->transform()->parent())
                if (auto* row = parent->gameObject()->GetComponent<engine::RectTransform>())
                    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
            if (tutorial.purchaseSkillFTUEOne)
                tutorial.CreatePlaceholderForFTUE(tutorial.purchaseSkillFTUEOne->transform(), button);
        }
        // These other buttons of the skill screen come back in this step's own clean-up, unlike
        // the skill buttons above.
        EnableAll(tutorial.skillScreenButtonsToDisableFTUE, false);
        return true;
    case FTUEType::SkillFTUE3:
        if (SkillsController* skills = tutorial._skillsController.Get()) skills->EnableSkillButtons();
        // Here a whole upgrade window is lifted, not a single button.
        if (tutorial.purchaseSkillUpgradeWindowFTUE && tutorial.purchaseSkillFTUETwo)
            tutorial.CreatePlaceholderForFTUE(tutorial.purchaseSkillFTUETwo->transform(),
                                              tutorial.purchaseSkillUpgradeWindowFTUE.Get());
        // Index 1 is the second place among its siblings. The lift comes later, at the end of the
        // frame, and puts the upgrade window at index 0 of its new parent.
        if (engine::GameObject* indicator = tutorial.tapIndicatorPurchaseSkillUpgradeWindowFTUE.Get())
            indicator->transform()->SetSiblingIndex(PURCHASE_INDICATOR_SIBLING_INDEX);
        return true;
    case FTUEType::UnlockVanButtonFTUE:
        SetCornerMenuOpen(tutorial.cornerButtonContainer.Get(), true);
        if (ui) Show(ui->vanButton(), true);
        SetControls(false);
        // The button is lifted 0.2 seconds later, at the end of that frame. Should the step close
        // before then, the lift sees that its owner is down and leaves the button in the menu.
        if (ui && ui->vanButton() && tutorial.vanFTUEWindow)
            StartCoroutine(tutorial.WaitAndCreatePlaceholderWithDelay(
                tutorial.vanFTUEWindow->transform(), ui->vanButton(), CORNER_BUTTON_LIFT_DELAY));
        // Stored whether or not a UI manager or a van button exists, so the unlock does not depend
        // on the lift.
        Prefs().SetInt(Tazzaroll::MetaWindows::KEY_VAN_UNLOCKED, 1);
        return true;
    case FTUEType::ShopFTUE:
        // The ad perk is shown only while ads can appear; it would promise nothing to a player
        // without them.
        Show(tutorial.shopPopUpFTUEAdPerkIcon.Get(), AdsEnabled());
        SetControls(false);
        Prefs().SetInt(UIManager::KEY_SHOWED_SHOP_FTUE, 1);
        // The preference and this flag are both set as the step goes up, so the shop counts as
        // unlocked before the pop-up is closed.
        if (ui) ui->shopUnlocked = true;
        return true;
    case FTUEType::ShopButtonFTUE:
        if (tutorial.shopButton && tutorial.shopButtonUnlockedFTUE)
            tutorial.CreatePlaceholderForFTUE(tutorial.shopButtonUnlockedFTUE->transform(),
                                              tutorial.shopButton->gameObject());
        return true;
    case FTUEType::SleeveShop:
        if (ui) Show(ui->sleeveShopButton.Get(), true);
        SetCornerMenuOpen(tutorial.cornerButtonContainer.Get(), true);
        SetControls(false);
        // Raised for as long as the step is up; the clean-up lowers it.
        tutorial.sleeveShopFTUEUp = true;
        if (ui) ui->sleeveShopUnlocked = true;
        // Same delayed lift as the van button, for the same opening corner menu.
        if (ui && ui->sleeveShopButton && tutorial.sleeveShopFTUE)
            StartCoroutine(tutorial.WaitAndCreatePlaceholderWithDelay(
                tutorial.sleeveShopFTUE->transform(), ui->sleeveShopButton.Get(), CORNER_BUTTON_LIFT_DELAY));
        return true;
    case FTUEType::AdPassFTUE:
        // Nothing is lifted: the window has its own buttons, and either one closes the step
        // through AdPassFTUEWindowController.
        SetControls(false);
        return true;
    case FTUEType::BrewLadderFTUE:
        SetControls(false);
        if (engine::GameObject* button = tutorial.brewLadderButton.Get())
        {
            // The pointer aims at the icon inside the original button, not at the placeholder, so
            // its target goes along when the button is lifted.
            PointAt(tutorial.tapIndicatorBrewLadder.Get(),
                    VTGameCore::TransformDeepChildExtension::FindDeepChild(button->transform(),
                                                                           BREW_LADDER_ICON));
            if (tutorial.brewLadderFTUE)
                tutorial.CreatePlaceholderForFTUE(tutorial.brewLadderFTUE->transform(), button);
            // This runs before the lift at the end of the frame, so the original becomes visible
            // and usable, while the copy made from it later gets its own alpha of zero.
            if (auto* group = button->GetComponent<engine::CanvasGroup>())
            {
                group->SetAlpha(1.f);
                group->SetInteractable(true);
            }
        }
        return true;
    case FTUEType::LeaderboardFTUE:
        SetControls(false);
        if (ui && ui->m_leaderboardButton)
        {
            // Activated first, so that the button and the copy made from it at the end of the
            // frame are both active.
            ui->m_leaderboardButton->SetActive(true);
            if (engine::GameObject* window = step.ftueWindow.Get())
                tutorial.CreatePlaceholderForFTUE(window->transform(), ui->m_leaderboardButton.Get());
        }
        return true;
    default:
        return false;
    }
}

// Undoes the set-ups above. PutBackLiftedControl ignores a null control and moves nothing without
// a placeholder, so a step that closed before its lift needs no case of its own.
bool CafeFTUESteps::CleanUpMetaStep(FTUEToShow& step)
{
    FTUEController& tutorial = Controller();
    UIManager* ui = UI();
    switch (step.FtueType)
    {
    case FTUEType::TipBarFTUE:
        if (ui && ui->tips().views().tipMeter)
            tutorial.PutBackLiftedControl(step, ui->tips().views().tipMeter->gameObject());
        SetControls(true);
        return true;
    // None of these set-ups lifts a control, so there is nothing to put back.
    case FTUEType::QuestUnlockedFTUE:
    case FTUEType::UnlockedMachineQuestMenuButtonFTUE:
    case FTUEType::ShopFTUE:
        return true;
    case FTUEType::ClaimFirstQuest:
        if (ui) EnableAll(ui->closeQuestScreenButtons, true);
        Show(tutorial.claimQuestFTUEScreen.Get(), false);
        // The claimed row stays inside the claim screen; only its placeholder goes.
        tutorial.DestroyPlaceholder(step);
        // The buttons that lead to the quest screen are unlocked only once the first claim step is
        // over.
        if (ui)
            for (const auto& check : ui->_checkQuestFtueButtons)
                if (check) check->UnlockQuestButton();
        return true;
    case FTUEType::UnlockedMachineQuestFTUE:
        engine::Log::Info("Unlocked Machine quest ftue finished");
        if (ui) EnableAll(ui->closeQuestScreenButtons, true);
        // The slot is looked up again, not remembered from set-up; without it the row is not
        // moved.
        if (QuestsManager* quests = Quests())
            if (QuestSlot* slot = quests->GetUnlockMachineFTUEQuestSlot())
                tutorial.PutBackLiftedControl(step, slot->gameObject());
        // The lift opened the claim screen; with the row gone back, its pointer would linger.
        Show(tutorial.claimQuestFTUEScreen.Get(), false);
        return true;
    case FTUEType::SkillFTUE:
        tutorial.PutBackLiftedControl(step, tutorial.skillScreenButtonForFTUE.Get());
        // This step is already off the queue, so with no other step up and no blocking screen,
        // SkillFTUE2 is set up inside this very call. The button above has gone back by then.
        tutorial.TryShowFTUE(FTUEType::SkillFTUE2);
        if (ui) ui->EnableVIPTabButton();
        return true;
    case FTUEType::SkillFTUE2:
        // The button is still inside this window when it is hidden; the next call moves it back
        // out to its row.
        Show(tutorial.purchaseSkillFTUEOne.Get(), false);
        tutorial.PutBackLiftedControl(step, tutorial.baseBeltSpeedButtonFTUE.Get());
        EnableAll(tutorial.skillScreenButtonsToDisableFTUE, true);
        return true;
    case FTUEType::SkillFTUE3:
        // The upgrade window returns to its former parent at the place its placeholder held.
        tutorial.PutBackLiftedControl(step, tutorial.purchaseSkillUpgradeWindowFTUE.Get());
        return true;
    case FTUEType::UnlockVanButtonFTUE:
        if (ui) tutorial.PutBackLiftedControl(step, ui->vanButton());
        return true;
    case FTUEType::ShopButtonFTUE:
        if (tutorial.shopButton) tutorial.PutBackLiftedControl(step, tutorial.shopButton->gameObject());
        return true;
    case FTUEType::SleeveShop:
        // The flag falls and the corner menu starts to close before the button returns to it.
        tutorial.sleeveShopFTUEUp = false;
        SetCornerMenuOpen(tutorial.cornerButtonContainer.Get(), false);
        if (ui) tutorial.PutBackLiftedControl(step, ui->sleeveShopButton.Get());
        return true;
    case FTUEType::AdPassFTUE:
        // Set-up only turned the controls off, so turning them on is the whole clean-up.
        SetControls(true);
        return true;
    case FTUEType::BrewLadderFTUE:
        tutorial.PutBackLiftedControl(step, tutorial.brewLadderButton.Get());
        return true;
    case FTUEType::LeaderboardFTUE:
        SetControls(true);
        // The button goes back to its place but stays active; set-up's activation is not undone.
        if (ui) tutorial.PutBackLiftedControl(step, ui->m_leaderboardButton.Get());
        return true;
    default:
        return false;
    }
}

} // namespace Tazzaroll
