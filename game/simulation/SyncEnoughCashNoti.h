#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Animator;
} // namespace engine

namespace Tazzaroll
{

// One enough-cash notice: it starts its pulse where the master notice is, so all pulse together.
class SyncEnoughCashNoti : public engine::Behaviour
{
    ENGINE_COMPONENT(SyncEnoughCashNoti, "Tazzaroll.SyncEnoughCashNoti")
public:
    static constexpr const char* ANIM_PULSE = "Cash Icon pulse";

    engine::Ref<engine::Animator> anim;

    void Sync();

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Tazzaroll
