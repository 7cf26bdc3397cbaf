#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace VTCrossPromotion
{

// The older cross-promotion module's root; it has no behaviour.
class CrossPromotion : public engine::Behaviour
{
    ENGINE_COMPONENT(CrossPromotion, "VTCrossPromotion.CrossPromotion")
public:
    // Whether a scene object shows alongside the cross-promotion.
    struct VisualDependency
    {
        bool show = false;
        engine::Ref<engine::GameObject> sceneObject;
    };
};

} // namespace VTCrossPromotion
