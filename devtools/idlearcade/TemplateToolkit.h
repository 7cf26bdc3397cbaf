#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class SkinnedMeshRenderer;
class Text;
class Transform;
} // namespace engine

namespace Tundrabit
{

// Keeps its object on the target's position.
class FollowTarget : public engine::Behaviour
{
    ENGINE_COMPONENT(FollowTarget, "Tundrabit.FollowTarget")
public:
    engine::Ref<engine::Transform> target;

protected:
    void Update() override;
};

// Shows a shared float with two decimals once it starts, at once or after a delay.
class UpdateTextBasedOnScriptableData : public engine::Behaviour
{
    ENGINE_COMPONENT(UpdateTextBasedOnScriptableData, "Tundrabit.UpdateTextBasedOnScriptableData")
public:
    engine::Ref<engine::Text> text;
    std::shared_ptr<engine::SharedValue<float>> data;
    bool addDelay = false;
    float delayAmount = 0.f;

protected:
    void Start() override;

private:
    void Show();
    engine::Routine ShowLater();
};

// Gives one skinned mesh the skeleton of another.
class RetargetRig : public engine::Behaviour
{
    ENGINE_COMPONENT(RetargetRig, "Tundrabit.RetargetRig")
public:
    engine::Ref<engine::SkinnedMeshRenderer> thisSkinnedMesh;
    engine::Ref<engine::SkinnedMeshRenderer> targetSkinnedMesh;

    void RetargetSkinnedMesh();
};

} // namespace Tundrabit
