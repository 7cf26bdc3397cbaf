#pragma once

#include "core/behaviour/MonoSingleton.h"

namespace DEZarudiza
{

// Reserves the singleton of the older level-streaming design; it does nothing.
class ScenarioManager : public VTCore::MonoSingleton<ScenarioManager>
{
    ENGINE_COMPONENT(ScenarioManager, "DEZarudiza.ScenarioManager")
protected:
    void Init() override {}
};

} // namespace DEZarudiza
