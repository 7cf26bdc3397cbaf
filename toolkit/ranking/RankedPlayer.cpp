/*
 * Ties a participant's lifetime to the points table and tells the table when points change. The
 * table holds plain pointers, so OnDestroy must take this one out before it dangles.
 */
#include "toolkit/ranking/RankedPlayer.h"

#include "toolkit/ranking/RankingManager.h"

#include <algorithm>

namespace DEZarudiza
{

void RankedPlayer::Awake()
{
    if (auto* manager = RankingManager::Instance()) manager->RegisterElement(this);
}

void RankedPlayer::OnDestroy()
{
    if (RankingManager::Exist()) RankingManager::Instance()->DeregisterElement(this);
}

void RankedPlayer::Init(const std::string& name, bool isPlayer)
{
    m_name = name;
    m_isPlayer = isPlayer;
    m_points = 0;
}

void RankedPlayer::AddPoints(int points)
{
    m_points += points;
    RankingManager::ScoreChanged();
}

void RankedPlayer::SetPoints(int points)
{
    m_points = points;
    RankingManager::ScoreChanged();
}

int RankedPlayer::GetPosition() const
{
    if (!RankingManager::Exist()) return -1;
    const auto& ranking = RankingManager::Instance()->SortedPlayers();
    // The table is sorted in LateUpdate, so a place read straight after AddPoints is still the old
    // one.
    const auto found = std::find(ranking.begin(), ranking.end(), this);
    return found == ranking.end() ? -1 : static_cast<int>(found - ranking.begin());
}

} // namespace DEZarudiza
