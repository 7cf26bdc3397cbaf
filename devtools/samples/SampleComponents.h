#pragma once

#include "devtools/editor/InspectorAttributes.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Tundrabit
{

// The inspector attributes' sample: drop-downs fed from this class and from Outter::Inner, a
// min-max slider and buttons that log.
class Test : public engine::Behaviour
{
    ENGINE_COMPONENT(Test, "Tundrabit.Test")
public:
    static const DropdownAttribute OPTIONS1_DROPDOWN;
    static const DropdownAttribute OPTIONS2_DROPDOWN;
    static const MinMaxSliderAttribute MIN_MAX_SLIDER;

    std::string options1;
    std::string options2;
    engine::Vector2 minMaxVector;

    std::vector<std::string> GetOptions() const;

    void FirstButton();
    void NameDoesnotMatter();
    void SpacedButton();
    void Row1Button1();
    void Row1Button2();
    void Row2Button1();
    void Row2Button2();
    void Row2Button3();
};

struct Outter
{
    struct Inner
    {
        static std::vector<std::string> GetOptions();
    };
};

class NewBehaviourScript : public engine::Behaviour
{
    ENGINE_COMPONENT(NewBehaviourScript, "Tundrabit.NewBehaviourScript")
};

// Spins a lens-flare holder about its own down, left and back axes.
class RotateFlareHolder : public engine::Behaviour
{
    ENGINE_COMPONENT(RotateFlareHolder, "Tundrabit.RotateFlareHolder")
public:
    static constexpr float DOWN_DEGREES_PER_SECOND = 60.f;
    static constexpr float LEFT_DEGREES_PER_SECOND = 30.f;
    static constexpr float BACK_DEGREES_PER_SECOND = 12.f;

protected:
    void Update() override;
};

class OpenSceneManager : public engine::Behaviour
{
    ENGINE_COMPONENT(OpenSceneManager, "Tundrabit.OpenSceneManager")
public:
    // Loads the scene in place of the current one.
    void OpenScene(const std::string& sceneName);
};

// Moves the player's ball to another layer while it is inside this trigger.
class ChangeBallLayer : public engine::Behaviour, public engine::ITriggerListener
{
    ENGINE_COMPONENT(ChangeBallLayer, "Tundrabit.ChangeBallLayer")
public:
    static constexpr const char* PLAYER_TAG = "Player";

    int LayerOnEnter = 0;
    int LayerOnExit = 0;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace Tundrabit
