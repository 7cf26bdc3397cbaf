#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class Animator;
} // namespace engine

namespace Tazzaroll
{

// A purchase button paid with cash: the station pages' buttons that buy a station or the next
// café. The purchase itself is carried out by the listeners of `purchaseEvent`.
class CheckPurchase : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckPurchase, "Tazzaroll.CheckPurchase")
public:
    static constexpr const char* ANIM_ENOUGH = "Enough";

    std::shared_ptr<engine::SharedEvent<>> purchaseEvent;
    std::shared_ptr<engine::SharedFloat> money;
    int cost = 0;
    int trackID = 0;
    engine::Ref<engine::Animator> buttonAnim;
    bool alreadyPurchased = false;

    // The "Enough" look: whether the cash covers the cost.
    void CheckEnoughMoney();
    // Takes the cost from the cash and raises the purchase; nothing when the cash falls short.
    void TryPurchase();

protected:
    void OnEnable() override;
};

} // namespace Tazzaroll
