#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/packages/tweening/Ease.h"
#include "engine/routines/Routine.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
class Behaviour;
class GameObject;
class RectTransform;
class ScrollRect;
class Sprite;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class LeaderboardCell;

// The race's ranking list. The opponents exist only as numbers: the three leaders are drawn
// above a third-place score, everyone else scores by rank through a distribution curve, and the
// player's rank follows from the player's score through the curve's inverse. At each opening
// the widget works out the previous and the new rank, stores the new one (it decides the
// prize) and shows the climb: outside the top ranks a list of recycled cells scrolls under the
// player's cell; near the top the player's cell joins the three leader cells.
class LeaderboardWidget : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(LeaderboardWidget, "Tazzaroll.LeaderboardWidget")
public:
    static constexpr float INITIAL_ANIM_DELAY = 1.0f;
    static constexpr float SCROLL_TIME_FOR_INITIALIZATION = 0.2f;
    static constexpr int RANK_THRESHOLD = 15;
    static constexpr int FIXED_CELLS_COUNT = 3;
    static constexpr float MOVE_TO_TOP3_DELAY = 1.0f;
    static constexpr float TWEENING_TIME = 0.25f;
    static constexpr float SCROLL_FINISHED_DELAY = 0.25f;
    static constexpr const char* DEFAULT_PLAYER_NAME = "You";
    static constexpr float PLAYER_SCORE_LERP_DELAY = 1.25f;
    static constexpr int SFX_CHANNEL = 2;

    // Editor data.
    int m_numCells = 0;
    engine::Ref<engine::GameObject> m_cellTemplate;
    engine::Ref<engine::GameObject> m_playerCellTemplate;
    engine::Ref<engine::RectTransform> m_content;
    engine::Ref<engine::Transform> m_playerCellScrollParent;
    engine::Ref<engine::Behaviour> m_layoutGroup;
    float m_scrollTime = 2.0f;
    float m_scoreLerpDuration = 0.5f;
    engine::AnimationCurve m_curve;
    engine::AnimationCurve m_scoreDistribution;
    engine::AnimationCurve m_invScoreDistribution;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::Behaviour> m_sizeFitter;
    std::array<engine::Ref<LeaderboardCell>, FIXED_CELLS_COUNT> m_fixedCells;
    engine::Ref<engine::Transform> m_playerCellParent;
    engine::Ease m_topTweenEase = engine::Ease::InOutCubic;
    float m_cellTweenDurationTop = 1.0f;
    float m_scoreVfxDelayTop = 0.5f;
    float m_scoreLerpDurationTop = 0.5f;
    float m_cellSettleToTopDelay = 1.0f;
    // Height of one cell in the list; the list's cells stand this far apart.
    float m_cellHeight = 100.f;

    // Run-time state.
    bool m_isSettingUp = false;
    float m_timer = 0.f;
    bool m_initialised = false;
    bool m_started = false;
    int m_playerIndex = 0;
    int m_playerRank = 0;
    int m_newPlayerRank = 0;
    int m_playerRankDiff = 0;
    int m_newPlayerScore = 0;
    int m_playerScore = 0;
    engine::Ref<LeaderboardCell> m_playerCell;
    std::vector<engine::Ref<LeaderboardCell>> m_cells;
    std::function<void()> m_onScrollFinished;
    int m_totalPlayers = 0;
    int m_topPlayerScore = 0;

    void SetStarted(bool animate);
    void SetLeaderboardScoreData(int maxScore);
    void SetFixedCellData(int maxScore);
    void ConfigWidget(const std::shared_ptr<const engine::Sprite>& flag, std::function<void()> onFinished);
    int GetTop3Rank(int playerScore);
    bool IsPlayerTop3() const;
    void SetPlayerDataInFixedCells(int playerScore);
    void MovePlayerCellToTop3();
    void SetupCellsWhenPlayerInTop3();
    void SetupCellsWhenPlayerNotInTop3();
    void FindPlayerRank();
    void ResetCellCollection();
    void OnScrollingFinished();
    LeaderboardCell* GetPlayerCell() const { return m_playerCell.Get(); }

    // The score of an opponent of a zero-based rank in a field of totalPlayers under topScore.
    static int ScoreOfRank(const engine::AnimationCurve& distribution, int rank, int totalPlayers,
                           int topScore, bool clamp);
    // The rank a score reaches: the inverse curve's share of the field ahead of it.
    static int RankOfScore(const engine::AnimationCurve& inverse, int score, int topScore, int totalPlayers);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine InitialiseLeaderboardWidget();
    engine::Routine BuildScrolledList();
    engine::Routine TopThreePath();
    engine::Routine MoveToTop3After(float delay);
    engine::Routine MovePlayerCellRoutine(int place);
    engine::Routine ShiftTopPlayers(int playerRank);
    engine::Routine ScrollingFinishedRoutine();
    LeaderboardCell* CreateCell(const engine::GameObject* model, engine::Transform* parent);
    void LayoutCells();
    void SetLayoutEnabled(bool enabled);
    void FinishTopAnimation();
    std::string NewName() const;
    std::string PlayerName() const;

    int m_fixedThirdScore = 0;
};

} // namespace Tazzaroll
