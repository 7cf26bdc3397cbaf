#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tazzaroll
{
class GameManagerInGame;
class Recipe;
class TrackSystem;
} // namespace Tazzaroll

namespace testsupport
{

// Runs a test's check at the end of every frame, whoever steps the engine.
class FrameWatch : public engine::EngineSystem
{
public:
    std::function<void()> onFrameEnd;
    void OnFrameEnd() override
    {
        if (onFrameEnd) onFrameEnd();
    }
};

// Follows every dish of the café from its spawn to its sale and prices it again on its own: the
// base price of its station's level when it was made (the golden rule for a golden dish; a dish is
// first seen when its spawner hands it over, a moment in which the station may go up a level),
// then each step it
// receives, priced from the amounts of its station's machine table, the machine levels, the
// station's level, the café and the remote factors, rounded to tenths with halves to even, and
// at the sale the earnings factor. A price that no such step explains, or a sale of another
// amount, is a fault.
class SaleAudit
{
public:
    SaleAudit() = default;
    SaleAudit(const SaleAudit&) = delete;
    SaleAudit& operator=(const SaleAudit&) = delete;
    ~SaleAudit();

    // Call once at the end of every frame.
    void AfterFrame();

    int sales() const { return m_sales; }
    int steps() const { return m_steps; }
    int dishes() const { return m_lives; }
    int faultCount() const { return m_faultCount; }
    // The first faults, described.
    const std::vector<std::string>& faults() const { return m_faults; }

    // One step's price rule: `price` plus what `amount` adds at `machineLevel`, in tenths.
    struct Factors
    {
        float stationLevel = 0.f;
        float stationIdMultiplier = 1.f;
        float machineLevelMultiplier = 1.f;
        float cafeLevel = 0.f;
        float valueAdded = 1.1f;
    };
    static float PriceAfterStep(float price, float amount, int machineLevel, const Factors& factors);
    static float RoundToTenthsHalfEven(float value);

private:
    struct Dish
    {
        engine::Ref<Tazzaroll::Recipe> recipe;
        float price = 0.f;
        bool riding = false;
        bool sold = false;
        std::vector<int> machineLevels;
    };

    void Watch(Tazzaroll::GameManagerInGame& manager);
    void Observe(Tazzaroll::Recipe& recipe, bool onCarrier);
    void OnSale();
    float BasePrice(const Tazzaroll::Recipe& recipe, int stationLevel) const;
    // Whether the price is the base price of a level the dish's station had while it was made.
    bool SpawnPrice(const Tazzaroll::Recipe& recipe) const;
    void RecordLevels(const Tazzaroll::GameManagerInGame& manager);
    // Whether `to` follows from `from` by up to `most` steps of the dish's station.
    bool Explained(const Dish& dish, float from, float to, int most, float factor) const;
    void Fault(std::string what);

    engine::Ref<Tazzaroll::GameManagerInGame> m_manager;
    engine::EventToken m_token{};
    std::unordered_map<const Tazzaroll::Recipe*, Dish> m_dishes;
    // Each station's levels of late, with the time each began; the last is the current one.
    struct Level
    {
        double since = 0.0;
        int level = 0;
    };
    std::unordered_map<const Tazzaroll::TrackSystem*, std::vector<Level>> m_levels;
    int m_sales = 0;
    int m_steps = 0;
    int m_lives = 0;
    int m_faultCount = 0;
    std::vector<std::string> m_faults;
};

} // namespace testsupport
