/*
 * Counts a retry delay down in Update and calls back at zero, taking the delay from a fixed table
 * by the number of starts since the last reset.
 */
#include "analytics/crashreport/ExponentialRetry.h"

#include <algorithm>
#include <utility>

ExponentialRetry::ExponentialRetry(std::function<void()> callback, int maxPow)
    : m_triggerCallback(std::move(callback)), m_maxPow(maxPow)
{
    (void)m_maxPow;
}

const std::vector<float>& ExponentialRetry::Sequence()
{
    static const std::vector<float> m_sequence = {5.f, 15.f, 35.f, 60.f};
    return m_sequence;
}

void ExponentialRetry::StartRetryTimer()
{
    const auto& sequence = Sequence();
    // The index stops at the last entry: a fifth start, with m_retryPow at 4, uses index 3 and
    // waits 60 seconds.
    const std::size_t index = std::min(static_cast<std::size_t>(m_retryPow), sequence.size() - 1);
    m_retryTimer = sequence[index];
    m_retryPow += 1.f;
}

void ExponentialRetry::ResetPow()
{
    // A countdown already running goes on; only the next start is affected.
    m_retryPow = 0.f;
}

void ExponentialRetry::Update(float time)
{
    // An expired timer stays at or below 0, so the callback does not repeat until a new start.
    if (m_retryTimer <= 0.f) return;
    m_retryTimer -= time;
    if (m_retryTimer <= 0.f && m_triggerCallback) m_triggerCallback();
}
