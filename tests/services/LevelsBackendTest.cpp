/*
 * Feeds hand-written JSON documents to the backend level source and checks the levels it builds
 * from them. Documents take the same route throughout: decoded, parsed into Level objects, then
 * passed to the source's success callback with a list that fixes their order. Order type and start
 * and end scenes are set before the documents arrive, while the stage filter is applied
 * afterwards.
 */
#include "core/json/JsonSerializer.h"
#include "services/levels/GameRequests.h"
#include "services/levels/LevelDataOrvex.h"
#include "settings/model/ServerObjectFactory.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace VTGameCore;
using GameRequests::Level;
using GameRequests::LevelOrder;

class BackendLevelsTest : public testsupport::EngineTest
{
protected:
    // Runs the text through the decoder and ParseResponse, so the tests cover field parsing as
    // well as the level logic.
    std::shared_ptr<Level> Doc(const std::string& json)
    {
        auto level = std::make_shared<Level>();
        level->ParseResponse(VTCore::JsonSerializer::JsonDecode(json).AsTable(), true);
        return level;
    }
    // Builds the source from documents in the given order.
    void Receive(LevelDataOrvex& source, const std::vector<std::shared_ptr<Level>>& levels)
    {
        // Order and content travel apart: the id list gives the sequence and the map finds the
        // document. Each document therefore needs an object_id, which is read here without a
        // check.
        LevelOrder order;
        // The id list is optional and has to be created before ids can be added.
        order.orderedLevelIDs.emplace();
        std::map<std::string, std::shared_ptr<Level>> hits;
        for (const auto& level : levels)
        {
            order.orderedLevelIDs->push_back(*level->objectID);
            hits[*level->objectID] = level;
        }
        source.GetLevelsSuccessCallback(&order, hits);
    }
    std::vector<std::shared_ptr<Level>> Plain(int count)
    {
        std::vector<std::shared_ptr<Level>> levels;
        // Ids count up from id0 and C0, and no document carries stage ids.
        for (int i = 0; i < count; ++i)
            levels.push_back(Doc(R"({"object_id":"id)" + std::to_string(i) + R"(","client_id":"C)" +
                                 std::to_string(i) + R"("})"));
        return levels;
    }
};

TEST_F(BackendLevelsTest, DocumentTypesAreRegisteredAndStageIdsWinOverMinigameIds)
{
    GameRequests::RegisterServerObjects();
    auto made = VTServer::ServerObjectFactory::CreateInstance(std::string_view(Level::OBJECT_TYPE));
    EXPECT_NE(dynamic_cast<Level*>(made.get()), nullptr);
    made = VTServer::ServerObjectFactory::CreateInstance(std::string_view(LevelOrder::OBJECT_TYPE));
    EXPECT_NE(dynamic_cast<LevelOrder*>(made.get()), nullptr);

    // Both id lists are present, so the result shows which one is used.
    auto level = Doc(R"({"object_id":"a","minigame_ids":["m"],"stage_ids":["s1","s2"]})");
    ASSERT_TRUE(level->stageIDs);
    EXPECT_EQ(*level->stageIDs, (std::vector<std::string>{"s1", "s2"}));
}

