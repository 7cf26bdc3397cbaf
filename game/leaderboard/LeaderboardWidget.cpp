/*
 * Drives one showing of the ranking from a third-place score to a finished animation.
 * SetLeaderboardScoreData fills the leader cells and starts the InitialiseLeaderboardWidget
 * coroutine, which clears the last list, reads the saved scores and works out an old and a new
 * rank. A new rank above RANK_THRESHOLD leads to BuildScrolledList, after which Update moves the
 * cells once m_initialised and m_started are both set. Other ranks go through TopThreePath, which
 * leaves m_initialised false, so Update stays idle. Both paths report their end through
 * m_onScrollFinished, and m_isSettingUp turns new score data away while a list is being built.
 */
#include "game/leaderboard/LeaderboardWidget.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/save/project/BucketLeaderboard.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/leaderboard/LeaderboardCell.h"
#include "game/leaderboard/NameGenerator.h"
#include "game/leaderboard/RaceSettings.h"
#include "game/leaderboard/RandomAINameManager.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

#include <algorithm>
#include <cmath>

namespace Tazzaroll
{
namespace
{
using VTCore::Vantoro;
using Keys = BucketLeaderboard;

int GetSaved(const char* key, int fallback)
{
    return Vantoro::GetInt(key, fallback);
}

// Writes through at once, so a rank stored during setup does not wait for a later Save call.
void Store(const char* key, int value)
{
    Vantoro::SetInt(key, value);
    Vantoro::Save();
}

float Clamp01(float value)
{
    return std::clamp(value, 0.f, 1.f);
}

} // namespace

// Rank 0 maps to share 1.0 and later ranks slide towards 0. Rank 25 of 100 gives 0.75; if the
// curve returns 0.5 there, a top score of 2000 yields 1000. Fractions are cut off, and clamp keeps
// a curve that overshoots 0..1 from producing scores below zero or above topScore.
int LeaderboardWidget::ScoreOfRank(const engine::AnimationCurve& distribution, int rank, int totalPlayers,
                                   int topScore, bool clamp)
{
    if (totalPlayers <= 0) return 0;
    const double share = 1.0 - static_cast<double>(rank) / static_cast<double>(totalPlayers);
    float value = distribution.Evaluate(static_cast<float>(share));
    if (clamp) value = Clamp01(value);
    return static_cast<int>(value * static_cast<float>(topScore));
}

int LeaderboardWidget::RankOfScore(const engine::AnimationCurve& inverse, int score, int topScore,
                                   int totalPlayers)
{
    // Without a top score there is no scale: the player stands last.
    if (topScore == 0) return totalPlayers;
    // The share is the distance from the top: 500 of 2000 gives 0.75, and a curve value of 0.6
    // then means rank 60 in a field of 100. A score equal to topScore gives share 0.
    const double share = 1.0 - static_cast<double>(score) / static_cast<double>(topScore);
    return static_cast<int>(inverse.Evaluate(static_cast<float>(share)) * static_cast<float>(totalPlayers));
}

// Without animation the scroll still runs, only shortened: m_scrollTime itself is overwritten, so
// the duration set in the editor is gone from this object.
void LeaderboardWidget::SetStarted(bool animate)
{
    m_started = true;
    if (!animate) m_scrollTime = SCROLL_TIME_FOR_INITIALIZATION;
}

void LeaderboardWidget::SetLeaderboardScoreData(int maxScore)
{
    if (!m_isSettingUp) SetFixedCellData(maxScore);
}

// The callback replaces the previous one and may be empty, since both places that call it test it
// first.
void LeaderboardWidget::ConfigWidget(const std::shared_ptr<const engine::Sprite>& /*flag*/,
                                     std::function<void()> onFinished)
{
    m_onScrollFinished = std::move(onFinished);
}

std::string LeaderboardWidget::NewName() const
{
    NameGenerator* generator = NameGenerator::Instance();
    return generator ? generator->GetName() : std::string();
}

std::string LeaderboardWidget::PlayerName() const
{
    return Vantoro::GetString(Keys::PLAYER_NAME, DEFAULT_PLAYER_NAME);
}

// Builds the leaders from third place upwards, so that each score can be drawn on top of the one
// below it. With maxScore 1000 and gaps of 3 and then 2, third has 1000, second 1000 + 4 * 3 =
// 1012 and first 1012 + 3 * 2 = 1018.
void LeaderboardWidget::SetFixedCellData(int maxScore)
{
    int score = maxScore;
    for (int index = FIXED_CELLS_COUNT - 1; index >= 0; --index)
    {
        LeaderboardCell* cell = m_fixedCells[static_cast<std::size_t>(index)].Get();
        if (cell)
        {
            cell->gameObject()->SetActive(true);
            cell->Configure(NewName(), score, index, nullptr, true);
            cell->SetAnimations();
        }
        if (index == FIXED_CELLS_COUNT - 1)
        {
            // The third-place score, not the winner's, becomes the scale for the curves, so
            // clamped opponents further down the list cannot outscore the leader cells.
            m_topPlayerScore = score;
            m_fixedThirdScore = score;
        }
        // Nobody stands above index 0, so no further gap is drawn.
        if (index == 0) break;
        // The size of the gap follows the running score, so a race that crosses 9,999 between two
        // leaders switches to the large steps midway.
        const int gap = score < 9'999 ? engine::Random::Range(2, 5) : engine::Random::Range(500, 1500);
        score = std::max(0, score + (index == FIXED_CELLS_COUNT - 1 ? 4 : 3) * gap);
    }
    StartCoroutine(InitialiseLeaderboardWidget());
}

// Does its work only when an earlier setup left cells behind; on a first opening the saved scores
// and m_started stay as they are. It must run before the caller reads PLAYER_SCORE, because it
// sets that value to 0.
void LeaderboardWidget::ResetCellCollection()
{
    if (!m_cells.empty())
    {
        for (auto& cell : m_cells)
            if (cell) engine::Destroy(cell->gameObject());
        // A cell no longer marked as the player's is just let go, not destroyed.
        if (m_playerCell && !m_playerCell->IsPlayer()) m_playerCell = nullptr;
        if (m_playerCell)
        {
            // A leader cell taken over by the player stays; a cell made for the player goes.
            const bool isFixed =
                std::any_of(m_fixedCells.begin(), m_fixedCells.end(),
                            [this](const auto& fixed) { return fixed.Get() == m_playerCell.Get(); });
            if (!isFixed) engine::Destroy(m_playerCell->gameObject());
            m_playerCell = nullptr;
        }
        Vantoro::SetInt(Keys::PLAYER_SCORE, 0);
        // m_totalPlayers still holds the previous setup's value here; the caller reads the
        // settings afterwards.
        Vantoro::SetInt(Keys::LEADERBOARD_PREVIOUS_RANK, m_totalPlayers);
        Vantoro::Save();
        m_started = true;
    }
    m_cells.clear();
}

// Estimates the old rank through the inverse curve, then walks up the field to refine it and to
// find the new rank. Both scores are compared with the same ScoreOfRank values that the list
// shows.
void LeaderboardWidget::FindPlayerRank()
{
    m_playerRank = RankOfScore(m_invScoreDistribution, m_playerScore, m_topPlayerScore, m_totalPlayers);
    RandomAINameManager::ShuffleList(-1);
    m_newPlayerRank = m_playerRank;
    // Near the front there are fewer ranks ahead than half a list, so the player's slot moves up
    // from the middle: with 11 cells, rank 40 uses slot 5 and rank 3 uses slot 3.
    m_playerIndex = std::min(m_numCells / 2, m_playerRank);
    // With no scale, no new points or a rank already among the first three, the new rank stays
    // equal to the old one.
    if (m_topPlayerScore == 0 || m_newPlayerScore < 1 || m_playerRank < 3) return;
    // Suppose ranks 40 to 37 score 90, 100, 110 and 120, the old score is 100 and the new one 115.
    // The old rank improves to 39, the last whose score 100 still covers; the new rank moves on to
    // 37, the first whose score reaches 115, and the loop ends. It goes no higher than rank 2;
    // places among the leaders are settled by GetTop3Rank.
    for (int rank = m_playerRank; rank >= 2; --rank)
    {
        const int score = ScoreOfRank(m_scoreDistribution, rank, m_totalPlayers, m_topPlayerScore, false);
        if (score <= m_playerScore) m_playerRank = rank;
        m_newPlayerRank = rank;
        if (m_newPlayerScore <= score) break;
    }
}

engine::Routine LeaderboardWidget::InitialiseLeaderboardWidget()
{
    co_yield engine::WaitForSeconds{INITIAL_ANIM_DELAY};
    // Stops Update from scrolling cells that are about to be destroyed.
    m_initialised = false;
    m_isSettingUp = true;
    ResetCellCollection();
    co_yield engine::NextFrame{};

    m_totalPlayers = RaceSettings::Read().totalPlayers;
    m_playerScore = GetSaved(Keys::PLAYER_OLD_SCORE, 0);
    m_newPlayerScore = GetSaved(Keys::PLAYER_SCORE, 0);
    FindPlayerRank();
    // A climb of fewer than five ranks covers little distance, so it gets the short scroll.
    if (std::abs(m_playerRank - m_newPlayerRank) < 5) m_scrollTime = SCROLL_TIME_FOR_INITIALIZATION;
    // Stored before the animation starts, so closing the popup midway does not lose the rank. On
    // the top path GetTop3Rank may overwrite it.
    Store(Keys::PLAYER_RANK, m_newPlayerRank);
    engine::Log::Info("Race rank ", m_newPlayerRank, " with ", m_newPlayerScore, " (was ", m_playerRank,
                      " with ", m_playerScore, ")");

    if (m_newPlayerRank > RANK_THRESHOLD)
    {
        // Positive for a climb: from rank 40 to rank 20 the difference is 20, and Update scrolls
        // that many cell heights.
        m_playerRankDiff = m_playerRank - m_newPlayerRank;
        co_yield BuildScrolledList();
    }
    else
        co_yield TopThreePath();
}

// Callers must expect null: the template may be unset, the copy may fail, or it may carry no
// LeaderboardCell.
LeaderboardCell* LeaderboardWidget::CreateCell(const engine::GameObject* model, engine::Transform* parent)
{
    if (!model) return nullptr;
    engine::GameObject* copy = engine::Instantiate(model, parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<LeaderboardCell>();
}

// Stacks the active children downwards from y = 0 in sibling order, by their centres: with a
// height of 100 they stand at -50, -150 and -250. Inactive children take no slot, so hiding a cell
// closes its gap.
void LeaderboardWidget::LayoutCells()
{
    if (!m_content) return;
    engine::Transform* content = m_content->transform();
    int slot = 0;
    for (int i = 0; i < content->childCount(); ++i)
    {
        engine::Transform* child = content->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        child->SetLocalPosition(engine::Vector3(0.f, -(static_cast<float>(slot) + 0.5f) * m_cellHeight, 0.f));
        ++slot;
    }
}

// The layout components must be off while Update writes positions, or both would place the same
// cells. Switching them on also lays the cells out at once.
void LeaderboardWidget::SetLayoutEnabled(bool enabled)
{
    if (m_layoutGroup) m_layoutGroup->SetEnabled(enabled);
    if (m_sizeFitter) m_sizeFitter->SetEnabled(enabled);
    if (enabled) LayoutCells();
}

void LeaderboardWidget::SetupCellsWhenPlayerNotInTop3()
{
    const int half = m_numCells / 2;
    const int firstRank = m_playerRank;
    engine::Transform* content = m_content ? m_content->transform() : transform();
    for (int i = 0; i < m_numCells; ++i)
    {
        // Centres the window on the old rank: with 11 cells and rank 40 it covers 35 to 45. A rank
        // within the first half-window gets a list starting at rank 4 instead.
        const int rank = firstRank > half ? m_playerRank + i - half : i + 4;
        if (i == m_playerIndex)
        {
            const engine::GameObject* model =
                m_playerCellTemplate ? m_playerCellTemplate.Get() : m_cellTemplate.Get();
            // The player's cell goes under its own parent, outside the scrolled content, so it can
            // stand still while the opponents move past.
            engine::Transform* parent =
                m_playerCellScrollParent ? m_playerCellScrollParent.Get() : transform();
            if (LeaderboardCell* player = CreateCell(model, parent))
            {
                m_playerCell = player;
                player->SetAsPlayer();
                player->PlayIntroAnimation({});
                player->Configure(PlayerName(), m_newPlayerScore, m_playerRank, nullptr, true);
                // Hidden until BuildScrolledList has put it over its slot.
                player->gameObject()->SetActive(false);
            }
        }
        // The player's slot gets an ordinary cell too. It keeps the spacing even and supplies the
        // position for the player's cell.
        LeaderboardCell* cell = CreateCell(m_cellTemplate.Get(), content);
        if (!cell) continue;
        cell->Configure(NewName(),
                        ScoreOfRank(m_scoreDistribution, rank, m_totalPlayers, m_topPlayerScore, true), rank,
                        nullptr, true);
        m_cells.push_back(cell);
    }
    LayoutCells();
}

// The yields split creating, placing and measuring the cells over frames. StartLocalPos has to be
// recorded before m_initialised is set, because Update computes positions from it.
engine::Routine LeaderboardWidget::BuildScrolledList()
{
    SetupCellsWhenPlayerNotInTop3();
    co_yield engine::NextFrame{};
    SetLayoutEnabled(false);
    if (m_playerCell && m_playerIndex < static_cast<int>(m_cells.size()) &&
        m_cells[static_cast<std::size_t>(m_playerIndex)])
    {
        m_playerCell->transform()->SetPosition(
            m_cells[static_cast<std::size_t>(m_playerIndex)]->transform()->position());
        m_playerCell->gameObject()->SetActive(true);
        m_playerCell->LerpScore(m_playerScore, m_newPlayerScore, m_scoreLerpDuration,
                                PLAYER_SCORE_LERP_DELAY);
    }
    co_yield engine::NextFrame{};
    for (auto& cell : m_cells)
        if (cell) cell->StartLocalPos = cell->transform()->localPosition();
    m_timer = 0.f;
    m_initialised = true;
    m_isSettingUp = false;
}

void LeaderboardWidget::Update()
{
    if (!m_initialised || !m_started) return;
    const float height = m_content ? m_content->rect().height : m_cellHeight * static_cast<float>(m_numCells);
    const int count = static_cast<int>(m_cells.size());
    if (count == 0) return;
    // One cell height per rank climbed: a content height of 1100 with 11 cells and a difference of
    // 20 gives 2000.
    const float offset = height / static_cast<float>(count) * static_cast<float>(m_playerRankDiff);
    m_timer += engine::Time::deltaTime();
    const int target = m_playerRank - m_playerRankDiff;
    const float t = m_curve.Evaluate(m_scrollTime > 0.f ? m_timer / m_scrollTime : 1.f);
    float moved = offset * t;
    bool finished = false;
    if (m_timer > m_scrollTime)
    {
        // Lands on the exact offset, whatever the curve returns past its end.
        moved = offset;
        finished = true;
    }
    // The rank shown is clamped although the movement is not, so a curve that overshoots cannot
    // show a rank beyond the target.
    if (m_playerCell)
        m_playerCell->UpdateRank(static_cast<int>(static_cast<float>(m_playerRank) +
                                                  static_cast<float>(target - m_playerRank) * Clamp01(t)));
    for (auto& ref : m_cells)
    {
        LeaderboardCell* cell = ref.Get();
        if (!cell) continue;
        bool recycled = false;
        // Measured from the start position instead of the last frame, so rounding does not build
        // up. A climb lowers the cells and brings better ranks in from the top.
        engine::Vector3 position = cell->StartLocalPos - engine::Vector3(0.f, moved, 0.f);
        // Above the top edge (y > 0) the cell goes to the bottom; below the bottom edge, to the top.
        while (position.y > 0.f)
        {
            cell->StartLocalPos.y -= height;
            cell->Rank += count;
            position.y -= height;
            recycled = true;
        }
        while (position.y < -height)
        {
            // The start position is shifted along with the cell, so later frames go on from the
            // new place. With 11 cells of height 100, rank 45 starts at -1050; after moving 100 it
            // would be at -1150, so it wraps to -50 and becomes rank 34, directly above rank 35.
            cell->StartLocalPos.y += height;
            cell->Rank -= count;
            position.y += height;
            recycled = true;
        }
        cell->transform()->SetLocalPosition(position);
        // No opponent is remembered: a wrapped cell draws a fresh name and takes the score of its
        // new rank.
        if (recycled)
            cell->Configure(
                NewName(),
                ScoreOfRank(m_scoreDistribution, cell->Rank, m_totalPlayers, m_topPlayerScore, true),
                cell->Rank, nullptr, false);
        // The opponent at the player's new rank is hidden, as the player takes that place.
        // Negative ranks lie above the first place and stay hidden as well.
        cell->gameObject()->SetActive(cell->Rank != target && cell->Rank >= 0);
    }
    if (!finished) return;
    if (m_scrollRect) m_scrollRect->SetEnabled(true);
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->leaderboardEnd, 1.f, SFX_CHANNEL, 1.f);
    // LayoutCells places only children of the content, so the player's cell must join them before
    // the list is laid out again.
    if (m_playerCell && m_content) m_playerCell->transform()->SetParent(m_content->transform(), true);
    if (m_onScrollFinished) m_onScrollFinished();
    StartCoroutine(ScrollingFinishedRoutine());
    // Ends the per-frame work until SetStarted or a later reset sets the flag again.
    m_started = false;
}

void LeaderboardWidget::OnScrollingFinished()
{
    StartCoroutine(ScrollingFinishedRoutine());
}

// Turns the wrapped cells back into an ordinary list. Recycling changes ranks but not sibling
// order, so the cells are sorted by rank and the player is put in before the first higher rank
// number. The sibling indices must be right before the layout is switched on, because LayoutCells
// stacks by them.
engine::Routine LeaderboardWidget::ScrollingFinishedRoutine()
{
    co_yield engine::WaitForSeconds{SCROLL_FINISHED_DELAY};
    std::vector<LeaderboardCell*> ordered;
    for (auto& cell : m_cells)
        if (cell) ordered.push_back(cell.Get());
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->Rank < b->Rank; });
    const auto taken = std::find_if(ordered.begin(), ordered.end(),
                                    [this](auto* cell) { return cell->Rank == m_newPlayerRank; });
    if (taken != ordered.end())
    {
        (*taken)->gameObject()->SetActive(false);
        ordered.erase(taken);
    }
    if (m_playerCell)
    {
        const auto at = std::find_if(ordered.begin(), ordered.end(),
                                     [this](auto* cell) { return cell->Rank > m_newPlayerRank; });
        ordered.insert(at, m_playerCell.Get());
    }
    for (std::size_t i = 0; i < ordered.size(); ++i)
        ordered[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    SetLayoutEnabled(true);
}

