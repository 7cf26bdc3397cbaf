#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The object after the last station that stands for the next café.
class UnlockNextCafeStation : public engine::Behaviour
{
    ENGINE_COMPONENT(UnlockNextCafeStation, "Tazzaroll.UnlockNextCafeStation")
public:
    static constexpr const char* RESOURCE_PATH = "Unlock Next Cafe Station";

    engine::Ref<engine::GameObject> cam;
    engine::Ref<engine::GameObject> lockedVersion;
    engine::Ref<engine::GameObject> unlockedVersion;

    // The purchase effect at its place.
    void JustPurchased();
    // Shows it as bought.
    void SetAlreadyPurchased();
};

} // namespace Tazzaroll
