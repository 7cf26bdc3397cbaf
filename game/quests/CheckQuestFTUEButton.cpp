#include "game/quests/CheckQuestFTUEButton.h"

#include "engine/scene/GameObject.h"

namespace Tazzaroll
{

void CheckQuestFTUEButton::UnlockQuestButton()
{
    if (questButton) questButton->SetActive(true);
}

void CheckQuestFTUEButton::ShowQuestFTUE()
{
    if (questButton) questButton->SetActive(true);
}

} // namespace Tazzaroll
