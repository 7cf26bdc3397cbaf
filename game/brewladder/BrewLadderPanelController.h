#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
} // namespace engine

namespace Tazzaroll
{

class BLRewardButtonController;
class StarController;

// The brew-ladder window: one tier of ten levels as ten rows, each with a free and a premium
// reward and a star. A tap on a claimable reward claims its track from the lowest unclaimed row
// up to the tapped one, each behind its own reward pop-up; once both top rewards are claimed the
// tier completes: two milestone rewards, then the rows are rebuilt for the next ten levels.
class BrewLadderPanelController : public engine::Behaviour
{
    ENGINE_COMPONENT(BrewLadderPanelController, "Tazzaroll.BrewLadderPanelController")
public:
    static constexpr const char* INTERSTITIAL_LOCATION = "Brew_Ladder_Level_Up";
    static constexpr const char* TRIGGER_UNLOCK = "Unlock";
    static constexpr const char* TRIGGER_RELOCK = "Relock";
    static constexpr float CLAIM_SCROLL_SECONDS = 0.2f;
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float REBUILD_WAIT_SECONDS = 0.2f;
    static constexpr float UNLOCK_WAIT_SECONDS = 1.f;

    static engine::Ref<BrewLadderPanelController> instance;

    engine::Color gradientFreeClaimableColor = engine::Color::white();
    engine::Color freeClaimableColor = engine::Color::white();
    engine::Color bgImageClaimableColor = engine::Color::white();
    std::shared_ptr<const engine::Sprite> coinIcon;
    std::shared_ptr<const engine::Sprite> moneyIcon;
    engine::Ref<engine::Text> xpText;
    engine::Ref<engine::Text> levelText;
    // Given top row first; reversed at initialisation so that index 0 is the bottom row.
    std::vector<engine::Ref<BLRewardButtonController>> freeRewardButtons;
    std::vector<engine::Ref<BLRewardButtonController>> premiumRewardButtons;
    std::vector<engine::Ref<StarController>> starControllers;
    engine::Ref<engine::GameObject> backArrow;
    engine::Ref<engine::ScrollRect> scrollRect;
    float scrollTargetOffset = 0.f;
    engine::Ref<engine::Animator> unlockNextTier;
    engine::Ref<engine::CanvasGroup> rewardsCanvasGroup;
    bool isInitialized = false;
    engine::Ref<engine::Text> completedCafeText;
    engine::Ref<engine::Image> brewLadderXPBar;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool reversedAlready = false;
    float scrollDuration = 1.f;

    // How an interstitial is asked for: the scene's gate by default; tests put a recorder here.
    std::function<void(const std::string&)> requestInterstitial;

    BrewLadderPanelController();
    BrewLadderPanelController(const BrewLadderPanelController&) = delete;

    void Initialize();
    void PopulateRewards();
    void SetClaimableRewards();
    void SetPosToLatestReward();
    void UpdateXP();
    void UpdateXPBar();
    void ClaimThisAndAllPreviousAwards(std::int32_t brewLadderButtonIndexNo, bool free);
    void ScrollToCollectedReward(std::int32_t buttonIndexToScrollTo,
                                 std::int32_t levelNoButtonPressedOriginallyInSequence, bool free);
    void ScrollingCompleteCollectReward(bool free, std::int32_t buttonIndexToScollTo,
                                        std::int32_t levelNoButtonPressedOriginallyInSequence);
    void FinishedClaimingRewardsInSequence();
    bool CheckLastRewardsClaimed() const;
    void ClaimedLastReward();
    void NextRewardPopup();
    void ScrollBackToBottom();
    void UpgradeToNextLevelTier();
    // The close control.
    void CloseBrewLadderPanel();

    // A claim sequence or a tier change is running.
    bool Busy() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PositionAtEndOfFrame();
    engine::Routine TierCompletion();
    engine::Routine FadeAndRebuild();
    engine::Routine FadeRewards(float to);
    void SetInteractable(bool interactable);
    void SetStarTexts();
    void RequestInterstitial();

    engine::EventToken m_recipeToken;
};

} // namespace Tazzaroll
