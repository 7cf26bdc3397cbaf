#pragma once

#include "engine/scene/Component.h"

namespace Tundrabit
{

// Hides its object in a running build: it is only for editing scenes, and this program is a player.
class HiddenOnPlay : public engine::Behaviour
{
    ENGINE_COMPONENT(HiddenOnPlay, "Tundrabit.HiddenOnPlay")
protected:
    void Awake() override;
};

} // namespace Tundrabit
