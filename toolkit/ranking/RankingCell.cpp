/*
 * Fills one table row from a participant and a 0-based position. Init may run again on the same
 * row with another participant. Missing labels and images are logged once per call and then
 * skipped one by one, while the points label is optional and not reported.
 */
#include "toolkit/ranking/RankingCell.h"

#include "core/facade/Vantoro.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toolkit/ranking/RankedPlayer.h"

namespace DEZarudiza
{
namespace
{

std::string Format(std::string format, int points)
{
    const std::string value = std::to_string(points);
    // The search resumes behind the inserted number, so each placeholder is replaced once:
    // "{0}pts" with 12 gives "12pts".
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

} // namespace

void RankingCell::Init(const RankedPlayer& player, int position)
{
    auto* name = m_nameText.Get();
    auto* background = m_background.Get();
    auto* icon = m_icon.Get();
    auto* place = m_positionText.Get();
    if (!name || !background || !icon || !place)
        engine::Log::Error("RankingCell: the row ", gameObject()->name(), " lacks a required image or label");

    if (name) name->SetText(player.Name());
    if (auto* points = m_pointsText.Get())
    {
        // With localisation on, m_pointsFormat is the key of the text, and the text found must
        // hold the placeholder.
        const std::string format =
            m_useLocalisation ? VTCore::Vantoro::GetLocalisedText(m_pointsFormat) : m_pointsFormat;
        points->SetText(Format(format, player.Points()));
    }
    if (m_colorLocalPlayerDifferent)
    {
        if (background)
            background->SetColor(player.IsPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor);
        if (name) name->SetColor(player.IsPlayer() ? m_playerTextColor : m_otherTextColor);
    }
    if (place) place->SetText(std::to_string(position + 1));
    // Lower places get a smaller limit: font size 40 with a change of 2 gives 34 at position 3.
    if (name) name->SetResizeTextMaxSize(name->fontSize() - position * m_fontSizeChangePerPosition);
    if (m_colorWinningPositions && icon)
    {
        const engine::Color& colour = position == 0   ? m_firstColor
                                      : position == 1 ? m_secondColor
                                      : position == 2 ? m_thirdColor
                                                      : m_normalColor;
        icon->SetColor(colour);
    }
}

} // namespace DEZarudiza
