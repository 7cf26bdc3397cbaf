#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/simulation/HotCupDishes.h"
#include "game/simulation/Machine.h"
#include "game/simulation/TrackSystem.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>

namespace gametest
{
using namespace Tazzaroll;
using engine::GameObject;
using engine::Vector3;

// Dishes and machines on a station that does not run: the tests set its speed and price table
// and walk the dishes through the machines' triggers.
class DishFixture : public testsupport::EngineTest
{
protected:
    static constexpr float DT = 1.f / 60.f;

    void SetUp() override
    {
        EngineTest::SetUp();
        station = GameObject::Create("Test Station");
        station->SetActive(false);
        track = station->AddComponent<TrackSystem>();
        track->baseValueAddedPerMachine =
            std::make_shared<const std::vector<float>>(std::vector<float>{1.f, 2.f, 4.f, 8.f, 16.f});
    }

    GameObject* Part(GameObject& parent, const char* name, bool active = true,
                     const Vector3& scale = {1, 1, 1})
    {
        GameObject* part = GameObject::Create(name, parent.transform());
        part->transform()->SetLocalScale(scale);
        part->SetActive(active);
        return part;
    }

    // A machine of `tag` under a holder of the station's, so it finds the station.
    GameObject* MachineWith(const char* tag, int level = 0)
    {
        GameObject* holder = GameObject::Create(std::string("Holder ") + tag);
        GameObject* machine = GameObject::Create(tag, holder->transform());
        machine->SetTag(tag);
        machine->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* identity = machine->AddComponent<Machine>();
        // Past its first frame, which reads the stored level.
        Step();
        identity->currentMachineLevel = level;
        return machine;
    }

    template <typename Dish> Dish& MakeDish()
    {
        GameObject* object = GameObject::Create("Dish");
        object->SetActive(false);
        auto* dish = object->AddComponent<Dish>();
        dish->trackSystem = track;
        return *dish;
    }

    CoffeeCupController& Coffee()
    {
        auto& cup = MakeDish<CoffeeCupController>();
        GameObject& o = *cup.gameObject();
        cup.liquid = Part(o, "liquid", true, {1, 0.1f, 1});
        cup.liquidFilled = Part(o, "liquidFilled", true, {1, 1, 1})->transform();
        cup.liquidWithSyrup = Part(o, "liquidWithSyrup", true, {1, 1.2f, 1})->transform();
        cup.foamSmall = Part(o, "foamSmall", false, {0.2f, 0.2f, 0.2f});
        cup.foamBig = Part(o, "foamBig", true, {1, 1, 1})->transform();
        cup.lid = Part(o, "lid", false);
        o.SetActive(true);
        return cup;
    }

    static void Enter(Recipe& dish, GameObject& machine)
    {
        dish.OnTriggerEnter(machine.GetComponent<engine::BoxCollider>());
    }

    GameObject* station = nullptr;
    TrackSystem* track = nullptr;
};

// For dishes of up to seven steps: each price entry is a power of two, so a price tells which
// steps added.
class SevenStepDishFixture : public DishFixture
{
protected:
    void SetUp() override
    {
        DishFixture::SetUp();
        track->baseValueAddedPerMachine = std::make_shared<const std::vector<float>>(
            std::vector<float>{1.f, 2.f, 4.f, 8.f, 16.f, 32.f, 64.f});
    }

    // A level the fill grows to: `height` tall, standing on the dish's floor.
    engine::Transform* Marker(GameObject& dish, const char* name, float height)
    {
        GameObject* marker = Part(dish, name, true, {1.f, height, 1.f});
        marker->transform()->SetLocalPosition(Vector3(0.f, height / 2.f, 0.f));
        return marker->transform();
    }
};

} // namespace gametest