engine::Routine LeaderboardWidget::TopThreePath()
{
    // Ranks 3 to 15 are all lifted to the edge of the leaders: the third leader is set one point
    // below the player, and the player's score becomes the scale for the list underneath.
    if (m_newPlayerRank >= 3)
    {
        if (LeaderboardCell* third = m_fixedCells[2].Get()) third->SetScore(m_newPlayerScore - 1);
        m_playerRank = 3;
        m_newPlayerRank = 3;
        m_topPlayerScore = m_newPlayerScore;
        m_playerRankDiff = 0;
    }
    // Read before the Store below, which writes a rank of at most 3. The flying entrance therefore
    // plays when the saved rank was 4 or worse, and later openings fill the leader cell directly.
    if (GetSaved(Keys::LEADERBOARD_PREVIOUS_RANK, m_totalPlayers) >= 4)
        StartCoroutine(MoveToTop3After(MOVE_TO_TOP3_DELAY));
    else
        SetPlayerDataInFixedCells(m_newPlayerScore);
    SetupCellsWhenPlayerInTop3();
    Store(Keys::LEADERBOARD_PREVIOUS_RANK, m_newPlayerRank);
    m_isSettingUp = false;
    co_return;
}

// Ranks are zero-based, so the list continues at 3 after leaders 0 to 2; with 11 cells it runs to
// 13.
void LeaderboardWidget::SetupCellsWhenPlayerInTop3()
{
    engine::Transform* content = m_content ? m_content->transform() : transform();
    for (int rank = 3; rank <= 2 + m_numCells; ++rank)
    {
        LeaderboardCell* cell = CreateCell(m_cellTemplate.Get(), content);
        if (!cell) continue;
        cell->Configure(NewName(),
                        ScoreOfRank(m_scoreDistribution, rank, m_totalPlayers, m_topPlayerScore, true), rank,
                        nullptr, true);
        m_cells.push_back(cell);
    }
    LayoutCells();
}

