/*
 * Fills the stage progress event and the stage statistics event, and turns their enum values into
 * the lower-case words that are sent. The progress event gets everything in its constructor. The
 * statistics event starts with the level and stage ids and numbers and receives its outcome from a
 * later setter call.
 */
#include "analytics/schemas/GameSchemas.h"

namespace VTAnalytics::Analytics
{

using P = AnalyticParameterTypes;

const char* GameLevelProgressSchema::StateName(State state)
{
    switch (state)
    {
    case State::START:
        return "start";
    case State::COMPLETE:
        return "complete";
    case State::FAIL:
        return "fail";
    case State::QUIT:
        return "quit";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

GameLevelProgressSchema::GameLevelProgressSchema(int level, int stage, State state, int attemptCount,
                                                 const std::string& stageID,
                                                 const std::optional<Outcome>& outcome)
    : ClosedSchema(EVENT_NAME)
{
    SetDictValue(P::GameLevelValue, level);
    SetDictValue(P::GameStageValue, stage);
    SetDictValue(P::GameStageContext, StateName(state));
    SetDictValue(P::GameStageCount, attemptCount);
    SetIfNotEmpty(P::GameStageID, stageID);
    // An outcome passed with START or QUIT is ignored, so those events carry no times or frame
    // rate.
    if (outcome && (state == State::COMPLETE || state == State::FAIL))
    {
        SetDictValue(P::AppPlayTime, outcome->playTime);
        SetDictValue(P::AppAdTime, outcome->adTime);
        SetDictValue(P::AppFrameRate, outcome->frameRate);
    }
}

GameOverStatsSchema::GameOverStatsSchema(const std::string& levelID, int levelNumber,
                                         const std::string& stageID, int stageNumber)
    : OpenSchema(EVENT_NAME)
{
    SetDictValue(P::GameLevelID, levelID);
    SetDictValue(P::GameStageID, stageID);
    SetDictValue(P::GameLevelValue, levelNumber);
    SetDictValue(P::GameStageValue, stageNumber);
}

void GameOverStatsSchema::SetGameStageOutcome(Status status)
{
    const char* name = "";
    switch (status)
    {
    case Status::SUCCESS:
        name = "success";
        break;
    case Status::FAILED:
        name = "failed";
        break;
    case Status::RETRY:
        name = "retry";
        break;
    case Status::SKIPPED:
        name = "skipped";
        break;
    }
    // A later call replaces the earlier word: RETRY followed by SUCCESS is sent as "success".
    SetDictValue(P::GameStageOutcome, name);
}

} // namespace VTAnalytics::Analytics
