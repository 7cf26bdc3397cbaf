/*
 * Decides at Start and on call whether the badge shows; nothing here watches the cash, so a change
 * needs a new call.
 */
#include "game/ui/CheckEnoughCashForSleeves.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/ui/SleevePurchaseButton.h"

namespace Tazzaroll
{

void CheckEnoughCashForSleeves::Start()
{
    CheckSleevePurchaseButtons();
}

void CheckEnoughCashForSleeves::CheckSleevePurchaseButtons()
{
    const float cash = money ? money->Value() : 0.f;
    const engine::PreferenceStore& prefs = engine::Engine::Instance().Prefs();
    bool affordable = false;
    // One match is enough, so the scan stops there. The stored purchase is looked up last, just
    // for sleeves the cash already covers.
    for (const auto& button : _sleevePurchaseButtons)
        if (button && !button->overridePurchase && static_cast<float>(button->priceOfSleeve) < cash &&
            prefs.GetInt(button->PurchasedKey()) != 1)
        {
            affordable = true;
            break;
        }
    if (enoughCashIcon) enoughCashIcon->SetActive(affordable);
}

} // namespace Tazzaroll
