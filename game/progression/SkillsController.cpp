/*
 * Drives the skills window: rows that show each skill's values and price, and a pop-up that sells
 * one level of the selected skill. Rows and pop-up both check the cap in their own CanUpgradeSkill
 * and then pay through the shared Purchase, after which they refresh their texts, close the
 * tutorial's purchase step and raise their event. Prices are cached by UpdatePrice and charged
 * from that cache, so it has to run again after each level gained. Opening the pop-up also moves
 * the skills tutorial from its row step to its purchase step.
 */
#include "game/progression/SkillsController.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/GameEventManager.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/Tutorial.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

using VTCore::Zirodadu;

engine::Ref<SkillsController> SkillsController::instance;

namespace
{
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { SkillsController::instance = nullptr; }), true);

constexpr int INTERFACE_CHANNEL = 2;

// A missing manager or counter reads as 0 coins, so displays show skills as unaffordable instead
// of failing.
int CoffeeCoins()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return manager && manager->coffeeCoins ? manager->coffeeCoins->Value() : 0;
}

int PricePerLevel()
{
    const SkillsManager* skills = SkillsManager::instance.Get();
    // Without a SkillsManager each level adds 1 coin, so a skill at level 4 costs 4.
    return skills ? skills->priceAddedToUpgradeSkillPerLevel : 1;
}

// The purchase common to the popup and the rows: false when the cap or the coins stop it.
bool Purchase(Skill& skill, std::int32_t price)
{
    // Only the coins are tested here, so callers must have passed CanUpgradeSkill first. Having
    // exactly the price is enough.
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || !manager->coffeeCoins || manager->coffeeCoins->Value() < price) return false;
    // The event reports the level the purchase starts from.
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get())
        events->SendUpgradedSkillEvent(price, skill.currentLevel, skill);
    manager->coffeeCoins->SetValue(manager->coffeeCoins->Value() - price);
    if (SkillsManager* skills = SkillsManager::instance.Get()) skills->UpgradeSkill(skill);
    return true;
}

void PlayPositive()
{
    auto* audio = Zirodadu::Audio();
    if (audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->buttonPositive, 1.f, INTERFACE_CHANNEL,
                                        1.f);
}

void CloseSkillPurchaseStep()
{
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::SkillFTUE3);
}

void TapOnInterface()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
}
} // namespace

std::string SkillsController::ValueText(const Skill& skill, float value)
{
    // With prefix "x", value 1.5 and suffix "s" this gives "x1.5s".
    return skill.prefix + engine::NumberFormat::General(value) + skill.suffix;
}

// ---- rows -------------------------------------------------------------------------------------

void SkillUpgradeButtonController::UpdateValues()
{
    if (!m_skill) return;
    CheckIfCanDisable();
    if (leftValue) leftValue->SetText(SkillsController::ValueText(*m_skill, m_skill->ShownCurrentValue()));
    if (rightValue) rightValue->SetText(SkillsController::ValueText(*m_skill, m_skill->ShownNextValue()));
    UpdatePrice();
    // Percentage rows stop once the next level would show 100 or more. With base 90, 5 per level,
    // no padding and level 2, the row shows 95 now and 90 + 5 * 2 = 100 next, so it is greyed and
    // its button disabled.
    if (m_percentDisable && m_skill->ShownNextValue() >= 100.f)
    {
        if (m_disableAnimation) m_disableAnimation->Play(ANIM_UI_SKILL_GREY);
        if (m_button) m_button->SetEnabled(false);
    }
}

void SkillUpgradeButtonController::UpdatePrice()
{
    if (!m_skill) return;
    // Kept because TryUpgradingSkill charges this figure. At level 4 with 3 coins per level it is
    // 12, and a player with 12 coins already gets the affordable colour.
    m_currentPrice = m_skill->Price(PricePerLevel());
    if (upgradePrice) upgradePrice->SetText(std::to_string(m_currentPrice));
    if (m_costBg)
        m_costBg->SetColor(CoffeeCoins() >= m_currentPrice ? m_canAffordBgColor : m_cannotAffordBgColor);
}

void SkillUpgradeButtonController::CheckIfCanDisable()
{
    // The row is recognised by the skill's name, which is also its storage key, so renaming the
    // asset would bring the row back for owners of permanent auto cups.
    if (m_skill && m_skill->name == AUTO_CUP_DURATION &&
        engine::Engine::Instance().Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) == 1)
        gameObject()->SetActive(false);
}

