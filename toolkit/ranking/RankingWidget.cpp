/*
 * Shows the ranking in two ways. RankingWidget creates a row per participant once, at Start, and
 * does not follow later changes. RealTimeRankingWidget reuses a fixed set of rows and refills them
 * whenever the manager announces a new order.
 */
#include "toolkit/ranking/RankingWidget.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "toolkit/ranking/RankedPlayer.h"
#include "toolkit/ranking/RankingCell.h"
#include "toolkit/ranking/RankingManager.h"

namespace DEZarudiza
{

void RankingWidget::Start()
{
    auto* model = m_cellModel.Get();
    auto* manager = RankingManager::Instance();
    if (!model || !manager) return;
    const auto& ranking = manager->SortedPlayers();
    for (size_t i = 0; i < ranking.size(); ++i)
    {
        auto* row =
            engine::Instantiate(model->gameObject(), m_layout.Get(), false)->GetComponent<RankingCell>();
        if (row) row->Init(*ranking[i], static_cast<int>(i));
    }
}

void RealTimeRankingWidget::Awake()
{
    // The event is static and outlives the widget; registering `this` as owner lets OnDestroy
    // remove the handler, which would otherwise run on a destroyed object.
    RankingManager::RankingChanged.Add([this] { Fill(); }, this);
    // Shows the present order at once instead of waiting for the next change.
    Fill();
}

void RealTimeRankingWidget::OnDestroy()
{
    RankingManager::RankingChanged.RemoveOwner(this);
}

void RealTimeRankingWidget::Fill()
{
    auto* manager = RankingManager::Instance();
    if (!manager) return;
    const auto& ranking = manager->SortedPlayers();
    bool playerShown = false;
    for (size_t i = 0; i < m_elements.size(); ++i)
    {
        auto* row = m_elements[i].Get();
        if (!row) continue;
        const bool filled = i < ranking.size();
        row->gameObject()->SetActive(filled);
        if (!filled) continue;
        row->Init(*ranking[i], static_cast<int>(i));
        playerShown = playerShown || ranking[i]->IsPlayer();
    }

    auto* extra = m_extraElement.Get();
    if (!extra) return;
    if (playerShown)
    {
        extra->gameObject()->SetActive(false);
        return;
    }
    int found = -1;
    // Only places below the fixed rows are searched: with five rows and the local player at index
    // 7, the extra row shows place 8.
    for (size_t i = m_elements.size(); i < ranking.size(); ++i)
        if (ranking[i]->IsPlayer()) found = static_cast<int>(i);
    extra->gameObject()->SetActive(true);
    if (found >= 0) extra->Init(*ranking[static_cast<size_t>(found)], found);
}

} // namespace DEZarudiza
