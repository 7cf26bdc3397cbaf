/*
 * Fills the tip meter, stores its level and runs the opening and closing of the tip screen.
 * AddToTipMeter raises the fill, TipMeterReady starts a short wait, and the button is enabled only
 * if the meter is still full after it. ShowTipScreen empties the meter and counts the opening,
 * which makes later increments smaller. The m_spinScreenUp flag blocks filling from the opening
 * until the closing wait has ended.
 */
#include "game/ui/TipMeter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Tutorial.h"
#include "game/ui/UIManager.h"

#include <utility>

namespace Tazzaroll
{

namespace
{
// The meter counts as full from this fill on, not only at 1.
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

void TipMeter::Attach(Views views)
{
    m_views = std::move(views);
}

void TipMeter::LoadStoredFill()
{
    if (m_views.tipMeterFill) m_views.tipMeterFill->SetFillAmount(TipPrefs().GetFloat(KEY_TIP_METER, 0.f));
}

void TipMeter::ShowTipMeterParent(bool shown)
{
    if (!m_views.tipMeter) return;
    // Switches the parent object, so whatever else sits beside the meter under it is shown or
    // hidden too.
    if (engine::Transform* parent = m_views.tipMeter->transform()->parent())
        parent->gameObject()->SetActive(shown);
}

void TipMeter::AddToTipMeter(float /*cashAmount*/)
{
    if (m_spinScreenUp) return;
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    if (!settings || !m_views.tipMeterFill) return;
    const float target = static_cast<float>(settings->SpinWheelTarget());
    const int openings = GetTimesSpinScreenHasBeenUp();
    // The sale's amount plays no part. With a target of 20, each sale adds 0.05 before the first
    // opening, 0.025 after one and about 0.017 after two.
    const float increment = (1.f / target) / static_cast<float>(openings + 1);
    // The increment lands on the fill as shown now, which lags while an earlier fill still runs.
    const float shown = m_views.tipMeterFill->fillAmount();
    const float end = shown + increment;
    engine::Tweens::FillAmount(m_views.tipMeterFill.Get(), end, FILL_SECONDS);
    // The end value is stored at once, so a restart during the tween does not fall back to the
    // partly shown fill.
    TipPrefs().SetFloat(KEY_TIP_METER, end);
    // Tests the fill from before this increment: a sale going from 0.85 to 0.95 does not ready the
    // meter, but the next sale or CheckTipMeter does.
    if (shown >= READY_FILL) TipMeterReady();
}

void TipMeter::CheckTipMeter()
{
    if (m_views.tipMeterFill && m_views.tipMeterFill->fillAmount() >= READY_FILL) TipMeterReady();
}

void TipMeter::TipMeterReady()
{
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryShowFTUE(FTUEType::TipBarFTUE);
    m_host.StartCoroutine(EnableTipMeterButton());
}

engine::Routine TipMeter::EnableTipMeterButton()
{
    co_yield engine::WaitForSeconds{READY_DELAY};
    // A meter emptied meanwhile (the tip screen opened) stays off: its button would open the
    // screen again for nothing.
    if (m_spinScreenUp || !m_views.tipMeterFill || m_views.tipMeterFill->fillAmount() < READY_FILL) co_return;
    // Several waits can overlap when sales follow quickly; this check logs and enables only once.
    if (m_views.tipMeterButton && !m_views.tipMeterButton->enabled())
    {
        engine::Log::Info("Tip meter full: the tip screen can open");
        m_views.tipMeterButton->SetEnabled(true);
    }
    if (m_views.tipMeter) m_views.tipMeter->SetBool(ANIM_METER_FULL, true);
}

void TipMeter::ResetTipMeter()
{
    if (m_views.tipMeterButton) m_views.tipMeterButton->SetEnabled(false);
    if (m_views.tipMeterFill)
    {
        // A fill tween still running would write its own value over the 0, so it is stopped first.
        engine::Tweens::Kill(m_views.tipMeterFill.Get());
        m_views.tipMeterFill->SetFillAmount(0.f);
    }
    TipPrefs().SetFloat(KEY_TIP_METER, 0.f);
    if (m_views.tipMeter) m_views.tipMeter->SetBool(ANIM_METER_FULL, false);
}

void TipMeter::ShowTipScreen()
{
    // Set before anything else, so that AddToTipMeter and a pending EnableTipMeterButton see the
    // screen as open.
    m_spinScreenUp = true;
    if (m_views.tipScreen) m_views.tipScreen->SetActive(true);
    ResetTipMeter();
    if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::TipBarFTUE);
    SetTipControls(false);
    if (m_hud) m_hud->SetActive(false);
    // The count goes from 0 to 1 on the first opening, which halves the increment from then on.
    const int openings = GetTimesSpinScreenHasBeenUp() + 1;
    SetTimesSpinScreenHasBeenUp(openings);
    engine::Log::Info("Tip screen opened (", openings, " in this café)");
}

void TipMeter::CloseTipScreen()
{
    if (m_views.spinScreenAnim) m_views.spinScreenAnim->SetTrigger(ANIM_CLOSE);
    ResetTipMeter();
    m_host.StartCoroutine(FinishClosingTipScreen());
}

engine::Routine TipMeter::FinishClosingTipScreen()
{
    co_yield engine::WaitForSeconds{CLOSE_SECONDS};
    // Until this point the flag stays set, so sales made during the closing animation do not fill
    // the meter. Controls and HUD come back in the same step.
    m_spinScreenUp = false;
    SetTipControls(true);
    if (m_views.tipScreen) m_views.tipScreen->SetActive(false);
    if (m_hud) m_hud->SetActive(true);
}

int TipMeter::GetTimesSpinScreenHasBeenUp() const
{
    return TipPrefs().GetInt(GameManagerInGame::KEY_TIMES_SPIN_SCREEN_UP, 0);
}

void TipMeter::SetTimesSpinScreenHasBeenUp(int amount)
{
    TipPrefs().SetInt(GameManagerInGame::KEY_TIMES_SPIN_SCREEN_UP, amount);
}

} // namespace Tazzaroll
