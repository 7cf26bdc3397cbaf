/*
 * Runs one station from spawner to sale: dishes wait in availableCups, jump onto a carrier placed
 * on the loop, often a set gap behind the last one, and ride it at the belt's speed. Update
 * recomputes the speeds first, then places dishes by timer or by tap and switches the held speed.
 * Awake has to run before the rest, as it builds the suffix of the stored keys and the list of
 * arrow followers. Levels are kept in the preference store and read back from it, while remote
 * settings can overrule the stored permanent boosts.
 */
#include "game/simulation/TrackSystem.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineFollower.h"
#include "engine/packages/tweening/Tween.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "game/settings/GameSettingsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CafeSkills.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/CustomerSystem.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/QuestProgress.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/simulation/UnlockableMachineController.h"
#include "services/haptics/HapticsAccess.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <array>

namespace Tazzaroll
{

using VTCore::Zirodadu;

namespace
{
// The order must follow the values of DishType, since DishTypeFromName casts the index: "Plate" is
// at index 2 and gives DishType::Plate.
constexpr std::array<std::string_view, 4> DISH_NAMES{"HotCup", "IceCup", "Plate", "Bowl"};

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

// Null until the facade reports its settings. Callers then fall back on local rules: the haptic
// plays and the stored boosts apply.
std::shared_ptr<const VTGameSettings::GameSettings> RemoteSettings()
{
    if (!Zirodadu::GameSettings()) return nullptr;
    return VTCore::Vantoro::GetGameSettings();
}

// Both ends count and may come in either order: (0.9, 0.2) covers 0.2 to 0.9. They are narrowed to
// float like p, so a dish exactly on an end is not missed by a rounding.
bool Inside(float p, const std::pair<double, double>& range)
{
    const auto low = static_cast<float>(std::min(range.first, range.second));
    const auto high = static_cast<float>(std::max(range.first, range.second));
    return low <= p && p <= high;
}

template <typename T> void DropDead(std::vector<engine::Ref<T>>& list)
{
    std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
}
} // namespace

std::optional<TrackSystem::DishType> TrackSystem::DishTypeFromName(std::string_view name)
{
    for (std::size_t i = 0; i < DISH_NAMES.size(); ++i)
        if (DISH_NAMES[i] == name) return static_cast<DishType>(i);
    return std::nullopt;
}

namespace
{
// The belt-speed skill's value at its first level, for a station without a skills manager.
constexpr float DEFAULT_BELT_SKILL_VALUE = 1.5f;
} // namespace

int TrackSystem::BeltSkillLevel() const
{
    const ICafeSkills* skills = ICafeSkills::Current();
    const Skill* belt = skills ? skills->BeltSpeedSkill() : nullptr;
    return belt ? belt->currentLevel : 1;
}

float TrackSystem::BeltSkillValue() const
{
    const ICafeSkills* skills = ICafeSkills::Current();
    const Skill* belt = skills ? skills->BeltSpeedSkill() : nullptr;
    return belt ? belt->Value() : DEFAULT_BELT_SKILL_VALUE;
}

// ---- creation ---------------------------------------------------------------------------------

void TrackSystem::Awake()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Ends the station's level and cup-speed keys, so each café level keeps its own progress:
    // station 2 on level 1 reads "Station Level2 Level 1". Start already reads such keys, so this
    // is built here.
    playerPrefsSuffix = " Level " + std::to_string(manager ? manager->levelNo : 0);
    if (_trackSystemInWorldHUD)
    {
        for (auto& spawner : _trackSystemInWorldHUD->cupSpawners)
        {
            if (!spawner) continue;
            spawner->recipeToSpawn = recipeToSpawn;
            spawner->m_goldenCup = recipeToSpawnGolden;
            m_authoredTimerSpeeds.push_back(spawner->timerSpeed);
        }
        _trackSystemInWorldHUD->trackSystem = this;
    }
    SetBeltSpeed();
    arrowSplineFollowers.clear();
    for (auto& arrow : arrows)
        arrowSplineFollowers.push_back(arrow ? arrow->GetComponent<engine::SplineFollower>() : nullptr);
}

void TrackSystem::Start()
{
    UpdateIncomeUpgradeLevel();
    UpdateCupSpawns();
    CheckForPermanentRvBoostStatus();
    SetAnimsSpeed();
}

