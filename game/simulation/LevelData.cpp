/*
 * Maps station types and café types to a name and a description through two constant tables.
 * Lookups by value share one linear search that returns a pointer to the matching row or null, and
 * the public functions turn null into a fallback: the number as text for a description, an empty
 * view for a name. Lookups by name scan the same tables the other way and give an empty optional
 * when nothing matches. Nothing here changes at run time, so the functions can be called in any
 * order.
 */
#include "game/simulation/LevelData.h"

#include <array>
#include <utility>

namespace Tazzaroll
{

namespace
{
struct StationEntry
{
    LevelData::StationType value;
    std::string_view name;
    std::string_view description;
};

// The lookups compare the value field, so the order of the rows is free. The size is not: a 17th
// row needs a larger count, and a count above the number of rows would add rows with value 0 and
// empty texts.
constexpr std::array<StationEntry, 16> STATIONS{{
    {LevelData::StationType::BlackCoffee, "BlackCoffee", "Black Coffee"},
    {LevelData::StationType::IcedCoffee, "IcedCoffee", "Iced Coffee"},
    {LevelData::StationType::BubbleTea, "BubbleTea", "Bubble Tea"},
    {LevelData::StationType::Bagels, "Bagels", "Bagels"},
    {LevelData::StationType::PeanutButterSmoothie, "PeanutButterSmoothie", "Peanut Butter Smoothie"},
    {LevelData::StationType::IcedCaramelLatte, "IcedCaramelLatte", "Iced Caramel Latte"},
    {LevelData::StationType::HotChocolate, "HotChocolate", "Hot Chocolate"},
    {LevelData::StationType::Donuts, "Donuts", "Donuts"},
    {LevelData::StationType::MangoSmoothie, "MangoSmoothie", "Mango Smoothie"},
    {LevelData::StationType::ChocolateMilkshake, "ChocolateMilkshake", "Chocolate Milkshake"},
    {LevelData::StationType::IcedPineappleTea, "IcedPineappleTea", "Iced Pineapple Tea"},
    {LevelData::StationType::IcedCreamSundae, "IcedCreamSundae", "Iced Cream Sundae"},
    {LevelData::StationType::SmoothieBowl, "SmoothieBowl", "Smoothie Bowl"},
    {LevelData::StationType::VeganBrownie, "VeganBrownie", "Vegan Brownie"},
    {LevelData::StationType::OrangeSmoothie, "OrangeSmoothie", "Orange Smoothie"},
    {LevelData::StationType::DalgonaCoffee, "DalgonaCoffee", "Dalgona Coffee"},
}};

struct CafeEntry
{
    LevelData::CafeType value;
    std::string_view name;
    std::string_view description;
};

constexpr std::array<CafeEntry, 5> CAFES{{
    {LevelData::CafeType::GenericCafe, "GenericCafe", "Generic Cafe"},
    {LevelData::CafeType::SummerCafe, "SummerCafe", "Summer Cafe"},
    {LevelData::CafeType::CozyCafe, "CozyCafe", "Cozy Cafe"},
    {LevelData::CafeType::MinimalistCafe, "MinimalistCafe", "Minimalist Cafe"},
    {LevelData::CafeType::InfinityCafe, "InfinityCafe", "Infinity Cafe"},
}};

template <typename Table, typename Value> const auto* Entry(const Table& table, Value value)
{
    for (const auto& entry : table)
        if (entry.value == value) return &entry;
    // The null is cast because a deduced return type must be the same at each return.
    return static_cast<const typename Table::value_type*>(nullptr);
}
} // namespace

std::string LevelData::GetDescriptionFromEnum(StationType value)
{
    const auto* entry = Entry(STATIONS, value);
    // A value without a row, such as a cast 16, gives the text "16".
    return entry ? std::string(entry->description) : std::to_string(static_cast<int>(value));
}

std::string LevelData::GetDescriptionFromEnumCafe(CafeType value)
{
    const auto* entry = Entry(CAFES, value);
    return entry ? std::string(entry->description) : std::to_string(static_cast<int>(value));
}

std::string_view LevelData::NameOf(StationType value)
{
    const auto* entry = Entry(STATIONS, value);
    return entry ? entry->name : std::string_view{};
}

std::string_view LevelData::NameOf(CafeType value)
{
    const auto* entry = Entry(CAFES, value);
    return entry ? entry->name : std::string_view{};
}

std::optional<LevelData::StationType> LevelData::StationTypeFromName(std::string_view name)
{
    // The match is exact, case included: "BubbleTea" is found, while "bubbletea" and the
    // description "Bubble Tea" are not.
    for (const auto& entry : STATIONS)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

std::optional<LevelData::CafeType> LevelData::CafeTypeFromName(std::string_view name)
{
    for (const auto& entry : CAFES)
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

} // namespace Tazzaroll
