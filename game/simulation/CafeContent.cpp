/*
 * Turns a fixed set of JSON files into one CafeContent and refuses it unless the parts fit
 * together. Load returns the registered asset if there is one; otherwise it gathers the texts and
 * calls Parse, which runs one reader function per file over a shared Reader. The Reader keeps the
 * first failure with its path and hands back harmless defaults, so the functions need few early
 * exits. Once every file has been read, CheckAll compares the tables with each other, and a result
 * that passes is registered for the next call.
 */
#include "game/simulation/CafeContent.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Resources.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "game/simulation/Machine.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TrackSystem.h"

#include <algorithm>
#include <limits>
#include <set>
#include <sstream>

namespace Tazzaroll
{

namespace
{
using VTCore::Variant;

// Reads typed fields and remembers the first failure with the path that led to it.
class Reader
{
public:
    // Empty means no failure so far. Parse uses one Reader for all files, so text here ends the
    // whole load.
    std::string error;

    bool Ok() const { return error.empty(); }

    // Later failures are dropped, because they often follow from the first. A missing number reads
    // as 0 and may then break a range rule, but the message still names the missing key.
    void Fail(const std::string& where, const std::string& what)
    {
        if (error.empty()) error = where + ": " + what;
    }

    // A value that is not a table is reported like a missing key. The pointer leads into the
    // parsed document and must not be kept after that document is gone.
    const Variant* Field(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = table.IsTable() ? table.Find(key) : nullptr;
        if (!value) Fail(where, std::string("missing \"") + key + "\"");
        return value;
    }

    // Gives 0 on failure, so a caller that computes with the result must expect a 0 that was not
    // in the file.
    double Number(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = Field(table, where, key);
        if (!value) return 0;
        if (auto number = value->TryGetNumber()) return *number;
        Fail(where, std::string("\"") + key + "\" is not a number");
        return 0;
    }

    // A whole count or id: a number past what an int holds is refused, never wrapped.
    int Int(const Variant& table, const std::string& where, const char* key)
    {
        const double value = Number(table, where, key);
        // Written as a negated test so that a NaN, which fails both comparisons, is refused as
        // well. A fraction passes and is cut towards zero: 2.7 becomes 2.
        if (!(value >= static_cast<double>(std::numeric_limits<int>::min()) &&
              value <= static_cast<double>(std::numeric_limits<int>::max())))
        {
            Fail(where, std::string("\"") + key + "\" is out of range");
            return 0;
        }
        return static_cast<int>(value);
    }

    // A failed read gives false, and the failure itself is in error.
    bool Bool(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = Field(table, where, key);
        if (!value) return false;
        if (auto flag = value->TryGetBool()) return *flag;
        Fail(where, std::string("\"") + key + "\" is not a boolean");
        return false;
    }

    std::string String(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = Field(table, where, key);
        if (!value) return {};
        if (const std::string* text = value->TryGetString()) return *text;
        Fail(where, std::string("\"") + key + "\" is not a text");
        return {};
    }

    // On failure it returns a static empty list, so the reference stays valid and loops over it
    // run zero times. A good result refers into the document and lives as long as that does.
    const Variant::List& List(const Variant& table, const std::string& where, const char* key)
    {
        static const Variant::List empty;
        const Variant* value = Field(table, where, key);
        if (!value) return empty;
        if (const auto* list = value->TryGetList()) return *list;
        Fail(where, std::string("\"") + key + "\" is not a list");
        return empty;
    }

    std::vector<float> Floats(const Variant& table, const std::string& where, const char* key)
    {
        std::vector<float> out;
        // Stops at the first entry that is not a number and returns those before it: [1, 2, "x",
        // 4] gives 1 and 2, with the failure recorded.
        for (const Variant& item : List(table, where, key))
        {
            auto number = item.TryGetNumber();
            if (!number)
            {
                Fail(where, std::string("\"") + key + "\" holds a value that is not a number");
                break;
            }
            out.push_back(static_cast<float>(*number));
        }
        return out;
    }

    engine::Vector3 Vector(const Variant& value, const std::string& where)
    {
        const auto* list = value.TryGetList();
        // The length has to be exactly three; two or four numbers are refused before an element is
        // touched.
        if (!list || list->size() != 3)
        {
            Fail(where, "not a list of three numbers");
            return {};
        }
        float xyz[3]{};
        for (int i = 0; i < 3; ++i)
        {
            auto number = (*list)[i].TryGetNumber();
            if (!number)
            {
                Fail(where, "not a list of three numbers");
                return {};
            }
            xyz[i] = static_cast<float>(*number);
        }
        return {xyz[0], xyz[1], xyz[2]};
    }

    // Looks the key up first and adds it to the path, so a bad value under "loop" is reported as
    // the file's path plus ".loop.start".
    engine::Vector3 Vector(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = Field(table, where, key);
        return value ? Vector(*value, where + "." + key) : engine::Vector3{};
    }

