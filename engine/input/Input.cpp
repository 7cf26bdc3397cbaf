/*
 * Forwards static calls to the running engine's InputSystem and keeps no input state of its own.
 * Queries go through Current(), which can come back null, and then answer with a neutral value.
 * The two switch setters go through Writable(), which asks for the engine and its system outright.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

#include <stdexcept>
#include <string>

namespace engine
{
namespace
{
// Null when there is no engine or the engine has no InputSystem yet, so callers test the result
// before using it.
const InputSystem* Current()
{
    Engine* engine = Engine::TryInstance();
    return engine ? engine->TryGetSystem<InputSystem>() : nullptr;
}
InputSystem& Writable()
{
    return Engine::Instance().System<InputSystem>();
}
// touches() returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<Touch> kNoTouches;
} // namespace

int Input::touchCount()
{
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index)
{
    const auto& all = touches();
    // The range is checked while the index is still signed: -1 cast to size_t would become a huge
    // number.
    if (index < 0 || index >= static_cast<int>(all.size()))
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(all.size()));
    // The caller gets a copy, which keeps this frame's phase and position after later frames
    // update the system's list.
    return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches()
{
    const InputSystem* s = Current();
    return s ? s->touches() : kNoTouches;
}

bool Input::multiTouchEnabled()
{
    const InputSystem* s = Current();
    // Both switches read as on without a system, while the other yes-or-no queries answer false.
    return s ? s->multiTouchEnabled() : true;
}
void Input::SetMultiTouchEnabled(bool enabled)
{
    Writable().SetMultiTouchEnabled(enabled);
}

bool Input::simulateMouseWithTouches()
{
    const InputSystem* s = Current();
    return s ? s->simulateMouseWithTouches() : true;
}
void Input::SetSimulateMouseWithTouches(bool enabled)
{
    Writable().SetSimulateMouseWithTouches(enabled);
}

bool Input::mousePresent()
{
    const InputSystem* s = Current();
    return s && s->mousePresent();
}

bool Input::GetMouseButtonDown(int button)
{
    const InputSystem* s = Current();
    return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button)
{
    const InputSystem* s = Current();
    return s && s->GetMouseButtonUp(button);
}
bool Input::GetMouseButton(int button)
{
    const InputSystem* s = Current();
    return s && s->GetMouseButton(button);
}
Vector3 Input::mousePosition()
{
    const InputSystem* s = Current();
    return s ? Vector3(s->mousePosition()) : Vector3::zero();
}

bool Input::GetKeyDown(KeyCode key)
{
    const InputSystem* s = Current();
    return s && s->GetKeyDown(key);
}
bool Input::GetKey(KeyCode key)
{
    const InputSystem* s = Current();
    return s && s->GetKey(key);
}
bool Input::GetKeyUp(KeyCode key)
{
    const InputSystem* s = Current();
    return s && s->GetKeyUp(key);
}
bool Input::anyKey()
{
    const InputSystem* s = Current();
    return s && s->anyKey();
}
bool Input::anyKeyDown()
{
    const InputSystem* s = Current();
    return s && s->anyKeyDown();
}

float Input::GetAxis(const std::string& axisName)
{
    const InputSystem* s = Current();
    return s ? s->GetAxis(axisName) : 0.f;
}

void Input::ResetInputAxes()
{
    // Clearing needs only what already exists: with no engine or no system there is nothing to
    // reset.
    if (Engine* engine = Engine::TryInstance())
        if (InputSystem* s = engine->TryGetSystem<InputSystem>()) s->ResetInputAxes();
}

} // namespace engine
