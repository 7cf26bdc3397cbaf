#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/SpeedBooster.h"

#include <string>

namespace Tazzaroll
{

// The HUD button that runs every belt of the café faster for a few minutes; the twin of the global
// auto-cups button.
class LoopSpeedRVGlobal : public SpeedBooster
{
    ENGINE_COMPONENT(LoopSpeedRVGlobal, "Tazzaroll.LoopSpeedRVGlobal")
public:
    engine::Ref<engine::GameObject> freeButton;
    bool m_permanentBoostVisibility = false;

    LoopSpeedRVGlobal() = default;
    LoopSpeedRVGlobal(const LoopSpeedRVGlobal&) = delete;

    // Free mode also trades the video button for the free one.
    void SetToFree();
    void SetNotFree();
    void EnablePermanentSpeedBoostNoVisibility();
    void CheckPermanentSpeedBoostOnStart();
    // Also shows the button's running look and its video button.
    void SetLoopSpeedTimerValue() override;

protected:
    // Every station's: fixed keys, and the boost on each station of the café.
    std::string Name() const override { return "Global speed booster"; }
    bool StoreKeys(std::string& running, std::string& minutesLeft) override;
    void Boost(bool on) override;
    void ShowAddTime(Phase phase) override;
    // Shown again, it leaves a running countdown as it runs.
    bool ResumesWhenShown() const override { return false; }
    void TakeFreeUse() override;
    void RequestVideo() override;
    void Enabled() override;
    void Launch() override;
};

} // namespace Tazzaroll
