#pragma once

#include "core/ui/CoreUI.h"

#include <memory>

namespace testsupport
{

// A "UIRoot" object with a "CoreCanvas" canvas and a core UI interface whose info pop-up is the
// core template, and the core UI initialised on it. The pop-up templates must be registered.
std::unique_ptr<VTCore::CoreUI> CreateCoreUI();

} // namespace testsupport
