#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The badge of the skills button: shown while some skill can be bought with the coffee coins.
class CheckEnoughCoinsForSkill : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckEnoughCoinsForSkill, "Tazzaroll.CheckEnoughCoinsForSkill")
public:
    engine::Ref<engine::GameObject> noti;

    void CheckEnoughCoins();

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Tazzaroll
