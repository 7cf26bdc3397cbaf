#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace DEZarudiza
{

// A scene marker without behaviour.
class MatchBoxCollider : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(MatchBoxCollider, "DEZarudiza.MatchBoxCollider")
};

} // namespace DEZarudiza
