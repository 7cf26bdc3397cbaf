#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Animator;
} // namespace engine

namespace Tazzaroll
{

class LoyaltyCardController;

// One day cup of the loyalty card; its animations call the operations here.
class DayCupController : public engine::Behaviour
{
    ENGINE_COMPONENT(DayCupController, "Tazzaroll.DayCupController")
public:
    static constexpr const char* TRIGGER_STAMP = "Stamp";
    static constexpr const char* TRIGGER_STAMPED_ALREADY = "StampedAlready";
    static constexpr const char* TRIGGER_UNSTAMP = "UnStamp";

    engine::Ref<LoyaltyCardController> _loyaltyCardController;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> giftBoxAnim;

    void ShakeCard();
    void SetGiftClosed();
    void SetGiftOpen();
    void OpenGift();
};

} // namespace Tazzaroll