    std::pair<double, double> Range(const Variant& table, const std::string& where, const char* key)
    {
        const Variant* value = Field(table, where, key);
        const auto* list = value ? value->TryGetList() : nullptr;
        // The value test comes first, so a missing key keeps the message Field has already given.
        // Both elements are known to be numbers before they are read below.
        if (value && (!list || list->size() != 2 || !(*list)[0].IsNumber() || !(*list)[1].IsNumber()))
        {
            Fail(where, std::string("\"") + key + "\" is not a pair of numbers");
            return {};
        }
        if (!list) return {};
        return {(*list)[0].AsDouble(), (*list)[1].AsDouble()};
    }
};

// Wraps a list as shared and constant, so copies of a price record point at one table and nobody
// can change it through them.
std::shared_ptr<const std::vector<float>> Shared(std::vector<float> values)
{
    return std::make_shared<const std::vector<float>>(std::move(values));
}

// Returns a level even after a failure, with the fields read so far. That is harmless because
// Parse discards the content once error is set.
std::shared_ptr<const LevelData> ReadLevel(Reader& r, const Variant& table, const std::string& where)
{
    auto level = std::make_shared<LevelData>();
    level->cityName = r.String(table, where, "cityName");
    // The name is turned into an enum value here, and an unknown one fails the load instead of
    // leaving a default type in use.
    const std::string cafe = r.String(table, where, "cafeType");
    if (auto type = LevelData::CafeTypeFromName(cafe))
        level->_cafeType = *type;
    else if (r.Ok())
        r.Fail(where, "unknown café type \"" + cafe + "\"");
    // The order in the file is kept: CheckCafe uses a station's place in this list as its index
    // into the price tables.
    for (const Variant& item : r.List(table, where, "stations"))
    {
        const std::string name(item.AsString());
        auto type = LevelData::StationTypeFromName(name);
        if (!type)
        {
            r.Fail(where, "unknown station type \"" + name + "\"");
            break;
        }
        level->stations.push_back(*type);
    }
    return level;
}

// Three lists are read and their signs checked, but not their lengths, since how many values are
// needed depends on the stations. CheckCafe compares those later.
StationPriceData ReadPrices(Reader& r, const Variant& table, const std::string& where)
{
    StationPriceData data;
    data.priceOfEachMachine = Shared(r.Floats(table, where, "priceOfEachMachine"));
    data.baseRecipePricesBasedOnStationLevel =
        Shared(r.Floats(table, where, "baseRecipePricesBasedOnStationLevel"));
    // True when some price is below zero; the negated form counts a NaN as negative too. A price
    // of 0 is accepted.
    const auto negative = [](const std::vector<float>& prices)
    { return std::any_of(prices.begin(), prices.end(), [](float p) { return !(p >= 0.f); }); };
    if (negative(*data.priceOfEachMachine)) r.Fail(where, "a negative machine price");
    if (negative(*data.baseRecipePricesBasedOnStationLevel)) r.Fail(where, "a negative recipe price");
    data.baseMoneyAddedPerEachMachineInOrder =
        Shared(r.Floats(table, where, "baseMoneyAddedPerEachMachineInOrder"));
    return data;
}

// Fills the level packs, the event café and the spawn places. The loops do not stop at a failure,
// as the first message stays and the rest of the work is thrown away.
void ReadLevels(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::LEVELS_PATH;
    const auto& packs = r.List(doc, file, "levelPacks");
    for (std::size_t p = 0; p < packs.size(); ++p)
    {
        LevelPack pack;
        // The path grows with the nesting, so a failure in the third level of the first pack is
        // reported under levelPacks[0].levelDatas[2].
        const std::string where = file + ".levelPacks[" + std::to_string(p) + "]";
        const auto& levels = r.List(packs[p], where, "levelDatas");
        for (std::size_t i = 0; i < levels.size(); ++i)
            pack.levelDatas.push_back(
                ReadLevel(r, levels[i], where + ".levelDatas[" + std::to_string(i) + "]"));
        content._levelPacks.push_back(std::move(pack));
    }
    // Required: a document without the event café fails here, and CheckAll tests the pointer again
    // before using it.
    if (const Variant* event = r.Field(doc, file, "eventLevelData"))
        content.m_eventLevelData = ReadLevel(r, *event, file + ".eventLevelData");
    const auto& positions = r.List(doc, file, "stationSpawnPositions");
    for (std::size_t i = 0; i < positions.size(); ++i)
        content.stationSpawnPositions.push_back(
            r.Vector(positions[i], file + ".stationSpawnPositions[" + std::to_string(i) + "]"));
}

void ReadStationPrices(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::STATION_PRICES_PATH;
    // Both tables have the same form, so one loop reads them. CheckCafe uses the Cafe1 table for
    // the first normal café and the other one for the rest and for the event café.
    for (const char* key : {"trackPriceDatasInOrder", "trackPriceDatasInOrderCafe1"})
    {
        // The comparison goes through string_view so that it looks at the text; comparing two char
        // pointers would compare addresses.
        auto& target = std::string_view(key) == "trackPriceDatasInOrder"
                           ? content.trackPriceDatasInOrder
                           : content.trackPriceDatasInOrderCafe1;
        const auto& list = r.List(doc, file, key);
        for (std::size_t i = 0; i < list.size(); ++i)
            target.push_back(ReadPrices(r, list[i], file + "." + key + "[" + std::to_string(i) + "]"));
    }
}

// Reads the event café's unlock data. CheckCafe matches an entry to a station by its place in this
// list, not by stationIndex, so the order in the file matters.
void ReadInfinityPrices(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::INFINITY_PRICES_PATH;
    const auto& list = r.List(doc, file, "eventCafeMachineUnlockData");
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const std::string where = file + ".eventCafeMachineUnlockData[" + std::to_string(i) + "]";
        CafeMachineUnlockData data;
        data.stationIndex = r.Int(list[i], where, "stationIndex");
        data.stationMachineUnlockPrices = r.Floats(list[i], where, "stationMachineUnlockPrices");
        data.baseMoneyAddedPerEachMachineInOrder =
            Shared(r.Floats(list[i], where, "baseMoneyAddedPerEachMachineInOrder"));
        data.stationCupSpawnPrices = r.Floats(list[i], where, "stationCupSpawnPrices");
        content.m_infinityCafePriceData.eventCafeMachineUnlockData.push_back(std::move(data));
    }
}

// Declared early because ReadStation calls it, while its body needs the look and colour readers
// that are defined further down.
void ReadStationLooks(Reader& r, const Variant& looks, StationTemplateValues& s);

// Reads the template shared by the stations in one pass, then checks how its values fit together.
// Order matters in two places: the main camera comes before the skinny one, which starts as its
// copy, and the loop comes before the looks, whose rim is measured against the corner radius.
void ReadStation(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::STATION_PATH;
    StationTemplateValues& s = content.station;
    if (const Variant* loop = r.Field(doc, file, "loop"))
    {
        const std::string where = file + ".loop";
        s.loopWidth = static_cast<float>(r.Number(*loop, where, "width"));
        s.loopDepth = static_cast<float>(r.Number(*loop, where, "depth"));
        s.cornerRadius = static_cast<float>(r.Number(*loop, where, "cornerRadius"));
        s.loopStart = r.Vector(*loop, where, "start");
    }
    // The names stored here are the ones CheckStationType accepts as a machine's slot, so renaming
    // a slot means renaming it in the station types too.
    if (const Variant* slots = r.Field(doc, file, "slots"); slots && slots->IsTable())
        for (const auto& [name, percent] : slots->AsTable())
            s.slots[name] = percent.AsDouble(-1);
    s.machineTrigger = r.Vector(doc, file, "machineTrigger");
    s.spawnPointPercent = r.Number(doc, file, "spawnPointPercent");
    s.percentToWinMin = r.Number(doc, file, "percentToWinMin");
    s.percentToWinMax = r.Number(doc, file, "percentToWinMax");
    s.useDistanceInsteadOfPercentBetweenCups = r.Bool(doc, file, "useDistanceInsteadOfPercentBetweenCups");
    s.distanceBetweenCups = static_cast<float>(r.Number(doc, file, "distanceBetweenCups"));
    s.percentDifferenceBetweenCups = r.Number(doc, file, "percentDifferenceBetweenCups");
    s.spawnRange1 = r.Range(doc, file, "spawnRange1");
    s.spawnRange2 = r.Range(doc, file, "spawnRange2");
    s.ignoreRange2 = r.Bool(doc, file, "ignoreRange2");
    s.rangeToIgnoreLastCup = r.Range(doc, file, "rangeToIgnoreLastCup");
    s.timeToWaitTillNextCupMove = static_cast<float>(r.Number(doc, file, "timeToWaitTillNextCupMove"));
    // The first spawner is special: it must be active, and it has no entry in the event café's
    // spawner prices.
    const auto& spawners = r.List(doc, file, "cupSpawners");
    for (std::size_t i = 0; i < spawners.size(); ++i)
    {
        const std::string where = file + ".cupSpawners[" + std::to_string(i) + "]";
        s.cupSpawners.push_back(
            {r.Vector(spawners[i], where, "position"), r.Bool(spawners[i], where, "active")});
    }
    s.timerSpeed = static_cast<float>(r.Number(doc, file, "timerSpeed"));
    if (const Variant* carrier = r.Field(doc, file, "carrier"))
    {
        const std::string where = file + ".carrier";
        s.carrierOffset = r.Vector(*carrier, where, "offset");
        s.faceDirection = r.Bool(*carrier, where, "faceDirection");
        s.faceRotationEvaluationOffset = r.Number(*carrier, where, "faceRotationEvaluationOffset");
    }
    for (float percent : r.Floats(doc, file, "arrowPercents"))
        s.arrowPercents.push_back(percent);
    s.rotateConveyorSpeed = static_cast<float>(r.Number(doc, file, "rotateConveyorSpeed"));
    s.stationLevels = r.Int(doc, file, "stationLevels");
    s.stationLevelIncrementalPriceFactor =
        static_cast<float>(r.Number(doc, file, "stationLevelIncrementalPriceFactor"));
    s.trackSpeedMultiplierPerLevel = static_cast<float>(r.Number(doc, file, "trackSpeedMultiplierPerLevel"));
    s.sendOffCorner = r.Vector(doc, file, "sendOffCorner");
    s.sendOffEndTarget = r.Vector(doc, file, "sendOffEndTarget");
    s.moneySpawnPos = r.Vector(doc, file, "moneySpawnPos");
    if (const Variant* camera = r.Field(doc, file, "camera"))
    {
        s.cameraPosition = r.Vector(*camera, file + ".camera", "position");
        s.cameraEuler = r.Vector(*camera, file + ".camera", "euler");
    }
    // Copied before the optional block below, so a file without "skinnyCamera" uses the main view.
    // Moved after that block, these lines would overwrite what it read.
    s.skinnyCameraPosition = s.cameraPosition;
    s.skinnyCameraEuler = s.cameraEuler;
    // Found directly and not through Field, so its absence is no failure. If it is there, both
    // position and euler are required.
    if (const Variant* camera = doc.Find("skinnyCamera"))
    {
        s.skinnyCameraPosition = r.Vector(*camera, file + ".skinnyCamera", "position");
        s.skinnyCameraEuler = r.Vector(*camera, file + ".skinnyCamera", "euler");
        if (camera->Find("framedAspect"))
        {
            // Width and height, as a screen's shape is said.
            const std::vector<float> shape = r.Floats(*camera, file + ".skinnyCamera", "framedAspect");
            // Sides of 0 or less are refused before the division. A shape of [9, 16] gives 9 / 16
            // = 0.5625, width over height.
            if (shape.size() == 2 && shape[0] > 0.f && shape[1] > 0.f)
                s.skinnyCameraFramedAspect = shape[0] / shape[1];
            else
                r.Fail(file + ".skinnyCamera", "\"framedAspect\" is not a width and a height above 0");
        }
    }
    // Without looks the station works as before and draws only its machines and dishes.
    if (const Variant* looks = doc.Find("looks")) ReadStationLooks(r, *looks, s);
    if (const Variant* customers = r.Field(doc, file, "customers"))
    {
        const std::string where = file + ".customers";
        // Reads one place, a position and a turn, under the path it is given. The named places and
        // the line both use it.
        const auto place = [&](const Variant& table, const std::string& at) {
            return CustomerPlaceRecord{r.Vector(table, at, "position"), r.Vector(table, at, "euler")};
        };
        // Looks a place up by key. If the key is missing, Field records that and a default place
        // is returned, so the assignments below need no test.
        const auto named = [&](const char* key)
        {
            const Variant* table = r.Field(*customers, where, key);
            return table ? place(*table, where + "." + key) : CustomerPlaceRecord{};
        };
        s.customers.spawn = named("spawn");
        s.customers.corner = named("corner");
        s.customers.leavePos = named("leavePos");
        s.customers.exit = named("exit");
        const auto& places = r.List(*customers, where, "linePlaces");
        for (std::size_t i = 0; i < places.size(); ++i)
            s.customers.linePlaces.push_back(
                place(places[i], where + ".linePlaces[" + std::to_string(i) + "]"));
    }
    // The rules below compare values with each other and make sense only if all were read; after a
    // failure some are just defaults.
    if (!r.Ok()) return;
    // The spawns fill the line to three and each departure's replacement can make it four.
    if (s.customers.linePlaces.size() < CafeContent::LONGEST_CUSTOMER_LINE)
        r.Fail(file + ".customers", std::to_string(CafeContent::LONGEST_CUSTOMER_LINE) +
                                        " line places needed, " +
                                        std::to_string(s.customers.linePlaces.size()) + " given");
    // A straight piece must be left on each side of the loop. With a corner radius of 1 a width of
    // 2 is refused, because the two corners would use it up, and 2.5 leaves 0.5.
    if (s.loopWidth <= 2 * s.cornerRadius || s.loopDepth <= 2 * s.cornerRadius || s.cornerRadius < 0)
        r.Fail(file + ".loop", "the corners do not fit the loop");
    if (s.stationLevels < 1) r.Fail(file, "\"stationLevels\" must be at least 1");
    // The empty test comes first because front() on an empty list is undefined.
    if (s.cupSpawners.empty() || !s.cupSpawners.front().active)
        r.Fail(file, "a station needs its first cup spawner active");
    // Equal bounds are allowed; only a window whose start lies beyond its end is refused.
    if (s.percentToWinMin > s.percentToWinMax) r.Fail(file, "the sale window ends before it starts");
}

// Reads one record per station type and stops at the first failure. Names become enum values here;
// whether slots, tags and dish controllers exist is settled by CheckAll, since those come from
// other files.
void ReadStationTypes(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::STATION_TYPES_PATH;
    const auto& list = r.List(doc, file, "stationTypes");
    for (std::size_t i = 0; i < list.size() && r.Ok(); ++i)
    {
        const std::string where = file + ".stationTypes[" + std::to_string(i) + "]";
        StationTypeRecord record;
        const std::string type = r.String(list[i], where, "stationType");
        auto stationType = LevelData::StationTypeFromName(type);
        if (!stationType)
        {
            r.Fail(where, "unknown station type \"" + type + "\"");
            break;
        }
        record.stationType = *stationType;
        record.nameOfRecipe = r.String(list[i], where, "nameOfRecipe");
        const std::string recipe = r.String(list[i], where, "recipeType");
        auto recipeType = Recipe::RecipeTypeFromName(recipe);
        if (!recipeType && r.Ok()) r.Fail(where, "unknown recipe type \"" + recipe + "\"");
        // The fallback only gives the field some value. It is used when the name was unknown, and
        // by then a failure is recorded and the record will be dropped. The dish type below works
        // the same way.
        record.recipeType = static_cast<int>(recipeType.value_or(Recipe::RecipeType::Bagel));
        const std::string dish = r.String(list[i], where, "dishType");
        auto dishType = TrackSystem::DishTypeFromName(dish);
        if (!dishType && r.Ok()) r.Fail(where, "unknown dish type \"" + dish + "\"");
        record.dishType = static_cast<int>(dishType.value_or(TrackSystem::DishType::HotCup));
        record.dishChannel = r.Int(list[i], where, "dishChannel");
        record.m_soundChannel = r.Int(list[i], where, "m_soundChannel");
        // Optional: without a text here the field keeps its default, and CheckStationMachines
        // skips the dish checks for a type whose controller is empty.
        if (const Variant* controller = list[i].Find("dishController"))
            if (const std::string* name = controller->TryGetString()) record.dishController = *name;
        const auto& machines = r.List(list[i], where, "machines");
        for (std::size_t j = 0; j < machines.size(); ++j)
        {
            const std::string at = where + ".machines[" + std::to_string(j) + "]";
            MachineSlotRecord machine;
            machine.slot = r.String(machines[j], at, "slot");
            machine.tag = r.String(machines[j], at, "tag");
            machine.machineType = r.String(machines[j], at, "machineType");
            machine.machineID = r.Int(machines[j], at, "machineID");
            // The key has to be present but may be null, which means that the machine has no buy
            // button. An absent key is a failure, so leaving a button out must be written down.
            if (const Variant* button = r.Field(machines[j], at, "button"); button && !button->IsNull())
                machine.button = button->AsInt(-1);
            record.machines.push_back(std::move(machine));
        }
        // Asked before the record is added, or the search would find the record itself.
        if (content.FindStationType(record.stationType))
            r.Fail(where, "station type \"" + type + "\" is described twice");
        content.stationTypes.push_back(std::move(record));
    }
}

// Reads the café buildings. CheckCafe later requires one for the type of each level.
void ReadCafes(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::CAFES_PATH;
    const auto& list = r.List(doc, file, "cafes");
    for (std::size_t i = 0; i < list.size() && r.Ok(); ++i)
    {
        const std::string where = file + ".cafes[" + std::to_string(i) + "]";
        CafeBuildingRecord record;
        const std::string type = r.String(list[i], where, "cafeType");
        auto cafeType = LevelData::CafeTypeFromName(type);
        if (!cafeType)
        {
            r.Fail(where, "unknown café type \"" + type + "\"");
            break;
        }
        // Set after the test above, so the optional is known to hold a value when it is read.
        record.cafeType = *cafeType;
        if (const Variant* camera = r.Field(list[i], where, "cafeCam"))
        {
            record.cameraPosition = r.Vector(*camera, where + ".cafeCam", "position");
            record.cameraEuler = r.Vector(*camera, where + ".cafeCam", "euler");
        }
        content.cafes.push_back(record);
    }
}

// Fills the general settings. The top-level numbers, switches and the three groups are required,
// while the tutorial's texts may be absent.
void ReadTuning(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::TUNING_PATH;
    CafeTuning& t = content.tuning;
    t.basePricePerCupToRestock = static_cast<float>(r.Number(doc, file, "basePricePerCupToRestock"));
    t.multiplierForPriceBasedOnTrackStationID =
        static_cast<float>(r.Number(doc, file, "multiplierForPriceBasedOnTrackStationID"));
    t.maxAnimationSpeed = static_cast<float>(r.Number(doc, file, "maxAnimationSpeed"));
    t.amountOfMoneyAccruedToTriggerNextStationFTUE =
        static_cast<float>(r.Number(doc, file, "amountOfMoneyAccruedToTriggerNextStationFTUE"));
    t.soundEnabled = r.Bool(doc, file, "soundEnabled");
    t.hapticsEnabled = r.Bool(doc, file, "hapticsEnabled");
    if (const Variant* ui = r.Field(doc, file, "interface"))
    {
        const std::string at = file + ".interface";
        t.tapAndholdFtueTimeOut = static_cast<float>(r.Number(*ui, at, "tapAndholdFtueTimeOut"));
        t.shownUnlockMachineFTUE = r.Bool(*ui, at, "shownUnlockMachineFTUE");
        t.lastCafeNextCafeText = r.String(*ui, at, "lastCafeNextCafeText");
    }
    if (const Variant* tutorial = r.Field(doc, file, "tutorial"))
    {
        t.timeBetweenFTUEs = static_cast<float>(r.Number(*tutorial, file + ".tutorial", "timeBetweenFTUEs"));
        // A missing or wrongly shaped "texts" leaves the map empty without a failure. Once it is a
        // table, its values go through String, so an entry that is not a text fails and names its
        // key.
        if (const Variant* texts = tutorial->Find("texts"); texts && texts->IsTable())
            for (const auto& [type, text] : texts->AsTable())
                t.tutorialTexts[type] = r.String(*texts, file + ".tutorial.texts", type.c_str());
    }
    if (const Variant* stock = r.Field(doc, file, "cupStock"))
    {
        const std::string at = file + ".cupStock";
        t.amountCupsSpawnedPerSecond = static_cast<float>(r.Number(*stock, at, "amountCupsSpawnedPerSecond"));
        t.cupResourceCountSkill = r.String(*stock, at, "cupResourceCountSkill");
    }
}

// The match is exact, including upper and lower case: "Cash" is known and "cash" is not. A new
// kind has to be added here before the shop file may name it.
bool IsRewardKind(const std::string& kind)
{
    static const std::set<std::string, std::less<>> kinds{"CoffeeCoin", "Cash",         "FastBelt",
                                                          "AutoCups",   "InfiniteCups", "AdPass"};
    return kinds.count(kind) > 0;
}

int PositiveInt(Reader& r, const Variant& table, const std::string& where, const char* key)
{
    const double value = r.Number(table, where, key);
    // Comparing the value with its own whole part refuses fractions: 2.5 is cut to 2 and no longer
    // equal. 0 fails the first test and 1 is the smallest value accepted. After an earlier failure
    // nothing more is tested.
    if (r.Ok() && (value < 1 || value != static_cast<int>(value)))
        r.Fail(where, std::string("\"") + key + "\" is not a whole number above 0");
    return static_cast<int>(value);
}

// Returns the text even when it is unknown. The loops that call this stop on the recorded failure,
// so the record goes no further.
std::string RewardKind(Reader& r, const Variant& table, const std::string& where)
{
    std::string kind = r.String(table, where, "rewardPopUpType");
    if (r.Ok() && !IsRewardKind(kind)) r.Fail(where, "unknown reward kind \"" + kind + "\"");
    return kind;
}

// Reads the coin offers, daily rewards, ad pass and store packs. Each loop tests r.Ok() in its
// condition, so after a failure the later lists are fetched but not walked.
void ReadShop(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::SHOP_PATH;
    ShopValues& shop = content.shop;
    const auto& offers = r.List(doc, file, "coinExchangeOffers");
    for (std::size_t i = 0; i < offers.size() && r.Ok(); ++i)
    {
        const std::string where = file + ".coinExchangeOffers[" + std::to_string(i) + "]";
        CoinExchangeOfferRecord offer;
        offer.rewardPopUpType = RewardKind(r, offers[i], where);
        offer.rewardAmount = PositiveInt(r, offers[i], where, "rewardAmount");
        offer.price = PositiveInt(r, offers[i], where, "price");
        shop.coinExchangeOffers.push_back(offer);
    }
    const auto& daily = r.List(doc, file, "dailyRewards");
    // Collects the placement names already met, so that a repeat is found across the whole list
    // and not just between neighbours.
    std::set<std::string> placements;
    for (std::size_t i = 0; i < daily.size() && r.Ok(); ++i)
    {
        const std::string where = file + ".dailyRewards[" + std::to_string(i) + "]";
        DailyRewardRecord record;
        record.playerPrefsPlacementName = r.String(daily[i], where, "playerPrefsPlacementName");
        // An empty name would share the loyalty card's key, a repeated one another reward's.
        if (r.Ok() && record.playerPrefsPlacementName.empty()) r.Fail(where, "empty placement name");
        if (r.Ok() && !placements.insert(record.playerPrefsPlacementName).second)
            r.Fail(where, "placement \"" + record.playerPrefsPlacementName + "\" appears twice");
        const auto& rewards = r.List(daily[i], where, "rewards");
        // A daily reward has to give something; an empty list is refused.
        if (r.Ok() && rewards.empty()) r.Fail(where, "no rewards");
        for (std::size_t j = 0; j < rewards.size() && r.Ok(); ++j)
        {
            const std::string at = where + ".rewards[" + std::to_string(j) + "]";
            RewardRecord reward;
            reward.rewardPopUpType = RewardKind(r, rewards[j], at);
            reward.amount = PositiveInt(r, rewards[j], at, "amount");
            record.rewards.push_back(reward);
        }
        shop.dailyRewards.push_back(std::move(record));
    }
    if (const Variant* pack = r.Field(doc, file, "adPassPack"))
    {
        shop.adPassProductId = r.String(*pack, file + ".adPassPack", "productId");
        shop.adPassAmount = PositiveInt(r, *pack, file + ".adPassPack", "amount");
    }
    const auto& packs = r.List(doc, file, "storePacks");
    for (std::size_t i = 0; i < packs.size() && r.Ok(); ++i)
    {
        const std::string where = file + ".storePacks[" + std::to_string(i) + "]";
        StorePackRecord pack;
        pack.handler = r.String(packs[i], where, "handler");
        pack.productId = r.String(packs[i], where, "productId");
        // Only the product id is tested for being empty. The handler must be a text but is
        // otherwise taken as it stands.
        if (r.Ok() && pack.productId.empty()) r.Fail(where, "empty product id");
        shop.storePacks.push_back(pack);
    }
}

// Reads the price step shared by the skills and then the skills, whose order in the file is kept.
void ReadSkills(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::SKILLS_PATH;
    content.priceAddedToUpgradeSkillPerLevel = r.Int(doc, file, "priceAddedToUpgradeSkillPerLevel");
    const auto& list = r.List(doc, file, "skills");
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.size() && r.Ok(); ++i)
    {
        const std::string where = file + ".skills[" + std::to_string(i) + "]";
        SkillRecord skill;
        skill.name = r.String(list[i], where, "name");
        skill.role = r.String(list[i], where, "role");
        skill.baseValue = static_cast<float>(r.Number(list[i], where, "baseValue"));
        skill.amountAddedPerLevel = static_cast<float>(r.Number(list[i], where, "amountAddedPerLevel"));
        // Optional, so a skill without it keeps the record's default. The other fields are
        // required, and a prefix with nothing in it has to be written as an empty text.
        if (const Variant* pad = list[i].Find("numberToPadValueForVisuals"))
            skill.numberToPadValueForVisuals = pad->AsFloat();
        skill.maxValue = static_cast<float>(r.Number(list[i], where, "maxValue"));
        skill.prefix = r.String(list[i], where, "prefix");
        skill.suffix = r.String(list[i], where, "suffix");
        // The name is the storage key, so two skills of one name would share a level.
        if (skill.name.empty() || !names.insert(skill.name).second)
            r.Fail(where, "a skill needs a name of its own");
        content.skills.push_back(std::move(skill));
    }
}

