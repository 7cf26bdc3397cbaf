/*
 * Keeps the installed quests object behind static functions, so that play can record progress
 * without knowing its class.
 */
#include "game/simulation/QuestProgress.h"

#include "game/glue/Installed.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

namespace
{
Installed<IQuestProgress> s_quests;
} // namespace

IQuestProgress* IQuestProgress::Current()
{
    return s_quests.Get();
}

IQuestProgress* IQuestProgress::InNormalCafe()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // With no manager the café counts as normal; a loaded event level alone turns recording off.
    return manager && manager->IsEventLevelLoaded ? nullptr : Current();
}

void IQuestProgress::Install(IQuestProgress* quests, const engine::Object* owner)
{
    s_quests.Install(quests, owner);
}

void IQuestProgress::Uninstall(const IQuestProgress* quests)
{
    s_quests.Uninstall(quests);
}

} // namespace Tazzaroll
