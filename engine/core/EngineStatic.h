#pragma once

#include "engine/core/Engine.h"

#include <utility>

namespace engine
{

// A process-wide value that every new engine starts from afresh: the holder registers its own
// reset with the engine when it is made, so a seam that a test or the boot installs (a factory, a
// source of ids or times, a sink) cannot outlive the engine it was set for. Declare such statics
// with it, as function-local statics, rather than beside a hand-written reset:
//
//     SessionIdSource& SessionSource()
//     {
//         static engine::EngineStatic<SessionIdSource> source;
//         return *source;
//     }
//
// Main thread only, like the engine's reset.
template <typename T> class EngineStatic
{
public:
    EngineStatic() : EngineStatic(T{}) {}
    explicit EngineStatic(T initial) : m_initial(std::move(initial)), m_value(m_initial)
    {
        Engine::AddResetHook([this] { m_value = m_initial; });
    }
    EngineStatic(const EngineStatic&) = delete;
    EngineStatic& operator=(const EngineStatic&) = delete;

    T& operator*() noexcept { return m_value; }
    T* operator->() noexcept { return &m_value; }

private:
    const T m_initial;
    T m_value;
};

} // namespace engine
