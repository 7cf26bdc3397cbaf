#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class ScrollRect;
} // namespace engine

namespace Tazzaroll
{

class SkillUpgradeButtonController;

// The horizontally scrolling list of skill buttons: every opening starts at its left end with
// fresh values.
class SkillsScrollablePanelController : public engine::Behaviour
{
    ENGINE_COMPONENT(SkillsScrollablePanelController, "Tazzaroll.SkillsScrollablePanelController")
public:
    std::vector<engine::Ref<SkillUpgradeButtonController>> _skillUpgradeButtonControllers;
    engine::Ref<engine::ScrollRect> _scrollRect;

    void UpdateSkillControllers();

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Tazzaroll
