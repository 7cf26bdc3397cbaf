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

class CheckPurchase;

// The two arrows that point to an affordable station left or right of the page on screen.
class CheckEnoughCashForNextTrack : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckEnoughCashForNextTrack, "Tazzaroll.CheckEnoughCashForNextTrack")
public:
    // The purchase buttons in station order from station 1: entry k buys station k + 1.
    std::vector<engine::Ref<CheckPurchase>> trackPurchases;
    std::shared_ptr<engine::SharedFloat> money;
    engine::Ref<engine::GameObject> notiRight;
    engine::Ref<engine::GameObject> notiLeft;

    void CheckEnoughCash();

protected:
    void Start() override;
};

} // namespace Tazzaroll
