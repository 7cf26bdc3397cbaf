#pragma once

#include <memory>
#include <optional>

namespace platform::review
{

enum class ReviewErrorCode
{
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
};

// What the store hands back for one review flow.
struct ReviewInfo
{
    int flowId = 0;
};

// An answer that comes later: done from the next frame on.
template <typename T> class AsyncOperation
{
public:
    struct State
    {
        bool done = false;
        ReviewErrorCode error = ReviewErrorCode::NoError;
        std::optional<T> result;
    };

    explicit AsyncOperation(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    bool IsDone() const { return m_state->done; }
    ReviewErrorCode Error() const { return m_state->error; }
    const std::optional<T>& GetResult() const { return m_state->result; }

private:
    std::shared_ptr<State> m_state;
};

struct Launched
{
};

// The stand-in of the store's in-app review service. Nothing reaches a real store: whether the
// request fails is scripted, and requests and launched flows are counted. Answers come at the
// start of the next frame, through the platform's main-thread queue. Every new engine starts
// with a service that answers without error.
class ReviewManager
{
public:
    AsyncOperation<ReviewInfo> RequestReviewFlow();
    AsyncOperation<Launched> LaunchReviewFlow(const ReviewInfo& info);

    static void SetRequestError(ReviewErrorCode error);
    static int RequestCount();
    static int LaunchCount();
    static void Reset();
};

} // namespace platform::review
