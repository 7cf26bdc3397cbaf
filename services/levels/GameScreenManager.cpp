/*
 * Turns a screen identifier into a prefab path and hands it to the screen manager; without a
 * manager, pushing and replacing answer null and popping does nothing.
 */
#include "services/levels/GameScreenManager.h"

#include "services/screens/ScreenManager.h"

namespace VTGameCore
{

std::string GameScreenManager::GetScreenDir(ScreenID screen)
{
    // A negative value becomes a huge unsigned one, so a single comparison covers both ends: -1
    // and 6 both give entry 0.
    const auto index = static_cast<std::size_t>(screen);
    return index < ScreenDir.size() ? ScreenDir[index] : ScreenDir[0];
}

VTUserInterface::Screen* GameScreenManager::PushScreen(ScreenID screen, bool pushBehind)
{
    auto* manager = VTUserInterface::ScreenManager::Instance();
    return manager ? manager->PushScreen(GetScreenDir(screen), pushBehind, true) : nullptr;
}

VTUserInterface::Screen* GameScreenManager::ReplaceScreen(ScreenID screen, bool pushBehind)
{
    auto* manager = VTUserInterface::ScreenManager::Instance();
    return manager ? manager->ReplaceScreen(GetScreenDir(screen), pushBehind) : nullptr;
}

void GameScreenManager::PopScreen()
{
    if (auto* manager = VTUserInterface::ScreenManager::Instance()) manager->PopScreen();
}

} // namespace VTGameCore
