#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tazzaroll
{

// One café: its city, its stations in page order (entry i becomes the station with trackID i)
// and its building.
class LevelData
{
public:
    enum class CafeType
    {
        GenericCafe = 0,
        SummerCafe = 1,
        CozyCafe = 2,
        MinimalistCafe = 3,
        InfinityCafe = 4,
    };

    enum class StationType
    {
        BlackCoffee = 0,
        IcedCoffee = 1,
        BubbleTea = 2,
        Bagels = 3,
        PeanutButterSmoothie = 4,
        IcedCaramelLatte = 5,
        HotChocolate = 6,
        Donuts = 7,
        MangoSmoothie = 8,
        ChocolateMilkshake = 9,
        IcedPineappleTea = 10,
        IcedCreamSundae = 11,
        SmoothieBowl = 12,
        VeganBrownie = 13,
        OrangeSmoothie = 14,
        DalgonaCoffee = 15,
    };

    std::string cityName;
    std::vector<StationType> stations;
    CafeType _cafeType = CafeType::GenericCafe;

    // The description names the packaged resources of the station and the building; a value
    // without one gives its enumerator name.
    static std::string GetDescriptionFromEnum(StationType value);
    static std::string GetDescriptionFromEnumCafe(CafeType value);

    static std::string_view NameOf(StationType value);
    static std::string_view NameOf(CafeType value);
    static std::optional<StationType> StationTypeFromName(std::string_view name);
    static std::optional<CafeType> CafeTypeFromName(std::string_view name);
};

// A list of cafés; the game's level list is the first pack's.
class LevelPack
{
public:
    std::vector<std::shared_ptr<const LevelData>> levelDatas;
};

// The price tables of one station position. The tables are shared with the stations that read
// them, not copied.
class StationPriceData
{
public:
    std::shared_ptr<const std::vector<float>> priceOfEachMachine;
    std::shared_ptr<const std::vector<float>> baseRecipePricesBasedOnStationLevel;
    std::shared_ptr<const std::vector<float>> baseMoneyAddedPerEachMachineInOrder;
};

// Unlock prices and machine adds of one station of the event café.
class CafeMachineUnlockData
{
public:
    int stationIndex = 0;
    std::vector<float> stationMachineUnlockPrices;
    std::shared_ptr<const std::vector<float>> baseMoneyAddedPerEachMachineInOrder;
    std::vector<float> stationCupSpawnPrices;
};

class InfinityCafePriceData
{
public:
    // Indexed by trackID (list position, not the record's own index).
    std::vector<CafeMachineUnlockData> eventCafeMachineUnlockData;
};

} // namespace Tazzaroll
