#pragma once

namespace DEZarudiza
{

// A state object whose handlers a StateMachine registers in one call.
class IState
{
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnExit() = 0;
};

} // namespace DEZarudiza
