/*
 * Declares two components that only hold data: the settings of a painting tool and the colours of
 * a path display. Neither has methods of its own here, so what this code decides is the set of
 * choices and their starting values.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
// Forward declarations are enough while these types appear only inside Ref; code that uses the
// objects needs their full headers.
class GameObject;
class Transform;
} // namespace engine

namespace Tundrabit
{

// The settings of the editor's tool that paints copies of pre-made objects onto surfaces; the
// tool itself runs in the editor only.
class PrefabPainter : public engine::Behaviour
{
    ENGINE_COMPONENT(PrefabPainter, "Tundrabit.PrefabPainter")
public:
    // All 32 bits are set, so testing the bit of any layer from 0 to 31 succeeds. As an int the
    // value is -1.
    static constexpr int ALL_LAYERS = ~0;

    // The numbers in these enums are written out, so reordering the names does not change what a
    // saved number means.
    enum class HandleType
    {
        CIRCLE = 0,
        CUBE = 1,
        SPHERE = 2,
    };
    enum class SpawnOrigin
    {
        CENTRE = 0,
        BOTTOM = 1,
    };
    enum class RotationDirection
    {
        UP = 0,
        DOWN = 1,
        FORWARD = 2,
        BACKWARD = 3,
        RIGHT = 4,
        LEFT = 5,
    };

    std::vector<engine::Ref<engine::GameObject>> prefabToSpawn;
    std::vector<float> randomWeights;
    engine::Ref<engine::Transform> spawnParent;
    // Both masks start with every layer included; clearing bit 3, for example, leaves out layer 3
    // alone.
    int mask = ALL_LAYERS;
    int layersToCheckContact = ALL_LAYERS;
    bool snapYToSurface = false;
    float spawnTime = 0.1f;
    int maxSpawnAttempts = 10;
    bool allowOverlap = false;
    bool rotateAlignToSurface = false;
    bool noContact = false;
    engine::Vector3 spawnOffset;
    // Opaque red, in the order red, green, blue, alpha.
    engine::Color handleColour = engine::Color(1.f, 0.f, 0.f, 1.f);
    HandleType handleType = HandleType::CIRCLE;
    SpawnOrigin spawnOrigin = SpawnOrigin::CENTRE;
    RotationDirection rotationDirection = RotationDirection::UP;
    bool spawnOnEdge = false;
    bool physicsOptions = false;
    bool contactOptions = false;
    bool editorOptions = true;
    bool spawnOptions = true;
    bool rotationOptions = false;
    bool info = false;
    int maxIterations = 50;
    float size = 1.f;
    float sizeIncrease = 0.1f;
    float density = 1.f;
    bool randomRotEnabled = false;
    bool randomRotEnabledX = false;
    bool randomRotEnabledY = false;
    bool randomRotEnabledZ = false;
    engine::Vector2 randomRotationX;
    engine::Vector2 randomRotationY;
    engine::Vector2 randomRotationZ;
    // A Ref can be empty, so entries need a test before use.
    std::vector<engine::Ref<engine::GameObject>> spawnedChildren;
};

// How the editor draws a navigation agent's path.
class NavMeshAgentDebug : public engine::Behaviour
{
    ENGINE_COMPONENT(NavMeshAgentDebug, "Tundrabit.NavMeshAgentDebug")
public:
    engine::Color m_pathColour = engine::Color(1.f, 0.f, 0.f, 1.f);
    // Green at half opacity, which sets the target apart from the solid red path.
    engine::Color m_targetPoscolor = engine::Color(0.f, 1.f, 0.f, 0.5f);
    bool m_showEndPos = true;
};

} // namespace Tundrabit
