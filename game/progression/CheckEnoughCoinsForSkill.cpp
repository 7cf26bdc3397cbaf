#include "game/progression/CheckEnoughCoinsForSkill.h"

#include "engine/scene/GameObject.h"
#include "game/progression/SkillsController.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

void CheckEnoughCoinsForSkill::Start()
{
    CheckEnoughCoins();
}

void CheckEnoughCoinsForSkill::OnEnable()
{
    if (UIManager::instance) CheckEnoughCoins();
}

void CheckEnoughCoinsForSkill::CheckEnoughCoins()
{
    const UIManager* ui = UIManager::instance.Get();
    SkillsController* skills = ui ? ui->_skillsController.Get() : nullptr;
    if (noti) noti->SetActive(skills && skills->CheckEnoughCoffeeCoinsForAnySkill());
}

} // namespace Tazzaroll
