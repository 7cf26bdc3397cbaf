/*
 * Shows the stored final place of a race with its prize, and offers either the claim or the exit
 * button. Start fills the texts first, which also decides whether the finish counts as top three,
 * and then sets up the buttons from that decision. Both click handlers save the rewards flag
 * before they leave the level and close the popup.
 */
#include "game/leaderboard/PopupEventEnd.h"

#include "core/facade/Vantoro.h"
#include "core/save/project/BucketLeaderboard.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/leaderboard/EventTimer.h"
#include "game/leaderboard/LeaderboardContent.h"
#include "game/leaderboard/RaceSettings.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{
namespace
{

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

void Show(const engine::Ref<engine::GameObject>& object, bool show)
{
    if (object) object->SetActive(show);
}

void Show(const engine::Ref<engine::Button>& button, bool show)
{
    if (button) button->gameObject()->SetActive(show);
}

} // namespace

std::string PopupEventEnd::GetRankSuffix(int rank)
{
    // The last two digits are tested first because 11, 12 and 13 break the last-digit rule: 112
    // gives "112th", while 22 falls through to the switch and gives "22nd".
    const int lastTwo = rank % 100;
    if (lastTwo == 11 || lastTwo == 12 || lastTwo == 13) return "th";
    switch (rank % 10)
    {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

int PopupEventEnd::StoredPlace()
{
    // With no rank stored the place reads as 100, which counts as a normal finish.
    return VTCore::Vantoro::GetInt(BucketLeaderboard::PLAYER_RANK, DEFAULT_PLAYER_RANK);
}

int PopupEventEnd::GetLeaderboardCoffeeCoinRewardAmount()
{
    const auto content = LeaderboardContent::Get();
    return content ? content->PrizeForPlace(StoredPlace()) : 0;
}

void PopupEventEnd::Start()
{
    // Must come first: it sets m_isTop3Finish, which the button setup reads.
    SetPopupData();
    SetupClaimRewardsButton();
}

void PopupEventEnd::SetPopupData()
{
    const int place = StoredPlace();
    m_isTop3Finish = place < 4;
    const std::string placeText = std::to_string(place) + " " + GetRankSuffix(place);
    if (m_playerRankText) m_playerRankText->SetText(placeText);
    if (m_rewardAmountText)
        m_rewardAmountText->SetText("+ " + std::to_string(GetLeaderboardCoffeeCoinRewardAmount()));
    if (m_bannerText)
        m_bannerText->SetText(m_isTop3Finish ? TOP_3_BANNER : RaceSettings::Read().normalFinishString);
    engine::Log::Info("Race finished in place ", placeText);
}

void PopupEventEnd::SetupClaimRewardsButton()
{
    Show(m_claimRewardsButton, m_isTop3Finish);
    Show(m_top3FinishVisual, m_isTop3Finish);
    Show(m_exitEventButton, !m_isTop3Finish);
    Show(m_normalFinishVisual, !m_isTop3Finish);
    engine::Button* button = m_isTop3Finish ? m_claimRewardsButton.Get() : m_exitEventButton.Get();
    if (!button) return;
    // Clearing the listeners keeps a repeated setup from running the handler twice on one click.
    button->onClick.RemoveAllListeners();
    const bool top3 = m_isTop3Finish;
    // The handler keeps its own copy of the top-three decision and looks the popup up again at
    // click time, doing nothing when the reference is empty.
    button->onClick.AddListener(
        [self = engine::Ref<PopupEventEnd>(this), top3]
        {
            if (PopupEventEnd* popup = self.Get()) top3 ? popup->OnClaimClicked() : popup->OnExitClicked();
        });
}

void PopupEventEnd::OnClaimClicked()
{
    // 0 marks the prize as still to be paid; the exit path writes 1, so nothing remains to pay
    // out.
    Prefs().SetInt(EventTimer::KEY_REWARDS_CLAIMED, 0);
    Prefs().Save();
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
        manager->ReturnToNormalGameplayLevel();
    Close(true);
}

void PopupEventEnd::OnExitClicked()
{
    Prefs().SetInt(EventTimer::KEY_REWARDS_CLAIMED, 1);
    Prefs().Save();
    // The level changes here only when the event level is the one loaded; otherwise the popup just
    // closes.
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get();
        manager && manager->IsEventLevelLoaded)
        manager->ReturnToNormalGameplayLevel();
    Close(true);
}

} // namespace Tazzaroll
