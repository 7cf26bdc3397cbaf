#pragma once

#include <functional>
#include <optional>

namespace platform::social
{

// The stand-in of the social SDK, whose only use here is app activation. Its initialisation
// completes after a scriptable delay of real time, on the main thread at the start of a frame
// (or never); activations are counted. Nothing reaches a real service. Main thread only; every
// new engine starts uninitialised with a delay of 0 s.
class SocialSdk
{
public:
    using InitDelegate = std::function<void()>;

    // Starts the SDK; the delegate runs once it has finished starting.
    static void Init(InitDelegate onInitComplete);
    static bool IsInitialized();
    static void ActivateApp();

    // None: the initialisation never completes.
    static void SetInitialisationDelay(std::optional<double> seconds);
    static int initCalls();
    static int activations();

    static void Reset();
};

} // namespace platform::social
