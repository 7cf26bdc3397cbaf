#include "game/quests/CheckSpentCashForQuests.h"

#include "game/quests/QuestsManager.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

void CheckSpentCashForQuests::OnEnable()
{
    if (!cash) return;
    // Counted from the balance the component first sees, not from zero.
    lastCashAmount = cash->Value();
    cash->AddListener([this](const float&) { CheckCash(); }, this);
}

void CheckSpentCashForQuests::OnDisable()
{
    if (cash) cash->RemoveListeners(this);
}

void CheckSpentCashForQuests::CheckCash()
{
    if (!cash) return;
    const float balance = cash->Value();
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // A café that loads sets its balance from the store, which spends nothing.
    if (manager && !manager->loadingGame && balance < lastCashAmount)
        if (QuestsManager* quests = QuestsManager::instance.Get())
            quests->SpentCash(lastCashAmount - balance);
    lastCashAmount = balance;
}

} // namespace Tazzaroll
