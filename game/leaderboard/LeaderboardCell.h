/*
 * Declares a ranking row and the values it was last configured with. Configure is the entry point
 * that sets rank, score, texts and medal together; the Set and Update methods afterwards alter
 * what is shown without bringing the stored cell data along. Every object reference may be left
 * unset, in which case the part it stands for is skipped.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

namespace VTGameCore
{
class AnimatorHelper;
} // namespace VTGameCore

namespace Tazzaroll
{

// What a cell shows.
struct CellData
{
    std::string playerName;
    // Zero-based, as passed to Configure; a negative value means the row has no place to show.
    int playerRank = 0;
    int playerScore = 0;
    std::shared_ptr<const engine::Sprite> playerFlag;
};

// One entry of the race's ranking list: name, place (the zero-based rank plus one), compact
// score, the medal backgrounds of the top three and the highlight of the player's own cell.
class LeaderboardCell : public engine::Behaviour
{
    ENGINE_COMPONENT(LeaderboardCell, "Tazzaroll.LeaderboardCell")
public:
    static constexpr const char* ANIM_LEADERBOARDCELL_DEFAULT = "LeaderboardCell-Default";
    static constexpr const char* ANIM_LEADERBOARDCELL_3RD = "LeaderboardCell-3rd";
    static constexpr const char* ANIM_LEADERBOARDCELL_2ND = "LeaderboardCell-2nd";
    static constexpr const char* ANIM_LEADERBOARDCELL_1ST = "LeaderboardCell-1st";

    engine::Ref<VTGameCore::AnimatorHelper> m_animator;
    // Name, score and position each have a plain and a rich text object. One of the two is enough,
    // and the plain one is used if both are set.
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Text> m_cellScore;
    engine::Ref<engine::Text> m_position;
    engine::Ref<engine::Text> m_nameRich;
    engine::Ref<engine::Text> m_cellScoreRich;
    engine::Ref<engine::Text> m_positionRich;
    // Switched on by SetAsPlayer; this class has no call that switches it off, so a row marked as
    // the player's stays marked.
    engine::Ref<engine::GameObject> m_playerCell;
    engine::Ref<engine::GameObject> m_goldBG;
    engine::Ref<engine::GameObject> m_silverBG;
    engine::Ref<engine::GameObject> m_bronzeBG;
    engine::Ref<engine::Image> m_playerFlagImage;

    // The zero-based rank, kept current by Configure and UpdateRank and read by SetAnimations.
    int Rank = 0;
    // Set by Configure alone within this class: SetScore, UpdateScore and LerpScore change only
    // the text.
    int Score = 0;
    engine::Vector3 StartLocalPos;
    // Looked up on the row's own object in Start if nothing was assigned before, so it may still
    // be unset until then.
    engine::Ref<engine::RectTransform> CellRect;

    void Configure(const std::string& name, int score, int rank,
                   const std::shared_ptr<const engine::Sprite>& flag, bool firstConfig);
    void SetAnimations();
    void SetAsPlayer();
    bool IsPlayer() const { return m_isPlayer; }
    void PlayIntroAnimation(std::function<void()> onFinished);
    // Does nothing and takes no callback, so no caller can wait for its end.
    void PlayOutroAnimation() {}
    void SetName(const std::string& name);
    void SetScore(int score);
    void SetPosition(int position);
    void UpdateRank(int rank);
    void UpdateName(const std::string& name) { SetName(name); }
    void UpdateScore(int score) { SetScore(score); }
    void UpdateFlag(const std::shared_ptr<const engine::Sprite>& flag);
    // The reference stays tied to this row and its contents change with the next Configure, so
    // copy the data to keep it.
    const CellData& GetCellData() const { return m_cellData; }
    // The shown score text (which may differ from Score).
    std::string ScoreText() const;
    std::string PositionText() const;
    std::string NameText() const;

    static std::string GetFormattedScore(int score);
    void LerpScore(int oldScore, int newScore, float lerpDuration, float delay);

protected:
    void Start() override;

private:
    engine::Routine LerpScoreRoutine(int oldScore, int newScore, float lerpDuration, float delay);

    bool m_isPlayer = false;
    CellData m_cellData;
};

} // namespace Tazzaroll
