/*
 * Gives the demo components their behaviour: option lists and logging buttons for the inspector, a
 * steady spin, a scene load and a trigger that switches layers. The option lists are reached
 * through attributes that hold a method name. The components share no state with one another.
 */
#include "devtools/samples/SampleComponents.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <typeindex>

namespace Tundrabit
{

// The method is named by a string, so the compiler does not notice when GetOptions is renamed.
const DropdownAttribute Test::OPTIONS1_DROPDOWN("GetOptions");
// The type index points the lookup at Outter::Inner, whose GetOptions is static and needs no
// object.
const DropdownAttribute Test::OPTIONS2_DROPDOWN(std::type_index(typeid(Outter::Inner)), "GetOptions");
const MinMaxSliderAttribute Test::MIN_MAX_SLIDER(0.f, 1.f);

std::vector<std::string> Test::GetOptions() const
{
    return {"this class 1", "this class 2", "this class 3", "this class 4"};
}

std::vector<std::string> Outter::Inner::GetOptions()
{
    return {"other class 1", "other class 2", "other class 3", "other class 4"};
}

void Test::FirstButton()
{
    engine::Log::Info("First Button Clicked!");
}
void Test::NameDoesnotMatter()
{
    engine::Log::Info("Name Does Not Matter Button Clicked!");
}
void Test::SpacedButton()
{
    engine::Log::Info("Spaced Button Clicked!");
}
void Test::Row1Button1()
{
    engine::Log::Info("Row 1 Button 1 Clicked!");
}
void Test::Row1Button2()
{
    engine::Log::Info("Row 1 Button 2 Clicked!");
}
void Test::Row2Button1()
{
    engine::Log::Info("Row 2 Button 1 Clicked!");
}
void Test::Row2Button2()
{
    engine::Log::Info("Row 2 Button 2 Clicked!");
}
void Test::Row2Button3()
{
    engine::Log::Info("Row 2 Button 3 Clicked!");
}

void RotateFlareHolder::Update()
{
    // Scaling by the frame time keeps the speed independent of the frame rate: at 0.02 s the steps
    // are 1.2, 0.6 and 0.24 degrees.
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    t->Rotate(engine::Vector3::down() * (DOWN_DEGREES_PER_SECOND * dt), true);
    t->Rotate(engine::Vector3::left() * (LEFT_DEGREES_PER_SECOND * dt), true);
    t->Rotate(engine::Vector3::back() * (BACK_DEGREES_PER_SECOND * dt), true);
}

void OpenSceneManager::OpenScene(const std::string& sceneName)
{
    engine::SceneManager::Get().LoadScene(sceneName);
}

void ChangeBallLayer::OnTriggerEnter(engine::Collider* other)
{
    if (other && other->gameObject()->CompareTag(PLAYER_TAG)) other->gameObject()->SetLayer(LayerOnEnter);
}

void ChangeBallLayer::OnTriggerExit(engine::Collider* other)
{
    // The layer held before entry is not remembered, so LayerOnExit has to name the one wanted
    // afterwards.
    if (other && other->gameObject()->CompareTag(PLAYER_TAG)) other->gameObject()->SetLayer(LayerOnExit);
}

} // namespace Tundrabit
