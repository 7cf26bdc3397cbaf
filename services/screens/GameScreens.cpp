/*
 * Drives the page flow of a play: starting it, paying for a completed level and going back after a
 * game over. RegisterGameScreens ties each screen class to the resource path of its ScreenID, and
 * the pages are then changed by ID through GameScreenManager. The level-complete page fixes its
 * reward in Start and pays that stored amount when an earnings button reports a press.
 */
#include "services/screens/GameScreens.h"

#include "core/bank/BaseBank.h"
#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "services/levels/GameManager.h"
#include "services/levels/GameScreenManager.h"
#include "services/screens/ScreenTransitions.h"
#include "toolkit/earnings/VideoEarningsButtons.h"

namespace Tazzaroll
{

namespace
{
using ScreenID = VTGameCore::GameScreenManager::ScreenID;

constexpr const char* REWARD_CONTEXT = "none";
constexpr const char* REWARD_TYPE = "collect";

template <typename T> void Register(ScreenID id)
{
    // The builder captures nothing; T alone decides which screen it adds. The transition data is
    // created inside it, so each built root gets its own.
    engine::Resources::RegisterPrefab(
        VTGameCore::GameScreenManager::GetScreenDir(id),
        [](engine::GameObject& root)
        {
            root.AddComponent<T>();
            root.AddComponent<VTUserInterface::ScreenTransitions>()->SetGenericTransition(
                std::make_shared<VTUserInterface::ScreenTransitionData>());
        });
}

// Falls back to 0, the first level, when the game core or its progress manager is absent.
int CurrentLevel()
{
    VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore();
    return gameCore && gameCore->ProgressManager() ? gameCore->ProgressManager()->GetCurrentLevel() : 0;
}
} // namespace

void StartScreen::StartGame()
{
    VTGameCore::GameManager::Instance();
    VTGameCore::GameScreenManager::ReplaceScreen(ScreenID::GAME_SCREEN, false);
    VTGameCore::Events::GameCoreEvents::SendGameStartedEvent();
    VTCore::Vantoro::RecordNewPlay();
}

std::int64_t LevelCompleteScreen::GetRewardAmount() const
{
    // Widening before the + 1 keeps the sum and product in 64 bits. With the default base of 100,
    // level index 0 pays 100 and index 4 pays 500.
    return m_baseEarnings * (static_cast<std::int64_t>(CurrentLevel()) + 1);
}

void LevelCompleteScreen::Start()
{
    // Stored once, so the amount given to the buttons and the amount paid later agree even if the
    // current level changes in between.
    m_rewardAmount = GetRewardAmount();
    if (DEZarudiza::VideoEarningsButtons* buttons = m_videoEarningsButtons.Get())
    {
        engine::Ref<LevelCompleteScreen> self(this);
        buttons->Config(m_rewardAmount,
                        [self](DEZarudiza::VideoEarningsButtons::ButtonTypePressed)
                        {
                            // The Ref is asked again at each press, so a press that finds no
                            // screen does nothing.
                            if (LevelCompleteScreen* screen = self.Get()) screen->OnButtonPressed();
                        });
    }
}

void LevelCompleteScreen::OnButtonPressed()
{
    VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore();
    // Without a game core or bank the payment is skipped, but the stage still restarts.
    if (VTGameCore::BaseBank* bank = gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr)
        bank->AddMoney(m_rewardAmount, REWARD_CONTEXT, REWARD_TYPE, "");
    VTGameCore::GameManager::Instance()->Restart();
}

void LevelCompleteScreen::ResetGame()
{
    VTGameCore::GameManager::Instance()->Restart();
}

void GameOverScreen::ResetGame()
{
    VTGameCore::GameScreenManager::ReplaceScreen(ScreenID::START_SCREEN, false);
}

void RegisterGameScreens()
{
    Register<StartScreen>(ScreenID::START_SCREEN);
    Register<GameScreen>(ScreenID::GAME_SCREEN);
    Register<LevelCompleteScreen>(ScreenID::LEVEL_COMPLETE);
    Register<GameOverScreen>(ScreenID::GAME_OVER);
    Register<LevelSelectScreen>(ScreenID::LEVEL_SELECT);
}

} // namespace Tazzaroll
