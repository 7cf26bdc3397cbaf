/*
 * Runs a buy button from its first price check to the purchase. Start builds the stored key and
 * restores an earlier purchase, then CheckEnoughCash keeps colour, collider and pulse in step with
 * the shared cash value. TryPurchaseMachine takes the cash and hands over to UnlockMachine, which
 * stores the purchase, swaps the button for the machine and reports it to the other systems.
 * UnlockMachine writes under playerPrefsName, so Start has to run first. Whatever shows a button
 * must be followed by CheckCreativeSettings, which can hide it again.
 */
#include "game/simulation/UnlockableMachineController.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/simulation/CafeMilestones.h"
#include "game/simulation/FootageSwitches.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/Machine.h"
#include "game/simulation/QuestProgress.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/Tutorial.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

#include <cmath>

namespace Tazzaroll
{

using VTCore::Zirodadu;

namespace
{
const engine::Vector3 PUNCH{0.02f, 0.02f, 0.02f};
constexpr float PUNCH_SECONDS = 0.5f;
constexpr int PUNCH_VIBRATO = 10;
constexpr float PUNCH_ELASTICITY = 10.f;
const engine::Vector3 CONFETTI_OFFSET{0.f, 0.2f, 0.f};

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

int LevelNo()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return manager ? manager->levelNo : 0;
}
} // namespace

std::string UnlockableMachineController::UnlockKey(const std::string& stationName, bool cupSpawn,
                                                   int machineID, int levelNo)
{
    // Machine 3 on level 2 gives the station name followed by "Machine Unlocked3_Level 2"; a cup
    // spawner gives "Cup Spawn 3_Level 2" there. These are saved keys, so changing the format or
    // renaming the station's root object loses earlier purchases.
    return stationName + (cupSpawn ? KEY_CUP_SPAWN : KEY_MACHINE) + std::to_string(machineID) + "_Level " +
           std::to_string(levelNo);
}

void UnlockableMachineController::ShowCost()
{
    if (costText) costText->SetText(std::to_string(cost));
}

void UnlockableMachineController::Start()
{
    // The machine's own id replaces the configured one before the key is built from it. A cup
    // spawner keeps the configured id.
    if (!isCupSpawn)
        if (const Machine* machine = gameObject()->GetComponentInChildren<Machine>(true))
            machineID = machine->machineID;
    engine::Transform* root = transform()->root();
    playerPrefsName = UnlockKey(root->gameObject()->name(), isCupSpawn, machineID, LevelNo());
    ShowCost();
    // A stored 1 restores the purchase without the effects, events or charge of UnlockMachine.
    if (Prefs().GetInt(playerPrefsName) == 1)
    {
        if (machineToUnlock) machineToUnlock->SetActive(true);
        if (buttonGO) buttonGO->SetActive(false);
        isUnlocked = true;
    }
    trackSystem = gameObject()->GetComponentInParent<TrackSystem>(true);

    // Until the unlock tutorial has been seen, the first station offers only its first machine.
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (Prefs().GetInt(KEY_UNLOCK_FTUE_SHOWN) != 1 && manager && !manager->tracks.empty() && trackSystem &&
        manager->tracks[0].Get() == trackSystem.Get() && buttonGO)
    {
        const auto& first = trackSystem->stationMachineUnlocks;
        // The isUnlocked test matters because this call could otherwise show again a button that
        // was hidden above as already bought.
        buttonGO->SetActive(!first.empty() && first[0].Get() == this && !isUnlocked);
    }
    // Comes after the lines that may have shown the button, so the footage switch wins.
    CheckCreativeSettings();
    // The listener captures this and is registered under it; OnDestroy removes it by the same
    // pointer, or a cash change could call into a destroyed button.
    if (money) money->AddListener([this](const float&) { CheckEnoughCash(); }, this);
}

void UnlockableMachineController::OnEnable()
{
    CheckEnoughCash();
}

void UnlockableMachineController::OnDestroy()
{
    if (money) money->RemoveListeners(this);
}

void UnlockableMachineController::SetPrice(float newCost)
{
    // The cast drops the fraction: 149.9 becomes a cost of 149.
    cost = static_cast<int>(newCost);
    ShowCost();
    CheckEnoughCash();
}

bool UnlockableMachineController::OnBoughtStation() const
{
    // Asked before the first frame too (prices are set when the station is built).
    const TrackSystem* station =
        trackSystem ? trackSystem.Get() : gameObject()->GetComponentInParent<TrackSystem>(true);
    // A button with no station above it counts as being on a bought one.
    return !station || !station->isLocked;
}

void UnlockableMachineController::CheckEnoughCash()
{
    const float cash = money ? money->Value() : 0.f;
    // Cash equal to the cost is enough, but zero cash never is, even at a cost of 0. A missing
    // money value counts as zero.
    const bool affordable = OnBoughtStation() && cash > 0.f && cash >= static_cast<float>(cost);
    if (buttonImage) buttonImage->SetColor(affordable ? buttonWithCashColor : buttonNotEnoughCashColor);
    if (m_unlockButtonCollider) m_unlockButtonCollider->SetEnabled(affordable);
    if (affordable)
        if (IGameUi* ui = IGameUi::Current()) ui->CheckSeenUnlockMachingFTUE();
    if (anim) anim->SetBool("Pulsing", affordable);
}

bool UnlockableMachineController::CanBeTapped() const
{
    // Affordability isn't worked out here: it is read from the collider, as the last
    // CheckEnoughCash left it.
    return !isUnlocked && buttonGO && buttonGO->activeInHierarchy() && m_unlockButtonCollider &&
           m_unlockButtonCollider->enabled();
}

