#include "services/screens/GameScreens.h"

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "services/levels/GameScreenManager.h"
#include "services/screens/ScreenTransitions.h"

namespace Tazzaroll
{

namespace
{
using ScreenID = VTGameCore::GameScreenManager::ScreenID;

template <typename T> void Register(ScreenID id)
{
    engine::Resources::RegisterPrefab(
        VTGameCore::GameScreenManager::GetScreenDir(id),
        [](engine::GameObject& root)
        {
            root.AddComponent<T>();
            root.AddComponent<VTUserInterface::ScreenTransitions>()->SetGenericTransition(
                std::make_shared<VTUserInterface::ScreenTransitionData>());
        });
}
} // namespace

void RegisterGameScreens()
{
    Register<StartScreen>(ScreenID::START_SCREEN);
    Register<GameScreen>(ScreenID::GAME_SCREEN);
    Register<LevelCompleteScreen>(ScreenID::LEVEL_COMPLETE);
    Register<GameOverScreen>(ScreenID::GAME_OVER);
    Register<LevelSelectScreen>(ScreenID::LEVEL_SELECT);
}

} // namespace Tazzaroll
