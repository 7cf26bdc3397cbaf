#pragma once

namespace engine
{
class Object;
}

namespace Tazzaroll
{
class Machine;
class TrackSystem;

// The café's milestones that its analytics report: the café announces them here, and the game's
// event manager (game/events/) installs itself while it lives.
class ICafeMilestones
{
public:
    virtual void SendMachineUnlockEvent(const TrackSystem& station, int machinePrice,
                                        const Machine& machine) = 0;
    // Also starts the station's progress stage.
    virtual void SendStationUnlockEvent(const TrackSystem& station, int trackPrice) = 0;
    virtual void SendLeaderboardRaceRewardsEvent(int finalPosition, int finalPositionTotalCash,
                                                 int totalEventPlaytime) = 0;

    // The reporter installed, null once it is gone.
    static ICafeMilestones* Current();
    static void Install(ICafeMilestones* reports, const engine::Object* owner);
    static void Uninstall(const ICafeMilestones* reports);

protected:
    ~ICafeMilestones() = default;
};

} // namespace Tazzaroll
