// The central UI's tip meter and tip screen.
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Tutorial.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

namespace
{
// The meter counts as full from this fill on, not from 1; AddToTipMeter, CheckTipMeter and the
// delayed button check all share the threshold.
constexpr float READY_FILL = 0.9f;
constexpr float FILL_SECONDS = 0.2f;
constexpr float READY_DELAY = 0.1f;
constexpr float CLOSE_SECONDS = 0.7f;

engine::PreferenceStore& TipPrefs()
{
    return engine::Engine::Instance().Prefs();
}

void SetTipControls(bool active)
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->controlsActive = active;
}
} // namespace

// A meter that already stands at the threshold becomes ready on enabling, without waiting for
// another tip.
void UIManager::OnEnable()
{
    CheckTipMeter();
}

void UIManager::AddToTipMeter(float /*cashAmount*/)
{
    if (spinScreenUp) return;
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    if (!settings || !tipMeterFill) return;
    const float target = static_cast<float>(settings->SpinWheelTarget());
    const int openings = GetTimesSpinScreenHasBeenUp();
    // Each call adds the same share whatever the cash amount, and every earlier opening of the tip
    // screen makes the share smaller. With a target of 10 it is 0.1 before the first opening and
    // 0.05 after one; the + 1 avoids a division by zero.
    const float increment = (1.f / target) / static_cast<float>(openings + 1);
    // The increment lands on the fill as shown now, which lags while an earlier fill still runs.
    const float shown = tipMeterFill->fillAmount();
    const float end = shown + increment;
    engine::Tweens::FillAmount(tipMeterFill.Get(), end, FILL_SECONDS);
    // Saves the end value at once, without waiting for the animated fill to arrive there.
    TipPrefs().SetFloat(KEY_TIP_METER, end);
    // Tests the fill from before this increment: a step from 0.85 to 0.95 does not make the meter
    // ready here, while a later call or CheckTipMeter does.
    if (shown >= READY_FILL) TipMeterReady();
}

void UIManager::CheckTipMeter()
{
    if (tipMeterFill && tipMeterFill->fillAmount() >= READY_FILL) TipMeterReady();
}

void UIManager::TipMeterReady()
{
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryShowFTUE(FTUEType::TipBarFTUE);
    StartCoroutine(EnableTipMeterButton());
}

engine::Routine UIManager::EnableTipMeterButton()
{
    co_yield engine::WaitForSeconds{READY_DELAY};
    // A meter emptied meanwhile (the tip screen opened) stays off: its button would open the
    // screen again for nothing.
    if (spinScreenUp || !tipMeterFill || tipMeterFill->fillAmount() < READY_FILL) co_return;
    // Each tip above the threshold starts another of these routines, so several may get here; the
    // test lets only the first enable the button and log.
    if (tipMeterButton && !tipMeterButton->enabled())
    {
        engine::Log::Info("Tip meter full: the tip screen can open");
        tipMeterButton->SetEnabled(true);
    }
    if (tipMeter) tipMeter->SetBool(ANIM_METER_FULL, true);
}

void UIManager::ResetTipMeter()
{
    if (tipMeterButton) tipMeterButton->SetEnabled(false);
    if (tipMeterFill)
    {
        // A fill animation still running would go on writing its own values over the zero set
        // next, so it is stopped first.
        engine::Tweens::Kill(tipMeterFill.Get());
        tipMeterFill->SetFillAmount(0.f);
    }
    TipPrefs().SetFloat(KEY_TIP_METER, 0.f);
    if (tipMeter) tipMeter->SetBool(ANIM_METER_FULL, false);
}

void UIManager::ShowTipScreen()
{
    // From here AddToTipMeter ignores tips, and an EnableTipMeterButton still waiting gives up.
    spinScreenUp = true;
    if (tipScreen) tipScreen->SetActive(true);
    ResetTipMeter();
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::TipBarFTUE);
    SetTipControls(false);
    if (inGameUI) inGameUI->SetActive(false);
    const int openings = GetTimesSpinScreenHasBeenUp() + 1;
    SetTimesSpinScreenHasBeenUp(openings);
    engine::Log::Info("Tip screen opened (", openings, " in this café)");
}

void UIManager::CloseTipScreen()
{
    if (spinScreenAnim) spinScreenAnim->SetTrigger(ANIM_CLOSE);
    ResetTipMeter();
    StartCoroutine(FinishClosingTipScreen());
}

engine::Routine UIManager::FinishClosingTipScreen()
{
    // The screen stays active while its closing animation plays. spinScreenUp also stays true
    // until then, so tips arriving in this time do not count.
    co_yield engine::WaitForSeconds{CLOSE_SECONDS};
    spinScreenUp = false;
    SetTipControls(true);
    if (tipScreen) tipScreen->SetActive(false);
    if (inGameUI) inGameUI->SetActive(true);
}

int UIManager::GetTimesSpinScreenHasBeenUp() const
{
    return TipPrefs().GetInt(GameManagerInGame::KEY_TIMES_SPIN_SCREEN_UP, 0);
}

void UIManager::SetTimesSpinScreenHasBeenUp(int amount)
{
    TipPrefs().SetInt(GameManagerInGame::KEY_TIMES_SPIN_SCREEN_UP, amount);
}

} // namespace Tazzaroll