// More than a query: it saves the place as PLAYER_RANK. A tie does not stop the walk, so the
// player passes a leader with an equal score. The result stays within 1 to 3, which lets callers
// use place - 1 as an index into m_fixedCells.
int LeaderboardWidget::GetTop3Rank(int playerScore)
{
    int place = 3;
    for (int index = FIXED_CELLS_COUNT - 1; index >= 0; --index)
    {
        const LeaderboardCell* cell = m_fixedCells[static_cast<std::size_t>(index)].Get();
        if (cell && cell->Score > playerScore) break;
        place = std::clamp(place - 1, 1, 3);
    }
    Store(Keys::PLAYER_RANK, place);
    return place;
}

bool LeaderboardWidget::IsPlayerTop3() const
{
    return GetSaved(Keys::LEADERBOARD_PREVIOUS_RANK, m_totalPlayers) < 4;
}

engine::Routine LeaderboardWidget::MoveToTop3After(float delay)
{
    co_yield engine::WaitForSeconds{delay};
    MovePlayerCellToTop3();
}

// Makes a separate cell that flies to the leaders. It is configured with the old score first, so
// that LerpScore can count up to the new one during the flight.
void LeaderboardWidget::MovePlayerCellToTop3()
{
    engine::Transform* parent = m_playerCellParent ? m_playerCellParent.Get() : transform();
    LeaderboardCell* player = CreateCell(m_cellTemplate.Get(), parent);
    if (!player) return;
    m_playerCell = player;
    player->SetAsPlayer();
    player->PlayIntroAnimation({});
    const int place = GetTop3Rank(m_newPlayerScore);
    player->Configure(PlayerName(), m_playerScore, place - 1, nullptr, true);
    player->LerpScore(m_playerScore, m_newPlayerScore, m_scoreLerpDurationTop, m_scoreVfxDelayTop);
    StartCoroutine(MovePlayerCellRoutine(place));
}

