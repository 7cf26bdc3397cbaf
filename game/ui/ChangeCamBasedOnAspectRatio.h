#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// Chooses between two camera rigs by the screen's shape: tall and tablet screens take the
// skinny rig.
class ChangeCamBasedOnAspectRatio : public engine::Behaviour
{
    ENGINE_COMPONENT(ChangeCamBasedOnAspectRatio, "Tazzaroll.ChangeCamBasedOnAspectRatio")
public:
    engine::Ref<engine::GameObject> camNormal;
    engine::Ref<engine::GameObject> camSkinny;

    void ChangeCam();

protected:
    void Start() override;
};

} // namespace Tazzaroll
