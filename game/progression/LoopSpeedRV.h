#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/SpeedBooster.h"

#include <string>

namespace Tazzaroll
{

class TrackUpgradesController;

// A station bar's button that runs that station's belt faster for a few minutes; the twin of the
// station auto-cups button.
class LoopSpeedRV : public SpeedBooster
{
    ENGINE_COMPONENT(LoopSpeedRV, "Tazzaroll.LoopSpeedRV")
public:
    static constexpr const char* KEY_SHOWN_LOOP_SPEED_FTUE = "Shown FTUERVLoopSpeedFTUE";

    engine::Ref<TrackUpgradesController> _trackUpgradesController;
    engine::Ref<engine::GameObject> addTimeRVButton;

    LoopSpeedRV() = default;
    LoopSpeedRV(const LoopSpeedRV&) = delete;

    void SetToFree() { SetFreeLook(true); }
    void SetNotFree() { SetFreeLook(false); }

    // The running flag's and the minutes' keys of station `station` in café `level`.
    static std::string ActiveKey(int level, int station)
    {
        return StationKey(level, " Speed Booster Active", station);
    }
    static std::string TimerKey(int level, int station)
    {
        return StationKey(level, " Speed Boost Timer Left", station);
    }

protected:
    // Hidden until its tutorial step has been shown.
    void Awake() override;
    void Enabled() override;
    void Launch() override;
    void TakeFreeUse() override;
    void RequestVideo() override;

    // Its bar's station, by the bar's index.
    std::string Name() const override { return "Speed booster"; }
    std::string Where() const override;
    bool StoreKeys(std::string& running, std::string& minutesLeft) override;
    void Boost(bool on) override;
    void ShowAddTime(Phase) override;

private:
    // The bar's station index while it names one of the café's stations.
    bool HasStation() const;
    int StationIndex() const;
};

} // namespace Tazzaroll
