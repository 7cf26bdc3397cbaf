/*
 * Checks which trigger and collision callbacks objects hear, and in what order, when colliders
 * meet, part, are disabled or are destroyed. The fixture sets a trigger box at the origin and a
 * kinematic sphere out of its reach, both with a component that writes callbacks down as text.
 * Tests move objects through their transforms, run frames of 0.02 s so that each holds one physics
 * step, and then take the recorded entries. Later tests cover how a moving body rests, takes
 * forces and obeys constraints.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{

class ContactLog : public Behaviour, public ITriggerListener, public ICollisionListener
{
    ENGINE_COMPONENT(ContactLog, "Tests.ContactLog")
public:
    std::vector<std::string> events;
    // Off by default, since a stay arrives in each step of a contact and would crowd the lists of
    // tests that look only at entering and leaving.
    bool staysToo = false;
    void OnTriggerEnter(Collider* other) override { events.push_back("enter " + other->name()); }
    void OnTriggerStay(Collider* other) override
    {
        if (staysToo) events.push_back("stay " + other->name());
    }
    void OnTriggerExit(Collider* other) override { events.push_back("exit " + other->name()); }
    void OnCollisionEnter(const Collision& c) override
    {
        events.push_back("hit " + c.gameObject->name());
        // Keeps the normal of the first contact point, or zero when the collision carries none.
        normal = c.contactCount() ? c.GetContact(0).normal : Vector3::zero();
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("part " + c.gameObject->name()); }
    // Hands over the entries and starts anew, so the next call returns only what came since. The
    // explicit clear is needed because a moved-from vector has no guaranteed content.
    std::vector<std::string> Take()
    {
        auto out = std::move(events);
        events.clear();
        return out;
    }
    Vector3 normal;
};

using Events = std::vector<std::string>;

// Entries of every listener of its kind in one list, to show who hears first.
class SharedLog : public Behaviour, public ITriggerListener
{
    ENGINE_COMPONENT(SharedLog, "Tests.SharedLog")
public:
    // Shared by all instances, so it outlives a single object and has to be cleared before each
    // round.
    static inline Events all;
    void OnTriggerEnter(Collider* other) override { all.push_back(name() + " meets " + other->name()); }
};

// One physics step per frame: the fixed step is 0.02 s.
class TriggerTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        machine = GameObject::Create("Toaster");
        machine->SetTag("Toaster");
        auto* box = machine->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        machineLog = machine->AddComponent<ContactLog>();

        cup = GameObject::Create("Cup");
        cup->transform()->SetPosition({-3, 0, 0});
        cupCollider = cup->AddComponent<SphereCollider>();
        cupCollider->SetRadius(0.25f);
        // The cup brings the body that a contact needs; the machine has only a collider. Being
        // kinematic, the cup stays exactly where a test puts it and does not fall.
        cup->AddComponent<Rigidbody>()->SetIsKinematic(true);
        cupLog = cup->AddComponent<ContactLog>();
    }

    // The transform is set first, so the physics step in this frame already sees the new place.
    void MoveCupTo(float x)
    {
        cup->transform()->SetPosition({x, 0, 0});
        Step(1, 0.02f);
    }

    GameObject* machine = nullptr;
    GameObject* cup = nullptr;
    SphereCollider* cupCollider = nullptr;
    ContactLog* machineLog = nullptr;
    ContactLog* cupLog = nullptr;
};

TEST_F(TriggerTest, CupPassingThroughAMachineEntersOnceAndExitsOnce)
{
    machineLog->staysToo = true;
    struct Row
    {
        float x;
        Events machine;
    };
    // The box spans -0.5..0.5; the cup reaches 0.25 either side of its centre.
    const Row rows[] = {
        {-2.0f, {}},
        {-0.76f, {}}, // 0.01 short of the face
        {-0.7f, {"enter Cup"}},
        {-0.2f, {"stay Cup"}},
        {0.0f, {"stay Cup"}},
        {0.74f, {"stay Cup"}}, // still 0.01 inside
        {0.8f, {"exit Cup"}},
        {2.0f, {}},
        {0.0f, {"enter Cup"}}, // a jump straight inside is a new entry
        {-5.0f, {"exit Cup"}},
    };
    for (const auto& row : rows)
    {
        // Rows depend on the one before: x 0 is a stay after -0.2 but an entry after 2. At -0.7
        // the cup reaches -0.45, past the face at -0.5; at 0.8 its near side is at 0.55, past the
        // other face.
        MoveCupTo(row.x);
        EXPECT_EQ(machineLog->Take(), row.machine) << "cup at " << row.x;
    }
    EXPECT_EQ(cupLog->events, (Events{"enter Toaster", "exit Toaster", "enter Toaster", "exit Toaster"}))
        << "the cup hears the same contacts, naming the machine";
}

TEST_F(TriggerTest, EndingAContactByDisablingDeactivatingOrDestroying)
{
    struct Case
    {
        const char* how;
        // A plain function pointer, so the lambdas can capture nothing and get the object and its
        // collider as arguments.
        void (*end)(GameObject* cup, Collider* collider);
        Events cupHears;
    };
    const Case cases[] = {
        {"collider disabled",
         [](GameObject*, Collider* c) { c->SetEnabled(false); },
         {"enter Toaster", "exit Toaster"}},
        {"object deactivated", [](GameObject* go, Collider*) { go->SetActive(false); }, {"enter Toaster"}},
        {"object destroyed", [](GameObject* go, Collider*) { Destroy(go); }, {"enter Toaster"}},
        {"collider destroyed",
         [](GameObject*, Collider* c) { Destroy(c); },
         {"enter Toaster", "exit Toaster"}},
    };
    for (const auto& c : cases)
    {
        // Held through Ref because one case destroys the object: the handles are tested before use
        // below, where a raw pointer could not tell that it is gone.
        Ref<GameObject> visitor = GameObject::Create("Cup");
        visitor->transform()->SetPosition({0, 0, 0});
        auto* collider = visitor->AddComponent<SphereCollider>();
        visitor->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Ref<ContactLog> log = visitor->AddComponent<ContactLog>();
        Step(1, 0.02f);
        ASSERT_EQ(machineLog->Take(), Events{"enter Cup"}) << c.how;
        c.end(visitor.Get(), collider);
        Step(1, 0.02f);
        EXPECT_EQ(machineLog->Take(), Events{"exit Cup"}) << c.how;
        if (log)
        {
            EXPECT_EQ(log->events, c.cupHears) << c.how;
        }
        // Three quiet steps show that the exit is not reported a second time.
        Step(3, 0.02f);
        EXPECT_TRUE(machineLog->Take().empty()) << c.how << ": nothing more";
        // Clears the visitor away and throws out the events this causes, so the next case begins
        // with an empty log.
        if (visitor) Destroy(visitor.Get());
        Step(1, 0.02f);
        machineLog->Take();
    }
}

TEST_F(TriggerTest, CopiesOfACupTakePartToo)
{
    // The copy gets its own log, collider and body. It is moved into the box before the first
    // step, while the original stays at x -3.
    GameObject* copy = Instantiate(cup);
    copy->transform()->SetPosition({0.1f, 0, 0});
    Step(1, 0.02f);
    EXPECT_EQ(machineLog->Take(), Events{"enter Cup(Clone)"});
    EXPECT_EQ(copy->GetComponent<ContactLog>()->events, Events{"enter Toaster"});
    EXPECT_TRUE(cupLog->events.empty()) << "the original stayed away";
}

TEST_F(TriggerTest, DisabledColliderReentersWhenEnabledAgain)
{
    MoveCupTo(0.0f);
    cupCollider->SetEnabled(false);
    // Two steps, so that the second can show that a disabled collider reports nothing further
    // after its exit.
    Step(2, 0.02f);
    cupCollider->SetEnabled(true);
    Step(1, 0.02f);
    EXPECT_EQ(machineLog->Take(), (Events{"enter Cup", "exit Cup", "enter Cup"}));
}

TEST_F(TriggerTest, NeedsABodyOnOneSideAndHonoursTheLayerMatrix)
{
    DestroyImmediate(cup->GetComponent<Rigidbody>());
    MoveCupTo(0.0f);
    EXPECT_TRUE(machineLog->Take().empty()) << "two bodiless colliders never meet";

    // A body on the parent carries the child's collider, and its object hears too.
    GameObject* tray = GameObject::Create("Tray");
    tray->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* trayLog = tray->AddComponent<ContactLog>();
    // The cup's collider now belongs to the tray's body. The machine still names the cup, because
    // a trigger callback gets the collider and not the body.
    cup->transform()->SetParent(tray->transform());
    Step(1, 0.02f);
    EXPECT_EQ(machineLog->Take(), Events{"enter Cup"});
    EXPECT_EQ(trayLog->Take(), Events{"enter Toaster"});
    EXPECT_EQ(cupLog->Take(), Events{"enter Toaster"});

    cup->SetLayer(8);
    // Nothing moves here. The contact ends because the pair of layers is checked again in the next
    // step.
    Physics::IgnoreLayerCollision(8, 0);
    Step(1, 0.02f);
    EXPECT_EQ(machineLog->Take(), Events{"exit Cup"}) << "an ignored layer pair ends the contact";
}

TEST_F(TriggerTest, ThePairsSideFurtherLeftHearsFirstAsTheyTradePlaces)
{
    // Pairs are found along x, and the side found first hears first. The order along x is kept
    // from step to step while it holds, so a change of places must still be seen.
    GameObject* sides[2];
    for (int i = 0; i < 2; ++i)
    {
        sides[i] = GameObject::Create(i == 0 ? "Ann" : "Bea");
        sides[i]->AddComponent<SphereCollider>()->SetIsTrigger(true);
        sides[i]->AddComponent<Rigidbody>()->SetIsKinematic(true);
        sides[i]->AddComponent<SharedLog>();
    }
    struct Row
    {
        float ann, bea;
        Events heard;
    };
    // The rows at 10 and 20 separate the two, so that each following row is a new meeting. In the
    // last row Ann jumps from the left of Bea to her right in the same step in which they meet.
    const Row rows[] = {
        {10.0f, 20.0f, {}}, {20.2f, 20.0f, {"Bea meets Ann", "Ann meets Bea"}},
        {10.0f, 20.0f, {}}, {30.0f, 30.2f, {"Ann meets Bea", "Bea meets Ann"}},
        {10.0f, 20.0f, {}}, {30.2f, 30.0f, {"Bea meets Ann", "Ann meets Bea"}},
    };
    for (const auto& row : rows)
    {
        SharedLog::all.clear();
        sides[0]->transform()->SetPosition({row.ann, 0, 0});
        sides[1]->transform()->SetPosition({row.bea, 0, 0});
        Step(1, 0.02f);
        EXPECT_EQ(SharedLog::all, row.heard) << "Ann at " << row.ann << ", Bea at " << row.bea;
    }
}

TEST_F(TriggerTest, MovingBodyFallsOntoAFloorAndRestsThere)
{
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -1, 0});
    floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    auto* floorLog = floor->AddComponent<ContactLog>();

    GameObject* ball = GameObject::Create("Ball");
    // At x 3 the ball falls clear of the machine and the cup, so only the floor can appear in its
    // log.
    ball->transform()->SetPosition({3, 0, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* body = ball->AddComponent<Rigidbody>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    // 100 steps leave time to fall 0.25 and settle. The centre rests at the floor's top plus the
    // radius, -0.5 + 0.25 = -0.25. A single hit in the log shows that resting does not count as
    // new contacts.
    StepSeconds(2.0, 0.02f);

    EXPECT_NEAR(ball->transform()->position().y, -0.25f, 0.02f) << "resting on the floor's top at -0.5";
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.2f);
    EXPECT_EQ(ballLog->Take(), Events{"hit Floor"});
    EXPECT_EQ(floorLog->Take(), Events{"hit Ball"});
    EXPECT_NEAR(ballLog->normal.y, 1.0f, 1e-3f) << "the ball is pushed up";

    body->SetIsKinematic(true);
    ball->transform()->SetPosition({3, 2, 0});
    Step(1, 0.02f);
    EXPECT_EQ(ballLog->Take(), Events{"part Floor"});
}

TEST_F(TriggerTest, ForcesAndConstraintsMoveTheBody)
{
    // Without gravity the forces below are the only cause of motion.
    Physics::SetGravity(Vector3::zero());
    GameObject* puck = GameObject::Create("Puck");
    auto* body = puck->AddComponent<Rigidbody>();
    body->SetMass(2.0f);
    body->AddForce({4, 0, 0}, ForceMode::Impulse); // 2 m/s
    body->SetConstraints(FreezePositionY);
    // Added after the freeze, so y has to stay at 0 in spite of a push that would carry the puck
    // 100 up in a second.
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Step(50, 0.02f); // one second
    EXPECT_NEAR(puck->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(puck->transform()->position().y, 0.0f);
    // A kinematic body ignores the force and drops its 2 m/s; otherwise x would not be exactly 0
    // after the step. The position freeze on y is still set, yet it does not hold back
    // MovePosition.
    body->SetIsKinematic(true);
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    body->MovePosition({0, 5, 0});
    Step(1, 0.02f);
    EXPECT_EQ(puck->transform()->position(), Vector3(0, 5, 0));
}

} // namespace
