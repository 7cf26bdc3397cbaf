/*
 * Builds an open event whose name and extra parameters are chosen at run time. Both constructors
 * leave the name empty, so SetEventName has to run before the event is read; it also supplies the
 * join key if none is set. The indexed setters look up the parameter for their type and index, and
 * store through SetDictValue only when there is one.
 */
#include "analytics/schemas/GenericEvent.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/stats/UseStatsManager.h"

#include <cmath>

namespace VTAnalytics::Analytics
{

using P = AnalyticParameterTypes;

GenericEvent::GenericEvent() : OpenSchema(std::string())
{
    const VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore();
    const auto* progress = gameCore ? gameCore->ProgressManager() : nullptr;
    SetDictValue(P::GameLevelValue, progress ? progress->GetCurrentLevel() : 0);
    SetDictValue(P::GameStageValue, progress ? progress->GetCurrentStage() : 0);
    const VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    // Without use statistics the stage id and attempt count are absent, whereas level and stage
    // fall back to 0.
    if (const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr)
    {
        SetDictValue(P::GameStageID, stats->LevelClientId);
        SetDictValue(P::GameStageCount, stats->LevelAttemptCount);
    }
}

GenericEvent::GenericEvent(int level, int stage) : OpenSchema(std::string())
{
    SetDictValue(P::GameLevelValue, level);
    SetDictValue(P::GameStageValue, stage);
}

void GenericEvent::SetEventName(const std::string& eventName)
{
    OpenSchema::SetEventName(eventName);
    // Only the first name becomes the key: naming the event "a" and then "b" sends it as "b" but
    // still joins it under "a".
    if (m_uniqueKeyForJoin.empty()) m_uniqueKeyForJoin = eventName;
}

void GenericEvent::SetStringParam(int index, const std::string& value)
{
    if (const BaseParameterType* parameter = P::GenericParameter<std::string>(index))
        SetDictValue(*parameter, value);
}

void GenericEvent::SetIntParam(int index, int value)
{
    if (const BaseParameterType* parameter = P::GenericParameter<int>(index)) SetDictValue(*parameter, value);
}

void GenericEvent::SetFloatParam(int index, float value)
{
    // Returning here drops the value before SetDictValue would log its warning.
    if (!std::isfinite(value)) return;
    if (const BaseParameterType* parameter = P::GenericParameter<float>(index))
        SetDictValue(*parameter, value);
}

void GenericEvent::SetBoolParam(int index, bool value)
{
    if (const BaseParameterType* parameter = P::GenericParameter<bool>(index))
        SetDictValue(*parameter, value);
}

} // namespace VTAnalytics::Analytics