using FileReader = void (*)(Reader&, const Variant&, CafeContent&);
// Pairs a file with the function that reads it, which lets Parse and Load walk one table.
struct FileEntry
{
    const char* path;
    FileReader read;
};

engine::Color ReadColor(Reader& r, const Variant& value, const std::string& where)
{
    const auto* list = value.TryGetList();
    // Four numbers exactly; a list of three is refused and does not get a default for the last
    // one.
    if (!list || list->size() != 4)
    {
        r.Fail(where, "not a colour of four numbers");
        return {};
    }
    float c[4]{};
    for (int i = 0; i < 4; ++i)
        c[i] = static_cast<float>((*list)[i].AsDouble(0));
    return {c[0], c[1], c[2], c[3]};
}

// Every key is optional here and a missing one leaves the record's default. Look keys may share a
// table with others, as a part's or the buy button's do, so this function does not object to keys
// it doesn't know.
LookRecord ReadLook(Reader& r, const Variant& table, const std::string& where)
{
    LookRecord look;
    if (const Variant* mesh = table.Find("mesh")) look.mesh = std::string(mesh->AsString());
    // No mesh name is accepted, but a name that is given must be a known primitive, so a misspelt
    // shape fails at load and not when it is drawn.
    if (!look.mesh.empty() && !engine::PrimitiveMesh::FromName(look.mesh))
        r.Fail(where, "unknown shape \"" + look.mesh + "\"");
    if (const Variant* scale = table.Find("scale")) look.scale = r.Vector(*scale, where + ".scale");
    if (const Variant* color = table.Find("color")) look.color = ReadColor(r, *color, where + ".color");
    return look;
}

