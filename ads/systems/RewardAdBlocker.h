#pragma once

#include "core/ui/PopUpBase.h"

namespace VTAds
{

// The blocking pop-up that stands while a rewarded video is awaited: it asks its delegate to
// retry the video every retry interval, makes one last attempt once its duration is over, and
// gives up when that attempt has not answered within the overtime (never less than a second).
// It counts unscaled time.
class RewardAdBlocker : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(RewardAdBlocker, "VTAds.RewardAdBlocker")
public:
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual void RetryRewardVideo() = 0;
        virtual void KillRewardAdBlocker() = 0;
    };

    // The overtime is never shorter than this many milliseconds.
    static constexpr double MIN_OVERTIME_MS = 1000.0;

    // Null detaches the blocker: it then does nothing more.
    void Init(IDelegate* del) { m_delegate = del; }
    void RetryShow();
    // The running show attempt answered.
    void AdShowFailed();
    void AdLoaded();
    bool IsFinished() const { return m_finished; }
    // It blocks the back button as well: only an answer or giving up ends it.
    bool AllowHardBackButtonPress() override { return false; }

protected:
    void Update() override;

private:
    void ShowAttemptAnswered();

    double m_closeTimer = 0.0;
    double m_pingTimer = 0.0;
    double m_overtimeTimer = 0.0;
    bool m_finished = false;
    bool m_pendingRetry = false;
    bool m_pendingFinish = false;
    // The system's own first attempt is running when the blocker appears.
    bool m_waitingOnShowAttemptCallback = true;
    IDelegate* m_delegate = nullptr;
};

} // namespace VTAds
