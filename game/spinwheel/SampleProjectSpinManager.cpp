/*
 * Pays out the wheel's prize and then closes the tip screen or offers another spin for a video.
 * OnFinishedSpin picks coffee coins or cash, and both ways start WaitAndCloseTipScreen, which
 * times the effects and decides how the screen ends. selectedItem links these steps and has to
 * stay unchanged until the coroutine has read it. timesWatchedRVForSpinScreen carries the state
 * between spins: 0 leads to the offer, and a watched video leads to closing. The coin counter at
 * the end works on its own stored balance.
 */
#include "game/spinwheel/SampleProjectSpinManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/progression/RVManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/ui/ConvertToGoldVariation.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tazzaroll
{

namespace
{
constexpr float FIRST_WAIT = 0.5f;
constexpr float COIN_WAIT = 0.5f;
constexpr float CASH_FLY_WAIT = 0.8f;
constexpr float AFTER_PUNCH_WAIT = 0.5f;
constexpr float PUNCH = 0.1f;
constexpr float PUNCH_SECONDS = 0.3f;
constexpr int PUNCH_VIBRATO = 10;
constexpr float PUNCH_ELASTICITY = 1.f;
constexpr int COINS_WITHOUT_STORE = 1000;
// The counter runs 0.4 s per 5 coins of difference, 2 s at most, in steps of 0.06 s of that time.
constexpr float COUNT_STEP_SECONDS = 0.02f;
constexpr float COUNT_SECONDS_PER_COIN = 0.4f / 5.f;
constexpr float COUNT_LONGEST_SECONDS = 2.f;
constexpr float COUNT_STEP_SHARE = 0.06f;

bool EarnedCoffeeCoin()
{
    return engine::Engine::Instance().Prefs().GetInt(SpinWheelManager::KEY_EARNED_COFFEE_COIN) == 1;
}
} // namespace

void SampleProjectSpinManager::OnEnable()
{
    // Prices and start button are reset at each opening, since OnFinishedSpin leaves the button
    // disabled.
    UpdatePrices();
    if (startButton) startButton->SetInteractable(true);
}

void SampleProjectSpinManager::OnDisable()
{
    // Undoes the gold look and the bonus prices of a re-spin offer, so that they don't carry over
    // to the next opening.
    if (_convertToGoldVariation) _convertToGoldVariation->ConvertBack();
    SetPricesBack();
}

void SampleProjectSpinManager::OnSpinButtonClick()
{
    if (IsWheelSpinning()) return;
    engine::Log::Info("Click");
    Spin();
}

bool SampleProjectSpinManager::WinnerPaysCoffeeCoin() const
{
    // A coffee coin item pays coins only once the earned key is 1. Before that, the same item pays
    // its moneyAdded as cash: 20 shows as "+ 20" with the cash icon.
    return selectedItem >= 0 && selectedItem < static_cast<int>(items.size()) &&
           items[static_cast<std::size_t>(selectedItem)].IsCoffeeCoin() && EarnedCoffeeCoin();
}

int SampleProjectSpinManager::Prize() const
{
    // An index outside the items gives a prize of 0, and WinnerPaysCoffeeCoin is false for it, so
    // the cash path runs with "+ 0".
    if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size())) return 0;
    return items[static_cast<std::size_t>(selectedItem)].moneyAdded;
}

void SampleProjectSpinManager::OnFinishedSpin()
{
    SpinWheelManager::OnFinishedSpin();
    // One spin per opening from the button: a tap while the prize is paid or the screen closes
    // would spin and pay again. The re-spin video spins without the button.
    if (startButton) startButton->SetInteractable(false);
    if (WinnerPaysCoffeeCoin())
        AddCoffeeCoin();
    else
        AddMoney();
}

void SampleProjectSpinManager::AddCoffeeCoin()
{
    const int prize = Prize();
    if (moneyIcon) moneyIcon->SetSprite(coinIconSprite);
    if (priceTextGO) priceTextGO->SetActive(true);
    if (priceText) priceText->SetText("+ " + std::to_string(prize));
    engine::Log::Info("Tip wheel prize: ", prize, " coffee coins");
    // The coin effect starts right away, while the cash effect waits for the coroutine started by
    // AddMoney.
    if (UIManager::IRewardEffects* effects = UIManager::RewardEffects()) effects->SpawnCoffeeCoinUIFX(prize);
    StartCoroutine(WaitAndCloseTipScreen());
}

void SampleProjectSpinManager::AddMoney()
{
    const int prize = Prize();
    if (moneyIcon) moneyIcon->SetSprite(cashIconSprite);
    if (priceTextGO) priceTextGO->SetActive(true);
    if (priceText) priceText->SetText("+ " + std::to_string(prize));
    engine::Log::Info("Tip wheel prize: ", prize, " cash");
    StartCoroutine(WaitAndCloseTipScreen());
}

