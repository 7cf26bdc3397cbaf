#pragma once

#include "engine/scene/Component.h"

namespace Tazzaroll
{

// Marks the root of the game's scene content.
class ProjectSceneRoot : public engine::Behaviour
{
    ENGINE_COMPONENT(ProjectSceneRoot, "Tazzaroll.ProjectSceneRoot")
};

} // namespace Tazzaroll
