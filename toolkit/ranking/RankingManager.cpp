/*
 * Holds the participants as unowned pointers and sorts them lazily. Registration and score changes
 * only raise a flag, and LateUpdate sorts and raises the event when it is set, so many changes in
 * one frame cost one sort.
 */
#include "toolkit/ranking/RankingManager.h"

#include "toolkit/ranking/RankedPlayer.h"

#include <algorithm>

namespace DEZarudiza
{
namespace
{

// ASCII folding only, so the order never depends on the process's locale.
int Fold(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
}

} // namespace

void RankingManager::RegisterElement(RankedPlayer* player)
{
    if (!player || std::find(m_ranking.begin(), m_ranking.end(), player) != m_ranking.end()) return;
    m_ranking.push_back(player);
    m_scoreChanged = true;
}

void RankingManager::DeregisterElement(RankedPlayer* player)
{
    const auto found = std::find(m_ranking.begin(), m_ranking.end(), player);
    // Erasing keeps the others in order, so no new sort is requested and no event follows.
    if (found != m_ranking.end()) m_ranking.erase(found);
}

void RankingManager::ScoreChanged()
{
    if (auto* manager = Instance()) manager->m_scoreChanged = true;
}

void RankingManager::SendRankingChangedEvent()
{
    if (!RankingChanged.Empty()) RankingChanged.Raise();
}

void RankingManager::LateUpdate()
{
    if (!m_scoreChanged) return;
    std::stable_sort(m_ranking.begin(), m_ranking.end(),
                     [](const RankedPlayer* x, const RankedPlayer* y) { return Compare(*x, *y) < 0; });
    SendRankingChangedEvent();
    m_scoreChanged = false;
}

int RankingManager::CompareNames(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
    {
        const int ca = Fold(a[i]);
        const int cb = Fold(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // When one name begins the other, the shorter comes first: "Ann" before "Anna".
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Names equal but for case still get a fixed order: "ANN" before "ann".
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

int RankingManager::Compare(const RankedPlayer& x, const RankedPlayer& y)
{
    if (x.Points() != y.Points()) return x.Points() > y.Points() ? -1 : 1;
    if (&x != &y && x.IsPlayer() != y.IsPlayer()) return x.IsPlayer() ? -1 : 1;
    // At equal points "Bob" against "Amy" compares as 1 and is negated to -1, so Bob ranks first.
    return -CompareNames(x.Name(), y.Name());
}

} // namespace DEZarudiza
