/*
 * Shows a hint object at the first start and hides it when PurchasedASleeve is called, with a
 * stored flag deciding whether it is still due.
 */
#include "game/ui/ShopFTUEController.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"

namespace Tazzaroll
{

ShopFTUEController::~ShopFTUEController() = default;

void ShopFTUEController::Start()
{
    engine::PreferenceStore& prefs = engine::Engine::Instance().Prefs();
    if (prefs.GetInt(KEY_FINISHED_SHOP_FTUE) == 1)
    {
        SetEnabled(false);
        return;
    }
    if (purchasedSleeveFTUE) purchasedSleeveFTUE->SetActive(true);
    // Stored as soon as the hint shows, not when it is dismissed.
    prefs.SetInt(KEY_FINISHED_SHOP_FTUE, 1);
}

void ShopFTUEController::PurchasedASleeve()
{
    if (enabled() && purchasedSleeveFTUE) purchasedSleeveFTUE->SetActive(false);
}

} // namespace Tazzaroll
