/*
 * Hands out review operations whose shared state is filled in later by an action queued on the
 * native bridge. The caller polls its AsyncOperation while the queued lambda holds the same state,
 * so dropping the operation early is harmless to the action. Counters go up at the call, before
 * any answer.
 */
#include "platform/review/ReviewService.h"

#include "engine/core/Engine.h"
#include "platform/bridge/NativeBridge.h"

namespace platform::review
{
namespace
{
struct State
{
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    int requests = 0;
    int launches = 0;
    int nextFlow = 1;
};

State& S()
{
    static State state;
    return state;
}

const bool s_resetRegistered = (engine::Engine::AddResetHook(&ReviewManager::Reset), true);
} // namespace

AsyncOperation<ReviewInfo> ReviewManager::RequestReviewFlow()
{
    (void)s_resetRegistered;
    ++S().requests;
    auto state = std::make_shared<AsyncOperation<ReviewInfo>::State>();
    NativeBridge::RunOnUiThread(
        [state, error = S().requestError]
        {
            state->error = error;
            if (error == ReviewErrorCode::NoError) state->result = ReviewInfo{S().nextFlow++};
            state->done = true;
        });
    return AsyncOperation<ReviewInfo>(state);
}

AsyncOperation<Launched> ReviewManager::LaunchReviewFlow(const ReviewInfo&)
{
    ++S().launches;
    auto state = std::make_shared<AsyncOperation<Launched>::State>();
    NativeBridge::RunOnUiThread(
        [state]
        {
            // The scripted request error is not consulted here: a launch ends with NoError and a
            // result.
            state->result = Launched{};
            state->done = true;
        });
    return AsyncOperation<Launched>(state);
}

void ReviewManager::SetRequestError(ReviewErrorCode error)
{
    S().requestError = error;
}
int ReviewManager::RequestCount()
{
    return S().requests;
}
int ReviewManager::LaunchCount()
{
    return S().launches;
}
void ReviewManager::Reset()
{
    S() = State();
}

} // namespace platform::review
