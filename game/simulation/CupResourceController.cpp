/*
 * Keeps a station's cup stock: it counts cups down, refills them one by one on a timer and asks
 * for a restock when they run low. Initialise works out the maximum and the starting count; after
 * that the changes made here go through UpdateText, which clamps, shows and stores the count. A
 * used cup starts the timer, which starts itself again until the stock is full, and timerActive
 * keeps it to one at a time. The boosters set infiniteCups, which stops the countdown. The button
 * methods at the end choose which rewarded offer is shown.
 */
#include "game/simulation/CupResourceController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/progression/TimerController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/Tutorial.h"

#include <algorithm>

namespace Tazzaroll
{

namespace
{
engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

GameSettingsManager::GameSettingsManager* Settings()
{
    return GameSettingsManager::GameSettingsManager::instance.Get();
}
} // namespace

// Level 2, station 1 gives "Level 2 Track No 1 Cup Resource Count". The text is the storage key,
// so changing it would lose the counts players have stored.
std::string CupResourceController::CountKey(int levelNo, int trackID)
{
    return "Level " + std::to_string(levelNo) + " Track No " + std::to_string(trackID) +
           " Cup Resource Count";
}

TrackSystem* CupResourceController::GetTrackSystem() const
{
    return trackUpgradesController ? trackUpgradesController->GetTrackSystem() : nullptr;
}

void CupResourceController::Start()
{
    Initialise();
}

void CupResourceController::Initialise()
{
    // A second run would add the cups gained while away once more.
    if (m_initialised) return;
    m_initialised = true;
    timerSpeed = amountCupsSpawnedPerSecond;
    const TrackSystem* track = GetTrackSystem();
    const int levelNo = GameManagerInGame::instance ? GameManagerInGame::instance->levelNo : 0;
    // The key must be built before UpdateCupResourceCount, which reads and writes the stored count
    // under it.
    playerPrefsForCupCount = CountKey(levelNo, track ? track->trackID : 0);
    // The timer starts from the fill it finds: an empty one, not the image's full default, which
    // would hand out a cup at every start.
    if (timerFill) timerFill->SetFillAmount(0.f);
    UpdateCupResourceCount();
    ShowDishIcon();
    CheckPermanentInfiniteCupsUnlocked();
    // The counter's buttons, hidden ones included, stay dead until the restock tap has been shown.
    const bool buttonsOn = Prefs().GetInt(KEY_SHOWN_RESTOCK_TAP) == 1;
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true))
        button->SetInteractable(buttonsOn);
}

void CupResourceController::ShowDishIcon()
{
    // The first station's counter starts before the café has listed its stations; its station
    // shows it again once it asks for its counter.
    const TrackSystem* track = GetTrackSystem();
    if (!dishIcon || !track) return;
    switch (track->dishType)
    {
    case TrackSystem::DishType::HotCup:
        dishIcon->SetSprite(hotCupIcon);
        break;
    case TrackSystem::DishType::IceCup:
        dishIcon->SetSprite(iceCupIcon);
        break;
    case TrackSystem::DishType::Plate:
        dishIcon->SetSprite(plateIcon);
        break;
    case TrackSystem::DishType::Bowl:
        dishIcon->SetSprite(bowlIcon);
        break;
    }
}

void CupResourceController::UpdateCupResourceCount()
{
    // Level 1 gives the base value alone. With a base of 10 and 2 per level, level 3 gives 10 + 2
    // * 2 = 14. Both values are rounded before multiplying, so 2.4 per level counts as 2. Without
    // a skill the maximum stays as it was set.
    if (cupResourceCountSkill)
        maxResourceCount = engine::Mathf::RoundToInt(cupResourceCountSkill->baseValue) +
                           engine::Mathf::RoundToInt(cupResourceCountSkill->amountAddedPerLevel) *
                               (cupResourceCountSkill->currentLevel - 1);
    // A station with no stored count starts full.
    resourceCount = maxResourceCount;
    if (Prefs().HasKey(playerPrefsForCupCount))
    {
        const float away = TimeManager::instance ? TimeManager::instance->minutesElapsedSinceLastLogin : 0.f;
        resourceCount = Prefs().GetInt(playerPrefsForCupCount) +
                        engine::Mathf::RoundToInt(away / 60.f / amountCupsSpawnedPerSecond);
    }
    if (resourceCount < maxResourceCount) StartTimer();
    UpdateText();
}

void CupResourceController::UpdateText()
{
    // The inner max keeps the upper bound from falling below zero, as std::clamp needs its bounds
    // in order. A count of 16 with a maximum of 14 becomes 14.
    resourceCount = std::clamp(resourceCount, 0, std::max(maxResourceCount, 0));
    if (resourceText)
        resourceText->SetText(std::to_string(resourceCount) + "/" + std::to_string(maxResourceCount));
    Prefs().SetInt(playerPrefsForCupCount, resourceCount);
}

