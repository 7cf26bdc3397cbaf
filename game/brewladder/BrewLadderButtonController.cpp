#include "game/brewladder/BrewLadderButtonController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

namespace
{
engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

bool Revealed()
{
    return Prefs().GetInt(BrewLadderController::KEY_FINISHED_FTUE) == 1;
}
} // namespace

void BrewLadderButtonController::Start()
{
    brewLadderUnlocked = Revealed();
    UpdateLevelText();
    UpdateXPBar();
}

void BrewLadderButtonController::OnEnable()
{
    if (BrewLadderController* ladder = BrewLadderController::instance.Get(); ladder && !m_token)
    {
        engine::Ref<BrewLadderButtonController> self(this);
        m_token = ladder->updateXPEvent.Add(
            [self]
            {
                if (self) self->UpdateXPBar();
            },
            this);
    }
    UpdateXPBar();
    CheckUnlockedBrewLadder();
}

void BrewLadderButtonController::OnDisable()
{
    Unsubscribe();
}

void BrewLadderButtonController::OnDestroy()
{
    Unsubscribe();
}

void BrewLadderButtonController::Unsubscribe()
{
    if (!m_token) return;
    if (BrewLadderController* ladder = BrewLadderController::instance.Get())
        ladder->updateXPEvent.Remove(m_token);
    m_token = {};
}

void BrewLadderButtonController::UpdateLevelText()
{
    const BrewLadderController* ladder = BrewLadderController::instance.Get();
    if (ladder && levelText) levelText->SetText("lvl " + std::to_string(ladder->currentBrewLadderLevel));
}

void BrewLadderButtonController::UpdateXPBar()
{
    const BrewLadderController* ladder = BrewLadderController::instance.Get();
    if (!ladder) return;
    if (brewLadderMeter) brewLadderMeter->SetFillAmount(ladder->GetPercentBrewLadderLevelComplete());
    if (BrewLadderController::RewardUnclaimed(ladder->currentLevelTier, ladder->currentBrewLadderLevel))
    {
        // Recorded here; the button shows the next time it is enabled.
        if (!brewLadderUnlocked && !Revealed())
        {
            Prefs().SetInt(BrewLadderController::KEY_FINISHED_FTUE, 1);
            brewLadderUnlocked = true;
            engine::Log::Info("Brew ladder revealed");
        }
        if (brewLadderLevelUpIcon) brewLadderLevelUpIcon->SetActive(true);
    }
    else if (brewLadderLevelUpIcon)
        brewLadderLevelUpIcon->SetActive(false);
    UpdateLevelText();
}

void BrewLadderButtonController::CheckUnlockedBrewLadder()
{
    if (!_canvasGroup) return;
    const bool shown = Revealed();
    _canvasGroup->SetAlpha(shown ? 1.f : 0.f);
    _canvasGroup->SetInteractable(shown);
}

void BrewLadderButtonController::UnlockBrewLadder()
{
    if (Revealed()) return;
    Prefs().SetInt(BrewLadderController::KEY_FINISHED_FTUE, 1);
    brewLadderUnlocked = true;
}

void BrewLadderButtonController::ClickedBrewLadderButton()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
    if (UIManager* ui = UIManager::instance.Get()) ui->OpenBrewLadderWindow();
}

} // namespace Tazzaroll
