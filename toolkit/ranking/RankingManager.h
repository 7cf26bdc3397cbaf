#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace DEZarudiza
{

class RankedPlayer;

// Keeps a match's participants in ranking order: after a change it sorts once, at the end of
// the frame's updates, and announces the new order.
class RankingManager : public VTCore::MonoSingleton<RankingManager>
{
    ENGINE_COMPONENT(RankingManager, "DEZarudiza.RankingManager")

public:
    using BasicDelegate = engine::Event<>;
    static inline BasicDelegate RankingChanged;

    void RegisterElement(RankedPlayer* player);
    void DeregisterElement(RankedPlayer* player);
    const std::vector<RankedPlayer*>& SortedPlayers() const { return m_ranking; }
    void Clear() { m_ranking.clear(); }

    static void ScoreChanged();
    static void SendRankingChangedEvent();

    // Negative when x ranks before y: more points, then the local player, then names later in
    // the alphabet first.
    static int Compare(const RankedPlayer& x, const RankedPlayer& y);
    // Case-insensitive alphabetical order with a byte-order tie-break, the same on every machine.
    static int CompareNames(const std::string& a, const std::string& b);

protected:
    void Init() override {}
    void LateUpdate() override;

private:
    std::vector<RankedPlayer*> m_ranking;
    bool m_scoreChanged = false;
};

} // namespace DEZarudiza
