/*
 * Stamps the day's cup on the loyalty card and pays its reward. Awake compares the last login date
 * with now and either schedules ContinueStreak, which picks the cup and stores the position, or
 * resets the streak; Start launches PerformSequence, which animates the stamp and works out the
 * amounts. The reward pop-ups are chained through callbacks: cash first, then coffee coins, then
 * either the extra-stamp offer or closing. An accepted offer advances one cup and runs the same
 * sequence again. currentDay and amountTimesWatchedRV carry the state between these steps.
 */
#include "game/quests/LoyaltyCardController.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/progression/RVManager.h"
#include "game/quests/DayCupController.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/LocalDates.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
constexpr int SOUND_CHANNEL = 2;
// Has to stay below FIRST_WAIT: ContinueStreak sets currentDay, which PerformSequence reads as
// soon as its first wait is over.
constexpr float CONTINUE_STREAK_DELAY = 0.01f;
constexpr float FIRST_WAIT = 1.f;
constexpr float STEP_WAIT = 0.5f;
constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SHAKE_STRENGTH = 10.f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90.f;

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

void Trigger(DayCupController* cup, const char* trigger)
{
    // Accepts null, so callers can pass the result of Cup(), which is null for an index off the
    // card, without checking it.
    if (cup && cup->anim) cup->anim->SetTrigger(trigger);
}
} // namespace