bool SkillUpgradeButtonController::CanUpgradeSkill()
{
    if (!m_skill || m_skill->maxValue == 0.f) return true;
    m_newValue = m_skill->ShownNextValue();
    // The comparison is strict: a level that would land on the cap is refused. With base 10, 5 per
    // level, level 2 and a cap of 20, the next value is 10 + 5 * 2 = 20, so the price turns into
    // MAX.
    if (m_newValue < m_skill->maxValue) return true;
    if (m_coffeeCoinIcon) m_coffeeCoinIcon->SetActive(false);
    if (m_coffeeCoinPrice) m_coffeeCoinPrice->SetText(MAX_TEXT);
    return false;
}

void SkillUpgradeButtonController::TryUpgradingSkill()
{
    TapOnInterface();
    if (!m_skill || !CanUpgradeSkill()) return;
    if (!Purchase(*m_skill, m_currentPrice)) return;
    UpdateValues();
    UpdatePrice();
    PlayPositive();
    CloseSkillPurchaseStep();
    if (ICafeEffects* effects = ICafeEffects::Current(); effects && m_coffeeCoinPrice)
        effects->SpawnUpgradeMachineFX(m_coffeeCoinPrice->transform()->position());
    // Raised last, when the coins are taken and the row's texts are refreshed.
    skillUpgradeEvent.Raise(*m_skill);
}

void SkillUpgradeButtonController::SetUpgradeButtonVisual(bool canUpgrade)
{
    if (m_coffeeCoinIcon) m_coffeeCoinIcon->SetActive(canUpgrade);
    if (m_coffeeCoinPrice) m_coffeeCoinPrice->SetText(canUpgrade ? std::to_string(m_currentPrice) : MAX_TEXT);
}

// ---- window -----------------------------------------------------------------------------------

void SkillsController::Awake()
{
    (void)s_resetRegistered;
    instance = this;
}

void SkillsController::OnDestroy()
{
    if (instance.Get() == this) instance = nullptr;
}

void SkillsController::OnEnable()
{
    // Coins and levels can change while the window is hidden, so the rows are recomputed each time
    // it is shown.
    UpdateSkillControllers();
}

void SkillsController::Update()
{
    // The purchase step lifts the purchase out of the published window's pop-up: that pop-up gone
    // without it (its close, the window's, the back key) ends the step, which would otherwise
    // leave the button over the café and hold the tutorial up.
    if (instance.Get() != this || !skillUpgradePopup || skillUpgradePopup->activeInHierarchy()) return;
    if (ITutorial* tutorial = ITutorial::Current(); tutorial && tutorial->IsFTUEUp(FTUEType::SkillFTUE3))
        tutorial->TryCloseFTUE(FTUEType::SkillFTUE3);
}

bool SkillsController::CanBuyNow(const Skill& skill)
{
    // Applies the same cap rule as CanUpgradeSkill but touches no display, so it can be asked
    // about a skill that is not selected yet.
    const bool capped = skill.maxValue != 0.f && skill.ShownNextValue() >= skill.maxValue;
    return !capped && CoffeeCoins() >= skill.Price(PricePerLevel());
}

void SkillsController::OpenSkillUpgradePopup(SkillUpgradeButtonController& row)
{
    if (ITutorial* tutorial = ITutorial::Current())
    {
        // Read before the close on the next line, which would lose the answer.
        const bool pointedAtRow = tutorial->IsFTUEUp(FTUEType::SkillFTUE2);
        tutorial->TryCloseFTUE(FTUEType::SkillFTUE2);
        // The purchase step points at a purchase the player can make; it waits for a pop-up
        // whose skill the coins pay for.
        if (row.m_skill && CanBuyNow(*row.m_skill)) tutorial->TryShowFTUE(FTUEType::SkillFTUE3);
        // Without it, the rows the row step held off come back as the purchase step gives them.
        if (pointedAtRow && !tutorial->IsFTUEQueued(FTUEType::SkillFTUE3)) EnableSkillButtons();
    }
    // Opening the pop-up in this same call matters: Update closes the purchase step whenever it
    // finds that step up and the pop-up hidden.
    LoadSkillData(row);
}

