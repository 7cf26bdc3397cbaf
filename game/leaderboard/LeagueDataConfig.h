#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Material;
class Sprite;
} // namespace engine

namespace Tazzaroll
{

// The description of one league: its looks, its name and its prizes.
struct LeagueDataConfig
{
    enum class ChestType
    {
        NONE,
    };

    std::shared_ptr<const engine::Sprite> leagueIcon;
    std::shared_ptr<const engine::Sprite> disabledLeagueIcon;
    std::shared_ptr<const engine::Material> leagueTrophyPfxMaterial;
    float glowScaleFactor = 0.f;
    std::string leagueName;
    std::vector<int> coinRewardData;
    int minimumPromotionPrize = 0;
    int defaultPrize = 0;
    // The header gradient's two ends.
    std::vector<engine::Color> m_leagueHeaderGradient;
    std::shared_ptr<const engine::Sprite> chestIcon;
    ChestType chestTypeEnum = ChestType::NONE;
};

} // namespace Tazzaroll
