#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tundrabit::IdleArcadeTemplate
{

// Restores the shared cash and numbers the scene's buy areas.
class IdleArcadeManager : public engine::Behaviour
{
    ENGINE_COMPONENT(IdleArcadeManager, "Tundrabit.IdleArcadeTemplate.IdleArcadeManager")
public:
    static constexpr const char* KEY_CASH = "Cash";

    std::shared_ptr<engine::SharedValue<int>> cashCollected;

    // Every buy area of the scene, inactive ones included, is named by its place in the list.
    void AddIdentifiersToAllBuySections();

protected:
    void Awake() override;
};

} // namespace Tundrabit::IdleArcadeTemplate
