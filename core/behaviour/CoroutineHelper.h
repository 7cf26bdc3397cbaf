#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/routines/Routine.h"

namespace VTCore
{

// The shared host of timed routines for plain objects, so that those routines live across
// scene changes.
class CoroutineHelper : public MonoSingleton<CoroutineHelper>
{
    ENGINE_COMPONENT(CoroutineHelper, "VTCore.CoroutineHelper")
public:
    engine::Coroutine Run(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
    void Stop(engine::Coroutine routine) { StopCoroutine(routine); }
};

} // namespace VTCore
