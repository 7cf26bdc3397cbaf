#include "core/debug/Debugger.h"
#include "core/debug/DebuggerSettingsScriptable.h"
#include "core/threading/ActionsDispatcher.h"
#include "core/variant/Variant.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using VTCore::Debugger;
using VTCore::Variant;
using VTCore::VariantTable;

namespace
{

TEST(DebuggerDumpTest, EmptyTableIsTwoBraceLines)
{
    EXPECT_EQ(Debugger::ServerObjectAsString(VariantTable{}), "\n{\n}");
    EXPECT_EQ(Debugger::ServerObjectAsString(VariantTable{}, 2), "\n\t\t{\n\t\t}");
}

TEST(DebuggerDumpTest, EntriesOnePerLineWithCommasBetween)
{
    VariantTable table{{"a", 1}, {"b", "x"}};
    EXPECT_EQ(Debugger::ServerObjectAsString(table), "\n{\n\t\"a\" : 1,\n\t\"b\" : \"x\"\n}");
}

TEST(DebuggerDumpTest, NestedTableOpensOnItsOwnLineOneLevelDeeper)
{
    VariantTable table{{"n", VariantTable{{"c", 2}}}, {"z", true}, {"gone", nullptr}};
    EXPECT_EQ(Debugger::ServerObjectAsString(table),
              "\n{\n\t\"n\" : \n\t{\n\t\t\"c\" : 2\n\t},\n\t\"z\" : True,\n\t\"gone\" : null\n}");
}

TEST(DebuggerDumpTest, ListsOfValues)
{
    struct Case
    {
        Variant::List list;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{1, nullptr}, "\n{\n\t\"l\": [\n\t\t1,\n\t\t null,\n\t]\n}"},
        {{nullptr, 1}, "\n{\n\t\"l\": [\n\t\t null,\n\t\t1\n\t]\n}"},
        {{}, "\n{\n\t\"l\": [\n\t]\n}"},
        {{VariantTable{{"id", "a"}}, "b", false},
         "\n{\n\t\"l\": [\n\t{\n\t\t\"id\" : \"a\"\n\t},\n\t\tb,\n\t\tFalse\n\t]\n}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Debugger::ServerObjectAsString(VariantTable{{"l", c.list}}), c.expected);
}

TEST(DebuggerDumpTest, ListInsideANestedTableIsIndentedByItsLevel)
{
    VariantTable table{{"t", VariantTable{{"l", Variant::List{7}}}}};
    EXPECT_EQ(Debugger::ServerObjectAsString(table),
              "\n{\n\t\"t\" : \n\t{\n\t\t\"l\": [\n\t\t\t7\n\t\t]\n\t}\n}");
}

TEST(DebuggerDumpTest, NumbersInTheGeneralFormat)
{
    struct Case
    {
        Variant value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {16777216.f, "16777216"},
        {1e7f, "1E+07"},
        {-2.5e-7f, "-2.5E-07"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {100.0, "100"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0, "0"},
        {int64_t{-9000000000}, "-9000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Debugger::ServerObjectAsString(VariantTable{{"v", c.value}}),
                  std::string("\n{\n\t\"v\" : ") + c.text + "\n}");
}

TEST(DebuggerTest, ColourTableAndTabs)
{
    struct Case
    {
        Debugger::Colour colour;
        const char* text;
    };
    for (const auto& c : std::vector<Case>{{Debugger::Colour::WHITE, "C0C0C0FF"},
                                           {Debugger::Colour::RED, "FF0000FF"},
                                           {Debugger::Colour::BLUE, "00FFFFFF"},
                                           {Debugger::Colour::GREEN, "00FF00FF"},
                                           {Debugger::Colour::YELLOW, "FFFF00FF"},
                                           {Debugger::Colour::BLACK, "000000FF"},
                                           {static_cast<Debugger::Colour>(17), "C0C0C0FF"}})
        EXPECT_EQ(Debugger::GetColour(c.colour), c.text);

    EXPECT_EQ(Debugger::GetTabs(3), "\t\t\t");
    EXPECT_EQ(Debugger::GetTabs(0), "");
    EXPECT_EQ(Debugger::GetTabs(-2), "");
}

TEST(DebuggerTest, DefaultSettingsHoldEverySystemSwitchedOnAndSortedByName)
{
    VTCore::DebuggerSettingsScriptable settings;
    const auto& list = settings.DebuggerSettings();
    ASSERT_EQ(list.size(), 50u);
    EXPECT_TRUE(settings.DebugConsoleEnabled());
    EXPECT_EQ(list.front().SystemName(), "ADS");
    EXPECT_EQ(list.back().SystemName(), "XPSYSTEM");
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const auto& a, const auto& b) { return a.SystemName() < b.SystemName(); }));
    EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](const auto& s) { return s.IsEnabled(); }));

    settings.SetAllEnabled(false);
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const auto& s) { return s.IsEnabled(); }));
    EXPECT_EQ(VTCore::SharedSystems::Name(VTCore::SharedSystems::LOADING), "LOADING");
    EXPECT_EQ(VTCore::SharedSystems::Name(VTCore::SharedSystems::MAX_SYSTEMS), "MAX_SYSTEMS");
    EXPECT_EQ(VTCore::SharedSystems::MAX_SYSTEMS, 49);
}

class DebuggerSyncTest : public testsupport::EngineTest
{
};

TEST_F(DebuggerSyncTest, SyncFormsFromWorkersOnlyAddEmptyCallbacksToTheMainThreadQueue)
{
    VTCore::ActionsDispatcher::Initialize();
    auto* dispatcher = VTCore::ActionsDispatcher::Instance();
    std::vector<int> ran;
    dispatcher->RunOnMainThread([&] { ran.push_back(1); });
    std::vector<std::thread> workers;
    for (int i = 0; i < 3; ++i)
        workers.emplace_back(
            []
            {
                for (int n = 0; n < 50; ++n)
                {
                    Debugger::LogSync("message", VTCore::SharedSystems::CORE);
                    Debugger::WarningSync("warning", VTCore::SharedSystems::ADS);
                    Debugger::ErrorSync("error");
                    Debugger::AssertSync(false, "assert");
                    Debugger::LogHashtableAsJsonSync("table", VariantTable{{"k", 1}},
                                                     VTCore::SharedSystems::SERVER);
                }
            });
    for (auto& worker : workers)
        worker.join();
    dispatcher->RunOnMainThread([&] { ran.push_back(2); });
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace
