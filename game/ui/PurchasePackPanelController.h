#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

#include <memory>

namespace engine
{
class Image;
class Sprite;
} // namespace engine

namespace Tazzaroll
{

class PurchaseItemTazzarollAppImplementation;

// The panel around a one-time pack of the shop (café owner, barista), which takes its bought
// look once the pack is granted.
class PurchasePackPanelController : public engine::Behaviour
{
    ENGINE_COMPONENT(PurchasePackPanelController, "Tazzaroll.PurchasePackPanelController")
public:
    // The pack's store button, which takes its owned look with the panel.
    engine::Ref<PurchaseItemTazzarollAppImplementation> _purchasePackButton;
    engine::Ref<engine::Image> panel;
    std::shared_ptr<const engine::Sprite> panelPurchasedSprite;
    engine::UIEvent<> eventOnSetPurchased{"PurchasePackPanelController.eventOnSetPurchased"};

    ~PurchasePackPanelController() override;

    void SetPurchased();
};

} // namespace Tazzaroll