// Reads named parts for machines, dishes and the station. Names may repeat on purpose: Count
// tallies the parts of one name, and the checks below treat that number as the number of points or
// objects.
std::vector<PartRecord> ReadParts(Reader& r, const Variant& list, const std::string& where)
{
    std::vector<PartRecord> parts;
    const auto* items = list.TryGetList();
    if (!items)
    {
        r.Fail(where, "not a list of parts");
        return parts;
    }
    // Stops at the first bad part and returns those before it, with the failure recorded.
    for (std::size_t i = 0; i < items->size() && r.Ok(); ++i)
    {
        const std::string at = where + "[" + std::to_string(i) + "]";
        PartRecord part;
        part.name = r.String((*items)[i], at, "name");
        part.position = r.Vector((*items)[i], at, "position");
        // The turn and the active switch may be left out; name and position may not.
        if (const Variant* euler = (*items)[i].Find("euler")) part.euler = r.Vector(*euler, at + ".euler");
        part.look = ReadLook(r, (*items)[i], at);
        if (const Variant* active = (*items)[i].Find("active")) part.active = active->AsBool(true);
        parts.push_back(std::move(part));
    }
    return parts;
}

// Reads a list that must hold one colour at least. An empty list is reported only when nothing
// else failed, since a failed read also leaves it empty.
std::vector<engine::Color> ReadColors(Reader& r, const Variant& table, const std::string& where,
                                      const char* key)
{
    std::vector<engine::Color> colors;
    const auto& list = r.List(table, where, key);
    for (std::size_t i = 0; i < list.size() && r.Ok(); ++i)
        colors.push_back(ReadColor(r, list[i], where + "." + key + "[" + std::to_string(i) + "]"));
    if (r.Ok() && colors.empty()) r.Fail(where, std::string("\"") + key + "\" needs a colour");
    return colors;
}

