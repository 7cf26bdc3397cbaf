/*
 * Waits in a coroutine until the settings singleton exists, then activates one purchase button and
 * deactivates the other by the pack 3 flag.
 */
#include "game/ui/BaristaPackAlternate.h"

#include "engine/scene/GameObject.h"
#include "game/settings/GameSettingsManager.h"

namespace Tazzaroll
{

BaristaPackAlternate::~BaristaPackAlternate() = default;

void BaristaPackAlternate::Awake()
{
    StartCoroutine(SetBaristaPackAlt());
}

engine::Routine BaristaPackAlternate::SetBaristaPackAlt()
{
    using Settings = GameSettingsManager::GameSettingsManager;
    // Awake may run before the settings exist. The flag is read once after the wait, so a later
    // change leaves the buttons alone.
    while (!Settings::instance)
        co_yield engine::WaitForEndOfFrame{};
    const bool secondPricePoint = Settings::instance->GetBaristaPack3Enabled();
    if (baristaPack1PurchaseBButton) baristaPack1PurchaseBButton->SetActive(!secondPricePoint);
    if (baristaPack2PurchaseButton) baristaPack2PurchaseButton->SetActive(secondPricePoint);
}

} // namespace Tazzaroll
