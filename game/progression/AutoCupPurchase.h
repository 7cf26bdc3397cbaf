#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/AutoCupsBooster.h"

#include <string>

namespace Tazzaroll
{

class TrackUpgradesController;

// A station bar's button that places cups on that station's belt automatically for a few
// minutes; its remaining time, scoped to the café and the station, survives a restart.
class AutoCupPurchase : public AutoCupsBooster
{
    ENGINE_COMPONENT(AutoCupPurchase, "Tazzaroll.AutoCupPurchase")
public:
    engine::Ref<engine::GameObject> addTimeRVButton;
    engine::Ref<engine::Text> cupsText;
    engine::Ref<engine::Image> dishIcon;
    engine::Ref<TrackSystem> _trackSystem;
    engine::Ref<TrackUpgradesController> _trackUpgradesController;

    AutoCupPurchase() = default;
    AutoCupPurchase(const AutoCupPurchase&) = delete;

    static std::string ActiveKey(int level, int station)
    {
        return StationKey(level, " Auto Cup Booster Active", station);
    }
    static std::string TimerKey(int level, int station)
    {
        return StationKey(level, " Auto Cup Timer Left", station);
    }

protected:
    void Awake() override;
    void Enabled() override;
    void Launch() override;

    // Its own station: the one it resolves, which keys the store and takes the boost.
    bool StoreKeys(std::string& running, std::string& minutesLeft) override;
    void Boost(bool on) override;
    std::string Where() const override;
    std::string Name() const override { return "Auto cups booster"; }
    void ShowAddTime(Phase) override;
    void PrepareCountdown() override;
    void RequestVideo() override;
    void CloseTutorialStep() override;

private:
    TrackSystem* ResolveTrack();
};

} // namespace Tazzaroll
