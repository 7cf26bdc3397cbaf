#pragma once

#include "engine/scene/Component.h"

namespace Tazzaroll
{

// One-line scene utilities: a platform-only object that hides itself, the second event system of
// a scene that removes itself, and the scroll views' mark that the touch was for the interface.

class CheckIfAndroidOrIOS : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckIfAndroidOrIOS, "Tazzaroll.CheckIfAndroidOrIOS")

protected:
    void OnEnable() override;
};

class DestroyIfDuplicate : public engine::Behaviour
{
    ENGINE_COMPONENT(DestroyIfDuplicate, "Tazzaroll.DestroyIfDuplicate")

protected:
    void Awake() override;
};

class ScrolledThisFrame : public engine::Behaviour
{
    ENGINE_COMPONENT(ScrolledThisFrame, "Tazzaroll.ScrolledThisFrame")
public:
    void Scrolled();
};

} // namespace Tazzaroll