// Reads how the station is drawn and checks it against the loop. The template's corner radius must
// already be set when this runs.
void ReadStationLooks(Reader& r, const Variant& looks, StationTemplateValues& s)
{
    const std::string where = std::string(CafeContent::STATION_PATH) + ".looks";
    StationLooks& l = s.looks;
    if (const Variant* belt = r.Field(looks, where, "belt"))
    {
        l.beltHalfWidth = static_cast<float>(r.Number(*belt, where + ".belt", "halfWidth"));
        l.beltLift = static_cast<float>(r.Number(*belt, where + ".belt", "lift"));
        l.beltColors = ReadColors(r, *belt, where + ".belt", "levelColors");
    }
    if (const Variant* rim = r.Field(looks, where, "rim"))
    {
        l.rimRadius = static_cast<float>(r.Number(*rim, where + ".rim", "radius"));
        l.rimOffset = static_cast<float>(r.Number(*rim, where + ".rim", "offset"));
        l.rimColors = ReadColors(r, *rim, where + ".rim", "levelColors");
    }
    // Pairs each key with the field it fills, so the three optional looks share one line of
    // reading. The pointers let the loop write into the record.
    for (auto [key, look] :
         {std::pair{"arrow", &l.arrow}, {"roller", &l.roller}, {"cupSpawner", &l.cupSpawner}})
        if (const Variant* table = looks.Find(key)) *look = ReadLook(r, *table, where + "." + key);
    if (const Variant* parts = looks.Find("parts")) l.parts = ReadParts(r, *parts, where + ".parts");
    // The sizes below are compared only when they were really read.
    if (!r.Ok()) return;
    // Negated so that 0, negative numbers and NaN are all refused. The rim test that follows works
    // the same way: with a corner radius of 1, an offset of 0.3 leaves an inner radius of 0.7,
    // while an offset of 1 leaves none and is refused.
    if (!(l.beltHalfWidth > 0) || !(l.rimRadius > 0)) r.Fail(where, "the belt and the rim need a size");
    // The inner rim runs round the corners at their radius less the offset.
    else if (!(l.rimOffset >= 0) || l.rimOffset >= s.cornerRadius)
        r.Fail(where + ".rim", "the rim does not fit the loop's corners");
}

// Fills the machine tables, which are keyed in two ways: kinds and colours by a machine's tag,
// parts by a component's name. CheckStationMachines follows that chain from the tag to the kind,
// its components and their parts.
void ReadMachines(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::MACHINES_PATH;
    MachineValues& m = content.machines;
    if (const Variant* look = r.Field(doc, file, "look")) m.look = ReadLook(r, *look, file + ".look");
    // Optional, and separate from the kinds: a tag may have a colour here without being described
    // there, and the other way round.
    if (const Variant* colors = doc.Find("colorsByTag"); colors && colors->IsTable())
        for (const auto& [tag, color] : colors->AsTable())
            m.colorsByTag[tag] = ReadColor(r, color, file + ".colorsByTag." + tag);
    m.clipSeconds = static_cast<float>(r.Number(doc, file, "clipSeconds"));
    m.handOverSeconds = static_cast<float>(r.Number(doc, file, "handOverSeconds"));
    if (const Variant* button = r.Field(doc, file, "buyButton"))
    {
        const std::string where = file + ".buyButton";
        m.buyButton.distanceFromBelt = static_cast<float>(r.Number(*button, where, "distanceFromBelt"));
        // The button's look is read from the same table as its distance and colours, so its mesh
        // and scale stand beside them and not in a group of their own.
        m.buyButton.look = ReadLook(r, *button, where);
        if (const Variant* c = r.Field(*button, where, "withCashColor"))
            m.buyButton.withCashColor = ReadColor(r, *c, where + ".withCashColor");
        if (const Variant* c = r.Field(*button, where, "notEnoughCashColor"))
            m.buyButton.notEnoughCashColor = ReadColor(r, *c, where + ".notEnoughCashColor");
        m.buyButton.spawnerOffset = r.Vector(*button, where, "spawnerOffset");
    }
    for (const float channel : r.Floats(doc, file, "audioChannels"))
        m.audioChannels.push_back(static_cast<int>(channel));
    if (const Variant* kinds = r.Field(doc, file, "kinds"); kinds && kinds->IsTable())
        for (const auto& [tag, kind] : kinds->AsTable())
        {
            const std::string where = file + ".kinds." + tag;
            MachineKindRecord record;
            // The order in the file is kept. The names must match the text of SPRINKLER_COMPONENT
            // for the sprinkler's check to find them.
            for (const Variant& component : r.List(kind, where, "components"))
                record.components.emplace_back(component.AsString());
            for (const Variant& animation : r.List(kind, where, "animations"))
            {
                MachineAnimationRecord clip;
                clip.trigger = r.String(animation, where, "trigger");
                // A clip needs a trigger, but its event is optional and stays at the default if
                // absent.
                if (const Variant* event = animation.Find("event"))
                    clip.event = std::string(event->AsString());
                record.animations.push_back(std::move(clip));
            }
            m.kinds[tag] = std::move(record);
        }
    // One component's parts serve all machines that carry it, since the key is the component and
    // not the tag.
    if (const Variant* parts = r.Field(doc, file, "parts"); parts && parts->IsTable())
        for (const auto& [component, list] : parts->AsTable())
            m.parts[component] = ReadParts(r, list, file + ".parts." + component);
}

