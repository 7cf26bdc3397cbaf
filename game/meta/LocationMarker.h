#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class Button;
class GameObject;
class ParticleSystem;
class Text;
} // namespace engine

namespace Tazzaroll
{

class LevelData;

// One café on the map: locked, unlocked or completed, with the effects that move it between
// those looks. Its button goes to its café once the café is unlocked or completed.
class LocationMarker : public engine::Behaviour
{
    ENGINE_COMPONENT(LocationMarker, "Tazzaroll.LocationMarker")
public:
    // Null for a placeholder that carries no café.
    std::shared_ptr<const LevelData> _levelData;
    engine::Ref<engine::GameObject> locationIcon;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> checkMarkIcon;
    engine::Ref<engine::ParticleSystem> completingParticle;
    engine::Ref<engine::ParticleSystem> completedLevelEffect;
    engine::Ref<engine::Button> locationButton;
    engine::Ref<engine::Text> cityName;

    LocationMarker() = default;
    LocationMarker(const LocationMarker&) = delete;

    void SetUnlocked();
    void SetCompleted();
    void PlayCompleteLevelEffect();
    void PlayUnlockLevelEffect();
    void SelectLocation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSelectable();
    engine::Routine EffectSequence(engine::Ref<engine::GameObject> hide,
                                   engine::Ref<engine::GameObject> reveal, bool unlocks);
};

} // namespace Tazzaroll
