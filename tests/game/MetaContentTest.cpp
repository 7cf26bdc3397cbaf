/*
 * Checks the map and van data from two sides: the packaged data has to load with the expected
 * contents, and small broken JSON texts have to be refused with a fitting reason. Load and Parse
 * both return an empty result on failure and write the reason into the string passed in. The
 * broken cases are built from a valid van text and a map builder, so the part a case is not about
 * stays valid.
 */
#include "game/meta/MetaContent.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Tazzaroll::MetaContent;

class MetaContentTest : public testsupport::EngineTest
{
};

// A valid van with a single step, which offers exactly the three choices the parser asks for.
const char* VAN = R"({"position":[0,0,0],"cameraPosition":[0,1,-5],"cameraEuler":[10,0,0],"steps":[
  {"name":"Paint","position":[0,1,0],"scale":[1,1,1],"options":[
    {"name":"A","color":[1,0,0,1]},{"name":"B","color":[0,1,0,1]},{"name":"C","color":[0,0,1,1]}]}]})";

// The markers go into the first continent. The extra text lands behind its closing brace inside
// the continents array, so it has to begin with a comma.
std::string Map(const std::string& markers, const std::string& extra = "")
{
    return R"({"timeTillConfetti":1.5,"continents":[{"name":"Coast","position":[0,0],"markers":[)" + markers +
           "]}" + extra + "]}";
}

TEST_F(MetaContentTest, PackagedDataHoldsTogether)
{
    std::string error;
    const auto content = MetaContent::Load(error);
    ASSERT_TRUE(content) << error;
    ASSERT_EQ(content->continents.size(), 1u);
    EXPECT_EQ(content->continents[0].name, "Coffee Coast");
    const auto markers = content->Markers();
    ASSERT_EQ(markers.size(), 6u);
    for (int cafe = 0; cafe < 5; ++cafe)
        EXPECT_EQ(markers[cafe]->level, cafe);
    // Tests for an absent level, not for level 0: the last marker is a placeholder and shows a
    // label instead.
    EXPECT_FALSE(markers[5]->level);
    EXPECT_EQ(markers[5]->label, "Coming soon");
    EXPECT_FLOAT_EQ(content->timeTillConfetti, 1.5f);
    EXPECT_EQ(content->vanSteps.size(), 8u);
    EXPECT_EQ(content->vanSteps[7].name, "Roof Rack");
}

TEST_F(MetaContentTest, DataThatDoesNotHoldTogetherIsRefusedWithTheReason)
{
    struct Case
    {
        const char* name;
        std::string map;
        std::string van;
        const char* error;
    };
    const std::string marker0 = R"({"level":0,"position":[0,0]})";
    // In the continent case the first continent holds one marker. That is accepted while it is the
    // only one, as the final check shows, but not once a second follows.
    const Case cases[] = {
        {"not JSON", "{", VAN, "Cafe/Map: not a JSON object"},
        {"marker carries another café", Map(R"({"level":3,"position":[0,0]})"), VAN,
         "carries café 0 or none"},
        {"placeholder without label", Map(R"({"level":null,"position":[0,0]})"), VAN, "missing \"label\""},
        {"short first continent",
         Map(marker0, R"(,{"name":"Isles","position":[1,0],"markers":[)" + marker0 + "]}"), VAN,
         "a continent holds ten markers"},
        {"position of one number", Map(R"({"level":0,"position":[0]})"), VAN, "\"position\" needs 2 numbers"},
        {"two choices", Map(marker0),
         R"({"position":[0,0,0],"cameraPosition":[0,0,0],"cameraEuler":[0,0,0],"steps":[{"name":"P",)"
         R"("position":[0,0,0],"scale":[1,1,1],"options":[{"name":"A","color":[1,1,1,1]},{"name":"B","color":[1,1,1,1]}]}]})",
         "a step offers three choices"},
        {"no steps", Map(marker0),
         R"({"position":[0,0,0],"cameraPosition":[0,0,0],"cameraEuler":[0,0,0],"steps":[]})",
         "no decoration step"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(MetaContent::Parse(c.map, c.van, error));
        // Looks for a part of the message, so the text around it may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The counterpart without a defect: the same building blocks parse, so the refusals come from
    // what each case changed.
    std::string error;
    EXPECT_TRUE(MetaContent::Parse(Map(marker0), VAN, error)) << error;
}

} // namespace