// Reads the shared swirl shape and then one template per dish controller. The key is the
// controller's name, the same text that a station type gives as its dishController.
void ReadDishes(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::DISHES_PATH;
    if (const Variant* swirl = r.Field(doc, file, "swirl"))
    {
        const std::string where = file + ".swirl";
        content.swirl.points = r.Int(*swirl, where, "points");
        content.swirl.turns = static_cast<float>(r.Number(*swirl, where, "turns"));
        content.swirl.taper = static_cast<float>(r.Number(*swirl, where, "taper"));
        content.swirl.thickness = static_cast<float>(r.Number(*swirl, where, "thickness"));
        // Two points are the least that make a line, so 0 and 1 are refused.
        if (content.swirl.points < 2) r.Fail(where, "a swirl needs two points or more");
    }
    const Variant* dishes = r.Field(doc, file, "dishes");
    // Without a table there is nothing to walk. A missing key is already recorded as a failure by
    // Field.
    if (!dishes || !dishes->IsTable()) return;
    for (const auto& [controller, dish] : dishes->AsTable())
    {
        const std::string where = file + ".dishes." + controller;
        DishTemplateRecord record;
        if (const Variant* body = r.Field(dish, where, "body"))
            record.body = ReadLook(r, *body, where + ".body");
        record.collider = r.Vector(dish, where, "collider");
        // Materials are optional, while the body, the collider and the parts are required for a
        // dish.
        if (const Variant* materials = dish.Find("materials"); materials && materials->IsTable())
            for (const auto& [name, color] : materials->AsTable())
                record.materials[name] = ReadColor(r, color, where + ".materials." + name);
        if (const Variant* parts = r.Field(dish, where, "parts"))
            record.parts = ReadParts(r, *parts, where + ".parts");
        content.dishes[controller] = std::move(record);
    }
}

// Reads the customer templates, each with a body, a head and a holding position for four kinds of
// dish. At least one is needed.
void ReadCustomers(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::CUSTOMERS_PATH;
    const auto& list = r.List(doc, file, "customers");
    for (std::size_t i = 0; i < list.size() && r.Ok(); ++i)
    {
        const std::string where = file + ".customers[" + std::to_string(i) + "]";
        CustomerTemplateRecord record;
        record.name = r.String(list[i], where, "name");
        if (const Variant* body = r.Field(list[i], where, "body"))
            record.body = ReadLook(r, *body, where + ".body");
        if (const Variant* head = r.Field(list[i], where, "head"))
            record.head = ReadLook(r, *head, where + ".head");
        if (const Variant* hands = r.Field(list[i], where, "hands"))
        {
            const std::string at = where + ".hands";
            record.hotCupPos = r.Vector(*hands, at, "hotCupPos");
            record.iceCupPos = r.Vector(*hands, at, "iceCupPos");
            record.bowlPos = r.Vector(*hands, at, "bowlPos");
            record.platePos = r.Vector(*hands, at, "platePos");
        }
        content.customers.push_back(std::move(record));
    }
    // Tested only without an earlier failure, because a list that could not be read is empty too.
    if (r.Ok() && content.customers.empty()) r.Fail(file, "a café needs a customer template");
}

// Reads the upgrade lines a station can buy and the fallback costs for machine upgrades. In a line
// the number of prices is the number of levels.
void ReadUpgrades(Reader& r, const Variant& doc, CafeContent& content)
{
    const std::string file = CafeContent::UPGRADES_PATH;
    const auto& lines = r.List(doc, file, "stationUpgradeLines");
    std::set<std::string> keys;
    for (std::size_t i = 0; i < lines.size() && r.Ok(); ++i)
    {
        const std::string where = file + ".stationUpgradeLines[" + std::to_string(i) + "]";
        UpgradeLineRecord line;
        line.baseKeyName = r.String(lines[i], where, "baseKeyName");
        line.upgradeType = r.String(lines[i], where, "upgradeType");
        line.label = r.String(lines[i], where, "label");
        for (const Variant& price : r.List(lines[i], where, "pricePerLevel"))
        {
            const double value = price.AsDouble();
            // The range is tested on the double before the cast, because turning a number too
            // large for an int into one is undefined: 3000000000 is refused, 2147483647 is the
            // last accepted. The negated form also refuses NaN.
            if (!(value >= 0.0 && value <= static_cast<double>(std::numeric_limits<int>::max())))
            {
                r.Fail(where, "a negative price or one out of range");
                break;
            }
            line.pricePerLevel.push_back(static_cast<int>(value));
        }
        // The break above leaves only the price loop, so the function ends here and doesn't go on
        // to judge a half-read line.
        if (!r.Ok()) return;
        // The key's first part holds the level; two lines under one name would share it.
        if (line.baseKeyName.empty() || !keys.insert(line.baseKeyName).second)
            r.Fail(where, "base key name empty or used twice");
        else if (line.pricePerLevel.empty())
            r.Fail(where, "no levels to buy");
        else if (std::any_of(line.pricePerLevel.begin(), line.pricePerLevel.end(),
                             [](int p) { return p < 0; }))
            r.Fail(where, "a negative price");
        content.stationUpgradeLines.push_back(std::move(line));
    }
    if (const Variant* machines = r.Field(doc, file, "machineUpgradesWithoutSettings"))
    {
        const std::string where = file + ".machineUpgradesWithoutSettings";
        MachineUpgradeValues& values = content.machineUpgradesWithoutSettings;
        values.baseUpCost = r.Int(*machines, where, "baseUpCost");
        values.multiplierMachineLevel = r.Int(*machines, where, "multiplierMachineLevel");
        values.multiplierStationID = r.Int(*machines, where, "multiplierStationID");
        values.maxLevel = r.Int(*machines, where, "maxLevel");
        // Cost and level count must be above 0. The two multipliers are read as whole numbers and
        // may have either sign.
        if (r.Ok() && (values.baseUpCost <= 0 || values.maxLevel <= 0))
            r.Fail(where, "a machine upgrade needs a price and at least one level");
    }
}

// The files that make up the content. Load fetches these paths and Parse requires each of them, so
// a new file needs a line here and a reader. The readers use only their own document and what they
// filled themselves, so the order decides which failure is reported first and nothing more.
constexpr FileEntry FILES[] = {
    {CafeContent::LEVELS_PATH, &ReadLevels},
    {CafeContent::STATION_PRICES_PATH, &ReadStationPrices},
    {CafeContent::INFINITY_PRICES_PATH, &ReadInfinityPrices},
    {CafeContent::STATION_PATH, &ReadStation},
    {CafeContent::STATION_TYPES_PATH, &ReadStationTypes},
    {CafeContent::CAFES_PATH, &ReadCafes},
    {CafeContent::TUNING_PATH, &ReadTuning},
    {CafeContent::SKILLS_PATH, &ReadSkills},
    {CafeContent::MACHINES_PATH, &ReadMachines},
    {CafeContent::DISHES_PATH, &ReadDishes},
    {CafeContent::SHOP_PATH, &ReadShop},
    {CafeContent::CUSTOMERS_PATH, &ReadCustomers},
    {CafeContent::UPGRADES_PATH, &ReadUpgrades},
};

// The highest entry of the machine-add table that each recipe controller's steps read.
int HighestStepPriceIndex(const std::string& controller)
{
    // These figures repeat what the dish classes pass as price indices and must change with them.
    // Bubble tea books entries 0 to 6, hence 6; dalgona coffee books 0 to 5, hence 5. CheckCafe
    // asks for a table longer than this number.
    static const std::map<std::string, int, std::less<>> indices{
        {"CoffeeCupController", 4},
        {"HotChocolateController", 4},
        {"Bagel_Controller", 4},
        {"DonutController", 2},
        {"FrapController", 6},
        {"IcedCaramelLatteController", 6},
        {"BubbleTeaController", 6},
        {"DalgonaCoffeeController", 5},
        {"MangoSmoothieController", 5},
        {"OrangeSmoothieController", 5},
        {"PeanutButterSmoothieController", 6},
        {"ChocolateMilkshakeController", 6},
        {"IcedPineappleTeaController", 5},
        {"SmoothieBowlController", 6},
        {"IcedCreamSundaeController", 6},
        {"BrownieController", 5},
    };
    const auto found = indices.find(controller);
    // -1 stands for an unknown controller. CheckStationMachines turns it into an error, and for a
    // station type without a dish it puts no demand on the table's length.
    return found == indices.end() ? -1 : found->second;
}

