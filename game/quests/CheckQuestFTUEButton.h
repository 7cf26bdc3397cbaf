#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The HUD's quest button, hidden until the quest tutorial reveals it.
class CheckQuestFTUEButton : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckQuestFTUEButton, "Tazzaroll.CheckQuestFTUEButton")
public:
    engine::Ref<engine::GameObject> questButton;

    void UnlockQuestButton();
    void ShowQuestFTUE();
};

} // namespace Tazzaroll
