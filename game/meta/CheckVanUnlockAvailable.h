#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The HUD's dot that says a van decoration can be afforded.
class CheckVanUnlockAvailable : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckVanUnlockAvailable, "Tazzaroll.CheckVanUnlockAvailable")
public:
    engine::Ref<engine::GameObject> noti;

    void Check();

protected:
    void OnEnable() override;
};

} // namespace Tazzaroll
