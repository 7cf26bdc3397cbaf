/*
 * Gives a bought pack its owned look in a fixed order: the panel's sprite, then the event's
 * listeners, then the store button, with an unset panel or button skipped.
 */
#include "game/ui/PurchasePackPanelController.h"

#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/StoreButtons.h"

namespace Tazzaroll
{

PurchasePackPanelController::~PurchasePackPanelController() = default;

void PurchasePackPanelController::SetPurchased()
{
    if (panel) panel->SetSprite(panelPurchasedSprite);
    eventOnSetPurchased.InvokeFrom(this);
    if (PurchaseItemTazzarollAppImplementation* button = _purchasePackButton.Get())
        button->SetAlreadyPurchased();
}

} // namespace Tazzaroll