void CupResourceController::DecreaseResourceByOne()
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Dishes made while the café is loading cost no cup.
    if (infiniteCups || !manager || manager->loadingGame) return;
    --resourceCount;
    UpdateText();
    const float threshold = Settings() ? Settings()->GetCupTriggerThreshold() : DEFAULT_TRIGGER_THRESHOLD;
    IGameUi* ui = IGameUi::Current();
    // With a threshold of 0.25 and a maximum of 12 the warning comes at 3 cups or fewer. The flag
    // keeps it from coming again with each further cup until a restock clears it.
    if (threshold * static_cast<float>(maxResourceCount) >= static_cast<float>(resourceCount) &&
        !(ui && ui->RestockMenuOpen()) && !alreadyAskedResourceLow)
    {
        alreadyAskedResourceLow = true;
        const TrackSystem* track = GetTrackSystem();
        engine::Log::Info("Cup stock of station ", track ? track->trackID : 0, " low at ", resourceCount, "/",
                          maxResourceCount);
        OpenRestockMenuLow(track ? track->trackID : 0);
        SetPulsing(true);
        // The step lifts the counter on screen: asked for while no window hides this one, else
        // the café asks for it once the counter shows again (app/CafeTutorialMoments.cpp).
        if (ITutorial* tutorial = ITutorial::Current();
            tutorial && Prefs().GetInt(KEY_SHOWN_RESTOCK_TAP) != 1 && gameObject()->activeInHierarchy() &&
            manager->controlsActive)
            tutorial->TryShowFTUE(FTUEType::CupCounterFTUE);
    }
    if (!timerActive) StartTimer();
}

void CupResourceController::OpenRestockMenuLow(int trackID)
{
    const bool canShow = !Settings() || Settings()->CanShowRVRestockCups();
    // No settings manager counts as permission, but the finished-restock key must hold 1 in either
    // case.
    if (!canShow || Prefs().GetInt(KEY_FINISHED_RESTOCK) != 1) return;
    if (IGameUi* ui = IGameUi::Current()) ui->OpenRestockCupMenuLow(trackID);
}

void CupResourceController::OpenRestockMenuClicked()
{
    if (GameManagerInGame::instance) GameManagerInGame::instance->tappingUIButtons = true;
    IGameUi* ui = IGameUi::Current();
    if (!ui) return;
    const TrackSystem* track = GetTrackSystem();
    const int trackID = track ? track->trackID : 0;
    // During the tutorial step the tap closes the step and opens the free restock instead of the
    // usual menu.
    if (ITutorial* tutorial = ITutorial::Current(); tutorial && tutorial->RestockTapFTUEUp())
    {
        tutorial->TryCloseFTUE(FTUEType::CupCounterFTUE);
        ui->OpenFreeRestockMenu(trackID);
    }
    else
        ui->OpenRestockCupMenuClicked(trackID);
}

void CupResourceController::ResumeRefill()
{
    // StartTimer does nothing while its host is inactive, so a refill that could not start then
    // gets another chance here. Before Initialise the counts are not ready to compare.
    if (m_initialised && resourceCount < maxResourceCount) StartTimer();
}

void CupResourceController::CupTaken()
{
    StartTimer();
}

engine::Behaviour* CupResourceController::TimerHost()
{
    // The station hosts the timer when there is one, so a refill can start while the counter
    // itself is hidden.
    TrackSystem* track = GetTrackSystem();
    return track ? static_cast<engine::Behaviour*>(track) : this;
}

void CupResourceController::StartTimer()
{
    engine::Behaviour* host = TimerHost();
    if (timerActive || !host->isActiveAndEnabled()) return;
    timerActive = true;
    host->StartCoroutine(Timer(this));
}

// Takes the counter as a Ref because the coroutine may run on the station, which can outlive the
// counter.
engine::Routine CupResourceController::Timer(engine::Ref<CupResourceController> self)
{
    float fill = self->timerFill ? self->timerFill->fillAmount() : 0.f;
    while (fill < 1.f)
    {
        const float dt = TimeManager::DeltaTime();
        // The fill is a share of one cup: at a timerSpeed of 0.25 a cup takes four seconds.
        fill += dt * self->timerSpeed;
        if (self->timerFill) self->timerFill->SetFillAmount(fill);
        co_yield engine::WaitForSeconds{dt};
        // The counter may have gone during the wait, so this check must come before self is used
        // again.
        if (!self) co_return;
    }
    self->AddResources(1);
    // Both resets must come before the restart: a full image would make the next timer hand out a
    // cup at once, and a set timerActive would make StartTimer return without starting.
    if (self->timerFill) self->timerFill->SetFillAmount(0.f);
    self->timerActive = false;
    if (self->resourceCount < self->maxResourceCount) self->StartTimer();
}

