#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The HUD's quest button, hidden until the quest tutorial reveals it: the tutorial start records
// that tutorial ("Showed Quest FTUE"), so from then on, in this run and later ones, it shows.
class CheckQuestFTUEButton : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckQuestFTUEButton, "Tazzaroll.CheckQuestFTUEButton")
public:
    engine::Ref<engine::GameObject> questButton;

    void UnlockQuestButton();
    void ShowQuestFTUE();

protected:
    void Start() override;
};

} // namespace Tazzaroll
