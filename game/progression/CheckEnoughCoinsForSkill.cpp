#include "game/progression/CheckEnoughCoinsForSkill.h"

#include "engine/scene/GameObject.h"
#include "game/progression/SkillsController.h"
#include "game/simulation/GameUi.h"

namespace Tazzaroll
{

void CheckEnoughCoinsForSkill::Start()
{
    CheckEnoughCoins();
}

void CheckEnoughCoinsForSkill::OnEnable()
{
    if (IGameUi::Current()) CheckEnoughCoins();
}

void CheckEnoughCoinsForSkill::CheckEnoughCoins()
{
    // The skills screen the interface shows: there is one, and none without the interface.
    SkillsController* skills = IGameUi::Current() ? SkillsController::instance.Get() : nullptr;
    if (noti) noti->SetActive(skills && skills->CheckEnoughCoffeeCoinsForAnySkill());
}

} // namespace Tazzaroll
