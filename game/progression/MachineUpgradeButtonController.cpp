/*
 * Shows and sells the levels of one machine. InitializeBar binds the machine and must come first;
 * UpdateBar then picks one of three states, maxed out, for sale or locked, and SetPrice and
 * CheckEnoughCash set the price and look of a bar for sale. A click runs TryPurchaseUpgrade, which
 * checks and takes the cash, then UpgradeMachine, which raises and saves the level and refreshes
 * the bar. The flags maxedOut, locked and setFree steer these steps, and levels count from zero
 * although the text shows them from one.
 */
#include "game/progression/MachineUpgradeButtonController.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialManager.h"
#include "game/events/GameEventManager.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/Machine.h"
#include "game/simulation/QuestProgress.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/Tutorial.h"
#include "services/animation/AnimatorHelper.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace Tazzaroll
{

namespace
{
constexpr int SOUND_CHANNEL = 2;

GameManagerInGame* Manager()
{
    return GameManagerInGame::instance.Get();
}

float Cash()
{
    const GameManagerInGame* manager = Manager();
    return manager && manager->money ? manager->money->Value() : 0.f;
}
} // namespace

void MachineUpgradeButtonController::Awake()
{
    m_buttonAnimator = GetComponent<VTGameCore::AnimatorHelper>();
    // Each bar made from the template binds its own button to itself.
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(
            [self = engine::Ref<MachineUpgradeButtonController>(this)]
            {
                // The reference is tested at click time, so a click after the bar is gone does
                // nothing.
                if (MachineUpgradeButtonController* bar = self.Get()) bar->TryPurchaseUpgrade();
            });
}

void MachineUpgradeButtonController::OnEnable()
{
    // Before InitializeBar the cap is 0, so UpdateBar would find level 0 at the cap and mark the
    // bar maxed out.
    if (!m_isInitialised) return;
    CheckEnoughCash();
    UpdateBar();
}

int MachineUpgradeButtonController::Level() const
{
    return machineToUpgrade ? machineToUpgrade->currentMachineLevel : 0;
}

int MachineUpgradeButtonController::StationIndex() const
{
    const Machine* machine = machineToUpgrade.Get();
    // The machine's own track wins; the index given to InitializeBar serves when that track is not
    // known.
    return machine && machine->_trackSystem ? machine->_trackSystem->trackID : m_linkedTrackIndex;
}

void MachineUpgradeButtonController::InitializeBar(Machine* machine, int trackIndex,
                                                   UpgradeMachinePanelController* panel)
{
    m_maxLevelCap = UpgradeMachinePanelController::UpgradeSettings().maxLevel;
    m_buttonAnimator = GetComponent<VTGameCore::AnimatorHelper>();
    m_linkedTrackIndex = trackIndex;
    m_panelController = panel;
    machineToUpgrade = machine;
    if (machine)
    {
        for (const auto& text : nameText)
            if (text) text->SetText(ToFormattedText(machine->machineType));
        if (machineSprite && machine->machineIcon) machineSprite->SetSprite(machine->machineIcon);
        // Filled in before UpdateBar, because the station number in the price and the amount per
        // order are read through it.
        if (!machine->_trackSystem)
            machine->_trackSystem = machine->gameObject()->GetComponentInParent<TrackSystem>(true);
    }
    SetCurrencyIconBasedOnLevelType();
    UpdateBar();
    m_isInitialised = true;
}

std::string MachineUpgradeButtonController::ToFormattedText(Machine::MachineType type)
{
    std::string text;
    for (const char c : Machine::NameOf(type))
    {
        // A space goes before each capital, the first included: a name "MilkFrother" becomes "
        // Milk Frother". The cast keeps isupper defined for negative char values.
        if (std::isupper(static_cast<unsigned char>(c))) text += ' ';
        text += c;
    }
    return text;
}

void MachineUpgradeButtonController::SetCurrencyIconBasedOnLevelType()
{
    const GameManagerInGame* manager = Manager();
    if (!manager || !manager->IsEventLevelLoaded || !m_eventCurrencySprite) return;
    for (const auto& icon : m_cashIcon)
        if (icon) icon->SetSprite(m_eventCurrencySprite);
}

void MachineUpgradeButtonController::UpdateBar()
{
    // The cap is tested first, so a machine at the cap shows as maxed out even on a locked or
    // hidden station.
    if (Level() >= m_maxLevelCap)
    {
        UpdateText();
        MaxOut();
    }
    else if (machineToUpgrade && machineToUpgrade->gameObject()->activeInHierarchy() && !OnLockedStation())
    {
        // Cleared before SetPrice, whose CheckEnoughCash returns early on a locked bar and would
        // leave the look stale.
        locked = false;
        SetPrice();
        UpdateText();
    }
    else
    {
        Play(ANIM_UPGRADE_NOTPURCHASED);
        locked = true;
    }
}

void MachineUpgradeButtonController::UpdateText()
{
    const std::string level = "Lvl. " + std::to_string(Level() + 1);
    const std::string price = UI::Upgrades::UpgradeButton::PriceText(nextUpgradePrice);
    const std::string amount =
        "+" + engine::NumberFormat::Format(static_cast<double>(GetAmountAddedPerMachine()), "0.00") +
        " / order";
    // levelText sets the number of passes, and entries with the same index belong together; the
    // size tests let the other lists be shorter.
    for (std::size_t i = 0; i < levelText.size(); ++i)
    {
        if (levelText[i]) levelText[i]->SetText(level);
        if (i < priceText.size() && priceText[i]) priceText[i]->SetText(price);
        if (i < amountAddedPerOrderText.size() && amountAddedPerOrderText[i])
            amountAddedPerOrderText[i]->SetText(amount);
    }
}

void MachineUpgradeButtonController::MaxOut()
{
    Play(ANIM_UPGRADE_MAX);
    maxedOut = true;
}

void MachineUpgradeButtonController::SetPrice()
{
    // With a level multiplier of 2, level 3, base cost 50, station multiplier 3 and station index
    // 1, the price is 2 * 4 * 50 * 3 * 2 = 2400. The two + 1 terms keep level 0 and station 0 from
    // turning the product into 0.
    const MachineUpgradeValues settings = UpgradeMachinePanelController::UpgradeSettings();
    // Whole numbers multiplied left to right; 64 bits, so a large café cannot wrap to a negative price.
    const std::int64_t price = static_cast<std::int64_t>(settings.multiplierMachineLevel) * (Level() + 1) *
                               settings.baseUpCost * settings.multiplierStationID * (StationIndex() + 1);
    nextUpgradePrice = static_cast<float>(price);
    CheckEnoughCash();
}

void MachineUpgradeButtonController::CheckEnoughCash()
{
    // Maxed-out, free and locked bars keep the look they have; otherwise cash equal to the price
    // counts as enough.
    if (maxedOut || setFree || locked) return;
    Cash() >= nextUpgradePrice ? SetEnoughCash() : SetNotEnoughCash();
}

void MachineUpgradeButtonController::SetEnoughCash()
{
    Play(ANIM_UPGRADE_CANBUY);
    if (m_costBg) m_costBg->SetColor(m_canAffordBgColor);
}

void MachineUpgradeButtonController::SetNotEnoughCash()
{
    Play(ANIM_UPGRADE_CANNOTBUY);
    if (m_costBg) m_costBg->SetColor(m_cannotAffordBgColor);
}

float MachineUpgradeButtonController::GetAmountAddedPerMachine() const
{
    const Machine* machine = machineToUpgrade.Get();
    const TrackSystem* track = machine ? machine->_trackSystem.Get() : nullptr;
    // A machineID outside the station's table, negative or past the end, adds 0 instead of reading
    // beyond it.
    if (!track || !track->baseValueAddedPerMachine || machine->machineID < 0 ||
        machine->machineID >= static_cast<int>(track->baseValueAddedPerMachine->size()))
        return 0.f;
    const float a = (*track->baseValueAddedPerMachine)[static_cast<std::size_t>(machine->machineID)];
    const float s = static_cast<float>(track->stationLevel);
    const float m = static_cast<float>(machine->currentMachineLevel);
    const GameManagerInGame* manager = Manager();
    // Event cafés use their own factor and normal ones levelNo; with no manager, 0 drops that
    // term.
    float k = 0.f;
    if (manager && manager->IsEventLevelLoaded)
        k = UpgradeMachinePanelController::EventCafeAmountMultiplier();
    else if (manager)
        k = static_cast<float>(manager->levelNo);
    const float v = manager ? manager->valueAddedMuliplierByLevel : 1.1f;
    const auto* settings = GameSettingsManager::GameSettingsManager::instance.Get();
    const float stationMultiplier = settings ? settings->GetStationIDMultiplier() : 1.f;
    const float levelMultiplier = settings ? settings->GetMachineLevelMultiplier() : 1.f;
    // With a 2, s 1, m 3, k 1, v 1.12 and both multipliers 1, the sum is 2 + 8 + 2.24 = 12.24;
    // times 10 and rounded it is 122, so 12.2 comes back.
    const float x = (a * (stationMultiplier * s) + (a + a * m * levelMultiplier) + a * k * v) * 10.f;
    return std::nearbyint(x) / 10.f;
}

bool MachineUpgradeButtonController::OnLockedStation() const
{
    const Machine* machine = machineToUpgrade.Get();
    // No machine counts as not locked here; UpdateBar tests for a missing machine itself.
    if (!machine) return false;
    const TrackSystem* station = machine->_trackSystem
                                     ? machine->_trackSystem.Get()
                                     : machine->gameObject()->GetComponentInParent<TrackSystem>(true);
    return station && station->isLocked;
}

void MachineUpgradeButtonController::TryPurchaseUpgrade()
{
    // The free machines of a station not bought yet stand there, but are not the player's.
    if (maxedOut || locked || OnLockedStation()) return;
    if (GameManagerInGame* manager = Manager()) manager->tappingUIButtons = true;
    if (m_panelController) m_panelController->DisableFtueOnUpgrade();
    if (setFree)
    {
        // setFree must still be set during this call, as UpgradeMachine reads it to record a price
        // of 0.
        UpgradeMachine();
        setFree = false;
        if (ITutorial* tutorial = ITutorial::Current()) tutorial->TryCloseFTUE(FTUEType::UpgradeMachine2);
        return;
    }
    GameManagerInGame* manager = Manager();
    if (!manager || !manager->money || manager->money->Value() < nextUpgradePrice) return;
    // Taken before the upgrade, so the look and the logged cash inside UpgradeMachine reflect the
    // new balance.
    manager->money->SetValue(manager->money->Value() - nextUpgradePrice);
    UpgradeMachine();
}

void MachineUpgradeButtonController::UpgradeMachine()
{
    Machine* machine = machineToUpgrade.Get();
    if (!machine) return;
    if (ICafeEffects* effects = ICafeEffects::Current(); effects && !priceText.empty() && priceText[0])
        effects->SpawnUpgradeMachineFX(priceText[0]->transform()->position());
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->upgrade3, 1.f, SOUND_CHANNEL, 1.f);
    // Kept aside because SetPrice below overwrites nextUpgradePrice with the price of the next
    // level.
    const float paid = setFree ? 0.f : nextUpgradePrice;
    // Sent before the level is raised, hence the + 1: going from level 2 to 3 it carries 3.
    if (Events::GameEventManager* events = Events::GameEventManager::instance.Get();
        events && machine->_trackSystem)
        events->SendPlayerUpgradedMachineEvent(*machine->_trackSystem, static_cast<int>(std::nearbyint(paid)),
                                               machine->currentMachineLevel + 1, *machine);
    machine->currentMachineLevel += 1;
    engine::Engine::Instance().Prefs().SetInt(machine->playerPrefsName, machine->currentMachineLevel);
    if (IQuestProgress* quests = IQuestProgress::InNormalCafe()) quests->UpgradeMachine();
    if (InterstitialManager* gate = InterstitialManager::instance.Get())
        gate->CheckShowAdWithDelay(INTERSTITIAL_LOCATION);
    engine::Log::Info("Upgraded machine ", Machine::NameOf(machine->machineType), " on station ",
                      StationIndex(), " to level ", machine->currentMachineLevel, " for ",
                      Recipe::PriceText(paid), ", cash ", Recipe::PriceText(Cash()));
    SetPrice();
    UpdateText();
    // Comes after SetPrice, which may have played the can-buy look for a level past the cap.
    if (machine->currentMachineLevel >= m_maxLevelCap) MaxOut();
    // Worked out after the raise, so the effect shows the new amount per order.
    if (ICafeEffects* effects = ICafeEffects::Current())
        effects->SpawnUpgradeMachinePriceIncreaseFX(transform()->position(), GetAmountAddedPerMachine());
    if (m_panelController) m_panelController->SetStationProgress();
}

bool MachineUpgradeButtonController::CanUpgrade() const
{
    if (!Manager()) return false;
    return nextUpgradePrice <= Cash() && !locked && !maxedOut && !OnLockedStation();
}

void MachineUpgradeButtonController::Play(const char* animation)
{
    VTGameCore::AnimatorHelper* helper = m_buttonAnimator.Get();
    // Skipped while the bar is inactive; OnEnable picks the look again when it is shown.
    if (helper && helper->enabled() && gameObject()->activeInHierarchy()) helper->Play(animation);
}

} // namespace Tazzaroll
