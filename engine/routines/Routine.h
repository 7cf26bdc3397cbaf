/*
 * Defines the coroutine type for timed routines and the requests such a routine can wait on. Each
 * co_yield picks a yield_value overload, which stores the request in the promise's `wait` and
 * suspends; the holder of the handle reads `wait` and decides when to resume. Routine is the
 * move-only owner of the coroutine frame until Release gives the bare handle away, after which the
 * receiver has to destroy the frame.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine
{

// What a routine can wait for, by co_yield-ing one of these.
struct NextFrame
{
};
struct WaitForSeconds
{
    float seconds;
};
struct WaitForSecondsRealtime
{
    float seconds;
};
struct WaitForEndOfFrame
{
};
struct WaitForFixedUpdate
{
};

// A wait that decides itself when it is over.
class CustomYieldInstruction
{
public:
    virtual ~CustomYieldInstruction() = default;
    // Polled while a routine waits on this object; the first false lets the routine go on.
    virtual bool keepWaiting() = 0;
};

class WaitUntil final : public CustomYieldInstruction
{
public:
    explicit WaitUntil(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool keepWaiting() override { return !m_condition(); }

private:
    std::function<bool()> m_condition;
};

class WaitWhile final : public CustomYieldInstruction
{
public:
    explicit WaitWhile(std::function<bool()> condition) : m_condition(std::move(condition)) {}
    bool keepWaiting() override { return m_condition(); }

private:
    std::function<bool()> m_condition;
};

// A handle to a started routine; co_yield it to wait for that routine to end.
class Coroutine
{
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : m_id(id) {}
    uint64_t id() const { return m_id; }
    // Id 0 stands for no routine; the scheduler numbers its tasks from 1.
    explicit operator bool() const { return m_id != 0; }
    friend bool operator==(Coroutine, Coroutine) = default;

private:
    uint64_t m_id = 0;
};

// A timed routine: a C++20 coroutine that co_yields wait requests. It does nothing until
// a behaviour hosts it with StartCoroutine, which runs its first segment at once.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Carries a released frame without owning it, as a variant member that can be copied freely;
    // whoever takes the request must destroy the frame.
    struct Nested
    {
        Handle handle;
    };
    using Wait = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                              WaitForFixedUpdate, Nested, Coroutine, std::shared_ptr<CustomYieldInstruction>>;

    struct promise_type
    {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame alive, so done() and `error` can still be read after
        // the last resume. The frame therefore never frees itself.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Keeping the exception lets resume() return normally; RoutineScheduler::Step looks at
        // `error` after each resume.
        void unhandled_exception() { error = std::current_exception(); }

        // `co_yield nullptr` means the same as yielding NextFrame.
        std::suspend_always yield_value(std::nullptr_t) { return Set(NextFrame{}); }
        std::suspend_always yield_value(NextFrame w) { return Set(w); }
        std::suspend_always yield_value(WaitForSeconds w) { return Set(w); }
        std::suspend_always yield_value(WaitForSecondsRealtime w) { return Set(w); }
        std::suspend_always yield_value(WaitForEndOfFrame w) { return Set(w); }
        std::suspend_always yield_value(WaitForFixedUpdate w) { return Set(w); }
        std::suspend_always yield_value(Coroutine w) { return Set(w); }
        // Release empties the yielded Routine, so its destructor at the end of the co_yield
        // expression does not destroy the frame now being waited for.
        std::suspend_always yield_value(Routine&& nested) { return Set(Nested{nested.Release()}); }
        template <typename T>
        requires std::is_base_of_v<CustomYieldInstruction, T> std::suspend_always
        yield_value(std::shared_ptr<T> w)
        {
            return Set(std::shared_ptr<CustomYieldInstruction>(std::move(w)));
        }
        // Lets a body yield the object itself, as in `co_yield WaitUntil(...)`. It is moved, or
        // copied from an lvalue, into shared storage because the wait outlasts the expression;
        // decay_t strips the reference that an lvalue adds to T.
        template <typename T>
        requires std::is_base_of_v<CustomYieldInstruction, std::decay_t<T>> std::suspend_always
        yield_value(T&& w)
        {
            return Set(std::shared_ptr<CustomYieldInstruction>(
                std::make_shared<std::decay_t<T>>(std::forward<T>(w))));
        }

    private:
        std::suspend_always Set(Wait w)
        {
            wait = std::move(w);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            // The frame held so far is destroyed before the new one is taken, otherwise nothing
            // would own it any more.
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    void Reset()
    {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

} // namespace engine
