#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
}

namespace Tundrabit
{

// Shows the level-complete screen once the staged level is complete.
class CPICanvas : public engine::Behaviour
{
    ENGINE_COMPONENT(CPICanvas, "Tundrabit.CPICanvas")
public:
    engine::Ref<engine::GameObject> m_levelCompleteScreen;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventToken m_completeToken;
};

} // namespace Tundrabit
