#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace engine
{
class Behaviour;
class GameObject;
} // namespace engine

namespace Tazzaroll
{

class VIPTabButton;

// The VIP cash booster: a fixed cash and coffee-coin gift for one rewarded video, announced by the
// HUD's VIP tabs, which come back after a cool-down each time the gift was taken. It owns the
// screen, the tabs' state and the cool-down; its timed steps run on the hosting component.
class VipCashBooster
{
public:
    static constexpr const char* KEY_VIP_BUTTON_UNLOCKED = "VipButtonUnlocked";
    static constexpr const char* AFTER_CASH_BOOSTER_LOCATION = "afterCashBooster";

    // The screen and the tabs, handed over by the scene builder.
    struct Views
    {
        engine::Ref<engine::GameObject> rvCashBoostScreen;
        std::vector<engine::Ref<VIPTabButton>> _vipTabButtons;
    };

    explicit VipCashBooster(engine::Behaviour& host) : m_host(host) {}
    VipCashBooster(const VipCashBooster&) = delete;

    void Attach(Views views);
    const Views& views() const { return m_views; }

    // The VIP screen is up.
    bool vipScreenUp() const { return m_vipScreenUp; }
    // The tabs are on.
    bool vipTabEnabled() const { return m_vipTabEnabled; }
    // Seconds since the tabs were last hidden, and the cool-down they wait for.
    float vipTabResetTimer() const { return m_vipTabResetTimer; }
    float vipTabResetTimeStep() const { return m_vipTabResetTimeStep; }

    // Each frame: the cool-down (read from the settings at the first frame).
    void Tick(float deltaTime);
    void EnableVIPTabButton();
    void EnableVipTabButton();
    void DisableVIPButtons();
    void OpenVipScreen();
    void ShowRVCashBooster();
    void GiveCashBoosterReward();
    void CloseCashBoosterNoReward();

private:
    engine::Routine EnableVipTabsAfterDelay();

    engine::Behaviour& m_host;
    Views m_views;
    bool m_vipScreenUp = false;
    bool m_vipTabEnabled = false;
    float m_vipTabResetTimer = 0.f;
    float m_vipTabResetTimeStep = 120.f;
    bool m_cooldownRead = false;
};

} // namespace Tazzaroll
