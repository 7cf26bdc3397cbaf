#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace DEZarudiza
{

class RankedPlayer;

// One row of a points table: name, points, position, and colours for the local player and the
// first three places.
class RankingCell : public engine::Behaviour
{
    ENGINE_COMPONENT(RankingCell, "DEZarudiza.RankingCell")

public:
    std::string m_pointsFormat = "{0}pts";
    bool m_useLocalisation = false;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_nameText;
    engine::Ref<engine::Text> m_pointsText;
    engine::Ref<engine::Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    engine::Color m_otherBackgroundColor{0.f, 0.f, 0.f, 1.f};
    engine::Color m_playeBackgroundrColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color m_otherTextColor{0.f, 0.f, 0.f, 1.f};
    engine::Color m_playerTextColor{0.5f, 0.5f, 0.5f, 1.f};
    bool m_colorWinningPositions = true;
    engine::Color m_firstColor{1.f, 0.92156863f, 0.015686275f, 1.f};
    engine::Color m_secondColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color m_thirdColor{1.f, 0.f, 1.f, 1.f};
    engine::Color m_normalColor{0.f, 0.f, 0.f, 1.f};

    // `position` is 0-based. A row without its images or name and position labels logs and
    // shows what it can.
    void Init(const RankedPlayer& player, int position);
};

} // namespace DEZarudiza
