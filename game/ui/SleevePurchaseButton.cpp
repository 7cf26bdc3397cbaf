/*
 * Runs one sleeve's purchase, either for cash or by counting down videos, and both paths end in
 * UnlockedSleeve. That stores the ownership, then has the manager raise its event and select the
 * sleeve. A tap selects an owned sleeve and otherwise tries to buy it. The storage keys contain
 * sleeveID, so the id must be set before Awake and Start read them.
 */
#include "game/ui/SleevePurchaseButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/SleevePurchaseManager.h"

namespace Tazzaroll
{

namespace
{
engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

bool ClaimViaVideoOffered()
{
    const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get();
    // The facade's own answer without settings access.
    return !facade || facade->ShowClaimSleeveViaRV();
}
} // namespace

std::string SleevePurchaseButton::PurchasedKey() const
{
    // The id follows the prefix without a separator, so sleeve 3 is stored under "Purchased
    // Sleeve3".
    return KEY_PURCHASED + std::to_string(sleeveID);
}

std::string SleevePurchaseButton::RVsLeftKey() const
{
    return KEY_RVS_LEFT + std::to_string(sleeveID);
}

void SleevePurchaseButton::SetAnimBool(const char* name, bool value)
{
    if (buttonAnim) buttonAnim->SetBool(name, value);
}

void SleevePurchaseButton::Awake()
{
    _sleevePurchaseManager = gameObject()->GetComponentInParent<SleevePurchaseManager>(true);
    // Without a stored count the field keeps the value set on the component.
    if (Prefs().HasKey(RVsLeftKey())) rvsLeftToClaim = Prefs().GetInt(RVsLeftKey());
    UpdateRVText();
}

void SleevePurchaseButton::OnEnable()
{
    CheckEnoughCash();
    // With the offer off the video control is hidden, with disableClaimRVButton set it is left as
    // it stands, and otherwise it shows only for an unowned sleeve that has a price.
    if (!ClaimViaVideoOffered())
        Show(claimViaRV, false);
    else if (!disableClaimRVButton)
        Show(claimViaRV, !owned && priceOfSleeve != 0);
}

void SleevePurchaseButton::Start()
{
    // The override makes the sleeve owned without writing the key.
    if (Prefs().GetInt(PurchasedKey()) == 1 || overridePurchase)
    {
        Show(priceGO, false);
        Show(claimViaRV, false);
        owned = true;
        SetAnimBool(ANIM_OWNED, true);
    }
    if (priceOfSleeve == 0)
        Show(claimViaRV, false);
    else if (price)
        price->SetText(std::to_string(priceOfSleeve));
}

void SleevePurchaseButton::CheckEnoughCash()
{
    // Without the shared cash value the balance counts as 0, so a sleeve with a price shows as
    // unaffordable.
    const float cash = money ? money->Value() : 0.f;
    if (cash >= static_cast<float>(priceOfSleeve))
        SetAnimBool(ANIM_ENOUGH_CASH, true);
    else
    {
        SetAnimBool(ANIM_ENOUGH_CASH, false);
        SetCostVisuals();
    }
    SetAnimBool(ANIM_OWNED, owned);
    SetAnimBool(ANIM_SELECTED, selected);
}

void SleevePurchaseButton::SetCostVisuals()
{
    if (!m_rvIconImage) return;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // A missing manager or counter reads as no passes, which selects the video icon. The
    // configured tint belongs to that icon, so the pass icon resets it to white.
    const int passes = manager && manager->rvSkipIts ? manager->rvSkipIts->Value() : 0;
    if (passes <= 0)
    {
        m_rvIconImage->SetSprite(m_rvSprite);
        m_rvIconImage->SetColor(m_rvIconColor);
    }
    else
    {
        m_rvIconImage->SetSprite(m_skipRvSprite);
        m_rvIconImage->SetColor(engine::Color::white());
    }
}

void SleevePurchaseButton::ClickedButton()
{
    if (owned)
    {
        if (SleevePurchaseManager* manager = _sleevePurchaseManager.Get()) manager->SelectSleeve(sleeveID);
        return;
    }
    TryPurchase();
}

void SleevePurchaseButton::TryPurchase()
{
    // An exact balance is enough: 500 cash buys a sleeve priced 500 and leaves 0. Without the
    // shared cash value nothing is sold, even at price 0.
    if (!money || money->Value() < static_cast<float>(priceOfSleeve)) return;
    money->SetValue(money->Value() - static_cast<float>(priceOfSleeve));
    engine::Log::Info("Bought sleeve ", sleeveID, " for ", priceOfSleeve);
    UnlockedSleeve();
}

void SleevePurchaseButton::TryPurchaseViaRV()
{
    // Nothing is counted here; the countdown moves in RVSuccessful, to which RVRewarded forwards.
    if (RVManager* videos = RVManager::instance.Get()) videos->ShowRVSleevePurchaseButton(this, this);
}

void SleevePurchaseButton::RVSuccessful()
{
    --rvsLeftToClaim;
    UpdateRVText();
    // Saved after each video, so a claim can be finished in a later session: with 2 needed, the
    // first stores 1 and the second stores 0 and unlocks.
    Prefs().SetInt(RVsLeftKey(), rvsLeftToClaim);
    engine::Log::Info("Sleeve ", sleeveID, " video watched, ", rvsLeftToClaim, " to go");
    if (rvsLeftToClaim <= 0) UnlockedSleeve();
    // An ad pass may just have been spent.
    if (SleevePurchaseManager* manager = _sleevePurchaseManager.Get())
        for (const auto& button : manager->_sleevePurchaseButtons)
            if (button) button->SetCostVisuals();
}

void SleevePurchaseButton::UnlockedSleeve()
{
    // Set before the manager selects the sleeve, because SetSelected copies this flag to the
    // animator.
    owned = true;
    SetAnimBool(ANIM_FREE, false);
    Prefs().SetInt(PurchasedKey(), 1);
    if (SleevePurchaseManager* manager = _sleevePurchaseManager.Get())
    {
        manager->PurchasedSleeve();
        manager->SelectSleeve(sleeveID);
    }
    SetOwned();
}

void SleevePurchaseButton::SetOwned()
{
    // Changes the flag and the look but stores nothing; UnlockedSleeve writes the key.
    owned = true;
    Show(priceGO, false);
    Show(claimViaRV, false);
    SetAnimBool(ANIM_OWNED, true);
    SetAnimBool(ANIM_FREE, false);
}

void SleevePurchaseButton::SetSelected(bool setSelected)
{
    selected = setSelected;
    SetAnimBool(ANIM_SELECTED, setSelected);
    SetAnimBool(ANIM_OWNED, owned);
}

void SleevePurchaseButton::SetFree()
{
    SetAnimBool(ANIM_FREE, true);
}

void SleevePurchaseButton::UpdateRVText()
{
    // Counts the videos watched, not those left: a total of 2 with 1 left reads "1/2".
    if (rvsLeftToClaimText)
        rvsLeftToClaimText->SetText(std::to_string(totalRVsToClaim - rvsLeftToClaim) + "/" +
                                    std::to_string(totalRVsToClaim));
}

} // namespace Tazzaroll