TEST_F(BackendLevelsTest, ChunkedLevelsCloseAtEndStagesOrStageIds)
{
    LevelDataOrvex source;
    source.SetOrder(OrderType::LEVELS_WITH_CHUNKS);
    source.SetStartEndChunk("S", "E");
    int announced = 0;
    source.AddLevelsUpdated([&] { ++announced; });
    // A is a normal level and leaves the chunk open; B is an end stage and closes it, so the two
    // form level 0. C brings its own stage ids and becomes level 1 alone.
    Receive(source, {Doc(R"({"object_id":"A","client_id":"A","level_type":"normal"})"),
                     Doc(R"({"object_id":"B","client_id":"B","level_type":"End_Stage"})"),
                     Doc(R"({"object_id":"C","stage_ids":["x","y"]})")});
    EXPECT_EQ(announced, 1);
    ASSERT_EQ(source.GetLevelCount(), 2);
    EXPECT_EQ(source.GetScenesInternal(0, 0), (std::vector<std::string>{"S", "A", "B", "E"}));
    EXPECT_EQ(source.GetScenesInternal(1, 0), (std::vector<std::string>{"S", "x", "y", "E"}));
    EXPECT_EQ(source.GetLevelSizeInternal(0), 2);
    EXPECT_EQ(source.GetLevelSizeInternal(1), 2);
    // A level made of several documents is represented by the one that closed it, here B rather
    // than A.
    EXPECT_EQ(*source.GetSeverLevelData(0, 0)->objectID, "B");
    EXPECT_EQ(*source.GetSeverLevelData(1, 0)->objectID, "C");
}

TEST_F(BackendLevelsTest, RepeatLastXLevels)
{
    struct Case
    {
        int repeat, level, expected;
    };
    // With six levels and a repeat of 2, levels past the end alternate between 4 and 5: 6 gives 4,
    // 7 gives 5, 8 gives 4. A repeat of 0, or of at least six, starts over at 0. Level 3 exists
    // and stays as it is.
    for (const Case& c : {Case{6, 6, 0}, {9, 6, 0}, {0, 6, 0}, {2, 6, 4}, {2, 7, 5}, {2, 8, 4}, {2, 3, 3}})
    {
        LevelDataOrvex source(LevelDataOrvex::Settings{c.repeat, {}, {}});
        Receive(source, Plain(6));
        EXPECT_EQ(source.LevelAdjuster(c.level), c.expected) << c.repeat << "/" << c.level;
    }
    LevelDataOrvex source(LevelDataOrvex::Settings{5, {}, {}});
    Receive(source, Plain(10));
    // The last five of ten levels are 5 to 9, and 14 is four past the end, so it lands on 5 + 4 =
    // 9. The id is built from the adjusted level.
    EXPECT_EQ(source.GetUniqueIdInternal(14, 0), "l9s0");
}

TEST_F(BackendLevelsTest, DocumentsMissingNeededFieldsAreSkippedWithAWarning)
{
    LevelDataOrvex source;
    source.SetOrder(OrderType::LEVELS_WITH_STAGES);
    testsupport::LogCapture log;
    Receive(source,
            {Doc(R"({"object_id":"a","stage_ids":["s1"]})"), Doc(R"({"object_id":"b","client_id":"B"})"),
             Doc(R"({"object_id":"c","stage_ids":["s2","s3"]})")});
    EXPECT_TRUE(log.Contains("level b has no stage ids", engine::LogLevel::Warning));
    ASSERT_EQ(source.GetLevelCount(), 2);
    // Skipping b leaves no hole: c moves up to index 1.
    EXPECT_EQ(source.GetScenesInternal(1, 1), (std::vector<std::string>{"s3"}));

    LevelDataOrvex empty;
    EXPECT_EQ(empty.GetLevelCount(), 0);
    EXPECT_TRUE(log.Contains("no levels received yet", engine::LogLevel::Error));
}

TEST_F(BackendLevelsTest, StageFilterRejectingTheStartChunkRemovesEveryStage)
{
    LevelDataOrvex source;
    source.SetOrder(OrderType::LEVELS_WITH_STAGES);
    source.SetStartEndChunk("Start", {});
    Receive(source, {Doc(R"({"object_id":"a","stage_ids":["s1","s2"]})"),
                     Doc(R"({"object_id":"b","stage_ids":["s3"]})")});
    // The filter is asked about the start chunk too. Every stage contains it, so rejecting it
    // empties both levels although their own ids would pass.
    source.ApplyStageFilter([](const std::string& id) { return id != "Start"; });
    EXPECT_EQ(source.GetLevelSizeInternal(0), 0);
    EXPECT_EQ(source.GetLevelSizeInternal(1), 0);
}

} // namespace