DayCupController* LoyaltyCardController::Cup(int index) const
{
    return index >= 0 && index < static_cast<int>(dayCups.size())
               ? dayCups[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

void LoyaltyCardController::Awake()
{
    LoadPreviousDaysData();
    m_extraStampClaimed = false;
}

void LoyaltyCardController::Start()
{
    if (buttons) buttons->SetActive(false);
    StartCoroutine(PerformSequence());
}

engine::DateTime LoyaltyCardController::GetLastLoggedInDate()
{
    const engine::DateTime today = LocalDates::Today();
    const auto stored = LocalDates::Read(KEY_LAST_DATE);
    // The later date stays: a clock set back and forward again stamps no day twice.
    if (!stored || *stored <= today) LocalDates::Write(KEY_LAST_DATE, today);
    // Returns the date stored before this call, although the store may now hold today. A second
    // call on the same day would therefore see no gap. With nothing stored it returns today, a
    // difference of 0 days.
    return stored.value_or(today);
}

int LoyaltyCardController::GetDaysDifference(engine::DateTime lastLoggedIn)
{
    return LocalDates::DaysUntilToday(lastLoggedIn);
}

void LoyaltyCardController::LoadPreviousDaysData()
{
    const int days = GetDaysDifference(GetLastLoggedInDate());
    // A date earlier than the last stamped one stamps nothing and keeps the streak.
    if (days < 0)
    {
        engine::Log::Info("Loyalty card: the date lies before the last stamped one; nothing stamped");
        return;
    }
    if (days <= 1)
        Invoke(
            "ContinueStreak", [this] { ContinueStreak(); }, CONTINUE_STREAK_DELAY);
    else
    {
        engine::Log::Info("Loyalty card: the streak broke after ", days, " days");
        // A gap of two days or more ends up here. With 0 stored, the next continued login starts
        // from 0 + 1.
        Prefs().SetInt(KEY_DAYS_LOGGED_IN_A_ROW, 0);
    }
}

void LoyaltyCardController::ContinueStreak()
{
    // With 2 stored, currentDay becomes 3: cups 0 to 2 are shown as already stamped and the cups
    // after 3 as unstamped. Cup 3 itself gets no trigger here, because PerformSequence plays its
    // stamp.
    currentDay = Prefs().GetInt(KEY_DAYS_LOGGED_IN_A_ROW) + 1;
    // A full card starts again at its first cup, as does a stored position off the card.
    if (currentDay >= DAY_CUPS || currentDay < 0) currentDay = 0;
    for (int i = 0; i < currentDay; ++i)
    {
        engine::Log::Info("Set ", i, " open");
        Trigger(Cup(i), DayCupController::TRIGGER_STAMPED_ALREADY);
    }
    if (currentDay <= LAST_OFFER_CUP)
        for (int i = DAY_CUPS - 1; i > currentDay; --i)
            Trigger(Cup(i), DayCupController::TRIGGER_UNSTAMP);
    // Storing the position lets the next call, on another day or after an extra stamp, move on by
    // one cup.
    Prefs().SetInt(KEY_DAYS_LOGGED_IN_A_ROW, currentDay);
}

engine::Routine LoyaltyCardController::PerformSequence()
{
    co_yield engine::WaitForSeconds{FIRST_WAIT};
    Trigger(Cup(currentDay), DayCupController::TRIGGER_STAMP);
    co_yield engine::WaitForSeconds{STEP_WAIT};
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->stamp, 1.f, SOUND_CHANNEL, 1.f);
    co_yield engine::WaitForSeconds{STEP_WAIT};

    const OfflineEarningsController* offline = IGameUi::Current() ? offlineEarnings.Get() : nullptr;
    const int earnings = offline ? offline->GetTotalEarningsValue(false) : 0;
    // On the first pass amountTimesWatchedRV is 0, the factor is 1 and earnings of 200 pay 200.
    // Each watched video adds EXTRA_STAMP_FACTOR to the factor.
    cashAmount = engine::Rounding::ToInt(
        (1.f + static_cast<float>(amountTimesWatchedRV) * EXTRA_STAMP_FACTOR) * static_cast<float>(earnings));
    engine::Log::Info("Loyalty card offline value: ", cashAmount);
    // Nothing earned away, or a clock set back, still pays the card's cash.
    if (testing)
        cashAmount = TESTING_CASH;
    else if (cashAmount <= 0)
        cashAmount = NO_EARNINGS_CASH;
    // A day without an entry in the reward list pays 0 coffee coins instead of reading past its
    // end.
    coffeeCoinAmount = currentDay >= 0 && currentDay < static_cast<int>(coffeeCoinRewardsPerDayStreak.size())
                           ? coffeeCoinRewardsPerDayStreak[static_cast<std::size_t>(currentDay)]
                           : 0;
    engine::Log::Info("Loyalty card: cup ", currentDay, " stamped, paying ", cashAmount, " cash and ",
                      coffeeCoinAmount, " coffee coins");
    co_yield engine::WaitForSeconds{STEP_WAIT};

    // The pop-up may answer after the card is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<LoyaltyCardController> self(this);
    if (IGameUi* current = IGameUi::Current())
        current->ShowRewardPopUp(cashAmount, RewardPopUpType::Cash,
                                 [self]
                                 {
                                     if (self) self->ClaimedCash();
                                 });
}

void LoyaltyCardController::ClaimedCash()
{
    engine::Ref<LoyaltyCardController> self(this);
    if (IGameUi* ui = IGameUi::Current())
        ui->ShowRewardPopUp(coffeeCoinAmount, RewardPopUpType::CoffeeCoin,
                            [self]
                            {
                                if (self) self->ClaimedCoffeeCoin();
                            });
}

void LoyaltyCardController::ClaimedCoffeeCoin()
{
    // Puts the cup in its settled stamped state before a possible extra stamp moves currentDay on.
    Trigger(Cup(currentDay), DayCupController::TRIGGER_STAMPED_ALREADY);
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    // Without a settings manager the offer is made.
    const bool offer = !settings || settings->ShowExtraDailyStampRV();
    if (currentDay > LAST_OFFER_CUP || !offer || m_extraStampClaimed)
    {
        amountTimesWatchedRV = 0;
        Close();
        return;
    }
    // Set when the offer is made, not when it is accepted, so the sequence that follows an extra
    // stamp closes the card instead of offering again. Awake clears it.
    m_extraStampClaimed = true;
    if (buttons) buttons->SetActive(true);
}

void LoyaltyCardController::PressDoubleRVButton()
{
    if (RVManager* rv = RVManager::instance.Get()) rv->PressedExtraDailyStampClaimReward();
}

void LoyaltyCardController::ExtraStampClaimRVSuccess()
{
    // The count and the new cup must both be in place before the sequence starts, as it derives
    // the cash from the first and the coins from the second. After cup 3 this pass stamps cup 4,
    // if the card has one.
    amountTimesWatchedRV += 1;
    ContinueStreak();
    if (buttons) buttons->SetActive(false);
    StartCoroutine(PerformSequence());
}

void LoyaltyCardController::MissOut()
{
    // Resets the count, as the closing path of ClaimedCoffeeCoin does, so that a later sequence
    // starts with the plain factor of 1.
    amountTimesWatchedRV = 0;
    Close();
}

void LoyaltyCardController::Close()
{
    engine::Log::Info("Loyalty card closed");
    if (IGameUi* ui = IGameUi::Current()) ui->CloseLoyaltyCardWindow();
}

void LoyaltyCardController::ShakeCard()
{
    if (card)
        engine::Tweens::ShakePosition(card.Get(), SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                      SHAKE_RANDOMNESS, false, true);
}

} // namespace Tazzaroll
