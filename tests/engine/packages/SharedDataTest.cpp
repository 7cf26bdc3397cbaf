/*
 * Exercises values, events and listener components that tell subscribers about a change. Most
 * tests let lambdas append to a local vector, act on the value or event, then compare the whole
 * vector, so missing, extra and misordered calls all show. The loading test instead writes text
 * files to a temporary folder, makes it the asset root and checks what comes back, along with the
 * logged warnings.
 */
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedEventListener.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace
{
class SharedDataTest : public testsupport::EngineTest
{
};

TEST_F(SharedDataTest, ValueNotifiesListenersInOrderOnlyWhenItChanges)
{
    SharedFloat money("money", 10.f);
    std::vector<std::string> seen;
    money.AddListener([&](const float& v) { seen.push_back("a" + std::to_string(static_cast<int>(v))); });
    const EventToken b =
        money.AddListener([&](const float& v) { seen.push_back("b" + std::to_string(static_cast<int>(v))); });
    money.SetValue(12.f);
    money.SetValue(12.f); // no change, no call
    // Adds to the current value, 12 + 3 = 15, and notifies like a set.
    money.ApplyChange(3.f);
    money.RemoveListener(b);
    money.ResetToInitial();
    EXPECT_EQ(seen, (std::vector<std::string>{"a12", "b12", "a15", "b15", "a10"}));
    EXPECT_FLOAT_EQ(money.Value(), 10.f);
}

TEST_F(SharedDataTest, ListenersChangedDuringARaiseDoNotDisturbIt)
{
    SharedEvent<int> event("tap");
    std::vector<std::string> seen;
    // Declared before the first listener so that its lambda can capture it by reference; the token
    // is filled in below, before the first raise reads it.
    EventToken second;
    event.AddListener(
        [&](int n)
        {
            seen.push_back("first" + std::to_string(n));
            if (n == 1)
            {
                event.RemoveListener(second);
                event.AddListener([&](int m) { seen.push_back("late" + std::to_string(m)); });
            }
        });
    second = event.AddListener([&](int n) { seen.push_back("second" + std::to_string(n)); });
    event.AddListener([&](int) { throw std::runtime_error("listener fault"); });
    testsupport::LogCapture log;
    event.Raise(1);
    event.Raise(2);
    // "second1" shows that a listener removed mid-raise still gets that raise, and "late" has no
    // entry for 1 because it joined during it. "late2" comes after the throwing listener in order,
    // so a fault is logged without cutting off those behind it.
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "second1", "first2", "late2"}));
    EXPECT_TRUE(log.Contains("listener fault", LogLevel::Error));
}

TEST_F(SharedDataTest, ValuesLoadAsSharedDataAssets)
{
    testsupport::TempDir resources("tazzaroll-shared");
    std::ofstream(resources / "coins.txt") << "25\n";
    std::ofstream(resources / "broken.txt") << "many";
    std::ofstream(resources / "title.txt") << "Big Cafe\n";
    Engine().Assets().SetRoot(resources.path());
    testsupport::LogCapture log;

    auto coins = SharedInt::Load("coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value(), 25);
    coins->SetValue(30);
    EXPECT_EQ(SharedInt::Load("coins"), coins); // every holder shares one value
    EXPECT_EQ(SharedInt::Load("coins")->Value(), 30);

    // No file backs this one: the registered object itself must come back under its path.
    auto registered = std::make_shared<SharedBool>("sound", true);
    Resources::RegisterAsset<SharedBool>("Data/sound", registered);
    EXPECT_EQ(SharedBool::Load("Data/sound"), registered);
    EXPECT_EQ(SharedString::Load("title")->Value(), "Big Cafe");

    auto broken = SharedInt::Load("broken");
    ASSERT_NE(broken, nullptr);
    // Unreadable text still gives an object, holding 0, while an absent file gives null; both log
    // a warning with the name.
    EXPECT_EQ(broken->Value(), 0);
    EXPECT_TRUE(log.Contains("\"broken\"", LogLevel::Warning));
    EXPECT_EQ(SharedFloat::Load("missing"), nullptr);
    EXPECT_TRUE(log.Contains("\"missing\"", LogLevel::Warning));
}

TEST_F(SharedDataTest, ListenerComponentForwardsRaisesWhileEnabled)
{
    auto event = std::make_shared<SharedEvent<int>>("introEnded");
    GameObject* holder = GameObject::Create("holder");
    auto* listener = holder->AddComponent<SharedEventListenerOf<int>>();
    std::vector<int> seen;
    listener->response.AddListener([&](int n) { seen.push_back(n); });
    listener->SetEvent(event);
    event->Raise(1);
    listener->SetEnabled(false);
    event->Raise(2);
    listener->SetEnabled(true);
    GameObject* copy = Instantiate(holder);
    event->Raise(3); // original and copy each respond once
    holder->SetActive(false);
    event->Raise(4);
    Destroy(copy);
    Step();
    event->Raise(5);
    // 2 is missed while disabled. 3 appears twice because the copy carries the response listener
    // along, 4 comes from the copy alone, and 5 finds nobody.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 3, 4}));
    EXPECT_EQ(event->ListenerCount(), 0u);
}

TEST_F(SharedDataTest, ArgumentlessListenerRespondsToItsEvent)
{
    auto event = std::make_shared<SharedEvent<>>("tried");
    auto* listener = GameObject::Create("holder")->AddComponent<SharedEventListener>();
    int calls = 0;
    listener->response.AddListener([&] { ++calls; });
    listener->SetEvent(event);
    event->Raise();
    // Setting null unsubscribes from the old event, so the second raise leaves the count at 1.
    listener->SetEvent(nullptr);
    event->Raise();
    EXPECT_EQ(calls, 1);
}
} // namespace