void TrackSystem::OnEnable()
{
    // Bought, the station refills the cups its stock is short of.
    if (CupResourceController* stock = GetCupCounter()) stock->ResumeRefill();
}

// ---- each frame -------------------------------------------------------------------------------

void TrackSystem::Update()
{
    timeSinceLastCupSpawn += TimeManager::DeltaTime();
    // Recomputed each frame, so a new skill level reaches the speed fields without a call from the
    // skill's side.
    SetBeltSpeed();
    // Stands before the check for the selected station, so a belt with automatic placement goes on
    // filling while the player is at another one.
    if (autoSpawnEnabled && timeSinceLastCupSpawn > timeToWaitTillNextCupMove && !availableCups.empty())
        MoveCupToBelt();

    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager || manager->GetSelectedTrack() != this)
    {
        // The release may come while another station is selected and would go unseen here, so the
        // hold ends once the selection has moved on.
        if (speedingTrackUp) SlowBackDownTrack();
        return;
    }
    const bool released = engine::Input::GetMouseButtonUp(0);
    // Comes before the controlsActive check, so a belt sped up before the controls were locked
    // still slows down on release.
    if (released) SlowBackDownTrack();
    if (!manager->controlsActive) return;
    if (engine::Input::GetMouseButton(0))
    {
        timeHeld += engine::Time::deltaTime();
        if (IQuestProgress* quests = IQuestProgress::InNormalCafe())
            quests->AddTimeHeld(TimeManager::DeltaTime());
        // HOLD_TO_SPEED_UP lies below TAP_LONGEST, so one press can do both: held for 0.15 s, it
        // speeds the belt up after 0.1 s, and its release slows the belt and can still place a
        // dish.
        if (timeHeld > HOLD_TO_SPEED_UP && !speedingTrackUp) SpeedUpTrack();
    }
    if (!released || autoSpawnEnabled) return;
    if (!manager->tappingUIButtons)
    {
        manager->TriedSpawningCup();
        if (!manager->currentlySwiping && timeHeld < TAP_LONGEST &&
            timeSinceLastCupSpawn > timeToWaitTillNextCupMove && !availableCups.empty())
        {
            if (auto* haptics = Zirodadu::Haptics(); haptics && manager->hapticsEnabled)
            {
                const auto settings = RemoteSettings();
                // Without remote settings the haptic plays; once they are there, a missing section
                // silences it just as placeCup switched off does.
                if (!settings || (settings->gameplaySettings && settings->gameplaySettings->haptics &&
                                  settings->gameplaySettings->haptics->placeCup))
                    haptics->Trigger(VTHaptics::HapticsManager::HapticType::LIGHT);
            }
            MoveCupToBelt();
        }
    }
    timeHeld = 0.f;
    manager->tappingUIButtons = false;
}

// ---- speed ------------------------------------------------------------------------------------

void TrackSystem::SetBeltSpeed()
{
    // With skill level 1, value 1.5 and a multiplier of 0.5, level is 0.5 * 2 = 1. Normal speed is
    // then 1.5, held speed 3 with a factor of 2, boosted speed 7.5, and currentTrackSpeed 1, or 2
    // while held.
    const int L = BeltSkillLevel();
    const float v = BeltSkillValue();
    const float level = trackSpeedMultiplierPerLevel * static_cast<float>(L + 1);
    if (rvSpeedBoosted)
    {
        // All three get the same value, so pressing, releasing or placing a dish during a boost
        // keeps the boosted speed without a case of its own.
        speedWhileNormal = speedWhileSpedUp = speedWhileBoosted = v * BOOST_FACTOR;
        currentTrackSpeed = level * BOOST_FACTOR;
        return;
    }
    const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get();
    const int T = facade ? facade->TapHoldSpeedMultiplier() : 2;
    speedWhileNormal = v;
    speedWhileSpedUp = v * static_cast<float>(T);
    speedWhileBoosted = v * BOOST_FACTOR;
    currentTrackSpeed = speedingTrackUp ? level * 2.f : level;
}

void TrackSystem::SetCarrierSpeeds(float speed)
{
    for (auto it = _splineFollowersActive.rbegin(); it != _splineFollowersActive.rend(); ++it)
        if (*it) (*it)->speed = speed;
    DropDead(_splineFollowersActive);
}

