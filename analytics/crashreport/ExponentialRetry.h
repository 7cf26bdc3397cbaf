#pragma once

#include <functional>
#include <vector>

// Calls back when a retry timer runs out; each timer started since the last reset waits
// longer: 5, 15, 35, then 60 seconds for every further one.
class ExponentialRetry
{
public:
    // maxPow is kept and not read.
    ExponentialRetry(std::function<void()> callback, int maxPow);

    // `time`: seconds since the previous call. The callback runs once, when a running timer ends.
    void Update(float time);
    void StartRetryTimer();
    void ResetPow();

    float retryTimer() const { return m_retryTimer; }

private:
    static const std::vector<float>& Sequence();

    std::function<void()> m_triggerCallback;
    int m_maxPow;
    float m_retryTimer = 0.f;
    float m_retryPow = 0.f;
};