engine::Routine SampleProjectSpinManager::WaitAndCloseTipScreen()
{
    co_yield engine::WaitForSeconds{FIRST_WAIT};
    // Asked again after the first wait, so it must give the same answer as in OnFinishedSpin.
    // Coins take 0.5 + 0.5 = 1 s in all, cash 0.5 + 0.8 + 0.5 = 1.8 s.
    if (WinnerPaysCoffeeCoin())
        co_yield engine::WaitForSeconds{COIN_WAIT};
    else
    {
        if (UIManager::IRewardEffects* effects = UIManager::RewardEffects()) effects->SpawnCashUIFX(Prize());
        co_yield engine::WaitForSeconds{CASH_FLY_WAIT};
        // The punch comes after the flight time, so the money icon reacts once the cash has had
        // 0.8 s to fly.
        if (const UIManager* ui = UIManager::instance.Get(); ui && ui->moneyIcon)
            engine::Tweens::PunchScale(ui->moneyIcon->transform(), engine::Vector3(PUNCH, PUNCH, PUNCH),
                                       PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY);
        co_yield engine::WaitForSeconds{AFTER_PUNCH_WAIT};
    }
    if (priceTextGO) priceTextGO->SetActive(false);
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    if (settings && settings->CanShowRVSpinWheel())
    {
        // After the first spin the count is 0, so the offer appears and the routine ends with the
        // screen still open. After the video spin it is 1, so it goes back to 0 and the screen
        // closes.
        if (timesWatchedRVForSpinScreen <= 0)
        {
            if (spinAgainContainer) spinAgainContainer->SetActive(true);
            if (_convertToGoldVariation) _convertToGoldVariation->ConvertToGold();
            SetPricesToBonusPrices();
            co_return;
        }
        timesWatchedRVForSpinScreen = 0;
    }
    CloseTipScreen();
}

void SampleProjectSpinManager::ClickedRVSpinAgain()
{
    if (RVManager* rv = RVManager::instance.Get()) rv->RVSpinAgain();
}

void SampleProjectSpinManager::RVSpinAgainSuccess()
{
    // Counted before the spin, so that the end of this spin finds 1 and closes instead of offering
    // again.
    ++timesWatchedRVForSpinScreen;
    if (spinAgainContainer) spinAgainContainer->SetActive(false);
    // Calling the handler directly works although the button is disabled; a wheel that is still
    // spinning ignores it.
    OnSpinButtonClick();
}

void SampleProjectSpinManager::ConvertToGoldVariation()
{
    // Puts up the same offer as the end of a first spin, without touching the video count.
    if (spinAgainContainer) spinAgainContainer->SetActive(true);
    if (_convertToGoldVariation) _convertToGoldVariation->ConvertToGold();
    SetPricesToBonusPrices();
}

void SampleProjectSpinManager::CloseTipScreen()
{
    if (closeTipScreenEvent) closeTipScreenEvent->Raise();
    if (InterstitialManager* gate = InterstitialManager::instance.Get())
        gate->CheckShowAdWithDelay(AdsLocation::InterstitialLocation::POST_SPIN_WHEEL);
    if (spinAgainContainer) spinAgainContainer->SetActive(false);
}

// ---- template coin counter --------------------------------------------------------------------

int SampleProjectSpinManager::GetCoins() const
{
    // With nothing stored the balance is 1000, so a first AddCoin(50) stores 1050.
    return engine::Engine::Instance().Prefs().GetInt(KEY_COIN, COINS_WITHOUT_STORE);
}

void SampleProjectSpinManager::AddCoin(int value)
{
    const int before = GetCoins();
    engine::Engine::Instance().Prefs().SetInt(KEY_COIN, before + value);
    StartCoroutine(AnimateCountText(before, before + value));
}

bool SampleProjectSpinManager::UseCoin(int value)
{
    const int before = GetCoins();
    // Too small a balance changes nothing and returns false; spending exactly the balance is
    // allowed and leaves 0.
    if (before < value) return false;
    engine::Engine::Instance().Prefs().SetInt(KEY_COIN, before - value);
    StartCoroutine(AnimateCountText(before, before - value));
    return true;
}

engine::Routine SampleProjectSpinManager::AnimateCountText(int from, int to)
{
    const float difference = static_cast<float>(to - from);
    // A difference of 10 gives 0.8 s; from 25 coins on, the limit of 2 s applies.
    const float seconds = std::min(std::fabs(difference) * COUNT_SECONDS_PER_COIN, COUNT_LONGEST_SECONDS);
    // Equal values give 0 s, and leaving here avoids dividing zero by zero below.
    if (seconds <= 0.f) co_return;
    // The step keeps the sign of the difference. From 100 to 110 it is 10 / (0.8 / 0.06) = 0.75,
    // so the loop ends after 14 steps.
    const float step = difference / (seconds / COUNT_STEP_SHARE);
    float shown = static_cast<float>(from);
    // The comparison turns with the sign, so a falling count ends as well as a rising one.
    while (difference > 0.f ? shown < static_cast<float>(to) : shown > static_cast<float>(to))
    {
        shown += step;
        co_yield engine::WaitForSecondsRealtime{COUNT_STEP_SECONDS};
    }
}

} // namespace Tazzaroll