void TrackSystem::SpeedUpTrack()
{
    const int L = BeltSkillLevel();
    speedingTrackUp = true;
    currentTrackSpeed = static_cast<float>(rvSpeedBoosted ? L + 5 : L + 2);
    SetCarrierSpeeds(speedWhileSpedUp);
    SetAnimsSpeed();
    engine::Log::Info("Belt ", trackID, " sped up to ", speedWhileSpedUp);
}

void TrackSystem::SlowBackDownTrack()
{
    const int L = BeltSkillLevel();
    // Read before the flag is cleared: this also runs on releases that never sped the belt up, and
    // only a real hold is logged.
    const bool wasHeld = speedingTrackUp;
    speedingTrackUp = false;
    currentTrackSpeed = static_cast<float>(rvSpeedBoosted ? L + 5 : L + 1);
    SetCarrierSpeeds(speedWhileNormal);
    SetAnimsSpeed();
    // While boosted, SetAnimsSpeed returns before it reaches this flag, so a hold that ends during
    // a boost has to clear it here.
    for (auto& anim : arrowAnims)
        if (anim) anim->SetBool("Sped Up", false);
    if (wasHeld) engine::Log::Info("Belt ", trackID, " back to ", speedWhileNormal);
}

void TrackSystem::SetAnimsSpeed()
{
    const float m = trackSpeedMultiplierPerLevel * static_cast<float>(BeltSkillLevel() + 1);
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // The cap binds only the unboosted animators: with m at 2 and a cap of 3, a hold gives 3
    // rather than 4, while a boost gives 10.
    const float cap = manager ? manager->maxAnimationSpeed : 0.f;
    if (rvSpeedBoosted)
    {
        for (auto& arrow : arrowSplineFollowers)
            if (arrow) arrow->SetEnabled(false);
        for (auto& arrow : arrowSplineFollowers)
            if (arrow) arrow->SetFollowSpeed(speedWhileBoosted);
        for (auto& arrow : arrowSplineFollowers)
            if (arrow) arrow->SetEnabled(true);
        for (auto& anim : animsToSpeedUp)
            if (anim) anim->SetSpeed(m * BOOST_FACTOR);
        return;
    }
    const bool held = speedingTrackUp;
    for (auto& arrow : arrowSplineFollowers)
        if (arrow) arrow->SetFollowSpeed(held ? speedWhileSpedUp : speedWhileNormal);
    for (auto& anim : arrowAnims)
        if (anim) anim->SetBool("Sped Up", held);
    for (auto& anim : animsToSpeedUp)
        if (anim) anim->SetSpeed(std::min(held ? 2.f * m : m, cap));
}

void TrackSystem::SetSpeedSplineFollower(FauxSplineFollower* carrier)
{
    if (!carrier) return;
    _splineFollowersActive.push_back(carrier);
    // A boost needs no third case, because SetBeltSpeed then gives both fields the boosted value.
    carrier->speed = speedingTrackUp ? speedWhileSpedUp : speedWhileNormal;
}

void TrackSystem::SetSpeedSplineFollowersWhileBoosted()
{
    SetCarrierSpeeds(speedWhileBoosted);
}

// ---- placement --------------------------------------------------------------------------------

double TrackSystem::GetDistanceTravelled() const
{
    FauxSplineFollower* last = lastCupSplineFollower.Get();
    if (!last || !trackSpline) return 0;
    return last->Project();
}

// Chooses the place from where the last dish is now: a gap behind it, or the spawn point when
// there is no last dish or its range says to ignore it. The ranges are tried in order, so the
// first match wins where they overlap. Outside all three nothing is placed; the dish stays waiting
// and the spawn timer runs on, so a later call can try again.
void TrackSystem::MoveCupToBelt()
{
    if (!lastCupSplineFollower)
    {
        SpawnCupAndPutItInPosition(false, 0);
        return;
    }
    const double p = GetDistanceTravelled();
    const auto narrow = static_cast<float>(p);
    if (Inside(narrow, spawnRange1))
        CalculatePosition(p);
    else if (Inside(narrow, spawnRange2))
    {
        if (ignoreRange2)
            SpawnCupAndPutItInPosition(false, 0);
        else
            CalculatePosition(p);
    }
    else if (Inside(narrow, rangeToIgnoreLastCup))
        SpawnCupAndPutItInPosition(false, 0);
}

