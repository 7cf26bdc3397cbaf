#pragma once

#include "engine/math/Vector3.h"
#include "game/simulation/LevelData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tazzaroll
{

// A machine slot of a station type: where on the loop it stands, the tag its trigger carries,
// its machine type and price index, and the buy button that unlocks it (none: always there).
struct MachineSlotRecord
{
    std::string slot;
    std::string tag;
    std::string machineType;
    int machineID = 0;
    std::optional<int> button;
};

// What makes one station type: its recipe, vessel, sound channels and machines along the loop.
struct StationTypeRecord
{
    LevelData::StationType stationType = LevelData::StationType::BlackCoffee;
    std::string nameOfRecipe;
    int recipeType = 0; // Recipe::RecipeType
    int dishType = 0;   // TrackSystem::DishType
    int dishChannel = 0;
    int m_soundChannel = 0;
    std::vector<MachineSlotRecord> machines;
};

struct CupSpawnerRecord
{
    engine::Vector3 position;
    bool active = false;
};

// The values every station template shares: the loop, its landmarks, placement rules, spawners,
// carrier, arrows and the sale positions.
struct StationTemplateValues
{
    float loopWidth = 0.f;
    float loopDepth = 0.f;
    float cornerRadius = 0.f;
    engine::Vector3 loopStart;
    std::map<std::string, double> slots;
    engine::Vector3 machineTrigger;
    double spawnPointPercent = 0;
    double percentToWinMin = 0;
    double percentToWinMax = 0;
    bool useDistanceInsteadOfPercentBetweenCups = false;
    float distanceBetweenCups = 0.f;
    double percentDifferenceBetweenCups = 0;
    std::pair<double, double> spawnRange1;
    std::pair<double, double> spawnRange2;
    bool ignoreRange2 = false;
    std::pair<double, double> rangeToIgnoreLastCup;
    float timeToWaitTillNextCupMove = 0.f;
    std::vector<CupSpawnerRecord> cupSpawners;
    float timerSpeed = 0.f;
    engine::Vector3 carrierOffset;
    bool faceDirection = false;
    double faceRotationEvaluationOffset = 0;
    std::vector<double> arrowPercents;
    float rotateConveyorSpeed = 0.f;
    // Station levels 0 .. stationLevels - 1 are reachable.
    int stationLevels = 1;
    float stationLevelIncrementalPriceFactor = 0.5f;
    float trackSpeedMultiplierPerLevel = 0.5f;
    engine::Vector3 sendOffCorner;
    engine::Vector3 sendOffEndTarget;
    engine::Vector3 moneySpawnPos;
    engine::Vector3 cameraPosition;
    engine::Vector3 cameraEuler;
};

struct CafeBuildingRecord
{
    LevelData::CafeType cafeType = LevelData::CafeType::GenericCafe;
    engine::Vector3 cameraPosition;
    engine::Vector3 cameraEuler;
};

// The in-game manager's authored tuning.
struct CafeTuning
{
    float basePricePerCupToRestock = 0.f;
    float multiplierForPriceBasedOnTrackStationID = 0.f;
    float maxAnimationSpeed = 0.f;
    float amountOfMoneyAccruedToTriggerNextStationFTUE = 0.f;
    bool soundEnabled = true;
    bool hapticsEnabled = true;
};

struct SkillRecord
{
    std::string name;
    // The skills manager's field that names it, empty for skills held elsewhere.
    std::string role;
    float baseValue = 0.f;
    float amountAddedPerLevel = 0.f;
    float numberToPadValueForVisuals = 0.f;
    float maxValue = 0.f;
    std::string prefix;
    std::string suffix;
};

// The café's authored data set, read from the JSON files under Cafe/ and checked as a whole:
// a café whose data does not hold together is refused with an error that says why.
class CafeContent
{
public:
    // Resource paths of the files.
    static constexpr const char* LEVELS_PATH = "Cafe/Levels";
    static constexpr const char* STATION_PRICES_PATH = "Cafe/StationPrices";
    static constexpr const char* INFINITY_PRICES_PATH = "Cafe/InfinityCafePrices";
    static constexpr const char* STATION_PATH = "Cafe/Station";
    static constexpr const char* STATION_TYPES_PATH = "Cafe/StationTypes";
    static constexpr const char* CAFES_PATH = "Cafe/Cafes";
    static constexpr const char* TUNING_PATH = "Cafe/Tuning";
    static constexpr const char* SKILLS_PATH = "Cafe/Skills";
    // Under this path the loaded set is kept as an asset of the engine.
    static constexpr const char* ASSET_PATH = "Cafe/Content";

    std::vector<LevelPack> _levelPacks;
    std::shared_ptr<const LevelData> m_eventLevelData;
    std::vector<engine::Vector3> stationSpawnPositions;
    std::vector<StationPriceData> trackPriceDatasInOrder;
    std::vector<StationPriceData> trackPriceDatasInOrderCafe1;
    InfinityCafePriceData m_infinityCafePriceData;
    std::vector<StationTypeRecord> stationTypes;
    StationTemplateValues station;
    std::vector<CafeBuildingRecord> cafes;
    CafeTuning tuning;
    int priceAddedToUpgradeSkillPerLevel = 1;
    std::vector<SkillRecord> skills;

    const StationTypeRecord* FindStationType(LevelData::StationType type) const;
    const CafeBuildingRecord* FindCafe(LevelData::CafeType type) const;
    const std::vector<std::shared_ptr<const LevelData>>& LevelList() const;

    // Reads the files of a document set (path -> JSON text) into a checked data set; null with
    // the reason in `error` when a file is missing or malformed or the cafés do not hold together.
    static std::shared_ptr<const CafeContent> Parse(const std::map<std::string, std::string>& files,
                                                    std::string& error);
    // The packaged set of the running engine, read once and then kept as its asset.
    static std::shared_ptr<const CafeContent> Load(std::string& error);

    // What is wrong with the café (a level of the list, or the event café with eventCafe), or
    // empty when it can be built.
    std::string CheckCafe(const LevelData& level, int levelNo, bool eventCafe) const;
    // Every café of the list and the event café.
    std::string CheckAll() const;
};

} // namespace Tazzaroll
