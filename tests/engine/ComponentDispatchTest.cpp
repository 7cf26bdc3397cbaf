// Lookups by type and the per-frame callbacks, which the engine answers from what it learned of
// each component type: the answers must stay those of the type itself.
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace
{
std::vector<std::string> g_calls;

// An interface beside the component hierarchy, as the physics and pointer listeners are.
class Greeter
{
public:
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
};

class Ticker : public Behaviour
{
    ENGINE_COMPONENT(Ticker, "Tests.Ticker")
public:
    void Update() override { g_calls.push_back("Ticker.Update"); }
};

// Inherits Ticker's Update and adds a hidden LateUpdate of its own.
class QuietTicker : public Ticker, public Greeter
{
    ENGINE_COMPONENT(QuietTicker, "Tests.QuietTicker")
public:
    std::string Greet() const override { return "quiet"; }

private:
    void LateUpdate() override { g_calls.push_back("QuietTicker.LateUpdate"); }
};

class Stepper : public Behaviour
{
    ENGINE_COMPONENT(Stepper, "Tests.Stepper")
protected:
    void FixedUpdate() override { g_calls.push_back("Stepper.FixedUpdate"); }
};

class Idle : public Behaviour, public Greeter
{
    ENGINE_COMPONENT(Idle, "Tests.Idle")
public:
    std::string Greet() const override { return "idle"; }
};

class Plain : public Component
{
    ENGINE_COMPONENT(Plain, "Tests.Plain")
};

class ComponentDispatchTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(ComponentDispatchTest, LookupsAnswerByTheComponentsOwnType)
{
    GameObject* a = GameObject::Create("A");
    auto* plain = a->AddComponent<Plain>();
    auto* idle = a->AddComponent<Idle>();
    auto* quiet = a->AddComponent<QuietTicker>();
    GameObject* b = GameObject::Create("B");
    auto* ticker = b->AddComponent<Ticker>();

    // Asked twice: the second answer comes from what the first learned.
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_EQ(a->GetComponent<Plain>(), plain);
        EXPECT_EQ(a->GetComponent<Ticker>(), quiet);
        EXPECT_EQ(b->GetComponent<Ticker>(), ticker);
        EXPECT_EQ(b->GetComponent<QuietTicker>(), nullptr);
        EXPECT_EQ(b->GetComponent<Greeter>(), nullptr);
        EXPECT_EQ(a->GetComponent<Behaviour>(), idle);
        EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
        const auto greeters = a->GetComponents<Greeter>();
        ASSERT_EQ(greeters.size(), 2u);
        EXPECT_EQ(greeters[0]->Greet(), "idle");
        EXPECT_EQ(greeters[1]->Greet(), "quiet");
        EXPECT_EQ(static_cast<Greeter*>(quiet), greeters[1]);
    }
}

TEST_F(ComponentDispatchTest, EachFrameCallbackReachesTheTypesThatHaveIt)
{
    GameObject* a = GameObject::Create("A");
    a->AddComponent<QuietTicker>();
    a->AddComponent<Stepper>();
    a->AddComponent<Idle>();
    Step(1, 0.02f);
    const std::vector<std::string> frame{"Stepper.FixedUpdate", "Ticker.Update", "QuietTicker.LateUpdate"};
    EXPECT_EQ(g_calls, frame);

    // Copies are called as their originals are.
    g_calls.clear();
    GameObject* copy = Instantiate(a);
    Step(1, 0.02f);
    const std::vector<std::string> twice{"Stepper.FixedUpdate",    "Stepper.FixedUpdate",
                                         "Ticker.Update",          "Ticker.Update",
                                         "QuietTicker.LateUpdate", "QuietTicker.LateUpdate"};
    EXPECT_EQ(g_calls, twice);

    // A destroyed copy drops out of every callback at the frame's end.
    Destroy(copy);
    Step(1, 0.02f);
    g_calls.clear();
    Step(1, 0.02f);
    EXPECT_EQ(g_calls, frame);
}

} // namespace
