/*
 * Audits dish prices from outside the simulation: after each frame it looks at the waiting cups
 * and the carriers, recomputes the prices each dish could have, and records a fault when none
 * fits. A frame first binds to the current manager, then records station levels, then observes
 * dishes, because the spawn check searches that level history. Sales arrive through the manager's
 * callback and are matched to a dish that was seen riding and has since lost its carrier. Dishes
 * and levels belong to one manager and are cleared when another takes over.
 */
#include "support/SaleAudit.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Time.h"
#include "game/progression/GoldenCupValues.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace testsupport
{
namespace
{
using Tazzaroll::GameManagerInGame;
using Tazzaroll::Recipe;
using Tazzaroll::TrackSystem;

constexpr std::size_t FAULTS_KEPT = 12;
// Prices are whole tenths; a sale times the earnings factor is compared with this slack.
constexpr float SLACK = 1e-3f;
// More steps than this between two frames would be a fault of its own.
constexpr int STEPS_PER_FRAME = 3;

// Null means no remote settings, and callers then leave out the term that depends on them.
std::shared_ptr<const VTGameSettings::GameSettings> Remote()
{
    if (!VTCore::Zirodadu::GameSettings()) return nullptr;
    return VTCore::Vantoro::GetGameSettings();
}

// Gathers the inputs of the price formula as they stand now. In an event level the café term is
// the remote multiplier, or 0 without remote settings; elsewhere it is the café's level number.
SaleAudit::Factors FactorsOf(const Recipe& recipe)
{
    SaleAudit::Factors f;
    const TrackSystem* track = recipe.trackSystem.Get();
    f.stationLevel = track ? static_cast<float>(track->stationLevel) : 0.f;
    if (const auto* facade = Tazzaroll::GameSettingsManager::GameSettingsManager::instance.Get())
    {
        f.stationIdMultiplier = facade->GetStationIDMultiplier();
        f.machineLevelMultiplier = facade->GetMachineLevelMultiplier();
    }
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    f.cafeLevel = 0.f;
    if (manager && manager->IsEventLevelLoaded)
    {
        const auto remote = Remote();
        if (remote && remote->gameplaySettings && remote->gameplaySettings->infinityCafeSettings)
            f.cafeLevel = remote->gameplaySettings->infinityCafeSettings->recipePriceLevelMultiplier;
    }
    else if (manager)
        f.cafeLevel = static_cast<float>(manager->levelNo);
    if (manager) f.valueAdded = manager->valueAddedMuliplierByLevel;
    return f;
}

// The slack is absolute up to 1 and grows with b above it: at b = 0.5 the values may differ by
// 0.001, at b = 200 by 0.2.
bool Same(float a, float b)
{
    return std::fabs(a - b) <= SLACK * std::max(1.f, std::fabs(b));
}

std::string Describe(const Recipe& recipe, const char* what, float seen, float was)
{
    std::ostringstream text;
    text << what << ": dish " << Recipe::NameOf(recipe.recipeType) << " on station "
         << (recipe.trackSystem ? recipe.trackSystem->trackID : -1) << " at " << Recipe::PriceText(seen)
         << " (was " << Recipe::PriceText(was) << ")";
    return text.str();
}
} // namespace

// A tie goes to the even tenth: 0.25 gives 2.5 tenths and becomes 0.2, while 0.75 gives 7.5 tenths
// and becomes 0.8.
float SaleAudit::RoundToTenthsHalfEven(float value)
{
    const float tenths = value * 10.f;
    float whole = std::floor(tenths);
    const float rest = tenths - whole;
    if (rest > 0.5f || (rest == 0.5f && std::fmod(whole, 2.f) != 0.f)) whole += 1.f;
    return whole / 10.f;
}

// With price 10, amount 2, machine level 3, station level 2, café level 1 and all three
// multipliers at 0.5, the station adds 2, the machine 3 + 2 and the café 1, so the result is 18.
// Float results depend on the order of operations, so regrouping the terms can shift a value
// across a rounding tie.
float SaleAudit::PriceAfterStep(float price, float amount, int machineLevel, const Factors& f)
{
    float add = ((f.stationIdMultiplier * f.stationLevel) * amount) +
                (((static_cast<float>(machineLevel) * amount) * f.machineLevelMultiplier) + amount);
    add = add + (f.cafeLevel * amount) * f.valueAdded;
    return RoundToTenthsHalfEven(price + add);
}

SaleAudit::~SaleAudit()
{
    // The callback holds this, so it must leave a manager that outlives the audit; a manager
    // already gone gives null and needs nothing.
    if (GameManagerInGame* manager = m_manager.Get()) manager->completedRecipe.Remove(m_token);
}

void SaleAudit::Fault(std::string what)
{
    // Every fault is counted, but only the first FAULTS_KEPT texts are stored.
    ++m_faultCount;
    if (m_faults.size() < FAULTS_KEPT) m_faults.push_back(std::move(what));
}

void SaleAudit::Watch(GameManagerInGame& manager)
{
    // Called every frame, so the same manager must return early; otherwise the callback would be
    // added again and the dishes forgotten.
    if (m_manager.Get() == &manager) return;
    if (GameManagerInGame* old = m_manager.Get()) old->completedRecipe.Remove(m_token);
    // A new café scene: the dishes of the last one are gone with it.
    m_dishes.clear();
    m_levels.clear();
    m_manager = &manager;
    m_token = manager.completedRecipe.Add([this] { OnSale(); }, this);
}

float SaleAudit::BasePrice(const Recipe& recipe, int stationLevel) const
{
    const TrackSystem* track = recipe.trackSystem.Get();
    if (!track || !track->basePricePerStationUpgradeLevel || track->basePricePerStationUpgradeLevel->empty())
        return 0.f;
    const auto& table = *track->basePricePerStationUpgradeLevel;
    // A level past the table uses its last entry: with 5 entries, level 9 reads index 4.
    const int level = std::clamp(stationLevel, 0, static_cast<int>(table.size()) - 1);
    float price = table[static_cast<std::size_t>(level)];
    if (recipe.m_isGolden)
    {
        const auto* golden = Tazzaroll::GoldenCupValues::Instance();
        const float share = golden ? golden->GoldenCupValueMultiplier() : 0.f;
        // The golden share comes on top before the minimum applies: a base of 20 with a share of
        // 0.5 gives 30, and a minimum of 35 would lift that to 35.
        price = price + price * share;
        const auto remote = Remote();
        if (remote && remote->gameplaySettings && remote->gameplaySettings->goldenCup)
            price = std::max(price, remote->gameplaySettings->goldenCup->goldenCupsMinimumBaseValue);
    }
    return price;
}

// Searches forward from the last seen price: after each round, reached holds the distinct prices
// possible after that many steps, over every amount and machine level known for the dish. No step
// at all is accepted too. The factor is applied only for the comparison and never carried into the
// next step.
bool SaleAudit::Explained(const Dish& dish, float from, float to, int most, float factor) const
{
    const Recipe* recipe = dish.recipe.Get();
    const TrackSystem* track = recipe ? recipe->trackSystem.Get() : nullptr;
    if (Same(from * factor, to)) return true;
    if (!track || !track->baseValueAddedPerMachine || most <= 0) return false;
    const Factors f = FactorsOf(*recipe);
    std::vector<float> reached{from};
    for (int step = 0; step < most; ++step)
    {
        std::vector<float> next;
        for (const float price : reached)
            for (const float amount : *track->baseValueAddedPerMachine)
                for (const int level : dish.machineLevels)
                {
                    const float after = PriceAfterStep(price, amount, level, f);
                    if (Same(after * factor, to)) return true;
                    if (std::find(next.begin(), next.end(), after) == next.end()) next.push_back(after);
                }
        reached = std::move(next);
    }
    return false;
}

void SaleAudit::Observe(Recipe& recipe, bool onCarrier)
{
    auto [it, fresh] = m_dishes.try_emplace(&recipe);
    Dish& dish = it->second;
    // The map is keyed by address, which a new recipe can reuse, so a sold dish or a handle that
    // no longer points to this recipe starts a new life.
    if (fresh || dish.sold || dish.recipe.Get() != &recipe)
    {
        // A dish from its spawner: its price is the base price of its station.
        dish = Dish{};
        dish.recipe = &recipe;
        dish.price = recipe.price;
        ++m_lives;
        if (!SpawnPrice(recipe))
            Fault(Describe(recipe, "spawned off its base price", recipe.price,
                           BasePrice(recipe, recipe.trackSystem ? recipe.trackSystem->stationLevel : 0)));
    }
    // Stays set once the dish has ridden, because OnSale looks for it after the carrier is gone.
    if (onCarrier) dish.riding = true;
    // Levels are gathered over the dish's life and not replaced, so a step priced just before a
    // machine was upgraded can still be explained.
    if (const TrackSystem* track = recipe.trackSystem.Get())
        for (const auto& machine : track->stationMachines)
            if (machine && std::find(dish.machineLevels.begin(), dish.machineLevels.end(),
                                     machine->currentMachineLevel) == dish.machineLevels.end())
                dish.machineLevels.push_back(machine->currentMachineLevel);
    if (recipe.price == dish.price) return;
    if (!dish.riding)
        Fault(Describe(recipe, "priced before it rode", recipe.price, dish.price));
    else if (!Explained(dish, dish.price, recipe.price, STEPS_PER_FRAME, 1.f))
        Fault(Describe(recipe, "a step no machine of its station prices so", recipe.price, dish.price));
    else
        ++m_steps;
    // The seen price becomes the new reference even after a fault, so one wrong step is reported
    // once and not again in each later frame.
    dish.price = recipe.price;
}

void SaleAudit::OnSale()
{
    ++m_sales;
    const GameManagerInGame* manager = m_manager.Get();
    // The callback does not say which dish was sold, so it is found by its state: seen riding, not
    // yet sold and without a carrier. If several match, each further one is a fault and the last
    // found is checked.
    Dish* sold = nullptr;
    for (auto& [key, dish] : m_dishes)
    {
        Recipe* recipe = dish.recipe.Get();
        if (recipe && dish.riding && !dish.sold && !recipe->_splineFollower)
        {
            if (sold)
                Fault(Describe(*recipe, "left its carrier with another sale", recipe->price, dish.price));
            sold = &dish;
        }
    }
    if (!sold)
    {
        Fault("a sale of a dish never seen riding");
        return;
    }
    sold->sold = true;
    const Recipe& recipe = *sold->recipe;
    // The earnings factor scales the whole price: at 2, a dish last seen at 10 may sell at 20 with
    // no further step.
    float factor = 1.f;
    if (manager && manager->IsEarningsRvActive && recipe.m_earningsRvSettings)
        factor = static_cast<float>(recipe.m_earningsRvSettings->earningsRvMultiplier);
    // A step may land in the frame of the sale, before it.
    if (!Explained(*sold, sold->price, recipe.price, STEPS_PER_FRAME - 1, factor))
        Fault(Describe(recipe, "sold off its recomputed price", recipe.price, sold->price));
}

bool SaleAudit::SpawnPrice(const Recipe& recipe) const
{
    const TrackSystem* track = recipe.trackSystem.Get();
    if (Same(recipe.price, BasePrice(recipe, track ? track->stationLevel : 0))) return true;
    const auto levels = m_levels.find(track);
    if (levels == m_levels.end()) return false;
    // The hand-over, and the frames in which the spawn and the level's end were seen.
    const double madeAfter = engine::Time::timeAsDouble() - Tazzaroll::CoffeeCupSpawnPos::HAND_OVER_SECONDS -
                             2.0 * engine::Time::deltaTime();
    const std::vector<Level>& history = levels->second;
    // Level i ended when level i + 1 began, so that later start is what must be recent enough. The
    // last entry has no end and is skipped; the current level was already tried above.
    for (std::size_t i = 0; i + 1 < history.size(); ++i)
        if (history[i + 1].since >= madeAfter && Same(recipe.price, BasePrice(recipe, history[i].level)))
            return true;
    return false;
}

void SaleAudit::RecordLevels(const GameManagerInGame& manager)
{
    const double now = engine::Time::timeAsDouble();
    for (const auto& trackRef : manager.tracks)
    {
        const TrackSystem* track = trackRef.Get();
        if (!track) continue;
        // A new entry is added only when the level changes. With entries since 0, 5 and 8 seconds
        // and the time at 9, the first is dropped because it ended at 5, and the second stays
        // because it ended at 8, just one second ago.
        std::vector<Level>& history = m_levels[track];
        if (history.empty() || history.back().level != track->stationLevel)
            history.push_back(Level{now, track->stationLevel});
        // Only a level that ended within the last second can still price a dish being handed over.
        while (history.size() > 1 && history[1].since < now - 1.0)
            history.erase(history.begin());
    }
}

void SaleAudit::AfterFrame()
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager) return;
    Watch(*manager);
    RecordLevels(*manager);
    for (const auto& trackRef : manager->tracks)
    {
        TrackSystem* track = trackRef.Get();
        if (!track) continue;
        for (const auto& waiting : track->availableCups)
            if (Recipe* recipe = waiting.Get()) Observe(*recipe, false);
        for (const auto& carrier : track->_splineFollowersActive)
            if (carrier && carrier->recipe) Observe(*carrier->recipe, true);
    }
}

} // namespace testsupport