// What the machines of a station hand over without wrap-around: a point per dish object.
struct SpoonRule
{
    // The rule applies only when the station has a machine with this tag and its dish has the
    // controller named below.
    const char* tag;
    const char* machineComponent;
    // Name of the parts to count under machineComponent in the machine file; objects is counted in
    // the dish's template instead.
    const char* points;
    const char* dishController;
    const char* objects;
};
// A dish with two variants of a topping has a rule for each. The brownie's two crumb lists are
// checked one after the other, so the crumbler needs enough points for the longer.
constexpr SpoonRule SPOON_RULES[] = {
    {"ChiveCup", "ChiveCupController", "chivesOnSpoonSpawnPositions", "Bagel_Controller", "chives"},
    {"AvocadoBasket", "AvocadoBasketController", "avocadoSlicePositions", "Bagel_Controller",
     "avocadoSlices"},
    {"CookieCrumbler", "CookieCrumblerController", "cookieCrumbleSpawnPoints", "HotChocolateController",
     "cookieCrumbles"},
    {"CookieCrumbler", "CookieCrumblerController", "cookieCrumbleSpawnPoints", "ChocolateMilkshakeController",
     "cookieCrumbles"},
    {"CookieCrumbler", "CookieCrumblerController", "cookieCrumbleSpawnPoints", "BrownieController",
     "cookieCrumbles"},
    {"CookieCrumbler", "CookieCrumblerController", "cookieCrumbleSpawnPoints", "BrownieController",
     "cookieCrumblesNoIceCream"},
};

// Must match the component names and part names in the machine file letter for letter, as it is
// used both to search a kind's components and as a key of the parts table.
constexpr const char* SPRINKLER_COMPONENT = "SprinkleCondimentOnRecipeController";
constexpr const char* SPRINKLER_POINTS = "condimentSpawnPoints";

// Checks that a station's machines and its dish are described in the machine and dish files and
// that their numbers fit. Returns the first problem as text, or an empty string if there is none.
std::string CheckStationMachines(const CafeContent& content, const StationTypeRecord& type)
{
    const std::string where = "station type \"" + LevelData::GetDescriptionFromEnum(type.stationType) + "\"";
    for (const auto& machine : type.machines)
    {
        // The type name was read as plain text, so this is where an unknown one is caught.
        if (!Machine::MachineTypeFromName(machine.machineType))
            return where + ": unknown machine type \"" + machine.machineType + "\"";
        const auto kind = content.machines.kinds.find(machine.tag);
        if (kind == content.machines.kinds.end())
            return where + ": no machine kind for the tag \"" + machine.tag + "\"";
        // The sprinkler lands every condiment on its points, starting again at the first: it
        // needs one at least, or its dishes would wait in its queue for good.
        const auto& components = kind->second.components;
        // Other machines need nothing more. The point check is for the sprinkler component alone.
        if (std::find(components.begin(), components.end(), SPRINKLER_COMPONENT) == components.end())
            continue;
        const auto parts = content.machines.parts.find(SPRINKLER_COMPONENT);
        // The end test has to come first, since parts->second must not be read when the component
        // has no entry.
        if (parts == content.machines.parts.end() || CafeContent::Count(parts->second, SPRINKLER_POINTS) < 1)
            return where + ": the machine \"" + machine.tag + "\" has no " + SPRINKLER_POINTS;
    }
    // A type without a dish controller is allowed and has no dish to compare with.
    if (type.dishController.empty()) return {};
    const auto dish = content.dishes.find(type.dishController);
    // Both must know the name: the dish file gives the template and the index table gives the
    // price entries. A controller added to just one of them is refused.
    if (dish == content.dishes.end() || HighestStepPriceIndex(type.dishController) < 0)
        return where + ": unknown dish controller \"" + type.dishController + "\"";
    for (const SpoonRule& rule : SPOON_RULES)
    {
        if (type.dishController != rule.dishController) continue;
        // A rule for a machine this station doesn't have is skipped, so a chive rule does not bind
        // a bagel station without the chive cup.
        const bool present = std::any_of(type.machines.begin(), type.machines.end(),
                                         [&](const MachineSlotRecord& m) { return m.tag == rule.tag; });
        if (!present) continue;
        const auto parts = content.machines.parts.find(rule.machineComponent);
        // A component with no entry counts as 0 points, which is a failure only if the dish has
        // objects to take from it.
        const int points =
            parts == content.machines.parts.end() ? 0 : CafeContent::Count(parts->second, rule.points);
        const int objects = dish->second.Count(rule.objects);
        // Spare points are fine: 6 points serve 5 objects, while 4 points for 5 objects are
        // refused.
        if (points < objects)
            return where + ": " + std::to_string(points) + " " + rule.points + " for " +
                   std::to_string(objects) + " " + rule.objects;
    }
    return {};
}

// Names a café for messages. levelNo counts from 0, so the first café reads "café 0"; for the
// event café the number is not used.
std::string Describe(const LevelData& level, int levelNo, bool eventCafe)
{
    return eventCafe ? "event café (" + level.cityName + ")"
                     : "café " + std::to_string(levelNo) + " (" + level.cityName + ")";
}

// The largest reachable index into a station's machine-add table.
int MaxMachineIndex(const StationTypeRecord& type)
{
    // Starts below every valid id, so a station without machines gives -1 and even an empty table
    // is long enough for it.
    int max = -1;
    for (const auto& machine : type.machines)
        max = std::max(max, machine.machineID);
    return max;
}

// Counts the machines that have a buy button; in the event café each of these needs an unlock
// price.
int ButtonCount(const StationTypeRecord& type)
{
    int count = 0;
    for (const auto& machine : type.machines)
        if (machine.button) ++count;
    return count;
}

// Checks one station type against the station template and against itself: slots must exist, and
// ids, types and buttons must not collide. It returns the first problem or an empty string.
std::string CheckStationType(const StationTypeRecord& type, const StationTemplateValues& station)
{
    const std::string where = "station type \"" + LevelData::GetDescriptionFromEnum(type.stationType) + "\"";
    // Three separate sets, because a machine type, an id and a button number each have to be
    // unique in their own list.
    std::set<std::string> machineTypes;
    std::set<int> buttonIds;
    std::set<int> buttons;
    for (const auto& machine : type.machines)
    {
        if (!station.slots.contains(machine.slot))
            return where + ": unknown machine slot \"" + machine.slot + "\"";
        // MaxMachineIndex guards only the upper end of the price table, so an id below 0 has to be
        // stopped here.
        if (machine.machineID < 0) return where + ": negative machine id";
        // Both are parts of stored keys: a repeat would share a level or an unlock.
        if (!machineTypes.insert(machine.machineType).second)
            return where + ": machine type \"" + machine.machineType + "\" appears twice";
        if (machine.button)
        {
            // Only machines with a button are compared. Two machines may share an id if at most
            // one of them has a button.
            if (!buttonIds.insert(machine.machineID).second)
                return where + ": two buy buttons unlock machine id " + std::to_string(machine.machineID);
            // A negative number is refused before it is put into the set. With buttons 0, 1 and 1
            // the third machine fails, because the second insert of 1 reports that it was there.
            if (*machine.button < 0 || !buttons.insert(*machine.button).second)
                return where + ": buy button " + std::to_string(*machine.button) +
                       " is used twice or negative";
        }
    }
    return {};
}
} // namespace

// Compares whole names, so "chives" doesn't count a part called "chives2". Inactive parts count
// like active ones.
int CafeContent::Count(const std::vector<PartRecord>& parts, std::string_view partName)
{
    int count = 0;
    for (const auto& part : parts)
        if (part.name == partName) ++count;
    return count;
}

// The same tally over this dish's own parts.
int DishTemplateRecord::Count(std::string_view partName) const
{
    return CafeContent::Count(parts, partName);
}

// Null if the type has no record. The pointer leads into stationTypes, so it must not be kept
// across a push_back there or beyond the life of the content.
const StationTypeRecord* CafeContent::FindStationType(LevelData::StationType type) const
{
    for (const auto& record : stationTypes)
        if (record.stationType == type) return &record;
    return nullptr;
}

// Gives the first building of that type in file order, or null. The pointer is bound to the cafes
// list in the same way as a station record's.
const CafeBuildingRecord* CafeContent::FindCafe(LevelData::CafeType type) const
{
    for (const auto& record : cafes)
        if (record.cafeType == type) return &record;
    return nullptr;
}

// The level list is the first pack alone; further packs are read but not returned. The static
// empty list gives the reference something to refer to when there is no pack.
const std::vector<std::shared_ptr<const LevelData>>& CafeContent::LevelList() const
{
    static const std::vector<std::shared_ptr<const LevelData>> empty;
    return _levelPacks.empty() ? empty : _levelPacks.front().levelDatas;
}

