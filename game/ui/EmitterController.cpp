/*
 * Keeps a static reference to the controller that awoke last, cleared only when that same
 * controller is destroyed.
 */
#include "game/ui/EmitterController.h"

#include "engine/scene/GameObject.h"

namespace Tazzaroll
{

engine::Ref<EmitterController> EmitterController::instance;

EmitterController::~EmitterController() = default;

void EmitterController::Awake()
{
    instance = this;
}

void EmitterController::OnDestroy()
{
    if (instance.Get() == this) instance = nullptr;
}

} // namespace Tazzaroll
