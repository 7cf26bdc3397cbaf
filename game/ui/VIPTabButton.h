#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
class Text;
} // namespace engine

namespace Tazzaroll
{

// A HUD tab announcing the VIP cash booster's gift once the offer is unlocked and its cool-down
// is over.
class VIPTabButton : public engine::Behaviour
{
    ENGINE_COMPONENT(VIPTabButton, "Tazzaroll.VIPTabButton")
public:
    engine::Ref<engine::GameObject> vipTab;
    engine::Ref<engine::Text> coffeeCoinRewardText;
    engine::Ref<engine::Text> cashRewardText;

    void ClickVIPButton();
    void EnableVIPButton();

protected:
    void OnEnable() override;
    void Start() override;
};

} // namespace Tazzaroll
