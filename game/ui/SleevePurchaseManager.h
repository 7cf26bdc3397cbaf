#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class Image;
} // namespace engine

namespace Tazzaroll
{

class SleevePurchaseButton;

// The sleeve shop: the parent of one button per cup sleeve. It keeps the selected sleeve in the
// shared value the cups' sleeve skins follow, and in "Selected Sleeve".
class SleevePurchaseManager : public engine::Behaviour
{
    ENGINE_COMPONENT(SleevePurchaseManager, "Tazzaroll.SleevePurchaseManager")
public:
    static constexpr const char* KEY_SELECTED_SLEEVE = "Selected Sleeve";

    // The sleeve buttons among the active descendants, in hierarchy order; a sleeve's id is its
    // index here.
    std::vector<engine::Ref<SleevePurchaseButton>> _sleevePurchaseButtons;
    std::shared_ptr<engine::SharedInt> selectedSleeveNo;
    engine::Ref<engine::Image> selectedSleeveSprite;
    std::shared_ptr<engine::SharedEvent<>> purchasedSleeveEvent;

    SleevePurchaseManager() = default;
    SleevePurchaseManager(const SleevePurchaseManager&) = delete;

    // An id outside the sleeves selects sleeve 0.
    void SelectSleeve(int id);
    void PurchasedSleeve();
    void RefreshAllPurchaseButtonCosts();
    void AssignIDs();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};

} // namespace Tazzaroll