void CupResourceController::AddResources(int resourceAmount)
{
    // A full stock takes nothing more; an overshoot is cut back in UpdateText, so 12 + 5 with a
    // maximum of 14 ends at 14.
    if (resourceCount >= maxResourceCount) return;
    resourceCount += resourceAmount;
    UpdateText();
    Punch();
    // Only a larger refill readies the low-stock warning again. The division drops the remainder:
    // a maximum of 14 needs 4 cups at once, while the timer's single cup is enough only up to a
    // maximum of 5.
    if (resourceAmount >= maxResourceCount / 3)
    {
        alreadyAskedResourceLow = false;
        SetPulsing(false);
    }
}

void CupResourceController::SetPulsing(bool pulsing)
{
    if (anim) anim->SetBool("Pulsing", pulsing);
}

void CupResourceController::Punch()
{
    constexpr float STRENGTH = 0.1f;
    constexpr float SECONDS = 0.1f;
    constexpr int VIBRATO = 10;
    constexpr float ELASTICITY = 1.f;
    // Finishes a punch still running, so that the new one starts from the resting scale and quick
    // repeats do not leave the counter enlarged.
    engine::Tweens::Complete(transform());
    engine::Tweens::PunchScale(transform(), engine::Vector3(STRENGTH, STRENGTH, STRENGTH), SECONDS, VIBRATO,
                               ELASTICITY);
}

void CupResourceController::FullyRestock()
{
    // A running timer is not stopped: its cup is refused by AddResources, and it does not start
    // again while the stock is full.
    resourceCount = maxResourceCount;
    UpdateText();
    Punch();
    alreadyAskedResourceLow = false;
    SetPulsing(false);
}

void CupResourceController::CheckPermanentInfiniteCupsUnlocked()
{
    const bool owned = Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_INFINITE_CUPS) == 1;
    const bool switchedOff = Settings() && !Settings()->GetCupRestockFeatureEnabled();
    // Owning the unlock or having the restock feature switched off leads to the same result: cups
    // are no longer counted and the counter is hidden.
    if (!owned && !switchedOff) return;
    infiniteCups = true;
    gameObject()->SetActive(false);
}

void CupResourceController::ShowInfinite(bool shown)
{
    // The flag and the display change together: the count gives way to the boost timer and the
    // symbol, and comes back when the boost stops.
    infiniteCups = shown;
    if (resourceText) resourceText->gameObject()->SetActive(!shown);
    if (infiniteBoostTimer) infiniteBoostTimer->gameObject()->SetActive(shown);
    if (infiniteSymbol) infiniteSymbol->SetActive(shown);
}

void CupResourceController::StartInfiniteCupBooster()
{
    ShowInfinite(true);
    if (infiniteBoostTimer) infiniteBoostTimer->StartTimer();
    // Filled at the start; as no cups are counted off during the boost, the stock is still full
    // when it ends.
    FullyRestock();
}

void CupResourceController::StartInfiniteCupBoosterRVReward()
{
    // Whole minutes only: 90000 milliseconds give 1. The length is set before the boost timer
    // starts below.
    const int minutes =
        Settings() ? Settings()->GetInfiniteCupsDurationInMilliseconds() / 60000 : DEFAULT_INFINITE_MINUTES;
    if (infiniteBoostTimer) infiniteBoostTimer->SetTimerManagerAndTimerMinutes(static_cast<float>(minutes));
    ShowInfinite(true);
    if (infiniteBoostTimer) infiniteBoostTimer->StartTimer();
    if (IGameUi* ui = IGameUi::Current()) ui->CloseRestockCupMenus();
}

void CupResourceController::StopInfiniteCupBooster()
{
    ShowInfinite(false);
}

void SetRestockCupsButton::Awake()
{
    const int ms =
        GameSettingsManager::GameSettingsManager::instance
            ? GameSettingsManager::GameSettingsManager::instance->GetInfiniteCupsDurationInMilliseconds()
            : DEFAULT_INFINITE_MS;
    if (minutesCountText) minutesCountText->SetText(std::to_string(ms / 60000) + " minutes");
}

void SetRestockCupsButton::Start()
{
    SetRVType();
}

void SetRestockCupsButton::SetRVType()
{
    // One of the two offers is shown, never both; without a settings manager it is the plain
    // restock.
    const bool infinite = GameSettingsManager::GameSettingsManager::instance &&
                          GameSettingsManager::GameSettingsManager::instance->CanShowInfinite();
    if (infiniteCupRVButton) infiniteCupRVButton->SetActive(infinite);
    if (restockCupRVButton) restockCupRVButton->SetActive(!infinite);
}

void SetRestockCupsButton::WatchRestockRV()
{
    if (IGameUi* ui = IGameUi::Current()) ui->WatchRestockCupRV();
}

void SetRestockCupsButton::WatchInfiniteCupsRV()
{
    if (RVManager::instance) RVManager::instance->InfiniteCupsRVClicked();
}

} // namespace Tazzaroll
