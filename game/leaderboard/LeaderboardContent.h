#pragma once

#include "engine/animation/AnimationCurve.h"
#include "game/leaderboard/NameGenerator.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tazzaroll
{

// The race's authored data ("Leaderboard/Leaderboard.json"): the number of recycled cells,
// the prizes of the top three, the score distribution and its inverse, the scroll curve and
// the name dressing. Read and checked once, then shared.
struct LeaderboardContent
{
    static constexpr const char* PATH = "Leaderboard/Leaderboard.json";

    int numCells = 0;
    // Coffee coins for places 1, 2 and 3.
    std::vector<int> prizes;
    engine::AnimationCurve scoreDistribution;
    engine::AnimationCurve invScoreDistribution;
    engine::AnimationCurve scrollCurve;
    NameGenerationScriptable nameGeneration;

    // The prize of a place; 0 outside the prize list.
    int PrizeForPlace(int place) const;

    // None (with the reason in `error`) for a document that does not hold together.
    static std::shared_ptr<const LeaderboardContent> Parse(std::string_view json, std::string& error);
    // The packaged document, read once.
    static std::shared_ptr<const LeaderboardContent> Load(std::string& error);
    // The packaged document, or none with the reason logged.
    static std::shared_ptr<const LeaderboardContent> Get();
};

} // namespace Tazzaroll
