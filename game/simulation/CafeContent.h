#pragma once

#include "engine/math/Color.h"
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
    // The dish's recipe controller; empty: the base recipe, which no machine finishes.
    std::string dishController;
    std::vector<MachineSlotRecord> machines;
};

// How a template object looks: a built-in shape, its scale and colour (no shape: nothing drawn).
struct LookRecord
{
    std::string mesh;
    engine::Vector3 scale{1.f, 1.f, 1.f};
    engine::Color color = engine::Color::white();
};

// A named object of a dish or machine template: an ingredient, a marker or a place. Several
// parts of one name make an array.
struct PartRecord
{
    std::string name;
    engine::Vector3 position;
    engine::Vector3 euler;
    LookRecord look;
    bool active = true;
};

struct MachineAnimationRecord
{
    std::string trigger;
    // The hand-over the clip calls, empty for none.
    std::string event;
};

// What a machine of one tag carries besides its `Machine`.
struct MachineKindRecord
{
    std::vector<std::string> components;
    std::vector<MachineAnimationRecord> animations;
};

struct BuyButtonValues
{
    float distanceFromBelt = 1.f;
    LookRecord look;
    engine::Color withCashColor = engine::Color::white();
    engine::Color notEnoughCashColor = engine::Color::gray();
    engine::Vector3 spawnerOffset;
};

struct MachineValues
{
    LookRecord look;
    // The colour of a machine's look by its tag (others keep the look's).
    std::map<std::string, engine::Color> colorsByTag;
    float clipSeconds = 0.6f;
    float handOverSeconds = 0.3f;
    BuyButtonValues buyButton;
    std::vector<int> audioChannels;
    std::map<std::string, MachineKindRecord> kinds;
    // Places of a machine controller, by its component name.
    std::map<std::string, std::vector<PartRecord>> parts;
};

struct DishTemplateRecord
{
    LookRecord body;
    engine::Vector3 collider{0.4f, 0.4f, 0.4f};
    std::map<std::string, engine::Color> materials;
    std::vector<PartRecord> parts;

    int Count(std::string_view partName) const;
};

// The spiral a topping is drawn along, in its part's space (radius 0.5, height 1).
struct SwirlShape
{
    int points = 8;
    float turns = 2.f;
    // How much the spiral narrows towards its end.
    float taper = 0.7f;
    float thickness = 0.15f;
};

// How the loop is drawn: the belt as a flat ribbon along it, the rim as two tubes beside it, both
// coloured by the station's level (a level past the list takes its last colour); the arrows
// riding the belt, the turning rollers under its ends, the cup spawners and the station's fixed
// parts (counter, floor).
struct StationLooks
{
    float beltHalfWidth = 0.f;
    float beltLift = 0.f; // the belt's height above the loop
    std::vector<engine::Color> beltColors;
    float rimRadius = 0.f;
    float rimOffset = 0.f; // the rim tubes' distance from the loop, inside and outside
    std::vector<engine::Color> rimColors;
    LookRecord arrow;
    LookRecord roller;
    LookRecord cupSpawner;
    std::vector<PartRecord> parts;
};

// A place of the customers' walk: where they stand and which way they face.
struct CustomerPlaceRecord
{
    engine::Vector3 position;
    engine::Vector3 euler;
};

// The station's customer line: where customers appear, the corner they walk to first, the line
// places from the counter back, where a served customer goes and the café's exit.
struct CustomerLineValues
{
    CustomerPlaceRecord spawn;
    CustomerPlaceRecord corner;
    std::vector<CustomerPlaceRecord> linePlaces;
    CustomerPlaceRecord leavePos;
    CustomerPlaceRecord exit;
};

// A customer template: its look and where its hands hold each vessel.
struct CustomerTemplateRecord
{
    std::string name;
    LookRecord body;
    LookRecord head;
    engine::Vector3 hotCupPos;
    engine::Vector3 iceCupPos;
    engine::Vector3 bowlPos;
    engine::Vector3 platePos;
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
    // The camera of tall and tablet screens, which show less of the width; the normal camera's
    // placement when the data gives none.
    engine::Vector3 skinnyCameraPosition;
    engine::Vector3 skinnyCameraEuler;
    // The screen shape (width / height) the tall-screen camera is framed for; 0: framed for 9:16 as
    // the café's other views.
    float skinnyCameraFramedAspect = 0.f;
    StationLooks looks;
    CustomerLineValues customers;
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
    // The central interface's authored values.
    float tapAndholdFtueTimeOut = 5.f;
    bool shownUnlockMachineFTUE = false;
    std::string lastCafeNextCafeText;
    // The tutorial queue's delay before a chained step is requested.
    float timeBetweenFTUEs = 1.f;
    // Each step window's instruction, by step type name; a step without one shows none.
    std::map<std::string, std::string, std::less<>> tutorialTexts;
    // Every station's cup stock: its refill rate and the skill that sets its maximum.
    float amountCupsSpawnedPerSecond = 1.f;
    std::string cupResourceCountSkill;
};

// An offer of the shop paid with coffee coins.
struct CoinExchangeOfferRecord
{
    // A member name of the reward pop-up's kinds.
    std::string rewardPopUpType;
    int rewardAmount = 0;
    int price = 0;
};

struct RewardRecord
{
    std::string rewardPopUpType;
    int amount = 0;
};

// A once-a-day free reward of the shop, kept under its own placement name.
struct DailyRewardRecord
{
    std::string playerPrefsPlacementName;
    std::vector<RewardRecord> rewards;
};

// A store product button of the shop and the grant handler its purchase runs.
struct StorePackRecord
{
    std::string handler;
    std::string productId;
};

struct ShopValues
{
    std::vector<CoinExchangeOfferRecord> coinExchangeOffers;
    std::vector<DailyRewardRecord> dailyRewards;
    std::string adPassProductId;
    int adPassAmount = 0;
    std::vector<StorePackRecord> storePacks;
};

// One cash upgrade line of the station upgrade panel: its storage key's first part, the type
// its analytics event names, its caption and the price of each level.
struct UpgradeLineRecord
{
    std::string baseKeyName;
    std::string upgradeType;
    std::string label;
    std::vector<int> pricePerLevel;
};

// The machine-upgrade economy the café uses when the remote settings lack its section.
struct MachineUpgradeValues
{
    int baseUpCost = 0;
    int multiplierMachineLevel = 0;
    int multiplierStationID = 0;
    int maxLevel = 0;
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
    static constexpr const char* MACHINES_PATH = "Cafe/Machines";
    static constexpr const char* DISHES_PATH = "Cafe/Dishes";
    static constexpr const char* SHOP_PATH = "Cafe/Shop";
    static constexpr const char* CUSTOMERS_PATH = "Cafe/Customers";
    static constexpr const char* UPGRADES_PATH = "Cafe/Upgrades";
    // The longest line a station's customers form: three from the spawns and a replacement.
    static constexpr std::size_t LONGEST_CUSTOMER_LINE = 4;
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
    MachineValues machines;
    std::map<std::string, DishTemplateRecord> dishes;
    SwirlShape swirl;
    ShopValues shop;
    std::vector<CustomerTemplateRecord> customers;
    std::vector<UpgradeLineRecord> stationUpgradeLines;
    MachineUpgradeValues machineUpgradesWithoutSettings;

    static int Count(const std::vector<PartRecord>& parts, std::string_view partName);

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
