/*
 * Times the retries of an awaited video from Update and leaves the showing to the delegate. Only
 * one attempt runs at a time: a retry that falls due during one is remembered and starts when
 * AdShowFailed or AdLoaded reports the answer. Once the duration is over, the next answer finishes
 * the blocker, and silence ends in KillRewardAdBlocker.
 */
#include "ads/systems/RewardAdBlocker.h"

#include "engine/core/Time.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>

namespace VTAds
{

void RewardAdBlocker::Update()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !m_delegate || !settings->adSettings || m_finished) return;
    const double dt = engine::Time::unscaledDeltaTime();
    const auto& blockerSettings = settings->adSettings->rewardAdBlockerSettings;
    if (m_pendingFinish)
    {
        m_overtimeTimer += dt;
        // Settings are in milliseconds, timers in seconds: an overtime of 400 is raised to 1000
        // and ends after 1.0 second.
        const double overtimeMs = std::max(
            MIN_OVERTIME_MS, static_cast<double>(blockerSettings ? blockerSettings->overtimeToKill : 0));
        if (m_overtimeTimer >= overtimeMs / 1000.0) m_delegate->KillRewardAdBlocker();
        return;
    }
    if (!blockerSettings) return;
    m_closeTimer += dt;
    m_pingTimer += dt;
    if (m_closeTimer >= static_cast<double>(blockerSettings->duration) / 1000.0)
    {
        // An attempt still running counts as the last one, so no other may follow it.
        if (m_waitingOnShowAttemptCallback)
            m_pendingRetry = false;
        else
            RetryShow();
        m_pendingFinish = true;
        return;
    }
    if (m_pingTimer >= static_cast<double>(blockerSettings->retryInterval) / 1000.0)
    {
        if (m_waitingOnShowAttemptCallback)
            m_pendingRetry = true;
        else
            RetryShow();
    }
}

void RewardAdBlocker::RetryShow()
{
    m_pendingRetry = false;
    m_waitingOnShowAttemptCallback = true;
    m_pingTimer = 0.0;
    if (m_delegate) m_delegate->RetryRewardVideo();
}

void RewardAdBlocker::AdShowFailed()
{
    ShowAttemptAnswered();
}

void RewardAdBlocker::AdLoaded()
{
    ShowAttemptAnswered();
}

void RewardAdBlocker::ShowAttemptAnswered()
{
    m_waitingOnShowAttemptCallback = false;
    if (m_pendingFinish)
        m_finished = true;
    else if (m_pendingRetry)
        RetryShow();
}

} // namespace VTAds
