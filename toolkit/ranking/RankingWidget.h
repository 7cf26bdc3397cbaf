#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class Transform;
} // namespace engine

namespace DEZarudiza
{

class RankingCell;

// The table as it stands when the widget starts: one copied row per participant; later
// changes are not followed.
class RankingWidget : public engine::Behaviour
{
    ENGINE_COMPONENT(RankingWidget, "DEZarudiza.RankingWidget")

public:
    engine::Ref<RankingCell> m_cellModel;
    // The vertical layout that receives the rows.
    engine::Ref<engine::Transform> m_layout;

protected:
    void Start() override;
};

// A fixed set of rows filled after every new order, and an optional extra row that keeps the
// local player in view when the player is below the fixed rows.
class RealTimeRankingWidget : public engine::Behaviour
{
    ENGINE_COMPONENT(RealTimeRankingWidget, "DEZarudiza.RealTimeRankingWidget")

public:
    // Top first.
    std::vector<engine::Ref<RankingCell>> m_elements;
    engine::Ref<RankingCell> m_extraElement;

    void Fill();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace DEZarudiza
