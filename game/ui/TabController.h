#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace Tazzaroll
{

// The tab strip of the upgrade area: one tab per panel; a swipe goes back to the first tab.
class TabController : public engine::Behaviour
{
    ENGINE_COMPONENT(TabController, "Tazzaroll.TabController")
public:
    std::vector<engine::Ref<engine::Image>> m_tabTransforms;
    std::vector<engine::Ref<engine::GameObject>> m_panels;
    engine::Ref<engine::Transform> m_maskBg;
    engine::Color m_activeTabColor = engine::Color::white();
    engine::Color m_defaultTabColor = engine::Color::gray();

    void OnPanelEnabled();
    void ShowMachineUpgradePanel(int trackIndex);
    void OnClickTab(int tabIndex);
    void ResetTabHighlights();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HideAllPanels();
    void BringToFront(int tabIndex);
    void ShowPanel(int index);

    engine::EventToken m_leftSwipeToken;
    engine::EventToken m_rightSwipeToken;
};

} // namespace Tazzaroll
