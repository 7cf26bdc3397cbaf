#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The skills window's opening button in the look drawn for the screen's shape.
class SkillButtonController : public engine::Behaviour
{
    ENGINE_COMPONENT(SkillButtonController, "Tazzaroll.SkillButtonController")
public:
    engine::Ref<engine::GameObject> skinnySkillButton;
    engine::Ref<engine::GameObject> normalSkillButton;
    engine::Ref<engine::GameObject> tabletSkillButton;
    bool initiated = false;

    // Shows only the variant of the detector's shape; without a detector the variant stays.
    void CheckRatio();

protected:
    void OnEnable() override;
};

} // namespace Tazzaroll