void TrackSystem::CalculatePosition(double lastPercent)
{
    double a = 0;
    if (useDistanceInsteadOfPercentBetweenCups && trackSpline)
    {
        // Travel stops at the start of the spline and reports how far it got. With a gap of 5 and
        // only 2 left to the start, back.moved is 2 and the other 3 are taken back from percent 1.
        const engine::SplineTravel back =
            trackSpline->Travel(lastPercent, distanceBetweenCups, engine::SplineDirection::Backward);
        a = back.percent;
        // The gap crosses the loop's start: the rest is travelled back from its end.
        if (back.moved < distanceBetweenCups)
            a = trackSpline
                    ->Travel(1.0 - a, distanceBetweenCups - back.moved, engine::SplineDirection::Backward)
                    .percent;
    }
    else
        a = lastPercent - percentDifferenceBetweenCups;
    // Wraps the percent into the loop, with the start counted as its end: a last dish at 0.1 and a
    // gap of 0.25 give -0.15, hence 0.85, and exactly 0 becomes 1. One step is enough for gaps
    // shorter than the loop.
    if (a <= 0) a += 1;
    if (a > 1) a -= 1;
    SpawnCupAndPutItInPosition(true, a);
}

void TrackSystem::SpawnCupAndPutItInPosition(bool setPercent, double newPercent)
{
    // A dish can be destroyed while it waits; with such entries gone first, the front one can be
    // used without a check.
    DropDead(availableCups);
    if (availableCups.empty() || !spawnCupPos) return;
    Recipe* dish = availableCups.front().Get();
    engine::GameObject* carrierObject = engine::ObjectPool::Spawn(
        spawnCupPos->gameObject(), spawnCupPos->transform()->position(), engine::Quaternion::identity());
    if (!carrierObject) return;
    FauxSplineFollower* carrier = carrierObject->GetComponent<FauxSplineFollower>();
    // The carrier is a copy of the spawn point's object and so brings a SplineFollower along. It
    // is removed to leave the movement to FauxSplineFollower alone.
    if (auto* packageFollower = carrierObject->GetComponent<engine::SplineFollower>())
        engine::Destroy(packageFollower);
    if (!carrier) return;
    // The carrier stands still during the jump, which aims at a fixed point; SetNewCupSpawnPos
    // sets it going.
    carrier->follow = false;
    carrier->trackSpline = trackSpline;
    carrier->SetPercent(spawnCupPos->percent());
    dish->TakeCup();
    dish->_splineFollower = carrier;
    carrier->recipe = dish;
    if (setPercent) carrier->SetPercent(newPercent);
    // Comes after the final percent is set, because the landing point is read from the carrier
    // once, at this call.
    Jump(*dish, *carrier);
    // Only now does the dish leave the queue, so the early returns above keep it waiting for
    // another attempt.
    availableCups.erase(availableCups.begin());
    timeSinceLastCupSpawn = 0.f;
    lastCupSplineFollower = carrier;
    SetSpeedSplineFollower(carrier);
    engine::Log::Info("Placed a dish on belt ", trackID, " at ",
                      setPercent ? newPercent : spawnCupPos->percent());
    if (IGameUi* ui = IGameUi::Current()) ui->PlacedCup();
}

void TrackSystem::Jump(Recipe& dish, FauxSplineFollower& carrier)
{
    // The carrier starts riding once the dish has landed on it.
    engine::Ref<Recipe> landing = &dish;
    engine::Ref<FauxSplineFollower> target = &carrier;
    engine::Tweens::Jump(dish.transform(), carrier.transform()->position(), JUMP_POWER, 1, JUMP_SECONDS)
        .OnComplete(
            [this, self = engine::Ref<TrackSystem>(this), landing, target]
            {
                // The station, the dish or the carrier can be destroyed during the half second of
                // the jump. self is tested first, as the call goes through this.
                if (self && landing && target) SetNewCupSpawnPos(landing->gameObject(), target.Get());
            });
}

void TrackSystem::SetNewCupSpawnPos(engine::GameObject* dish, FauxSplineFollower* carrier)
{
    if (!dish || !carrier) return;
    dish->transform()->SetParent(carrier->transform(), true);
    dish->transform()->SetPosition(carrier->transform()->position());
    carrier->follow = true;
}

