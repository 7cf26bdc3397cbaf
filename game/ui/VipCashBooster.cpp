/*
 * Runs the VIP gift from unlock to payment. Tick counts the cool-down while the tabs are off and
 * then shows them, provided the unlock is stored in the preferences. Opening the screen takes the
 * café controls; paying the gift or closing without it gives them back. Only payment hides the
 * tabs and restarts the cool-down, so a player who declines keeps the offer.
 */
#include "game/ui/VipCashBooster.h"

#include "ads/AdsAccess.h"
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/progression/RVManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/VIPTabButton.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

#include <utility>

namespace Tazzaroll
{

namespace
{
constexpr float VIP_UNLOCK_DELAY = 0.3f;
constexpr int CASH_EARNED_CHANNEL = 2;

engine::PreferenceStore& VipPrefs()
{
    return engine::Engine::Instance().Prefs();
}

void SetControls(bool active)
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->controlsActive = active;
}

void ShowTabs(const std::vector<engine::Ref<VIPTabButton>>& tabs, bool shown)
{
    for (const auto& tab : tabs)
        if (tab && tab->vipTab) tab->vipTab->SetActive(shown);
}
} // namespace

void VipCashBooster::Attach(Views views)
{
    m_views = std::move(views);
}

void VipCashBooster::Tick(float deltaTime)
{
    if (!m_cooldownRead)
    {
        // Set before the lookup, so the settings are tried once only; if they are missing, the
        // cool-down stays at its default of 120 seconds.
        m_cooldownRead = true;
        if (const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get())
            m_vipTabResetTimeStep = settings->GetCooldownAfterWatchedVIPRV();
    }
    if (m_vipTabEnabled) return;
    m_vipTabResetTimer += deltaTime;
    // While the offer is locked, EnableVipTabButton returns without setting m_vipTabEnabled, so
    // this test passes again every frame and the tabs appear on the first Tick after the unlock is
    // stored.
    if (m_vipTabResetTimer >= m_vipTabResetTimeStep) EnableVipTabButton();
}

// Unlocks the offer for good and shows the tabs after a short delay. It differs from
// EnableVipTabButton, spelled almost the same, which never unlocks and only shows tabs already
// unlocked.
void VipCashBooster::EnableVIPTabButton()
{
    VipPrefs().SetInt(KEY_VIP_BUTTON_UNLOCKED, 1);
    m_host.StartCoroutine(EnableVipTabsAfterDelay());
}

engine::Routine VipCashBooster::EnableVipTabsAfterDelay()
{
    co_yield engine::WaitForSeconds{VIP_UNLOCK_DELAY};
    m_vipTabEnabled = true;
    engine::Log::Info("Enable Vip Buttons");
    ShowTabs(m_views._vipTabButtons, true);
}

void VipCashBooster::EnableVipTabButton()
{
    if (VipPrefs().GetInt(KEY_VIP_BUTTON_UNLOCKED) != 1) return;
    if (!m_vipTabEnabled) engine::Log::Info("VIP tabs shown after their cool-down");
    m_vipTabEnabled = true;
    ShowTabs(m_views._vipTabButtons, true);
}

void VipCashBooster::DisableVIPButtons()
{
    engine::Log::Info("Disable VIP Buttons");
    ShowTabs(m_views._vipTabButtons, false);
    // The timer starts again from zero, and clearing the flag below lets Tick count once more.
    m_vipTabResetTimer = 0.f;
    m_vipTabEnabled = false;
}

void VipCashBooster::OpenVipScreen()
{
    // GiveCashBoosterReward and CloseCashBoosterNoReward both clear this flag and turn the
    // controls back on.
    m_vipScreenUp = true;
    if (m_views.rvCashBoostScreen) m_views.rvCashBoostScreen->SetActive(true);
    SetControls(false);
}

void VipCashBooster::ShowRVCashBooster()
{
    if (!VTCore::Zirodadu::Ads()) return;
    if (RVManager* rv = RVManager::instance.Get()) rv->RVCashBoosterClicked();
}

void VipCashBooster::GiveCashBoosterReward()
{
    m_vipScreenUp = false;
    if (m_views.rvCashBoostScreen) m_views.rvCashBoostScreen->SetActive(false);
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->cashEarned, 1.f, CASH_EARNED_CHANNEL, 1.f);
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    const int cash = settings ? settings->GetCashVIPReward() : 0;
    const int coins = settings ? settings->GetCoffeeCoinVIPReward() : 0;
    engine::Log::Info("VIP gift paid: ", cash, " cash, ", coins, " coffee coins");
    if (UIManager::IRewardEffects* effects = UIManager::RewardEffects())
    {
        // The amounts are handed to the effects manager here; the direct credit below is the
        // alternative branch, so the gift is not added twice.
        effects->SpawnCashUIFX(cash);
        effects->SpawnCoffeeCoinUIFX(coins);
    }
    else if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        // No effects manager to fly the gift in: it is credited at once.
        if (manager->money) manager->money->ApplyChange(static_cast<float>(cash));
        if (manager->coffeeCoins) manager->coffeeCoins->ApplyChange(coins);
        // Both balances are saved right after the direct credit.
        manager->SaveMoney();
        manager->SaveCoffeeCoin();
    }
    SetControls(true);
    // Starts the cool-down that leads to the next offer.
    DisableVIPButtons();
}

void VipCashBooster::CloseCashBoosterNoReward()
{
    if (m_views.rvCashBoostScreen) m_views.rvCashBoostScreen->SetActive(false);
    m_vipScreenUp = false;
    if (auto* ads = VTCore::Zirodadu::Ads()) ads->ShowInterstitialAd(AFTER_CASH_BOOSTER_LOCATION, nullptr);
    SetControls(true);
}

} // namespace Tazzaroll