void UnlockableMachineController::TryPurchaseMachine()
{
    // Set before the checks, so a tap that buys nothing still counts as a tap on a button.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
    // Station and cash are tested again here, independently of the collider. With a cost of 120,
    // cash of 119 stops here and cash of 150 leaves 30.
    if (!OnBoughtStation() || !money || money->Value() < static_cast<float>(cost)) return;
    money->SetValue(money->Value() - static_cast<float>(cost));
    const Machine* machine =
        machineToUnlock ? machineToUnlock->GetComponentInChildren<Machine>(true) : nullptr;
    const std::string what = machine ? "machine " + std::string(Machine::NameOf(machine->machineType))
                                     : "cup spawner " + std::to_string(machineID);
    engine::Log::Info("Bought ", what, " on station ", trackSystem ? trackSystem->trackID : -1, " for ", cost,
                      ", cash ", Recipe::PriceText(money->Value()));
    // UnlockMachine neither checks nor takes cash, so the payment has to be finished by now.
    UnlockMachine();
}

void UnlockableMachineController::UnlockMachine()
{
    // The machine tutorial ends with the first machine bought: its close shows every other buy
    // button. Bought without the step up, the step counts as done and those buttons show all the
    // same, or they would stay hidden for the rest of the run.
    ITutorial* tutorial = ITutorial::Current();
    if (tutorial && tutorial->IsFTUEUp(FTUEType::UnlockMachineFTUE))
        tutorial->TryCloseFTUE(FTUEType::UnlockMachineFTUE);
    else
    {
        if (tutorial) tutorial->RemoveFTUEFromQueue(FTUEType::UnlockMachineFTUE);
        // Read before the key is set to 1 on the next line; read afterwards it would never be a
        // first unlock, and the other buttons would not be shown.
        const bool firstUnlock = Prefs().GetInt(KEY_UNLOCK_FTUE_SHOWN) != 1;
        Prefs().SetInt(KEY_UNLOCK_FTUE_SHOWN, 1);
        if (firstUnlock)
            for (UnlockableMachineController* button :
                 engine::FindObjectsOfType<UnlockableMachineController>(true))
                if (button != this) button->ActivateUnlockButton();
    }
    if (auto* audio = Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->machinePurchase, 1.f, SOUND_CHANNEL, 1.f);
    // Start looks for this value on the next run to restore the machine.
    Prefs().SetInt(playerPrefsName, 1);
    if (machineToUnlock) machineToUnlock->SetActive(true);
    // Hidden after the tutorial part, because isUnlocked is still false up to this point and
    // ActivateUnlockButton would show the button.
    if (buttonGO) buttonGO->SetActive(false);
    if (InterstitialManager* gate = InterstitialManager::instance.Get())
        gate->CheckShowAdWithDelay(AdsLocation::InterstitialLocation::UNLOCK_MACHINE);
    // The punch needs the machine object, which was activated above. The confetti appears 0.2
    // above its position and goes back to the pool after CONFETTI_SECONDS.
    if (machineToUnlock)
    {
        engine::Tweens::PunchScale(machineToUnlock->transform(), PUNCH, PUNCH_SECONDS, PUNCH_VIBRATO,
                                   PUNCH_ELASTICITY);
        if (purchasedNewMachineConfetti)
            if (engine::GameObject* confetti =
                    engine::ObjectPool::Spawn(purchasedNewMachineConfetti.Get(),
                                              machineToUnlock->transform()->position() + CONFETTI_OFFSET,
                                              engine::Quaternion::identity(), nullptr))
                engine::ObjectPool::Despawn(confetti, CONFETTI_SECONDS);
    }
    // From here on ActivateUnlockButton leaves this button hidden. It is set before the manager
    // and the station are asked to check their machines.
    isUnlocked = true;
    // This event needs the Machine on the unlocked object itself, whereas the quest report below
    // also accepts one among its children.
    if (ICafeMilestones* events = ICafeMilestones::Current(); events && trackSystem)
        if (const Machine* machine = machineToUnlock ? machineToUnlock->GetComponent<Machine>() : nullptr)
            events->SendMachineUnlockEvent(*trackSystem, cost, *machine);
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->CheckMachinesUnlocked();
    if (trackSystem) trackSystem->CheckAllMachinesUnlocked();
    const Machine* machine = machineToUnlock ? machineToUnlock->GetComponentInChildren<Machine>() : nullptr;
    // With no Machine found, as for a cup spawner, neither the quests nor the interface hear of
    // the purchase.
    if (!machine) return;
    if (IQuestProgress* quests = IQuestProgress::InNormalCafe(); quests && trackSystem)
        quests->UnlockMachine(*trackSystem, machine->machineType);
    if (IGameUi* ui = IGameUi::Current()) ui->OnNewMachineUnlocked();
}

void UnlockableMachineController::ActivateUnlockButton()
{
    if (!isUnlocked && buttonGO) buttonGO->SetActive(true);
    CheckCreativeSettings();
}

void UnlockableMachineController::CheckCreativeSettings()
{
    const IFootageSwitches* creative = IFootageSwitches::Current();
    // This can hide the button but doesn't show it when the switch is off; ActivateUnlockButton
    // does that.
    if (creative && creative->PurchaseMachineButtonsDisabled() && buttonGO) buttonGO->SetActive(false);
}

} // namespace Tazzaroll