void SkillsController::LoadSkillData(SkillUpgradeButtonController& row)
{
    // A row without a skill clears the selection and leaves the pop-up as it was; the methods that
    // work on the selection accept none.
    selectedSkill = row.m_skill;
    if (!selectedSkill) return;
    if (skillUpgradeNameText) skillUpgradeNameText->SetText(selectedSkill->name);
    if (skillUpgradePopup) skillUpgradePopup->SetActive(true);
    UpdateLevelValues();
    UpdatePrice();
    // Has to come last. UpdatePrice sets currentPrice, which the button text needs, but it judges
    // the cap by newValue, which may still belong to the skill selected before; this call
    // recomputes newValue and repaints the button.
    SetUpgradeButtonVisual(CanUpgradeSkill());
}

void SkillsController::UpdateLevelValues()
{
    if (!selectedSkill) return;
    if (currentLevelValue)
        currentLevelValue->SetText(ValueText(*selectedSkill, selectedSkill->ShownCurrentValue()));
    if (nextLevelValue) nextLevelValue->SetText(ValueText(*selectedSkill, selectedSkill->ShownNextValue()));
}

void SkillsController::UpdatePrice()
{
    if (!selectedSkill) return;
    // This is the amount TryPurchaseUpgradeSkill charges. At 5 coins per level, going from level 3
    // to 4 moves it from 15 to 20.
    currentPrice = selectedSkill->Price(PricePerLevel());
    SetUpgradeButtonVisual(selectedSkill->maxValue <= 0.f || newValue <= selectedSkill->maxValue);
    if (purchaseSkillButton) purchaseSkillButton->SetBool("EnoughCoins", CoffeeCoins() >= currentPrice);
}

bool SkillsController::CanUpgradeSkill()
{
    if (!selectedSkill || selectedSkill->maxValue == 0.f) return true;
    newValue = selectedSkill->ShownNextValue();
    if (newValue < selectedSkill->maxValue) return true;
    SetUpgradeButtonVisual(false);
    return false;
}

void SkillsController::SetUpgradeButtonVisual(bool canUpgrade)
{
    if (m_coffeeCoinIcon) m_coffeeCoinIcon->SetActive(canUpgrade);
    if (m_skillUpgradeButtonImg)
        m_skillUpgradeButtonImg->SetColor(canUpgrade ? m_upgradeAvailableColor : m_upgradeLockedColor);
    if (coffeeCoinPrice)
        coffeeCoinPrice->SetText(canUpgrade ? std::to_string(currentPrice)
                                            : SkillUpgradeButtonController::MAX_TEXT);
}

void SkillsController::TryPurchaseUpgradeSkill()
{
    TapOnInterface();
    if (!selectedSkill || !CanUpgradeSkill()) return;
    if (!Purchase(*selectedSkill, currentPrice)) return;
    // The skill is now a level higher, so values and price are recomputed before listeners hear of
    // the upgrade; a second press then charges the new price.
    UpdateLevelValues();
    UpdatePrice();
    PlayPositive();
    CloseSkillPurchaseStep();
    if (ICafeEffects* effects = ICafeEffects::Current()) effects->SpawnUpgradeSkilLFX();
    skillUpgradeEvent.Raise(*selectedSkill);
}

bool SkillsController::CheckEnoughCoffeeCoinsForAnySkill() const
{
    const int coins = CoffeeCoins();
    for (const auto& row : _skillUpgradeButtonControllers)
        if (row && row->m_skill && row->m_skill->Price(PricePerLevel()) <= coins) return true;
    return false;
}

void SkillsController::DisableSkillButtons()
{
    for (auto& button : skillButtons)
        if (button) button->SetEnabled(false);
    // The first button is enabled explicitly, so it ends up usable even if it was off before.
    // EnableSkillButtons undoes the rest when the tutorial's row step is over.
    if (!skillButtons.empty() && skillButtons.front()) skillButtons.front()->SetEnabled(true);
}

void SkillsController::EnableSkillButtons()
{
    for (auto& button : skillButtons)
        if (button) button->SetEnabled(true);
}

void SkillsController::UpdateSkillControllers()
{
    for (auto& row : _skillUpgradeButtonControllers)
        if (row) row->UpdateValues();
}

} // namespace Tazzaroll
