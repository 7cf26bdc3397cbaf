/*
 * Fills one row of the race's ranking list and animates it. Configure writes the whole row at
 * once: it stores the values, puts the texts on screen and picks the medal background, and the
 * smaller setters then change single parts. Texts go through a pair of helpers that hide whether
 * the row uses plain or rich text objects. The score can also count up over time in a coroutine,
 * which touches the shown text and leaves the stored score alone.
 */
#include "game/leaderboard/LeaderboardCell.h"

#include "engine/core/Time.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/animation/AnimatorHelper.h"

#include <algorithm>

namespace Tazzaroll
{
namespace
{

// The plain text wins when both are set, and with neither the call does nothing. Read must keep
// the same order, or it would return a text that was never written.
void Write(engine::Text* plain, engine::Text* rich, const std::string& text)
{
    if (plain)
        plain->SetText(text);
    else if (rich)
        rich->SetText(text);
}

std::string Read(const engine::Text* plain, const engine::Text* rich)
{
    if (plain) return plain->text();
    return rich ? rich->text() : std::string();
}

void Show(const engine::Ref<engine::GameObject>& object, bool show)
{
    if (object) object->SetActive(show);
}

} // namespace

void LeaderboardCell::Start()
{
    if (!CellRect) CellRect = gameObject()->GetComponent<engine::RectTransform>();
}

// Integer division drops the remainder, so nothing is rounded up: 12,345 gives "12K" and 1,999,999
// gives "1M". Negative scores pass every threshold and are printed in full.
std::string LeaderboardCell::GetFormattedScore(int score)
{
    if (score >= 1'000'000'000) return std::to_string(score / 1'000'000'000) + "B";
    if (score >= 1'000'000) return std::to_string(score / 1'000'000) + "M";
    if (score >= 9'999) return std::to_string(score / 1'000) + "K";
    return std::to_string(score);
}

void LeaderboardCell::Configure(const std::string& name, int score, int rank,
                                const std::shared_ptr<const engine::Sprite>& /*flag*/, bool firstConfig)
{
    m_cellData.playerName = name;
    m_cellData.playerRank = rank;
    m_cellData.playerScore = score;
    m_cellData.playerFlag = m_playerFlagImage ? m_playerFlagImage->sprite() : nullptr;
    SetName(name);
    SetScore(score);
    SetPosition(rank + 1);
    Rank = rank;
    Score = score;
    Show(m_goldBG, rank == 0);
    Show(m_silverBG, rank == 1);
    Show(m_bronzeBG, rank == 2);
    // A negative rank hides the row, except on the first configuration. Nothing here switches it
    // on again, so a caller that reuses a hidden row must activate it itself.
    if (!firstConfig && rank < 0) gameObject()->SetActive(false);
}

// Picks the clip from Rank, so Configure or UpdateRank has to run first. Ranks beyond the top
// three start no clip.
void LeaderboardCell::SetAnimations()
{
    if (!m_animator) return;
    if (Rank == 0)
        m_animator->Play(ANIM_LEADERBOARDCELL_1ST);
    else if (Rank == 1)
        m_animator->Play(ANIM_LEADERBOARDCELL_2ND);
    else if (Rank == 2)
        m_animator->Play(ANIM_LEADERBOARDCELL_3RD);
}

void LeaderboardCell::SetAsPlayer()
{
    Show(m_playerCell, true);
    m_isPlayer = true;
}

// Without an animator the callback runs at once, before this call returns, so a caller waiting for
// it is not left hanging.
void LeaderboardCell::PlayIntroAnimation(std::function<void()> onFinished)
{
    if (m_animator)
        m_animator->Play(ANIM_LEADERBOARDCELL_DEFAULT, std::move(onFinished));
    else if (onFinished)
        onFinished();
}

void LeaderboardCell::SetName(const std::string& name)
{
    Write(m_name.Get(), m_nameRich.Get(), name);
}

void LeaderboardCell::SetScore(int score)
{
    Write(m_cellScore.Get(), m_cellScoreRich.Get(), GetFormattedScore(score));
}

void LeaderboardCell::SetPosition(int position)
{
    Write(m_position.Get(), m_positionRich.Get(), std::to_string(position));
}

// Changes the place and its text but not the medal backgrounds or the cell data, which keep the
// state of the last Configure.
void LeaderboardCell::UpdateRank(int rank)
{
    SetPosition(rank + 1);
    Rank = rank;
}

void LeaderboardCell::UpdateFlag(const std::shared_ptr<const engine::Sprite>& flag)
{
    if (m_playerFlagImage) m_playerFlagImage->SetSprite(flag);
}

std::string LeaderboardCell::ScoreText() const
{
    return Read(m_cellScore.Get(), m_cellScoreRich.Get());
}

std::string LeaderboardCell::PositionText() const
{
    return Read(m_position.Get(), m_positionRich.Get());
}

std::string LeaderboardCell::NameText() const
{
    return Read(m_name.Get(), m_nameRich.Get());
}

void LeaderboardCell::LerpScore(int oldScore, int newScore, float lerpDuration, float delay)
{
    SetScore(oldScore);
    StartCoroutine(LerpScoreRoutine(oldScore, newScore, lerpDuration, delay));
}

engine::Routine LeaderboardCell::LerpScoreRoutine(int oldScore, int newScore, float lerpDuration, float delay)
{
    co_yield engine::WaitForSeconds{delay};
    const double start = engine::Time::timeAsDouble();
    const double end = start + lerpDuration;
    while (true)
    {
        const double now = engine::Time::timeAsDouble();
        // Testing the end first also covers a duration of zero: the final score is set at once and
        // the division below is never reached. It also makes the last value exactly newScore.
        if (now >= end)
        {
            SetScore(newScore);
            co_return;
        }
        // From 100 to 200 over 2 s, half a second after the delay t is 0.25 and the text shows
        // 125.
        const double t = std::clamp((now - start) / lerpDuration, 0.0, 1.0);
        SetScore(engine::Rounding::ToInt(oldScore + (newScore - oldScore) * t));
        co_yield engine::NextFrame{};
    }
}

} // namespace Tazzaroll
