#pragma once

#include "engine/core/Object.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The café's own tutorial steps as the interface asks for and closes them: the first taps and
// holds on the belt, the booster steps by cups placed, the machine buy and the station upgrade.
// It keeps their counters and timers.
class CafeTutorialHooks
{
public:
    // Scene objects the tutorial steps point at.
    struct Views
    {
        engine::Ref<engine::GameObject> unlockMachineButtonForFTUE;
        engine::Ref<engine::GameObject> placeholderFTUEButton;
    };

    Views& views() { return m_views; }
    const Views& views() const { return m_views; }
    // The level's authored values: how long the tap-and-hold step stays up without a hold, and
    // whether the machine-unlock step counts as shown.
    void Configure(float tapAndholdFtueTimeOut, bool shownUnlockMachineFTUE);

    bool finishedAutoCupsFTUE() const { return m_finishedAutoCupsFTUE; }
    bool finishedSpeedBoostFTUE() const { return m_finishedSpeedBoostFTUE; }
    bool readyToShowSpeedBoostFTUE() const { return m_readyToShowSpeedBoostFTUE; }
    int cupsPlacedThisSession() const { return m_cupsPlacedThisSession; }
    float tapAndHoldFTUETimer() const { return m_tapAndHoldFTUETimer; }
    float tapAndholdFtueTimeOut() const { return m_tapAndholdFtueTimeOut; }
    float tapAndholdFTUETimeOutTimer() const { return m_tapAndholdFTUETimeOutTimer; }
    bool shownUnlockMachineFTUE() const { return m_shownUnlockMachineFTUE; }

    // At creation: which booster steps were shown in an earlier session.
    void ReadShownSteps();
    // Each frame; `rewardShowing` holds the tap-to-move step while the reward pop-up is up.
    void TutorialCafeFrame(bool rewardShowing);
    // A cup put on a belt. `windowBlocks`: a window that owns the screen is up; `questScreenUp`:
    // the quest screen is shown.
    void PlacedCup(bool windowBlocks, bool questScreenUp);
    void FinishedAutoCupFTUE();
    void ShowAutoCupsRVFTUE();
    void CheckForLoopSpeedFTUEType();
    void CloseUpgradeStationFTUE();
    void CheckSeenUnlockMachingFTUE();

private:
    Views m_views;
    bool m_finishedAutoCupsFTUE = false;
    bool m_finishedSpeedBoostFTUE = false;
    bool m_readyToShowSpeedBoostFTUE = false;
    int m_cupsPlacedThisSession = 0;
    float m_tapAndHoldFTUETimer = 0.f;
    float m_tapAndholdFtueTimeOut = 5.f;
    float m_tapAndholdFTUETimeOutTimer = 0.f;
    bool m_shownUnlockMachineFTUE = false;
};

} // namespace Tazzaroll
