/*
 * Runs the current state's handlers from four tables indexed by state number. RequestIndex only
 * records the wanted state; the next Update carries it out in the order exit, timers to zero,
 * enter, and then runs the new state's update handler in the same call. FixedUpdate never changes
 * the state itself, and no handler runs before the first valid request.
 */
#include "toolkit/states/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace DEZarudiza
{

StateMachine::StateMachine(int nStates, bool debug) : m_debug(debug)
{
    const auto count = static_cast<size_t>(nStates > 0 ? nStates : 0);
    // All four tables need the same length because InRange checks only this one.
    m_onEnterFunc.resize(count);
    m_onExitFunc.resize(count);
    m_onUpdateFunc.resize(count);
    m_onFixedUpdateFunc.resize(count);
}

void StateMachine::RegisterIndex(int state, Function onEnter, Function onUpdate, Function onExit,
                                 Function onFixedUpdate)
{
    if (!InRange(state))
    {
        engine::Log::Error("StateMachine: cannot register state ", state, " of ", m_onEnterFunc.size());
        return;
    }
    const auto at = static_cast<size_t>(state);
    m_onEnterFunc[at] = std::move(onEnter);
    m_onUpdateFunc[at] = std::move(onUpdate);
    m_onExitFunc[at] = std::move(onExit);
    m_onFixedUpdateFunc[at] = std::move(onFixedUpdate);
}

void StateMachine::RequestIndex(int state)
{
    // An out-of-range request is dropped here, so the machine keeps its last valid request.
    if (!InRange(state))
    {
        engine::Log::Error("StateMachine: cannot set state ", state, " of ", m_onEnterFunc.size());
        return;
    }
    if (m_debug) engine::Log::Debug("SET From ", m_currentState, " to ", state);
    // A later request overwrites an earlier one, and asking for the current state cancels a
    // pending change.
    m_NextState = state;
}

void StateMachine::Update()
{
    m_time += engine::Time::deltaTime();
    if (m_NextState != m_currentState)
    {
        if (m_currentState >= 0) Execute(m_onExitFunc[static_cast<size_t>(m_currentState)]);
        if (m_debug) engine::Log::Debug("From ", m_currentState, " to ", m_NextState);
        m_lastState = m_currentState;
        // Read after the exit handler, so a request made there replaces the target; one made in
        // the enter handler waits for the next Update.
        m_currentState = m_NextState;
        // Timers restart before the enter handler so that it reads the new state's time.
        m_time = 0.f;
        m_timeFixed = 0.f;
        Execute(m_onEnterFunc[static_cast<size_t>(m_currentState)]);
    }
    if (m_currentState < 0) return;
    Execute(m_onUpdateFunc[static_cast<size_t>(m_currentState)]);
}

void StateMachine::FixedUpdate()
{
    if (m_currentState < 0) return;
    m_timeFixed += engine::Time::fixedDeltaTime();
    Execute(m_onFixedUpdateFunc[static_cast<size_t>(m_currentState)]);
}

} // namespace DEZarudiza