engine::Routine LeaderboardWidget::MovePlayerCellRoutine(int place)
{
    LeaderboardCell* target = m_fixedCells[static_cast<std::size_t>(place - 1)].Get();
    // The reference is tested again after each frame, because the cell can be destroyed while the
    // coroutine waits. A duration of 0 skips the loop and its division, and the cell goes straight
    // to the target.
    engine::Ref<LeaderboardCell> player = m_playerCell;
    if (target && player)
    {
        const engine::Vector3 from = player->transform()->position();
        const engine::Vector3 to = target->transform()->position();
        float elapsed = 0.f;
        while (elapsed < m_cellTweenDurationTop && player)
        {
            const float k = engine::Easing::Evaluate(m_topTweenEase, elapsed / m_cellTweenDurationTop);
            player->transform()->SetPosition(from + (to - from) * k);
            co_yield engine::NextFrame{};
            elapsed += engine::Time::deltaTime();
        }
        // The loop ends without drawing the final position, so the cell is set on it here.
        if (player) player->transform()->SetPosition(to);
    }
    if (place <= 2) StartCoroutine(ShiftTopPlayers(place));
    co_yield engine::WaitForSeconds{m_cellSettleToTopDelay};
    FinishTopAnimation();
}

void LeaderboardWidget::FinishTopAnimation()
{
    if (m_scrollRect) m_scrollRect->SetEnabled(true);
    if (m_onScrollFinished) m_onScrollFinished();
}