// ---- sale -------------------------------------------------------------------------------------

void TrackSystem::AddCash(float cashAmount)
{
    if (money) money->SetValue(money->Value() + cashAmount);
    if (moneyBlast && moneySpawnPos)
        if (engine::GameObject* blast =
                engine::ObjectPool::Spawn(moneyBlast.Get(), moneySpawnPos->position(),
                                          engine::Quaternion::identity(), moneySpawnPos.Get()))
            engine::ObjectPool::Despawn(blast, MONEY_BLAST_SECONDS);
    if (IGameUi* ui = IGameUi::Current()) ui->AddToTipMeter(cashAmount);
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->AddToTotalMoney(cashAmount);
}

void TrackSystem::CheckRemoveLastSplineFollower(FauxSplineFollower* carrier)
{
    // Without this, the next dish would be measured against a carrier that has left the belt. The
    // comparison keeps an older carrier's departure from clearing a newer last one.
    if (carrier && lastCupSplineFollower.Get() == carrier) lastCupSplineFollower = nullptr;
}

// ---- lock and levels --------------------------------------------------------------------------

void TrackSystem::SetLocked(bool locked)
{
    if (IGameUi* ui = IGameUi::Current()) ui->SetStationPageLocked(trackID, locked);
    if (lockedVersion) lockedVersion->SetActive(locked);
    if (unlockedVersion) unlockedVersion->SetActive(!locked);
    if (customerSystem) customerSystem->SetEnabled(!locked);
    // Set before the buttons are checked, so one that asks for the station's lock sees the new
    // state.
    isLocked = locked;
    // The buy buttons offer their machines once the station is the player's, and not before.
    for (const auto& button : stationMachineUnlocks)
        if (button) button->CheckEnoughCash();
    if (_trackSystemInWorldHUD)
        for (const auto& button : _trackSystemInWorldHUD->cupSpawnUnlocks)
            if (button) button->CheckEnoughCash();
}

void TrackSystem::UpdateIncomeUpgradeLevel()
{
    stationLevel = Prefs().GetInt(KEY_STATION_LEVEL + std::to_string(trackID) + playerPrefsSuffix);
    // A stored level past the material tables shows their last entry.
    const auto apply = [this](const std::vector<std::shared_ptr<engine::Material>>& materials,
                              const std::vector<engine::Ref<engine::Renderer>>& renderers)
    {
        if (materials.empty()) return;
        // With three materials, level 7 takes index 2. A negative level is raised to 0 before the
        // cast, which would otherwise turn it into a huge index and pick the last material.
        const auto& material = materials[std::clamp<std::size_t>(
            static_cast<std::size_t>(std::max(stationLevel, 0)), 0, materials.size() - 1)];
        for (const auto& renderer : renderers)
            if (renderer) renderer->SetSharedMaterial(material);
    };
    apply(trackMaterialsByLevel, trackRenderersToChange);
    apply(trackRimMaterialByLevel, trackRimRenderersToChange);
}

// Stores the new level, but stationLevel itself changes only when UpdateIncomeUpgradeLevel reads
// it back, so the effects in between still see the old one. At level 2 with a factor of 0.5 the
// shown increase is 0.5 * 3 = 1.5.
void TrackSystem::UpgradeStationLevel()
{
    Prefs().SetInt(KEY_STATION_LEVEL + std::to_string(trackID) + playerPrefsSuffix, stationLevel + 1);
    if (ICafeEffects* effects = ICafeEffects::Current())
    {
        const engine::Vector3 at = transform()->position();
        effects->SpawnTrackFX(at);
        // The increase reads with the level before the upgrade.
        effects->SpawnUpgradeStationPriceIncreaseFX(at, stationLevelIncrementalPriceFactor *
                                                            static_cast<float>(stationLevel + 1));
    }
    if (IQuestProgress* quests = IQuestProgress::InNormalCafe()) quests->UpgradeStationLevel(recipeType);
    UpdateIncomeUpgradeLevel();
    engine::Log::Info("Station ", trackID, " upgraded to level ", stationLevel);
}

