#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine
{
class Animator;
}

namespace Tundrabit
{

// Animation-event glue: sets parameters of one animator.
class AnimatorStateExtension : public engine::Behaviour
{
    ENGINE_COMPONENT(AnimatorStateExtension, "Tundrabit.AnimatorStateExtension")
public:
    engine::Ref<engine::Animator> animator_;

    void SetBoolTrue(const std::string& name);
    void SetBoolFalse(const std::string& name);
    void SetFloatToTen(const std::string& name);
};

// Drives every animator below it with the same calls.
class MultipleStateAnimators : public engine::Behaviour
{
    ENGINE_COMPONENT(MultipleStateAnimators, "Tundrabit.MultipleStateAnimators")
public:
    static constexpr float COLLECT_DELAY = 0.2f;

    std::vector<engine::Ref<engine::Animator>> animators;
    bool waitToGetAnimators = false;

    // Empties the list and collects again after the delay.
    void GetAnimators();
    void SetBoolTrue(int id);
    void SetBoolFalse(int id);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetInteger(int id, int value);
    void SetFloat(int id, float value);
    void SetIsRootEnabled(bool enabled);
    void ResetAnimatorTransforms();

protected:
    void Start() override;

private:
    void Collect();
    engine::Routine CollectLater();
    template <typename F> void ForEach(F&& f);
};

} // namespace Tundrabit
