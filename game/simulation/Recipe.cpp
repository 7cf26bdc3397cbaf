/*
 * Prices a dish, sells it and takes it to the customers. SetBasePrice overwrites the price from
 * the station's level, so it has to come before the golden multiplier and the machine steps, which
 * build on that value. Each step adds through AddPrice, which also refreshes the label. Once
 * recipeDone is set, SendOffRecipe pays the price out, frees the dish from its carrier and starts
 * a chain of moves to the corner and then the end plate, where a customer takes the dish or a
 * timer returns it to the pool.
 */
#include "game/simulation/Recipe.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/tweening/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/settings/GameSettingsManager.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/CustomerSystem.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/Machine.h"
#include "game/simulation/QuestProgress.h"
#include "game/simulation/TrackSystem.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tazzaroll
{

using VTCore::Zirodadu;

namespace
{
// The position is the RecipeType value, so "Donut" at index 6 must stay at 6. Both lookups cast
// between the two, and an entry out of order would silently swap recipes.
constexpr std::array<std::string_view, 16> RECIPE_NAMES{"Bagel",
                                                        "Brownie",
                                                        "BubbleTea",
                                                        "ChocolateMilkshake",
                                                        "Latte",
                                                        "DalgonaCoffee",
                                                        "Donut",
                                                        "HotChocolate",
                                                        "IcedCaramelLatte",
                                                        "IcedCoffee",
                                                        "IcedCreamSundae",
                                                        "IcedPineappleTea",
                                                        "MangoSmoothie",
                                                        "OrangeSmoothie",
                                                        "PeanutButterSmoothie",
                                                        "SmoothieBowl"};

constexpr const char* PRICE_FORMAT = "{0:0.00}";
// Seconds at track speed 1, like END_PLATE_SECONDS; the moves divide them by the current speed.
constexpr float CORNER_SECONDS = 2.f;
constexpr float END_PLATE_SECONDS = 1.f;
const engine::Vector3 PUNCH{0.2f, 0.2f, 0.2f};
constexpr float PUNCH_SECONDS = 0.3f;
constexpr int PUNCH_VIBRATO = 10;
constexpr float PUNCH_ELASTICITY = 1.f;

// Null while no settings service is there. Callers must also test each nested section, since those
// can be null as well.
std::shared_ptr<const VTGameSettings::GameSettings> RemoteSettings()
{
    if (!Zirodadu::GameSettings()) return nullptr;
    return VTCore::Vantoro::GetGameSettings();
}

// The remote floor of a golden dish's price; none without the golden-cup settings.
float GoldenCupMinBaseValue()
{
    const auto settings = RemoteSettings();
    if (!settings || !settings->gameplaySettings || !settings->gameplaySettings->goldenCup) return 0.f;
    return settings->gameplaySettings->goldenCup->goldenCupsMinimumBaseValue;
}
} // namespace

std::optional<Recipe::RecipeType> Recipe::RecipeTypeFromName(std::string_view name)
{
    for (std::size_t i = 0; i < RECIPE_NAMES.size(); ++i)
        if (RECIPE_NAMES[i] == name) return static_cast<RecipeType>(i);
    // The match is exact, including case, so "donut" finds nothing.
    return std::nullopt;
}

std::string_view Recipe::NameOf(RecipeType type)
{
    // A negative value turns into a huge unsigned index here, so the one upper-bound test below
    // catches it too and gives an empty name.
    const auto index = static_cast<std::size_t>(type);
    return index < RECIPE_NAMES.size() ? RECIPE_NAMES[index] : std::string_view{};
}

std::string Recipe::PriceText(float value)
{
    return engine::NumberFormat::Composite(PRICE_FORMAT, {value});
}

void Recipe::ShowPrice()
{
    if (priceText) priceText->SetText(PriceText(price));
}

// Gives a dish its starting price and takes the settings its sale will need. Without a price table
// the price stays as it was.
void Recipe::SetBasePrice()
{
    if (trackSystem && trackSystem->basePricePerStationUpgradeLevel &&
        !trackSystem->basePricePerStationUpgradeLevel->empty())
    {
        const auto& table = *trackSystem->basePricePerStationUpgradeLevel;
        // A stored level past the table (a shortened table) prices as its last level.
        const int level = std::clamp(trackSystem->stationLevel, 0, static_cast<int>(table.size()) - 1);
        // With three entries, level 5 reads entry 2 and a negative level reads entry 0.
        price = table[level];
    }
    ShowPrice();
    // The resting size, which OnDisable restores after any punch animation.
    if (priceText) priceTextOriginalSize = priceText->transform()->localScale();
    // Cleared first so that a pooled dish does not keep the settings of its last use when none can
    // be read now.
    m_earningsRvSettings.reset();
    if (const auto settings = RemoteSettings();
        settings && settings->gameplaySettings && settings->gameplaySettings->economy)
        m_earningsRvSettings = settings->gameplaySettings->economy->earningsRvSettings;
}

// The percentage is a fraction: a price of 10 with 0.5 becomes 15, and a remote minimum of 20 then
// lifts it to 20. Calling it twice multiplies twice.
void Recipe::GoldenCupPriceMultiplier(float percentage)
{
    m_isGolden = true;
    price = price + price * percentage;
    CheckForMinimumGoldenCupValue();
    ShowPrice();
    if (priceText) priceTextOriginalSize = priceText->transform()->localScale();
}

// Raises and never lowers the price. Without golden-cup settings the minimum is 0, which leaves
// any price from 0 up unchanged.
void Recipe::CheckForMinimumGoldenCupValue()
{
    const float minimum = GoldenCupMinBaseValue();
    if (price < minimum) price = minimum;
}

// The price rule behind every machine step. All parts of the sum scale with the amount: a share
// for the station's level, one for the machine's level, the amount itself and a share for the
// café's level. Missing managers fall back to neutral factors, so a price still comes out.
void Recipe::AddPrice(float amount, int machineLevel)
{
    const auto* facade = GameSettingsManager::GameSettingsManager::instance.Get();
    const float S = trackSystem ? static_cast<float>(trackSystem->stationLevel) : 0.f;
    const float I = facade ? facade->GetStationIDMultiplier() : 1.f;
    const float M = facade ? facade->GetMachineLevelMultiplier() : 1.f;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    float L = 0.f;
    // An event café takes its level factor from the remote settings, and 0 if they are missing;
    // the manager's level number counts in normal cafés.
    if (manager && manager->IsEventLevelLoaded)
    {
        const auto settings = RemoteSettings();
        if (settings && settings->gameplaySettings && settings->gameplaySettings->infinityCafeSettings)
            L = settings->gameplaySettings->infinityCafeSettings->recipePriceLevelMultiplier;
    }
    else if (manager)
        L = static_cast<float>(manager->levelNo);
    // The fallback has no effect on the result, because without a manager L is 0 and the term it
    // multiplies vanishes.
    const float V = manager ? manager->valueAddedMuliplierByLevel : 1.1f;

    float add = ((I * S) * amount) + (((static_cast<float>(machineLevel) * amount) * M) + amount);
    add = add + (L * amount) * V;
    // The running total is rounded below, not just the addition: 12.34 plus 1 ends as 13.3.
    price = price + add;
    // Tenths, an exact half to the even tenth.
    price = std::nearbyint(price * 10.f) / 10.f;
    UpdatePrice();
}

// The amount and the level are fixed by the caller before the wait; the station and café factors
// are read when it ends.
engine::Routine Recipe::WaitAndIncreasePrice(float priceToAdd, float timeToWait, int machineLevel)
{
    co_yield engine::WaitForSeconds{timeToWait};
    AddPrice(priceToAdd, machineLevel);
}

void Recipe::UpdatePrice()
{
    if (!priceText) return;
    // Finishes a punch still running, so the label is back at its resting scale before the next
    // begins. Otherwise two quick steps would punch from a half-swollen size and leave the label
    // at the wrong scale.
    engine::Tweens::Complete(priceText->transform());
    ShowPrice();
    engine::Tweens::PunchScale(priceText->transform(), PUNCH, PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY);
}

void Recipe::TakeCup()
{
    if (_cupSpawnPos) _cupSpawnPos->CupTaken();
}

void Recipe::CheckSendOff()
{
    if (recipeDone) SendOffRecipe();
}

// The sale. The price must be final before the cash, the effect and the quests read it, and the
// carrier is let go before the dish starts to move by itself.
void Recipe::SendOffRecipe()
{
    if (!recipeDone) return;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Changes the price itself, so everything below sees the raised figure. It needs both the
    // active bonus and the settings taken in SetBasePrice.
    if (manager && manager->IsEarningsRvActive && m_earningsRvSettings)
        price = price * static_cast<float>(m_earningsRvSettings->earningsRvMultiplier);
    FauxSplineFollower* carrier = _splineFollower.Get();
    if (trackSystem)
    {
        // The station hears of the carrier while it still exists; it is destroyed further down.
        if (carrier) trackSystem->CheckRemoveLastSplineFollower(carrier);
        trackSystem->AddCash(price);
        engine::Log::Info("Sold a dish on station ", trackSystem->trackID, " for ", PriceText(price),
                          m_isGolden ? " (golden)" : "", ", cash ",
                          trackSystem->money ? PriceText(trackSystem->money->Value()) : std::string("-"));
    }
    if (ICafeEffects* effects = ICafeEffects::Current())
        effects->SpawnCashFX(transform()->position() + spawnCashFXOffset, price, m_isGolden);
    if (auto* audio = Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->moneyIn, 1.f, MONEY_IN_CHANNEL, 1.f);
    if (IQuestProgress* quests = IQuestProgress::InNormalCafe()) quests->EarnedCash(price);
    // Paid: the sale's own flying figure tells the price, so the label leaves with the dish rather
    // than crowding the corner where sold dishes wait for their customers.
    if (priceText) priceText->gameObject()->SetActive(false);
    // The dish keeps its place in the world; its carrier ends with the sale.
    transform()->SetParent(nullptr, true);
    // The dish was unparented first, so destroying the carrier's object does not take the dish
    // along. The back link is cleared before that, leaving the carrier with no hold on a sold
    // dish.
    if (carrier)
    {
        carrier->recipe = nullptr;
        engine::Destroy(carrier->gameObject());
    }
    _splineFollower = nullptr;
    MoveToCorner();
    if (GameManagerInGame* current = GameManagerInGame::instance.Get()) current->DeliveredOrder();
}

// First leg of the way to the customers: 2 s at speed 1, 0.5 s at speed 4. Without a station or a
// corner the chain ends here, and the second leg with its timer does not start.
void Recipe::MoveToCorner()
{
    if (!trackSystem || !trackSystem->sendOffCorner) return;
    MoveTo(trackSystem->sendOffCorner->position(), CORNER_SECONDS / trackSystem->currentTrackSpeed,
           [this] { MoveToEndPlate(); });
}

void Recipe::MoveToEndPlate()
{
    if (!trackSystem || !trackSystem->sendOffEndTarget) return;
    MoveTo(trackSystem->sendOffEndTarget->position(), END_PLATE_SECONDS / trackSystem->currentTrackSpeed,
           [this]
           {
               // Runs on arrival, so customers cannot be given a dish that is still moving. The
               // station is looked up again because time has passed since the move began.
               if (CustomerSystem* customers = trackSystem ? trackSystem->customerSystem.Get() : nullptr)
                   customers->coffeesWaitingToBeGrabbed.emplace_back(this);
           });
    // The clock starts with the move, not on arrival: at speed 1 the dish travels for 1 s and has
    // about 4 of the 5 s left on the plate.
    StartCoroutine(WaitAndDespawn());
}

engine::Routine Recipe::WaitAndDespawn()
{
    co_yield engine::WaitForSeconds{DESPAWN_SECONDS};
    // Still on the plate: no customer took it. A station without customers has nobody to take it.
    CustomerSystem* customers = trackSystem ? trackSystem->customerSystem.Get() : nullptr;
    // Removing the dish from the waiting list also tells whether it was still there. If it was
    // not, a customer has it, and despawning it here would pull it out of their hands.
    if (!customers || customers->RemoveWaitingDish(this)) engine::ObjectPool::Despawn(gameObject());
}

void Recipe::MoveTo(const engine::Vector3& target, float seconds, std::function<void()> onComplete)
{
    // Linear easing keeps an even pace, like a belt, instead of slowing at each end.
    engine::Tweens::Position(transform(), target, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(onComplete));
}

// Step waits are divided by this, so it has to be above 0. Without a station it is 1, which leaves
// them at their plain seconds.
float Recipe::Speed() const
{
    return trackSystem ? trackSystem->currentTrackSpeed : 1.f;
}

// Level 0 drops the machine's share in AddPrice but keeps the amount itself.
int Recipe::MachineLevelOf(const engine::GameObject* machine)
{
    const Machine* component = machine ? machine->GetComponent<Machine>() : nullptr;
    return component ? component->currentMachineLevel : 0;
}

void Recipe::AddStepPrice(int k, const engine::GameObject* machine)
{
    AddStepPriceAtLevel(k, MachineLevelOf(machine));
}

// Indexes the station's table by step number and passes the entry to AddPrice.
void Recipe::AddStepPriceAtLevel(int k, int machineLevel)
{
    // The café's load check guarantees every step's entry; a shorter table adds nothing.
    if (!trackSystem || !trackSystem->baseValueAddedPerMachine || k < 0 ||
        k >= static_cast<int>(trackSystem->baseValueAddedPerMachine->size()))
        return;
    AddPrice((*trackSystem->baseValueAddedPerMachine)[k], machineLevel);
}

// Holds a Ref over the wait and reads the level afterwards, so an upgrade made meanwhile counts.
// AddStepPriceLater does the opposite.
engine::Routine Recipe::WaitAndAddStepPrice(int k, float seconds, engine::Ref<engine::GameObject> machine)
{
    co_yield engine::WaitForSeconds{seconds};
    AddStepPrice(k, machine.Get());
}

void Recipe::AddStepPriceLater(int k, float seconds, const engine::GameObject* machine)
{
    // Tested before the coroutine starts, because the entry is read right here; a bad index starts
    // no wait at all.
    if (!trackSystem || !trackSystem->baseValueAddedPerMachine || k < 0 ||
        k >= static_cast<int>(trackSystem->baseValueAddedPerMachine->size()))
        return;
    StartCoroutine(
        WaitAndIncreasePrice((*trackSystem->baseValueAddedPerMachine)[k], seconds, MachineLevelOf(machine)));
}

void Recipe::PlayStepSound(Clip clip) const
{
    // The clip is a pointer to a member, so the step names a sound and the catalogue is looked up
    // at play time. Without audio the step is silent.
    if (auto* audio = Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&(audio->AudioSoundList()->*clip), 1.f, dishChannel, 1.f);
}

void Recipe::OnDisable()
{
    // Cleared so that a dish reused from the pool is not sold before its steps are done.
    recipeDone = false;
    if (priceText)
    {
        // A punch cut short by disabling would otherwise leave its scale on the label.
        priceText->transform()->SetLocalScale(priceTextOriginalSize);
        // Back in the pool: the next dish made from it shows its price again.
        priceText->gameObject()->SetActive(true);
    }
}

} // namespace Tazzaroll
