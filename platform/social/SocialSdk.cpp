/*
 * Queues initialisation callbacks with a due time and runs them from an engine system at the start
 * of a frame. Init computes the due time from the delay set at that moment, and DeliverDue later
 * moves what is due out of the queue, marks the SDK initialised and calls back. The reset hook
 * clears the state and then asks the engine, if there is one, for the delivery system.
 */
#include "platform/social/SocialSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <utility>
#include <vector>

namespace platform::social
{
namespace
{
struct Pending
{
    double due = 0.0;
    SocialSdk::InitDelegate callback;
};

struct State
{
    std::optional<double> delay = 0.0;
    bool initialised = false;
    int initCalls = 0;
    int activations = 0;
    std::vector<Pending> pending;
};

State& S()
{
    static State state;
    return state;
}

double Now()
{
    return engine::Time::realtimeSinceStartupAsDouble();
}

// Works in two passes, because a callback may call Init or Reset and change the pending list,
// which would invalidate iterators into it.
void DeliverDue()
{
    std::vector<Pending> due;
    auto& pending = S().pending;
    for (auto it = pending.begin(); it != pending.end();)
    {
        // The small tolerance keeps floating-point rounding from putting off an entry that is due
        // right now.
        if (it->due <= Now() + 1e-9)
        {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        }
        else
        {
            ++it;
        }
    }
    for (auto& p : due)
    {
        // Set before the callback, so IsInitialized() is already true inside it, and set even when
        // no callback was given.
        S().initialised = true;
        if (p.callback) engine::Engine::Guard(nullptr, "social SDK callback", p.callback);
    }
}

// Completions reach the game at the start of a frame, as the SDK's main-thread callbacks do.
class SocialSdkDelivery final : public engine::EngineSystem
{
public:
    int Order() const override { return -89; }
    void OnFrameStart() override { DeliverDue(); }
};

const bool s_registered = []
{
    engine::Engine::AddResetHook(
        []
        {
            SocialSdk::Reset();
            if (auto* engine = engine::Engine::TryInstance()) engine->System<SocialSdkDelivery>();
        });
    return true;
}();
} // namespace

void SocialSdk::Init(InitDelegate onInitComplete)
{
    (void)s_registered;
    ++S().initCalls;
    // The call has been counted, but its callback is dropped: setting a delay afterwards does not
    // bring it back.
    if (!S().delay) return;
    // A negative delay counts as 0. Init at 10.0 s with a delay of 1.5 is due at 11.5, and
    // changing the delay later does not move it.
    S().pending.push_back({Now() + std::max(0.0, *S().delay), std::move(onInitComplete)});
}

bool SocialSdk::IsInitialized()
{
    return S().initialised;
}

void SocialSdk::ActivateApp()
{
    ++S().activations;
}

void SocialSdk::SetInitialisationDelay(std::optional<double> seconds)
{
    S().delay = seconds;
}

int SocialSdk::initCalls()
{
    return S().initCalls;
}

int SocialSdk::activations()
{
    return S().activations;
}

void SocialSdk::Reset()
{
    S() = State();
}

} // namespace platform::social
