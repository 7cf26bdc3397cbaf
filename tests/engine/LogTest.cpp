/*
 * Swaps in a sink that records what Log emits, logs once below Warning and once at it, then checks
 * the level and the text joined from mixed arguments.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Log, SinkReceivesFormattedMessagesAboveMinimumLevel)
{
    std::vector<std::pair<engine::LogLevel, std::string>> seen;
    auto previous =
        engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) { seen.emplace_back(l, m); });
    engine::Log::Debug("hidden");
    engine::Log::Warning("value ", 42, " at ", 1.5);
    engine::Log::SetSink(previous);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, engine::LogLevel::Warning);
    EXPECT_EQ(seen[0].second, "value 42 at 1.5");
}
