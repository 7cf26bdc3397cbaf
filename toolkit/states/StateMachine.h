#pragma once

#include "toolkit/states/IState.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace DEZarudiza
{

// A table-driven state machine over the values of an enumeration (indices 0 … n−1). A change
// is only requested in between; it is carried out at the start of the owner's next frame step,
// so exit and enter handlers never run inside another handler.
class StateMachine
{
public:
    using Function = std::function<void()>;

    StateMachine(int nStates, bool debug);
    template <typename E>
    requires std::is_enum_v<E>
    explicit StateMachine(E nStates) : StateMachine(static_cast<int>(nStates), false) {}

    template <typename E>
    void RegisterState(E state, Function onEnter, Function onUpdate, Function onExit, Function onFixedUpdate)
    {
        RegisterIndex(static_cast<int>(state), std::move(onEnter), std::move(onUpdate), std::move(onExit),
                      std::move(onFixedUpdate));
    }
    // The object must outlive its registration.
    template <typename E> void RegisterState(E state, IState* stateInterface)
    {
        RegisterIndex(
            static_cast<int>(state), [stateInterface] { stateInterface->OnEnter(); },
            [stateInterface] { stateInterface->OnUpdate(); }, [stateInterface] { stateInterface->OnExit(); },
            [stateInterface] { stateInterface->OnFixedUpdate(); });
    }

    template <typename E> void SetState(E state) { RequestIndex(static_cast<int>(state)); }
    template <typename E> bool IsState(E state) const { return m_currentState == static_cast<int>(state); }

    int GetState() const { return m_currentState; }
    int GetLastState() const { return m_lastState; }
    float GetStateTime() const { return m_time; }
    float GetStateTimeFixed() const { return m_timeFixed; }

    void Update();
    void FixedUpdate();

    static void Execute(const Function& f)
    {
        if (f) f();
    }

private:
    void RegisterIndex(int state, Function onEnter, Function onUpdate, Function onExit,
                       Function onFixedUpdate);
    void RequestIndex(int state);
    bool InRange(int state) const { return state >= 0 && state < static_cast<int>(m_onEnterFunc.size()); }

    int m_currentState = -1;
    int m_NextState = -1;
    int m_lastState = -1;
    bool m_debug = false;
    std::vector<Function> m_onEnterFunc;
    std::vector<Function> m_onExitFunc;
    std::vector<Function> m_onUpdateFunc;
    std::vector<Function> m_onFixedUpdateFunc;
    float m_time = 0.f;
    float m_timeFixed = 0.f;
};

} // namespace DEZarudiza