// Checks that one café can be played with the tables as read. The steps build on each other: a
// station must have a template and a price row before their contents are compared, so a later test
// may index what an earlier one has proved to exist.
std::string CafeContent::CheckCafe(const LevelData& level, int levelNo, bool eventCafe) const
{
    const std::string cafe = Describe(level, levelNo, eventCafe);
    const std::size_t count = level.stations.size();
    // A café without stations is refused at once; with an empty list the loop below would find
    // nothing to complain about.
    if (count == 0) return cafe + ": no stations";
    if (!FindCafe(level._cafeType))
        return cafe + ": no building \"Cafes/" + LevelData::GetDescriptionFromEnumCafe(level._cafeType) +
               "\"";
    // One position per station, and one more for the next-café station of a normal café.
    const std::size_t positions = count + (eventCafe ? 0 : 1);
    // A normal café with 3 stations needs 4 positions, the event café with 3 needs 3. More than
    // that is fine.
    if (stationSpawnPositions.size() < positions)
        return cafe + ": " + std::to_string(positions) + " spawn positions needed, " +
               std::to_string(stationSpawnPositions.size()) + " given";
    // Level 0 has a table of its own. The event café is also passed with number 0, so eventCafe
    // must be tested as well or it would get the first café's prices.
    const auto& prices = !eventCafe && levelNo == 0 ? trackPriceDatasInOrderCafe1 : trackPriceDatasInOrder;
    const auto& unlocks = m_infinityCafePriceData.eventCafeMachineUnlockData;
    std::set<LevelData::StationType> seen;
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::string label = cafe + ": station " + std::to_string(i) + " \"" +
                                  LevelData::GetDescriptionFromEnum(level.stations[i]) + "\"";
        // The unlock keys start with the station's name, so a repeat would share them.
        if (!seen.insert(level.stations[i]).second) return label + " appears twice";
        const StationTypeRecord* type = FindStationType(level.stations[i]);
        if (!type)
            return label + ": no template \"Station Types/" +
                   LevelData::GetDescriptionFromEnum(level.stations[i]) + " Station\"";
        // A station's place in the café picks its price row, not its type. This goes for the event
        // café too, which takes its base recipe prices from these rows.
        if (i >= prices.size()) return label + ": no price table for this position";
        const auto& base = *prices[i].baseRecipePricesBasedOnStationLevel;
        // With 5 station levels a row needs 5 base prices or more. The count is cast to int
        // because stationLevels is signed.
        if (static_cast<int>(base.size()) < station.stationLevels)
            return label + ": base prices for " + std::to_string(base.size()) + " station levels, " +
                   std::to_string(station.stationLevels) + " reachable";
        // The event café takes its machine adds from the unlock data and the others from the price
        // row. A missing unlock row counts as 0 here so that it is not indexed; the next line
        // reports it.
        const std::size_t adds =
            eventCafe ? (i < unlocks.size() ? unlocks[i].baseMoneyAddedPerEachMachineInOrder->size() : 0)
                      : prices[i].baseMoneyAddedPerEachMachineInOrder->size();
        // Must stay ahead of the length tests, which would blame the 0 for a short table, and
        // ahead of the event block, which indexes unlocks[i] without a test.
        if (eventCafe && i >= unlocks.size()) return label + ": no event unlock prices for this position";
        // An index of 6 needs seven entries, so 6 adds fail and 7 pass. Equality is therefore an
        // error, here and in the next test.
        if (static_cast<int>(adds) <= HighestStepPriceIndex(type->dishController))
            return label + ": machine adds for " + std::to_string(adds) +
                   " machines, the dish's steps read entry " +
                   std::to_string(HighestStepPriceIndex(type->dishController));
        // The same table is also read by machine id, so the larger of the two demands decides.
        // Dish steps up to 4 with a machine id of 7 need 8 entries.
        if (static_cast<int>(adds) <= MaxMachineIndex(*type))
            return label + ": machine adds for " + std::to_string(adds) + " machines, machine id " +
                   std::to_string(MaxMachineIndex(*type)) + " used";
        if (eventCafe)
        {
            // Prices are needed for machines with a button only; a station with 6 machines and 4
            // buttons needs 4.
            if (static_cast<int>(unlocks[i].stationMachineUnlockPrices.size()) < ButtonCount(*type))
                return label + ": fewer machine unlock prices than buy buttons";
            // The first spawner has no price, so 3 spawners need 2. The 1 is added on the left
            // because taking it from an unsigned size of 0 would wrap round to a huge number.
            if (unlocks[i].stationCupSpawnPrices.size() + 1 < station.cupSpawners.size())
                return label + ": fewer cup spawner prices than extra spawners";
        }
    }
    return {};
}

// Runs the checks that reach across files, returning the first problem. Station types come before
// cafés because CheckCafe relies on them: for an unknown dish controller the highest index is -1,
// and its length test would let a short table pass.
std::string CafeContent::CheckAll() const
{
    // Also covers a file with packs whose first one is empty, since LevelList looks at that pack
    // alone.
    if (LevelList().empty()) return "the level list holds no café";
    for (const auto& type : stationTypes)
        if (std::string error = CheckStationType(type, station); !error.empty()) return error;
    for (const auto& type : stationTypes)
        if (std::string error = CheckStationMachines(*this, type); !error.empty()) return error;
    const auto& list = LevelList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (std::string error = CheckCafe(*list[i], static_cast<int>(i), false); !error.empty()) return error;
    // The pointer is tested before the next line dereferences it.
    if (!m_eventLevelData) return "no event café";
    // The 0 is not a place in the level list; with the event flag set it picks no table and
    // appears in no message.
    return CheckCafe(*m_eventLevelData, 0, true);
}

// Builds the content from texts keyed by path, without touching the resource system, so it can be
// called with texts from elsewhere. Returns null with error filled on the first problem; a partly
// filled content is never handed out.
std::shared_ptr<const CafeContent> CafeContent::Parse(const std::map<std::string, std::string>& files,
                                                      std::string& error)
{
    auto content = std::make_shared<CafeContent>();
    Reader reader;
    for (const FileEntry& entry : FILES)
    {
        // The map must use the same path strings as the FILES table. Additional entries in it are
        // ignored.
        const auto found = files.find(entry.path);
        if (found == files.end())
        {
            error = std::string(entry.path) + ": missing";
            return nullptr;
        }
        bool success = false;
        const Variant doc = VTCore::JsonSerializer::JsonDecode(found->second, success);
        // A document that parses but is a list or a plain value is refused too, because the
        // readers look their keys up in a table.
        if (!success || !doc.IsTable())
        {
            error = std::string(entry.path) + ": not a JSON object";
            return nullptr;
        }
        entry.read(reader, doc, *content);
        // Tested after each file, so the message belongs to the file just read and the following
        // ones are not parsed.
        if (!reader.Ok())
        {
            error = reader.error;
            return nullptr;
        }
    }
    // On success this sets error to an empty string, clearing whatever the caller had left in it.
    error = content->CheckAll();
    if (!error.empty()) return nullptr;
    return content;
}

// Gives the shared content, reading the files only when none is registered yet. Null means
// failure, with the reason in error.
std::shared_ptr<const CafeContent> CafeContent::Load(std::string& error)
{
    // On this path error is left as it was, so callers should judge by the returned pointer and
    // not by the text.
    if (auto loaded = engine::Resources::Load<CafeContent>(ASSET_PATH)) return loaded;
    std::map<std::string, std::string> files;
    // A text that cannot be loaded is simply left out of the map; Parse then reports its path as
    // missing, so there is one place that words this error.
    for (const FileEntry& entry : FILES)
        if (auto text = engine::Resources::LoadText(entry.path)) files[entry.path] = std::move(*text);
    auto content = Parse(files, error);
    // Only content that passed the checks is registered, so a failed load is tried afresh at the
    // next call. The const is cast away for the registration alone, and both this function and
    // Parse hand the content out as const.
    if (content)
        engine::Resources::RegisterAsset<CafeContent>(ASSET_PATH,
                                                      std::const_pointer_cast<CafeContent>(content));
    return content;
}

} // namespace Tazzaroll
