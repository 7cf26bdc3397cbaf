#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// Shows the barista pack's purchase button for the price point the remote settings choose.
class BaristaPackAlternate : public engine::Behaviour
{
    ENGINE_COMPONENT(BaristaPackAlternate, "Tazzaroll.BaristaPackAlternate")
public:
    engine::Ref<engine::GameObject> baristaPack1PurchaseBButton;
    engine::Ref<engine::GameObject> baristaPack2PurchaseButton;

    ~BaristaPackAlternate() override;

protected:
    void Awake() override;

private:
    engine::Routine SetBaristaPackAlt();
};

} // namespace Tazzaroll
