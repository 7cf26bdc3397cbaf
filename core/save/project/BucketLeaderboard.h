/*
 * Groups the player's standing, the league values and some flags under one bucket name. Current
 * and earlier values have their own keys, so a caller can compare the two: PLAYER_SCORE with
 * PLAYER_OLD_SCORE, and PLAYER_RANK with LEADERBOARD_PREVIOUS_RANK. The key strings equal the
 * constants' names; BUCKET_KEY does not.
 */
#pragma once

#include "core/save/BucketBase.h"

#include <string>

namespace Tazzaroll
{

using VTCore::BucketBase;

// The race event's player name, rank and scores.
class BucketLeaderboard : public BucketBase
{
public:
    static constexpr const char* BUCKET_KEY = "BUCKET_LEADERBOARD";
    static constexpr const char* PLAYER_NAME = "PLAYER_NAME";
    static constexpr const char* PLAYER_RANK = "PLAYER_RANK";
    static constexpr const char* PLAYER_SCORE = "PLAYER_SCORE";
    static constexpr const char* PLAYER_OLD_SCORE = "PLAYER_OLD_SCORE";
    static constexpr const char* LEADERBOARD_PREVIOUS_RANK = "LEADERBOARD_PREVIOUS_RANK";
    static constexpr const char* CURRENT_LEAGUE = "CURRENT_LEAGUE";
    static constexpr const char* CURRENT_LEAGUE_TIME = "CURRENT_LEAGUE_TIME";
    static constexpr const char* FLAG_SELECTED = "FLAG_SELECTED";
    static constexpr const char* HAS_CHANGED_NAME_BEFORE = "HAS_CHANGED_NAME_BEFORE";
    static constexpr const char* HAS_LEAGUE_LEADERBOARD_INITIALISED = "HAS_LEAGUE_LEADERBOARD_INITIALISED";
    static constexpr const char* STOP_WATCH = "STOP_WATCH";

    void AddKeys(KeyBucketDictionary& keyBucketDict) override;
    std::string GetBucketKey() const override;
};

} // namespace Tazzaroll
