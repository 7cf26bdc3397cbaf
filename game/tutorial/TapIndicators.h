#pragma once

#include "engine/scene/Component.h"

namespace Tazzaroll
{

// Tap indicators of the tutorial windows: each points the follow component on its own object at
// its target once, when it starts; a later change of the settings does not move it.

// At the global auto-cups button when the remote settings make that booster global, else at the
// selected station's auto-cups button.
class SetFollowTargetToAutoCup : public engine::Behaviour
{
    ENGINE_COMPONENT(SetFollowTargetToAutoCup, "Tazzaroll.SetFollowTargetToAutoCup")
protected:
    void Awake() override;
};

// The same for the belt-speed booster.
class SetFollowTargetToSpeedBoostButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SetFollowTargetToSpeedBoostButton, "Tazzaroll.SetFollowTargetToSpeedBoostButton")
protected:
    void Awake() override;
};

// At the first machine buy button of the first station, in the world.
class SetTapTarget : public engine::Behaviour
{
    ENGINE_COMPONENT(SetTapTarget, "Tazzaroll.SetTapTarget")
protected:
    void Start() override;
};

// At the cup counter of the first station's bar.
class SetTargetToFirstRestockButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SetTargetToFirstRestockButton, "Tazzaroll.SetTargetToFirstRestockButton")
protected:
    void Start() override;
};

} // namespace Tazzaroll
