#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/progression/AutoCupsBooster.h"

#include <memory>
#include <string>

namespace Tazzaroll
{

// The HUD button that places cups automatically on every station of the café for a few minutes,
// for a rewarded video or an ad pass; free once in the tutorial, without a video for an owner of
// the permanent upgrade. The remaining time survives a restart of the game.
class AutoCupPurchaseGlobal : public AutoCupsBooster
{
    ENGINE_COMPONENT(AutoCupPurchaseGlobal, "Tazzaroll.AutoCupPurchaseGlobal")
public:
    static constexpr const char* KEY_ACTIVE = "Global Auto Cup Booster Active";
    static constexpr const char* KEY_TIMER_LEFT = "Global Auto Cup Timer Left";

    engine::Ref<engine::GameObject> autoCupsRVButton;
    engine::Ref<engine::Text> cupsText;
    engine::Ref<engine::Image> m_dishIcon;
    std::shared_ptr<const engine::Sprite> m_plateIcon;
    std::shared_ptr<const engine::Sprite> m_cupIcon;
    std::shared_ptr<const engine::Sprite> m_icedCupIcon;
    std::shared_ptr<const engine::Sprite> m_bowlIcon;
    engine::Ref<TrackSystem> m_trackSystem;
    bool m_permanentBoostVisibility = false;

    AutoCupPurchaseGlobal() = default;
    AutoCupPurchaseGlobal(const AutoCupPurchaseGlobal&) = delete;

    void EnablePermanentAutoCupsNoVisibility();
    void CheckPermanentAutoCupsOnStart();
    void OnScreenSwipe(int trackIndex);

protected:
    // Every station's: fixed keys, and the boost on each station of the café.
    std::string Name() const override { return "Global auto cups booster"; }
    bool StoreKeys(std::string& running, std::string& minutesLeft) override;
    void Boost(bool on) override;
    void ShowAddTime(Phase phase) override;
    void AfterFreshStart() override;
    void RequestVideo() override;
    void CloseTutorialStep() override;
    void PrepareCountdown() override;

    void Awake() override;
    void Enabled() override;
    void Launch() override;
    void OnDestroy() override;

private:
    engine::EventToken m_rightSwipe;
    engine::EventToken m_leftSwipe;
};

} // namespace Tazzaroll
