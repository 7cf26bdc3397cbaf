#pragma once

#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tazzaroll
{

// Turns every fall of the cash balance into spent cash for the quests: it watches the shared
// cash value and checks each change.
class CheckSpentCashForQuests : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckSpentCashForQuests, "Tazzaroll.CheckSpentCashForQuests")
public:
    std::shared_ptr<engine::SharedFloat> cash;
    float lastCashAmount = 0.f;

    CheckSpentCashForQuests() = default;
    CheckSpentCashForQuests(const CheckSpentCashForQuests&) = delete;

    void CheckCash();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tazzaroll
