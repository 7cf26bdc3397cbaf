/*
 * Turns the time since the last stored stamp into cash and pays it through a window. Update keeps
 * rewriting that stamp, so CheckShowOfflineEarnings has to run before the first rewrite of a
 * session, or the time away is lost. The amount goes into totalEarnings, which the window shows, a
 * rewarded video doubles and PlayRewardAnimation pays. Once a payout has begun, m_paying blocks a
 * second claim or a late doubling.
 */
#include "game/quests/OfflineEarningsController.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/LocalDates.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

#include <chrono>

namespace Tazzaroll
{

namespace
{
constexpr int SOUND_CHANNEL = 2;

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

void SetControls(bool active)
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->controlsActive = active;
}

void SetWindowFlag(bool up)
{
    if (IGameUi* ui = IGameUi::Current()) ui->SetOfflineEarningsUp(up);
}

// Through the fly-to-HUD effect, which credits the cash; at once without it.
void PayCash(int amount)
{
    if (IRewardEffects* effects = IRewardEffects::Current())
    {
        effects->SpawnCashUIFX(amount);
        return;
    }
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get(); manager && manager->money)
        manager->money->SetValue(manager->money->Value() + static_cast<float>(amount));
}
} // namespace

// With the default step of 5 seconds, a session that ends abruptly leaves a stamp about 5 seconds
// old, so the next start counts hardly any played time as time away.
void OfflineEarningsController::Update()
{
    saveTimeTimer += engine::Time::deltaTime();
    if (saveTimeTimer > saveTimeTimestep)
    {
        LocalDates::Write(KEY_LAST_LOGIN, LocalDates::Now());
        saveTimeTimer = 0.f;
    }
}

std::int32_t OfflineEarningsController::GetTotalEarningsValue(bool fakeOrNot) const
{
    const int multiplier = Prefs().GetInt(KEY_MULTIPLIER, 0);
    const engine::DateTime now = LocalDates::Now();
    std::optional<engine::DateTime> last;
    // The test path only moves the starting point back, so the offsets run through the same
    // arithmetic as a real absence.
    if (fakeOrNot)
        last = now - std::chrono::duration_cast<engine::DateTimeTicks>(
                         std::chrono::hours(24) * daysPassedForTesting +
                         std::chrono::minutes(minutesToAddForTesting));
    else
        last = LocalDates::Read(KEY_LAST_LOGIN);
    // Without a stamp that reads back there is no time away to pay for.
    if (!last) return 0;

    // A clock set back gives no time away, never a negative one.
    const auto away = std::max(now - *last, engine::DateTimeTicks::zero());
    float minutes = static_cast<float>(std::chrono::duration<double, std::ratio<60>>(away).count());
    const auto days =
        std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<86400>>>(away).count();
    float rate = moneyPerMinuteOffline;
    float sum = 0.f;
    // Each full day is paid at the current rate, which then falls; the minutes left over get the
    // rate reached last. With the defaults, 2 days and 60 minutes give 1440 at rate 1, 288 at 0.2
    // and 2.4 at 0.04: 1730.4 before the multiplier.
    for (long long day = 0; day < days; ++day)
    {
        minutes -= static_cast<float>(minutesInADay);
        sum += rate * static_cast<float>(minutesInADay);
        rate *= earningsDecreaseRatio;
        // Once the rate has run out, further days add nothing but their minutes.
        if (rate == 0.f)
        {
            minutes -= static_cast<float>(minutesInADay) * static_cast<float>(days - day - 1);
            break;
        }
    }
    // The stored multiplier counts extra shares: 0, also used when the key is absent, pays the sum
    // once, and 2 pays it three times.
    const float result = (sum + minutes * rate) * static_cast<float>(multiplier + 1);
    return engine::Rounding::ToInt(result);
}

bool OfflineEarningsController::CheckShowOfflineEarnings()
{
    if (!Prefs().HasKey(KEY_LAST_LOGIN)) return false;
    totalEarnings = GetTotalEarningsValue(false);
    // A short absence can round to 0, such as 12 seconds at rate 1 (0.2 cash), and then no window
    // opens.
    if (totalEarnings <= 0) return false;
    ShowOfflineEarnings();
    return true;
}

void OfflineEarningsController::ShowOfflineEarnings()
{
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    // Without a settings manager the video button stays visible.
    Show(rvClaimButton, !settings || settings->ShowDoubleOfflineEarnings());
    Show(claimButtons, true);
    SetControls(false);
    SetWindowFlag(true);
    Show(inGameUIGO, false);
    Show(window, true);
    if (offlineMoneyEarnedText) offlineMoneyEarnedText->SetText(std::to_string(totalEarnings));
    m_open = true;
    m_paying = false;
    engine::Log::Info("Offline earnings: ", totalEarnings, " cash to collect");
}

void OfflineEarningsController::PressClaimOfflineEarningsBaseReward()
{
    // One payout per window: a second press while it closes pays nothing more.
    if (m_paying) return;
    m_paying = true;
    StartCoroutine(PlayRewardAnimation());
}

// Only asks for the video; the amount changes when RVRewarded reports back through
// DoubleRewardRVSuccessful.
void OfflineEarningsController::PressDoubleRewardRV()
{
    if (m_paying) return;
    if (RVManager* rv = RVManager::instance.Get()) rv->PressedDoubleOfflineEarningsRV();
}

void OfflineEarningsController::DoubleRewardRVSuccessful()
{
    if (m_paying) return;
    // Doubled before the claim, because the payout reads this same field: 120 becomes 240 and is
    // paid in one go.
    totalEarnings = 2 * totalEarnings;
    if (offlineMoneyEarnedText) offlineMoneyEarnedText->SetText(std::to_string(totalEarnings));
    PressClaimOfflineEarningsBaseReward();
}

void OfflineEarningsController::TestOfflineEarnings()
{
    totalEarnings = GetTotalEarningsValue(true);
    ShowOfflineEarnings();
}

// Hides the buttons and pays first, then keeps the window up for PAYOUT_SECONDS. The window flag,
// HUD and controls are restored only after that wait, and m_paying is cleared last.
engine::Routine OfflineEarningsController::PlayRewardAnimation()
{
    Show(claimButtons, false);
    PayCash(totalEarnings);
    engine::Log::Info("Offline earnings paid: ", totalEarnings, " cash");
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->cashEarned, 1.f, SOUND_CHANNEL, 1.f);
    co_yield engine::WaitForSeconds{PAYOUT_SECONDS};
    SetWindowFlag(false);
    Show(inGameUIGO, true);
    Show(window, false);
    SetControls(true);
    m_open = false;
    m_paying = false;
}

} // namespace Tazzaroll
