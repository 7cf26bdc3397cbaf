#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tundrabit
{

// Points the level progress at the first level and stage whose scenes hold `debugScene`, once
// the level order exists, and then goes away.
class LevelStageOverrider : public engine::Behaviour
{
    ENGINE_COMPONENT(LevelStageOverrider, "Tundrabit.LevelStageOverrider")
public:
    std::string debugScene;

    // The first stage, levels first, whose scene names hold `scene`; (0, 0) and false for none.
    static bool FindSceneLevelStage(const std::string& scene, int& level, int& stage);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded();
    engine::EventToken m_sceneLoaded;
    bool m_subscribed = false;
};

} // namespace Tundrabit