// Copies from the lowest cell upwards, so each source is read before it is overwritten. For place
// 1, the second leader moves into the third cell and then the first into the second.
engine::Routine LeaderboardWidget::ShiftTopPlayers(int playerRank)
{
    for (int k = 3 - playerRank; k >= 1; --k)
    {
        LeaderboardCell* cell = m_fixedCells[static_cast<std::size_t>(k)].Get();
        const LeaderboardCell* above = m_fixedCells[static_cast<std::size_t>(k - 1)].Get();
        if (cell && above)
            cell->Configure(above->GetCellData().playerName, above->Score, above->Rank + 1, nullptr, true);
        co_yield engine::WaitForSeconds{TWEENING_TIME};
    }
}

void LeaderboardWidget::SetPlayerDataInFixedCells(int playerScore)
{
    const LeaderboardCell* third = m_fixedCells[2].Get();
    if (third && playerScore < third->Score) return;
    if (m_playerCell) m_playerCell->gameObject()->SetActive(false);
    const int place = GetTop3Rank(playerScore);
    LeaderboardCell* cell = m_fixedCells[static_cast<std::size_t>(place - 1)].Get();
    if (!cell) return;
    cell->Configure(PlayerName(), m_newPlayerScore, place - 1, nullptr, true);
    cell->SetAsPlayer();
    // From here the player's cell is one of the leader cells, which is why ResetCellCollection
    // checks for that before destroying it.
    m_playerCell = cell;
    // The animation may outlast the widget, so the callback holds a reference it can test instead
    // of a bare this.
    engine::Ref<LeaderboardWidget> self(this);
    cell->PlayIntroAnimation(
        [self]
        {
            if (LeaderboardWidget* widget = self.Get()) widget->FinishTopAnimation();
        });
}

void LeaderboardWidget::OnDestroy()
{
    VTCore::BaseBehaviour::OnDestroy();
    // Ends the finishing sound with the popup; the audio service may already be gone during
    // shutdown.
    if (VTCore::Zirodadu::Audio()) Vantoro::StopSFX(SFX_CHANNEL);
}

} // namespace Tazzaroll
