/*
 * Shows the VIP tab and fills in its reward captions from the game settings. Start needs both the
 * stored unlock and the UI manager's enabled state to show the tab, while OnEnable asks only for
 * the latter. A click is passed to the rewarded-video manager, which handles it from there.
 */
#include "game/ui/VIPTabButton.h"

#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/ui/UIManager.h"

#include <string>

namespace Tazzaroll
{

void VIPTabButton::Start()
{
    const bool unlocked =
        engine::Engine::Instance().Prefs().GetInt(VipCashBooster::KEY_VIP_BUTTON_UNLOCKED) == 1;
    const UIManager* ui = UIManager::instance.Get();
    if (unlocked && ui && ui->vipTabEnabled() && vipTab) vipTab->SetActive(true);
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    // Without settings both captions read "+0".
    const int coins = settings ? settings->GetCoffeeCoinVIPReward() : 0;
    const int cash = settings ? settings->GetCashVIPReward() : 0;
    if (coffeeCoinRewardText) coffeeCoinRewardText->SetText("+" + std::to_string(coins));
    if (cashRewardText) cashRewardText->SetText("+" + std::to_string(cash));
    // Hides the tab only when the offer is locked; if it is unlocked but still cooling down, its
    // state is left alone.
    if (!unlocked && vipTab) vipTab->SetActive(false);
}

void VIPTabButton::OnEnable()
{
    const UIManager* ui = UIManager::instance.Get();
    if (!ui || !ui->vipTabEnabled()) return;
    engine::Log::Info("Vip Tab is enabled");
    if (vipTab) vipTab->SetActive(true);
}

void VIPTabButton::ClickVIPButton()
{
    // Without an ads service the click does nothing.
    if (!VTCore::Zirodadu::Ads()) return;
    if (RVManager* rv = RVManager::instance.Get()) rv->RVCashBoosterClicked();
}

void VIPTabButton::EnableVIPButton()
{
    if (vipTab) vipTab->SetActive(true);
}

} // namespace Tazzaroll
