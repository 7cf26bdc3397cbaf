/*
 * Hides the quest button at start unless the store already records the quest tutorial as shown;
 * the two public calls reveal it again, and neither writes that record itself.
 */
#include "game/quests/CheckQuestFTUEButton.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/quests/QuestsManager.h"

namespace Tazzaroll
{

void CheckQuestFTUEButton::Start()
{
    if (questButton &&
        engine::Engine::Instance().Prefs().GetInt(QuestsManager::KEY_SHOWED_QUEST_FTUE, 0) != 1)
        questButton->SetActive(false);
}

void CheckQuestFTUEButton::UnlockQuestButton()
{
    if (questButton) questButton->SetActive(true);
}

void CheckQuestFTUEButton::ShowQuestFTUE()
{
    if (questButton) questButton->SetActive(true);
}

} // namespace Tazzaroll