void TrackSystem::UpdateCupSpawns()
{
    if (!_trackSystemInWorldHUD) return;
    // The number of stored cup-spawn upgrades, 0.08 each: three of them turn an authored speed of
    // 1 into 1.24.
    const int k = Prefs().GetInt(KEY_NEW_CUP_SPEED + std::to_string(trackID) + playerPrefsSuffix);
    // The authored speed plus the stored upgrades, however often this runs.
    auto& spawners = _trackSystemInWorldHUD->cupSpawners;
    for (std::size_t i = 0; i < spawners.size(); ++i)
        if (spawners[i] && i < m_authoredTimerSpeeds.size())
            spawners[i]->timerSpeed =
                m_authoredTimerSpeeds[i] + CUP_SPAWN_SPEED_PER_LEVEL * static_cast<float>(k);
}

// Stores nothing itself: it applies the count already stored, and only on the selected station.
void TrackSystem::UpgradeCupSpawns()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (manager && manager->GetSelectedTrack() == this) UpdateCupSpawns();
}

// ---- boosters ---------------------------------------------------------------------------------

void TrackSystem::EnableAutoCupPlacement()
{
    autoSpawnEnabled = true;
}

void TrackSystem::DisableAutoCups()
{
    autoSpawnEnabled = false;
}

// speedWhileBoosted is five times the skill value in both branches of SetBeltSpeed, so it can be
// used at once, before the next frame recomputes the speeds.
void TrackSystem::EnableSpeedBoost()
{
    rvSpeedBoosted = true;
    for (auto& anim : arrowAnims)
        if (anim) anim->SetBool("RVBoosted", true);
    for (auto& arrow : arrowSplineFollowers)
        if (arrow) arrow->SetFollowSpeed(speedWhileBoosted);
    SetAnimsSpeed();
    SetSpeedSplineFollowersWhileBoosted();
}

void TrackSystem::DisableSpeedBoost()
{
    rvSpeedBoosted = false;
    for (auto& anim : arrowAnims)
        if (anim) anim->SetBool("RVBoosted", false);
    SlowBackDownTrack();
    SetAnimsSpeed();
}

// permanentRvBoostVisibility skips both boosts, while each global flag skips just its own. Without
// remote settings the stored flags decide alone, and they count only at exactly 1.
void TrackSystem::CheckForPermanentRvBoostStatus()
{
    const auto settings = RemoteSettings();
    const auto* gameplay = settings && settings->gameplaySettings ? &*settings->gameplaySettings : nullptr;
    if (gameplay && gameplay->permanentRvBoostVisibility) return;
    const bool autoGlobal = gameplay && gameplay->autoCupsGlobalEnabled;
    const bool speedGlobal = gameplay && gameplay->speedBoostGlobablEnabled;
    if (!autoGlobal && Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) == 1)
        EnableAutoCupPlacement();
    if (!speedGlobal && Prefs().GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT) == 1) EnableSpeedBoost();
}

} // namespace Tazzaroll

namespace Tazzaroll
{

void TrackSystem::CheckAllMachinesUnlocked()
{
    int unlocked = 0;
    for (const auto& button : stationMachineUnlocks)
        if (button && button->isUnlocked) ++unlocked;
    // Empty entries count in the total but never as unlocked.
    engine::Log::Info("Station ", trackID, " machines unlocked: ", unlocked, " / ",
                      stationMachineUnlocks.size());
}

CupResourceController* TrackSystem::GetCupCounter() const
{
    const IGameUi* ui = IGameUi::Current();
    const TrackUpgradesController* bar = ui ? ui->StationBar(trackID) : nullptr;
    CupResourceController* stock = bar ? bar->cupCounter.Get() : nullptr;
    if (stock)
    {
        // Runs at each lookup, so the caller gets a stock that is set up and shows its icon;
        // despite the const, this is more than a plain read.
        stock->Initialise();
        stock->ShowDishIcon();
    }
    return stock;
}

void TrackSystem::PurchaseCupResource()
{
    engine::Log::Info("Purchased cup resource");
    if (CupResourceController* stock = GetCupCounter()) stock->AddResources(1);
}

// Without an interface, or a bar for this trackID, there is no stock and the call does nothing.
void TrackSystem::RestockCups()
{
    if (CupResourceController* stock = GetCupCounter()) stock->FullyRestock();
}

} // namespace Tazzaroll
