/*
 * Keeps one tab and its panel in front while the others are hidden and dimmed. Clicks and swipes
 * both reset everything first and then raise the chosen tab, so no record of the current tab is
 * needed. Tabs and panels are matched by index, and an index out of range or an empty reference is
 * skipped.
 */
#include "game/ui/TabController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/glue/GameplayEvents.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll
{

void TabController::Awake()
{
    // The tokens are kept because the handlers capture this and must be removed in OnDestroy.
    m_leftSwipeToken = GameplayEvents::LeftSwipe.Add([this](int index) { ShowMachineUpgradePanel(index); });
    m_rightSwipeToken = GameplayEvents::RightSwipe.Add([this](int index) { ShowMachineUpgradePanel(index); });
}

void TabController::Start()
{
    if (!m_tabTransforms.empty() && m_tabTransforms[0]) m_tabTransforms[0]->SetColor(m_activeTabColor);
}

void TabController::OnDestroy()
{
    GameplayEvents::LeftSwipe.Remove(m_leftSwipeToken);
    GameplayEvents::RightSwipe.Remove(m_rightSwipeToken);
}

void TabController::HideAllPanels()
{
    for (const auto& panel : m_panels)
        if (panel) panel->SetActive(false);
}

void TabController::BringToFront(int tabIndex)
{
    if (tabIndex >= 0 && tabIndex < static_cast<int>(m_tabTransforms.size()) && m_tabTransforms[tabIndex])
        m_tabTransforms[tabIndex]->transform()->SetAsLastSibling();
}

void TabController::ShowPanel(int index)
{
    if (index >= 0 && index < static_cast<int>(m_panels.size()) && m_panels[index])
        m_panels[index]->SetActive(true);
}

void TabController::OnPanelEnabled()
{
    // Returns to the first panel without changing tab colours or moving the mask.
    HideAllPanels();
    BringToFront(0);
    ShowPanel(0);
}

// Both swipe directions end here, and the index they carry is ignored: the first tab is shown
// whatever it is.
void TabController::ShowMachineUpgradePanel(int)
{
    HideAllPanels();
    ResetTabHighlights();
    // The mask goes last before the tab does. Among siblings this leaves the mask above the other
    // tabs and below the chosen one.
    if (m_maskBg) m_maskBg->SetAsLastSibling();
    BringToFront(0);
    if (!m_tabTransforms.empty() && m_tabTransforms[0]) m_tabTransforms[0]->SetColor(m_activeTabColor);
    ShowPanel(0);
}

void TabController::OnClickTab(int tabIndex)
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // A locked selected track stops the click before anything changes. Without a manager or a
    // selected track the click goes through.
    if (const TrackSystem* track = manager ? manager->GetSelectedTrack() : nullptr; track && track->isLocked)
        return;
    ResetTabHighlights();
    HideAllPanels();
    if (m_maskBg) m_maskBg->SetAsLastSibling();
    BringToFront(tabIndex);
    if (tabIndex >= 0 && tabIndex < static_cast<int>(m_tabTransforms.size()) && m_tabTransforms[tabIndex])
        m_tabTransforms[tabIndex]->SetColor(m_activeTabColor);
    ShowPanel(tabIndex);
}

void TabController::ResetTabHighlights()
{
    for (const auto& tab : m_tabTransforms)
        if (tab) tab->SetColor(m_defaultTabColor);
}

} // namespace Tazzaroll
