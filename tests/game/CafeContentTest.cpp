/*
 * Checks the café's data loader against the real packaged files and against copies damaged one at
 * a time. Packaged gathers the texts into a map by path, Edit rewrites one of them through a
 * decoded document, and CafeContent::Parse either returns content or returns nothing and fills in
 * an error. The tests hold both the refusal and its wording, so a changed message or a changed
 * packaged value can fail them as well as a changed rule.
 */
#include "game/simulation/CafeContent.h"
#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace
{
using Tazzaroll::CafeContent;
using VTCore::Variant;

class CafeContentTest : public testsupport::EngineTest
{
protected:
    // The packaged files, as the loader reads them.
    std::map<std::string, std::string> Packaged()
    {
        std::map<std::string, std::string> files;
        // A file that fails to load still gets an entry, with empty text, so the map always has a
        // key for each path listed here. A new data file that Parse requires has to be added to
        // this list too.
        for (const char* path :
             {CafeContent::LEVELS_PATH, CafeContent::STATION_PRICES_PATH, CafeContent::INFINITY_PRICES_PATH,
              CafeContent::STATION_PATH, CafeContent::STATION_TYPES_PATH, CafeContent::CAFES_PATH,
              CafeContent::TUNING_PATH, CafeContent::SKILLS_PATH, CafeContent::MACHINES_PATH,
              CafeContent::DISHES_PATH, CafeContent::SHOP_PATH, CafeContent::CUSTOMERS_PATH,
              CafeContent::UPGRADES_PATH})
            files[path] = engine::Resources::LoadText(path).value_or("");
        return files;
    }

    // Changes the map in place: the text is decoded, handed to the callback by reference, then
    // encoded back under the same path. The other files keep their packaged text.
    static void Edit(std::map<std::string, std::string>& files, const std::string& path,
                     const std::function<void(Variant&)>& change)
    {
        Variant doc = VTCore::JsonSerializer::JsonDecode(files[path]);
        change(doc);
        files[path] = *VTCore::JsonSerializer::JsonEncode(doc);
    }
};

TEST_F(CafeContentTest, PackagedDataHoldsTogether)
{
    std::string error;
    auto content = CafeContent::Parse(Packaged(), error);
    // Stops the test here on a refusal, since the lines below dereference content, and prints the
    // parser's reason.
    ASSERT_TRUE(content) << error;
    // These sizes pin the packaged data itself, so adding a level, station type or skill means
    // updating the number here.
    EXPECT_EQ(content->LevelList().size(), 5u);
    EXPECT_EQ(content->m_eventLevelData->stations.size(), 5u);
    EXPECT_EQ(content->stationTypes.size(), 16u);
    EXPECT_EQ(content->skills.size(), 8u);
    // Café 0 prices from its own tables, equal in value to the general ones.
    EXPECT_EQ(*content->trackPriceDatasInOrderCafe1[3].baseRecipePricesBasedOnStationLevel,
              *content->trackPriceDatasInOrder[3].baseRecipePricesBasedOnStationLevel);
}

// One row of the table below: which file to damage, how, and what the refusal must say. The name
// only labels a failure, and the reason may be just a part of the full message.
struct Broken
{
    const char* name;
    const char* file;
    std::function<void(Variant&)> change;
    const char* reason;
};

TEST_F(CafeContentTest, BrokenDataIsRefusedWithTheReason)
{
    // The explicit Variant& return type matters: without it the lambda would return a copy, and
    // the edits made through it would never reach the document. Cases that use it capture by
    // reference, which holds because the table is used up within this test.
    auto stationOf = [](Variant& doc, int index) -> Variant&
    { return (*doc["stationTypes"].TryGetList())[index]; };
    // Each change breaks one rule and leaves the rest of the file as packaged, so the expected
    // reason is the one that gets reported. Indices count from 0 in the edits and in the messages
    // alike: editing trackPriceDatasInOrder at [2] is reported as trackPriceDatasInOrder[2].
    const Broken cases[] = {
        {"missing template", CafeContent::STATION_TYPES_PATH,
         [](Variant& doc)
         { doc["stationTypes"].TryGetList()->erase(doc["stationTypes"].TryGetList()->begin() + 3); },
         "no template \"Station Types/Bagels Station\""},
        {"too few spawn positions", CafeContent::LEVELS_PATH,
         [](Variant& doc) { doc["stationSpawnPositions"].TryGetList()->pop_back(); },
         "5 spawn positions needed, 4 given"},
        {"short price table", CafeContent::STATION_PRICES_PATH,
         [](Variant& doc)
         {
             (*doc["trackPriceDatasInOrderCafe1"].TryGetList())[1]["baseRecipePricesBasedOnStationLevel"]
                 .TryGetList()
                 ->pop_back();
         },
         "café 0 (Port Crema): station 1 \"Bagels\": base prices for 10 station levels"},
        {"machine adds too short", CafeContent::INFINITY_PRICES_PATH,
         [](Variant& doc)
         {
             // Held by reference, so that the resize below shortens the list inside the document
             // and not a copy of it.
             auto& adds =
                 *(*doc["eventCafeMachineUnlockData"].TryGetList())[0]["baseMoneyAddedPerEachMachineInOrder"]
                      .TryGetList();
             // Two entries are left, and the expected message reports that same count: "machine
             // adds for 2 machines".
             adds.resize(2);
         },
         "event café (Infinity Pier): station 0 \"Donuts\": machine adds for 2 machines"},
        {"machine type twice", CafeContent::STATION_TYPES_PATH,
         [&](Variant& doc)
         { (*stationOf(doc, 0)["machines"].TryGetList())[1]["machineType"] = Variant("CoffeeFillStation"); },
         "machine type \"CoffeeFillStation\" appears twice"},
        {"machine id twice on buttons", CafeContent::STATION_TYPES_PATH,
         [&](Variant& doc) { (*stationOf(doc, 0)["machines"].TryGetList())[1]["machineID"] = Variant(0); },
         "two buy buttons unlock machine id 0"},
        {"station twice in a café", CafeContent::LEVELS_PATH,
         [](Variant& doc)
         {
             // The case relies on café 2 already listing "Donuts" elsewhere. Writing it at index 1
             // makes the second one, which is why the message points at station 1.
             auto& stations =
                 (*(*doc["levelPacks"].TryGetList())[0]["levelDatas"].TryGetList())[2]["stations"];
             (*stations.TryGetList())[1] = Variant("Donuts");
         },
         "café 2 (Emberfield): station 1 \"Donuts\" appears twice"},
        {"unknown station type", CafeContent::LEVELS_PATH,
         [](Variant& doc) { (*doc["eventLevelData"]["stations"].TryGetList())[0] = Variant("Waffles"); },
         "unknown station type \"Waffles\""},
        {"unknown reward kind", CafeContent::SHOP_PATH,
         [](Variant& doc)
         { (*doc["coinExchangeOffers"].TryGetList())[0]["rewardPopUpType"] = Variant("Gems"); },
         "unknown reward kind \"Gems\""},
        {"daily rewards sharing a key", CafeContent::SHOP_PATH,
         [](Variant& doc)
         {
             // The second reward takes over the first one's key. The expected message quotes
             // "DailyFreeCash", so the first packaged reward has to keep that key for this case to
             // pass.
             auto& daily = *doc["dailyRewards"].TryGetList();
             daily[1]["playerPrefsPlacementName"] = daily[0]["playerPrefsPlacementName"];
         },
         "placement \"DailyFreeCash\" appears twice"},
        {"free coin offer", CafeContent::SHOP_PATH,
         [](Variant& doc) { (*doc["coinExchangeOffers"].TryGetList())[1]["price"] = Variant(0); },
         "\"price\" is not a whole number above 0"},
        {"three line places", CafeContent::STATION_PATH,
         [](Variant& doc) { doc["customers"]["linePlaces"].TryGetList()->pop_back(); },
         "Cafe/Station.customers: 4 line places needed, 3 given"},
        {"tall-screen camera framed for no shape", CafeContent::STATION_PATH,
         [](Variant& doc) { (*doc["skinnyCamera"]["framedAspect"].TryGetList())[1] = Variant(0); },
         "Cafe/Station.skinnyCamera: \"framedAspect\" is not a width and a height above 0"},
        {"no customer template", CafeContent::CUSTOMERS_PATH,
         [](Variant& doc) { doc["customers"].TryGetList()->clear(); }, "a café needs a customer template"},
        {"missing field", CafeContent::STATION_PATH,
         [](Variant& doc) { doc.TryGetTable()->Erase("timerSpeed"); },
         "Cafe/Station: missing \"timerSpeed\""},
        {"rim wider than the corners", CafeContent::STATION_PATH,
         [](Variant& doc) { doc["looks"]["rim"]["offset"] = Variant(0.8); },
         "Cafe/Station.looks.rim: the rim does not fit the loop's corners"},
        {"belt without colours", CafeContent::STATION_PATH,
         [](Variant& doc) { doc["looks"]["belt"]["levelColors"].TryGetList()->clear(); },
         "Cafe/Station.looks.belt: \"levelColors\" needs a colour"},
        {"unknown shape of a station part", CafeContent::STATION_PATH,
         [](Variant& doc) { (*doc["looks"]["parts"].TryGetList())[0]["mesh"] = Variant("Teapot"); },
         "Cafe/Station.looks.parts[0]: unknown shape \"Teapot\""},
        {"sprinkler without points", CafeContent::MACHINES_PATH,
         [](Variant& doc) { doc["parts"]["SprinkleCondimentOnRecipeController"].TryGetList()->clear(); },
         "station type \"Bubble Tea\": the machine \"BubbleTeaBowl\" has no condimentSpawnPoints"},
        {"machine id past an int", CafeContent::STATION_TYPES_PATH,
         [&](Variant& doc) { (*stationOf(doc, 0)["machines"].TryGetList())[1]["machineID"] = Variant(1e12); },
         "\"machineID\" is out of range"},
        {"machine id below an int", CafeContent::STATION_TYPES_PATH,
         [&](Variant& doc)
         { (*stationOf(doc, 0)["machines"].TryGetList())[1]["machineID"] = Variant(-3'000'000'000.0); },
         "\"machineID\" is out of range"},
        {"negative machine price", CafeContent::STATION_PRICES_PATH,
         [](Variant& doc) {
             (*(*doc["trackPriceDatasInOrder"].TryGetList())[2]["priceOfEachMachine"].TryGetList())[1] =
                 Variant(-5);
         },
         "trackPriceDatasInOrder[2]: a negative machine price"},
        {"negative recipe price", CafeContent::STATION_PRICES_PATH,
         [](Variant& doc)
         {
             (*(*doc["trackPriceDatasInOrderCafe1"].TryGetList())[0]["baseRecipePricesBasedOnStationLevel"]
                   .TryGetList())[3] = Variant(-0.5);
         },
         "trackPriceDatasInOrderCafe1[0]: a negative recipe price"},
    };
    for (const Broken& broken : cases)
    {
        // Read afresh for every case, so one case's damage never carries over into the next.
        auto files = Packaged();
        Edit(files, broken.file, broken.change);
        std::string error;
        // EXPECT rather than ASSERT lets the remaining cases run after one fails; the name tells
        // which it was.
        EXPECT_FALSE(CafeContent::Parse(files, error)) << broken.name;
        // A refusal for some other reason must not pass, so the message has to contain the
        // expected words. They may stand anywhere in it, and on a miss the actual message is
        // printed.
        EXPECT_NE(error.find(broken.reason), std::string::npos) << broken.name << ": " << error;
    }
}

// Covers failures that come before any rule about the content: text that does not parse and a file
// that is not there. Here the whole message is compared, not a part of it.
TEST_F(CafeContentTest, UnreadableOrMissingFilesAreRefused)
{
    auto files = Packaged();
    files[CafeContent::TUNING_PATH] = "{ not json";
    std::string error;
    EXPECT_FALSE(CafeContent::Parse(files, error));
    EXPECT_EQ(error, "Cafe/Tuning: not a JSON object");

    // Starts again from whole files, otherwise the broken tuning text would still be there and
    // could be reported first.
    files = Packaged();
    // Removes the key itself, which differs from an entry with empty text. The same error string
    // is used again, so Parse has to replace the earlier message, not add to it.
    files.erase(CafeContent::SKILLS_PATH);
    EXPECT_FALSE(CafeContent::Parse(files, error));
    EXPECT_EQ(error, "Cafe/Skills: missing");
}

} // namespace
