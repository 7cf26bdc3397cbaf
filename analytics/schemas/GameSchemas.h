/*
 * Defines the events about levels, stages, settings, progression, experiments and surveys. Most
 * are closed: their constructors store the parameters, and ProgressionSchema adds two optional
 * ones through setters before it is logged. GameOverStatsSchema is the open one: it is created
 * early, its setters are called as the stage goes on, and each read takes a copy of what has been
 * stored so far. Values pass through SetDictValue, so the C++ type of an argument must match the
 * type of its parameter, or nothing is stored.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTAnalytics::Analytics
{

// "game_level_progress": a stage started, completed, failed or quit.
class GameLevelProgressSchema : public ClosedSchema
{
public:
    // StateName turns these into the words that are sent; a new state needs a case there, or it
    // yields an empty string.
    enum class State
    {
        START,
        COMPLETE,
        FAIL,
        QUIT,
    };

    // What a completed or failed stage adds.
    struct Outcome
    {
        // The field types decide the variant type. Narrowing the times to int would make
        // SetDictValue drop them for a 64-bit parameter.
        std::int64_t playTime = 0;
        std::int64_t adTime = 0;
        // A NaN or infinite rate is left out with a logged warning, while the times are still
        // stored.
        float frameRate = 0.f;
    };

    static constexpr const char* EVENT_NAME = "game_level_progress";

    // An empty stageID is left out, so the parameter is absent rather than blank.
    GameLevelProgressSchema(int level, int stage, State state, int attemptCount, const std::string& stageID,
                            const std::optional<Outcome>& outcome = std::nullopt);

    static const char* StateName(State state);
};

// "game_over_stats": kept open over a stage while the game adds what happened in it.
class GameOverStatsSchema : public OpenSchema
{
public:
    // SetGameStageOutcome holds the word for each status, so a new status needs a case there too.
    enum class Status
    {
        SUCCESS,
        FAILED,
        RETRY,
        SKIPPED,
    };

    static constexpr const char* EVENT_NAME = "game_over_stats";
    // One fixed key serves all instances. Opening a second event gives the key a new id, and the
    // first event also carries that id when it is read afterwards.
    static constexpr const char* JOIN_KEY = "VTAnalytics.Analytics.GameOverStatsSchema";

    // Stores only the common parameters. The level and stage ids and numbers that the other
    // constructor takes have no setter here, so they would have to go through the public
    // SetDictValue.
    GameOverStatsSchema() : OpenSchema(EVENT_NAME) {}
    GameOverStatsSchema(const std::string& levelID, int levelNumber, const std::string& stageID,
                        int stageNumber);

    std::string GetUniqueKeyForJoin() const override { return JOIN_KEY; }

    // The setters from here on may be called in any order. Each replaces its earlier value, and a
    // parameter that was never set is absent from the event.
    void SetGameStageItem(const std::string& v) { SetDictValue(AnalyticParameterTypes::GameStageItem, v); }
    void SetGameLevelContext(const std::string& v)
    {
        SetDictValue(AnalyticParameterTypes::GameLevelContext, v);
    }
    // The same parameter carries the state word in GameLevelProgressSchema; here the caller
    // chooses the text.
    void SetGameStageContext(const std::string& v)
    {
        SetDictValue(AnalyticParameterTypes::GameStageContext, v);
    }
    void SetGameStageEnvObjectID(const std::string& v)
    {
        SetDictValue(AnalyticParameterTypes::GameStageEnvObjectID, v);
    }
    void SetGameStageEnvObjectType(const std::string& v)
    {
        SetDictValue(AnalyticParameterTypes::GameStageEnvObjectType, v);
    }
    void SetGameStagePlayerObjectID(const std::string& v)
    {
        SetDictValue(AnalyticParameterTypes::GameStagePlayerObjectID, v);
    }
    void SetGameStagePlayerObjectType(const std::string& v)
    {
        SetDictValue(AnalyticParameterTypes::GameStagePlayerObjectType, v);
    }
    void SetGameStagePlayerObjectHealth(int v)
    {
        SetDictValue(AnalyticParameterTypes::GameStagePlayerObjectHealth, v);
    }
    void SetGameStageRewardUsed(bool v) { SetDictValue(AnalyticParameterTypes::GameStageRewardUsed, v); }
    // An int argument is widened to 64 bits by the call itself, before SetDictValue compares the
    // types, since that comparison does not convert.
    void SetGameStageDuration(std::int64_t v) { SetDictValue(AnalyticParameterTypes::GameStageDuration, v); }
    // A NaN, such as 0.f / 0.f for a stage of no length, is not stored, and the last finite
    // progression stays.
    void SetGameStageProgression(float v) { SetDictValue(AnalyticParameterTypes::GameStageProgression, v); }
    void SetGameStageRewardID(const std::string& v)
    {
        SetDictValue(AnalyticParameterTypes::GameStageRewardID, v);
    }
    void SetGameStageRewardType(const std::string& v)
    {
        SetDictValue(AnalyticParameterTypes::GameStageRewardType, v);
    }
    // GameLevelProgressSchema sends its attempt count under this same parameter.
    void SetGameStageCount(int v) { SetDictValue(AnalyticParameterTypes::GameStageCount, v); }
    void SetGameStageScore(int v) { SetDictValue(AnalyticParameterTypes::GameStageScore, v); }
    void SetGameStageDistance(float v) { SetDictValue(AnalyticParameterTypes::GameStageDistance, v); }
    void SetGameStagePlayerObjectCount(int v)
    {
        SetDictValue(AnalyticParameterTypes::GameStagePlayerObjectCount, v);
    }
    void SetGameLevelType(const std::string& v) { SetDictValue(AnalyticParameterTypes::GameLevelType, v); }
    void SetGameStageEnvObjectCount(int v)
    {
        SetDictValue(AnalyticParameterTypes::GameStageEnvObjectCount, v);
    }
    void SetGameStagePosition(int v) { SetDictValue(AnalyticParameterTypes::GameStagePosition, v); }
    void SetGameStageType(const std::string& v) { SetDictValue(AnalyticParameterTypes::GameStageType, v); }
    void SetGameStageOutcome(Status status);

    // Gives 0 when no damage is stored yet, so a caller can build a total: with 30 stored, reading
    // it, adding 12 and setting the sum leaves 42.
    int GameStageEnvObjectDamage() const
    {
        return GetDictValue<int>(AnalyticParameterTypes::GameStageEnvObjectDamage);
    }
    void SetGameStageEnvObjectDamage(int v)
    {
        SetDictValue(AnalyticParameterTypes::GameStageEnvObjectDamage, v);
    }
    // A result of 0 can mean zero health or that no health was ever set; the two cannot be told
    // apart here.
    int GameStageEnvObjectHealth() const
    {
        return GetDictValue<int>(AnalyticParameterTypes::GameStageEnvObjectHealth);
    }
    void SetGameStageEnvObjectHealth(int v)
    {
        SetDictValue(AnalyticParameterTypes::GameStageEnvObjectHealth, v);
    }
};

// "game_settings_received": how long the settings took to arrive, and the boot count.
class GameSettingsReceivedSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "game_settings_received";

    // A duration that is not finite is left out, but the boot count is still stored.
    GameSettingsReceivedSchema(float duration, int bootCount) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::GameSettingsDuration, duration);
        SetDictValue(AnalyticParameterTypes::GameBootCount, bootCount);
    }
};

// "progression"
class ProgressionSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "progression";

    // The item goes out as the action type. Description and value are optional, and their
    // parameters are absent unless the setters are called.
    explicit ProgressionSchema(const std::string& itemName) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::AppActionType, itemName);
    }
    void SetDescription(const std::string& description)
    {
        SetDictValue(AnalyticParameterTypes::AppActionContext, description);
    }
    void SetValue(int value) { SetDictValue(AnalyticParameterTypes::AppActionValue, value); }
};

// "ml_optimise"
class MLOptimiseSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "ml_optimise";

    // All four texts are stored even when empty, because SetDictValue refuses values by type and
    // not by emptiness.
    MLOptimiseSchema(const std::string& name, const std::string& value, const std::string& question,
                     const std::string& treatmentGroup)
        : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::GameMLName, name);
        SetDictValue(AnalyticParameterTypes::GameMLValue, value);
        SetDictValue(AnalyticParameterTypes::GameMLQuestion, question);
        SetDictValue(AnalyticParameterTypes::GameMLTreatmentGroup, treatmentGroup);
    }
};

// "survey_shown": the common parameters only.
class SurveyShowedSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "survey_shown";

    SurveyShowedSchema() : ClosedSchema(EVENT_NAME) {}
};

} // namespace VTAnalytics::Analytics
