#pragma once

#include "core/ui/PopUpBase.h"
#include "engine/core/Object.h"

#include <string>

namespace engine
{
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Tazzaroll
{

// Opens when the race clock runs out: the player's final place, the coffee-coin prize for it
// and one button, claim for the top three (the prize is paid at the next café start) or exit.
class PopupEventEnd : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(PopupEventEnd, "Tazzaroll.PopupEventEnd")
public:
    static constexpr const char* TOP_3_BANNER = "You finished in the Top 3!";
    static constexpr int DEFAULT_PLAYER_RANK = 100;

    engine::Ref<engine::Text> m_playerRankText;
    engine::Ref<engine::GameObject> m_top3FinishVisual;
    engine::Ref<engine::GameObject> m_normalFinishVisual;
    engine::Ref<engine::Button> m_claimRewardsButton;
    engine::Ref<engine::Button> m_exitEventButton;
    engine::Ref<engine::Text> m_bannerText;
    engine::Ref<engine::Text> m_rewardAmountText;
    bool m_isTop3Finish = false;

    PopupEventEnd() = default;
    PopupEventEnd(const PopupEventEnd& other) : VTCore::PopUpBase(other) {}

    void SetPopupData();
    void SetupClaimRewardsButton();
    static std::string GetRankSuffix(int rank);
    // The prize of the stored place.
    static int GetLeaderboardCoffeeCoinRewardAmount();
    static int StoredPlace();

    void OnClaimClicked();
    void OnExitClicked();

protected:
    void Start() override;
};

} // namespace Tazzaroll
