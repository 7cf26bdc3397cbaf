// The central UI's booster and VIP cash-booster operations.
#include "ads/AdsAccess.h"
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/progression/LoopSpeedRV.h"
#include "game/progression/RVManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/VIPTabButton.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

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

void UIManager::SetLoopSpeedRVNotFree()
{
    for (const auto& button : loopSpeedRvs)
        if (button) button->SetNotFree();
}

// Drives the tutorial steps, the restock texts and the VIP cool-down each frame. The cool-down
// part returns early while the tabs are enabled, so work needed every frame belongs above that
// return.
void UIManager::Update()
{
    TutorialCafeFrame();
    RefreshRestockTexts();
    // The cool-down is read once, on the first frame. If no settings exist at that moment,
    // vipTabResetTimeStep keeps the value it had.
    if (!m_vipCooldownRead)
    {
        m_vipCooldownRead = true;
        if (const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get())
            vipTabResetTimeStep = settings->GetCooldownAfterWatchedVIPRV();
    }
    if (vipTabEnabled) return;
    vipTabResetTimer += engine::Time::deltaTime();
    // While the VIP button is still locked the call changes nothing, so it repeats each frame once
    // the time is up. The timer is not reset here, so the tabs show on the first frame after the
    // unlock is stored.
    if (vipTabResetTimer >= vipTabResetTimeStep) EnableVipTabButton();
}

// Stores the unlock for good and then shows the tabs after a short delay. EnableVipTabButton,
// spelled with a lower-case "ip", only shows them again and depends on the key written here.
void UIManager::EnableVIPTabButton()
{
    VipPrefs().SetInt(KEY_VIP_BUTTON_UNLOCKED, 1);
    StartCoroutine(EnableVipTabsAfterDelay());
}

engine::Routine UIManager::EnableVipTabsAfterDelay()
{
    co_yield engine::WaitForSeconds{VIP_UNLOCK_DELAY};
    vipTabEnabled = true;
    engine::Log::Info("Enable Vip Buttons");
    ShowTabs(_vipTabButtons, true);
}

void UIManager::EnableVipTabButton()
{
    if (VipPrefs().GetInt(KEY_VIP_BUTTON_UNLOCKED) != 1) return;
    if (!vipTabEnabled) engine::Log::Info("VIP tabs shown after their cool-down");
    vipTabEnabled = true;
    ShowTabs(_vipTabButtons, true);
}

// Besides hiding the tabs this starts the cool-down: with the flag cleared and the timer at zero,
// Update counts up again and brings them back.
void UIManager::DisableVIPButtons()
{
    engine::Log::Info("Disable VIP Buttons");
    ShowTabs(_vipTabButtons, false);
    vipTabResetTimer = 0.f;
    vipTabEnabled = false;
}

void UIManager::OpenVipScreen()
{
    vipScreenUp = true;
    if (rvCashBoostScreen) rvCashBoostScreen->SetActive(true);
    SetControls(false);
}

void UIManager::ShowRVCashBooster()
{
    // Without an ads service the click is not passed on to RVManager.
    if (!VTCore::Zirodadu::Ads()) return;
    if (RVManager* rv = RVManager::instance.Get()) rv->RVCashBoosterClicked();
}

void UIManager::ClickedRVCashBooster()
{
    ShowRVCashBooster();
}

void UIManager::GiveCashBoosterReward()
{
    vipScreenUp = false;
    if (rvCashBoostScreen) rvCashBoostScreen->SetActive(false);
    // A missing audio service or sound list only skips the sound; the reward below is still given.
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->cashEarned, 1.f, CASH_EARNED_CHANNEL, 1.f);
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    // Missing settings turn both amounts into 0, and the rest still runs, so the screen closes and
    // the controls return.
    const int cash = settings ? settings->GetCashVIPReward() : 0;
    const int coins = settings ? settings->GetCoffeeCoinVIPReward() : 0;
    engine::Log::Info("VIP gift paid: ", cash, " cash, ", coins, " coffee coins");
    // Only one branch runs. Where the effects exist, the amounts are handed to them and nothing is
    // credited here; adding a credit to both would risk paying the gift twice.
    if (IRewardEffects* effects = RewardEffects())
    {
        effects->SpawnCashUIFX(cash);
        effects->SpawnCoffeeCoinUIFX(coins);
    }
    else if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        // No effects manager to fly the gift in: it is credited at once.
        if (manager->money) manager->money->ApplyChange(static_cast<float>(cash));
        if (manager->coffeeCoins) manager->coffeeCoins->ApplyChange(coins);
        // The direct credit is saved right after the change, for both currencies.
        manager->SaveMoney();
        manager->SaveCoffeeCoin();
    }
    SetControls(true);
    DisableVIPButtons();
}

// Unlike GiveCashBoosterReward, this does not call DisableVIPButtons, so declining starts no
// cool-down and leaves the tabs as they were.
void UIManager::CloseCashBoosterNoReward()
{
    if (rvCashBoostScreen) rvCashBoostScreen->SetActive(false);
    vipScreenUp = false;
    if (auto* ads = VTCore::Zirodadu::Ads()) ads->ShowInterstitialAd(AFTER_CASH_BOOSTER_LOCATION, nullptr);
    SetControls(true);
}

} // namespace Tazzaroll
