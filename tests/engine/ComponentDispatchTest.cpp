// Lookups by type and the per-frame callbacks, which the engine answers from what it learned of
// each component type: the answers must stay those of the type itself.
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// Writes its number on each Update, then runs what the test gave it.
class Numbered : public Behaviour
{
    ENGINE_COMPONENT(Numbered, "Tests.Numbered")
public:
    int number = 0;
    std::function<void()> then;
    void Update() override
    {
        g_calls.push_back(std::to_string(number));
        if (then) then();
    }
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

TEST_F(ComponentDispatchTest, UpdatesReachTheRunningBehavioursInTheOrderTheyJoined)
{
    // More behaviours than one machine word has bits, every third on an inactive object.
    std::vector<Numbered*> all;
    for (int i = 0; i < 150; ++i)
    {
        auto* n = GameObject::Create("N" + std::to_string(i))->AddComponent<Numbered>();
        n->number = i;
        all.push_back(n);
    }
    Step(1, 0.02f);
    for (int i = 0; i < 150; i += 3)
        all[i]->gameObject()->SetActive(false);
    all[40]->SetEnabled(false);
    all[130]->SetEnabled(false);
    const auto running = [&](const std::vector<int>& skip, const std::vector<int>& add)
    {
        std::vector<std::string> out;
        for (Numbered* n : all)
        {
            const bool skipped = std::find(skip.begin(), skip.end(), n->number) != skip.end();
            const bool added = std::find(add.begin(), add.end(), n->number) != add.end();
            if (added || (n->isActiveAndEnabled() && !skipped)) out.push_back(std::to_string(n->number));
        }
        return out;
    };

    // A change made by an earlier Update of the frame is seen when the changed one's turn comes;
    // one that already ran this frame runs no more.
    all[10]->then = [&]
    {
        all[20]->SetEnabled(false);
        all[40]->SetEnabled(true);
        all[130]->SetEnabled(true);
        all[4]->SetEnabled(false);
    };
    std::vector<std::string> expected = running({20}, {40, 130});
    g_calls.clear();
    Step(1, 0.02f);
    EXPECT_EQ(g_calls, expected);
    all[10]->then = nullptr;

    // Destroyed behaviours, some across a word's edge, leave the others' places and states as they
    // were; one activated afterwards runs in its place.
    std::vector<Numbered*> left;
    for (Numbered* n : all)
    {
        if (n->number == 5 || n->number == 62 || n->number == 64 || n->number == 65 || n->number == 100)
            Destroy(n->gameObject());
        else
            left.push_back(n);
    }
    all = left;
    Step(1, 0.02f);
    expected = running({}, {});
    g_calls.clear();
    Step(1, 0.02f);
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(expected.size(), 93u);

    const auto n99 = std::find_if(all.begin(), all.end(), [](const Numbered* n) { return n->number == 99; });
    ASSERT_NE(n99, all.end());
    (*n99)->gameObject()->SetActive(true);
    all[41]->SetEnabled(false);
    expected = running({}, {});
    g_calls.clear();
    Step(1, 0.02f);
    EXPECT_EQ(g_calls, expected);
}

} // namespace
