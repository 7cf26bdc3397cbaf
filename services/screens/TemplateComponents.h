#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Tazzaroll
{

// Marks the object that builds the project's debug page; the page itself is scene data.
class ProjectDebugPageCreator : public engine::Behaviour
{
    ENGINE_COMPONENT(ProjectDebugPageCreator, "ProjectDebugPageCreator")
};

// Marks the crash-report test object of the template scene.
class CrashReporterTester : public engine::Behaviour
{
    ENGINE_COMPONENT(CrashReporterTester, "CrashReporterTester")
};

// Desktop-only scene setup: on this build it removes itself when it starts.
class DesktopApp : public engine::Behaviour
{
    ENGINE_COMPONENT(DesktopApp, "DesktopApp")
protected:
    void Start() override { engine::Destroy(this); }
};

} // namespace Tazzaroll
