#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

class SleevePurchaseButton;

// The sleeve shop's badge: shown while the cash is strictly above the price of a sleeve that is
// neither owned from the start nor bought.
class CheckEnoughCashForSleeves : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckEnoughCashForSleeves, "Tazzaroll.CheckEnoughCashForSleeves")
public:
    std::vector<engine::Ref<SleevePurchaseButton>> _sleevePurchaseButtons;
    std::shared_ptr<engine::SharedFloat> money;
    engine::Ref<engine::GameObject> enoughCashIcon;

    void CheckSleevePurchaseButtons();

protected:
    void Start() override;
};

} // namespace Tazzaroll
