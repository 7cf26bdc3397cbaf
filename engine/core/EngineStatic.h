#pragma once

#include "engine/core/Engine.h"

#include <memory>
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
    explicit EngineStatic(T initial) : m_state(std::make_shared<State>(std::move(initial)))
    {
        // The hook only observes the value: an engine torn down after this static (one held by
        // another static) finds it gone and leaves it be.
        Engine::AddResetHook(
            [state = std::weak_ptr<State>(m_state)]
            {
                if (const std::shared_ptr<State> alive = state.lock()) alive->value = alive->initial;
            });
    }
    EngineStatic(const EngineStatic&) = delete;
    EngineStatic& operator=(const EngineStatic&) = delete;

    T& operator*() noexcept { return m_state->value; }
    T* operator->() noexcept { return &m_state->value; }

private:
    struct State
    {
        explicit State(T first) : initial(std::move(first)), value(initial) {}
        const T initial;
        T value;
    };
    std::shared_ptr<State> m_state;
};

} // namespace engine
