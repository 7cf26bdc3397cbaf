/*
 * Drives ScreenManager's screen stack against prefabs built in code, so no asset files are
 * involved. The fixtures register those prefabs and hand the manager a root canvas; the tests then
 * push, pop and replace screens and advance engine time to see when an outgoing screen really
 * disappears. How long it stays depends on the ScreenTransitionData chosen for the type of the
 * other screen in the change. Screens that may be destroyed are mostly held in engine::Ref, whose
 * Get() turns null once the object is gone. The second fixture extends the first with animated
 * intros and outros and a screen that counts its preloads.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "services/animation/AnimatorHelper.h"
#include "services/screens/GameScreens.h"
#include "services/screens/ScreenManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace VTUserInterface;

constexpr const char* kStart = "Tests/Screens/Start";
constexpr const char* kGame = "Tests/Screens/Game";
constexpr const char* kOver = "Tests/Screens/Over";

// Screens whose unload waits `stayAlive` seconds, with a specific entry naming GameScreen.
template <typename T> void RegisterScreen(const char* path, float stayAlive, float specificStayAlive)
{
    // The two times are captured by value because the builder can run after this function has
    // returned. The path is the key that the tests later pass to the manager.
    engine::Resources::RegisterPrefab(path,
                                      [stayAlive, specificStayAlive](engine::GameObject& root)
                                      {
                                          root.AddComponent<T>();
                                          auto* t = root.AddComponent<ScreenTransitions>();
                                          auto generic = std::make_shared<ScreenTransitionData>();
                                          generic->stayAliveAfterOutroTime = stayAlive;
                                          t->SetGenericTransition(generic);
                                          auto specific = std::make_shared<ScreenTransitionData>();
                                          specific->stayAliveAfterOutroTime = specificStayAlive;
                                          // The order of these three entries matters. For a change
                                          // involving GameScreen, only a first-match lookup that
                                          // skips the empty name gives `specificStayAlive`;
                                          // accepting the empty name or taking the last match
                                          // would give `stayAlive` instead.
                                          t->GetSpecificTransitions().push_back({"", generic});
                                          t->GetSpecificTransitions().push_back({"GameScreen", specific});
                                          t->GetSpecificTransitions().push_back({"GameScreen", generic});
                                      });
}

class ScreenStackTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The start screen is the only one with two different times, 1 s generic and 0.5 s towards
        // a GameScreen, so its lifetime reveals which entry was used.
        RegisterScreen<Tazzaroll::StartScreen>(kStart, 1.f, 0.5f);
        RegisterScreen<Tazzaroll::GameScreen>(kGame, 0.f, 0.f);
        RegisterScreen<Tazzaroll::GameOverScreen>(kOver, 0.f, 0.f);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        manager = ScreenManager::Instance();
        // The root canvas has to be set before the first push, because pushed screens are parented
        // to its transform.
        manager->SetRootCanvas(canvas);
    }

    engine::Canvas* canvas = nullptr;
    ScreenManager* manager = nullptr;
};

TEST_F(ScreenStackTest, PushKeepsThePreviousScreenAndReplaceDestroysItAfterItsChosenStayAlive)
{
    engine::Ref<Screen> start = manager->PushScreen(kStart, false, true);
    ASSERT_TRUE(start.Get());
    EXPECT_EQ(start->TypeName(), "StartScreen");
    EXPECT_TRUE(start->gameObject()->activeSelf());
    EXPECT_EQ(start->transform()->parent(), canvas->transform());

    engine::Ref<Screen> over = manager->PushScreen(kOver, false, true);
    EXPECT_EQ(manager->GetScreenStackCount(), 2);
    EXPECT_TRUE(start->gameObject()->activeSelf()); // stays loaded under the pushed one

    // Popping the top uncovers the start screen again; the popped one goes at once.
    EXPECT_EQ(manager->PopScreen(), start.Get());
    Step();
    EXPECT_FALSE(over.Get());

    // Replacing with a GameScreen picks the first matching specific entry (0.5 s), not the
    // empty-named one nor the later duplicate.
    engine::Ref<Screen> game = manager->ReplaceScreen(kGame, true);
    ASSERT_TRUE(game.Get());
    EXPECT_EQ(manager->GetCurrentScreen(), game.Get());
    EXPECT_EQ(manager->GetScreenStackCount(), 1);
    // The incoming screen is placed before the outgoing one among the canvas's children, although
    // it was created later.
    EXPECT_LT(game->transform()->GetSiblingIndex(), start->transform()->GetSiblingIndex());
    EXPECT_FLOAT_EQ(start->currentTransition()->stayAliveAfterOutroTime, 0.5f);
    // 0.4 s is short of the 0.5 s stay and 0.4 + 0.2 = 0.6 s is past it. The 0.1 s margin on both
    // sides keeps the result independent of the exact frame on which the screen is destroyed.
    StepSeconds(0.4);
    EXPECT_TRUE(start.Get());
    StepSeconds(0.2);
    EXPECT_FALSE(start.Get());
}

TEST_F(ScreenStackTest, PoppingTheOnlyScreenUsesItsGenericOutroAndAnEmptyStackIsAnError)
{
    engine::Ref<Screen> start = manager->PushScreen(kStart, false, true);
    // Nothing lies beneath the only screen, so the result is null. With no other screen type to
    // match, the generic data applies: the screen is alive at 0.9 s and gone at 1.1 s.
    EXPECT_EQ(manager->PopScreen(), nullptr);
    EXPECT_EQ(manager->GetScreenStackCount(), 0);
    EXPECT_FLOAT_EQ(start->currentTransition()->stayAliveAfterOutroTime, 1.f);
    StepSeconds(0.9);
    EXPECT_TRUE(start.Get());
    StepSeconds(0.2);
    EXPECT_FALSE(start.Get());

    testsupport::LogCapture log;
    EXPECT_EQ(manager->PopScreen(), nullptr);
    EXPECT_TRUE(log.Contains("empty screen stack", engine::LogLevel::Error));
    // A path with no registered prefab yields null and leaves the stack as it was, so a failed
    // push adds no entry.
    EXPECT_EQ(manager->PushScreen("Tests/Screens/Missing", false, true), nullptr);
    EXPECT_EQ(manager->GetScreenStackCount(), 0);
}

TEST_F(ScreenStackTest, ReplaceAllUnloadsEveryScreenTopFirst)
{
    engine::Ref<Screen> a = manager->PushScreen(kGame, false, true);
    engine::Ref<Screen> b = manager->PushScreen(kOver, false, true);
    engine::Ref<Screen> c = manager->PushScreen(kStart, false, true);
    // The new screen uses the same prefab path as the bottom one but is a separate instance: `a`
    // is unloaded while `last` survives.
    engine::Ref<Screen> last = manager->ReplaceAllScreens(kGame);
    EXPECT_EQ(manager->GetScreenStackCount(), 1);
    EXPECT_EQ(manager->GetCurrentScreen(), last.Get());
    EXPECT_TRUE(a->isUnloading());
    EXPECT_TRUE(b->isUnloading());
    EXPECT_TRUE(c->isUnloading());
    // 0.6 s also proves which data `c` received. Its generic time of 1 s would keep it alive here,
    // whereas the 0.5 s entry for GameScreen lets it go.
    StepSeconds(0.6);
    EXPECT_FALSE(a.Get());
    EXPECT_FALSE(b.Get());
    EXPECT_FALSE(c.Get());
    EXPECT_TRUE(last.Get());
}

} // namespace

namespace
{
using namespace VTUserInterface;

// Counts its PreLoad calls, which makes a second load of the same instance visible.
class CountingScreen : public Screen
{
    ENGINE_COMPONENT(CountingScreen, "Tests.CountingScreen")
public:
    void PreLoad() override { ++preLoads; }
    int preLoads = 0;
};

constexpr const char* kAnimated = "Tests/Screens/Animated";
constexpr const char* kCounting = "Tests/Screens/Counting";

// Adds two prefabs to those of the base fixture: one with timed animations, and one whose
// transition depends on the screen it is paired with.
class AnimatedScreenTest : public ScreenStackTest
{
protected:
    void SetUp() override
    {
        ScreenStackTest::SetUp();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Idle", 1.f, true);
        controller->AddState("In", 0.5f);
        controller->AddState("Out", 0.5f);
        engine::Resources::RegisterPrefab(
            kAnimated,
            [controller](engine::GameObject& root)
            {
                root.AddComponent<engine::Animator>()->SetController(controller);
                // These names have to match the states added to the controller, and the intro and
                // outro names below refer to the same states.
                root.AddComponent<VTGameCore::AnimatorHelper>()->SetStates({"Idle", "In", "Out"});
                root.AddComponent<Tazzaroll::LevelSelectScreen>();
                auto transition = std::make_shared<ScreenTransitionData>();
                transition->hasIntro = true;
                transition->introAnimation = "In";
                transition->waitBeforeIntroTime = 1.f;
                transition->hasOutro = true;
                transition->outroAnimation = "Out";
                transition->stayAliveAfterOutroTime = 2.f;
                root.AddComponent<ScreenTransitions>()->SetGenericTransition(transition);
            });
        engine::Resources::RegisterPrefab(
            kCounting,
            [](engine::GameObject& root)
            {
                root.AddComponent<CountingScreen>();
                auto* t = root.AddComponent<ScreenTransitions>();
                t->SetGenericTransition(std::make_shared<ScreenTransitionData>());
                auto fromOver = std::make_shared<ScreenTransitionData>();
                // The name only marks this entry so that the pop test can recognise it; this
                // prefab has no Animator to play it.
                fromOver->introAnimation = "FromOver";
                t->GetSpecificTransitions().push_back({"GameOverScreen", fromOver});
            });
    }
    // Works only for screens from the animated prefab, since the helper component is dereferenced
    // without a null check.
    static std::string State(Screen* screen)
    {
        return screen->gameObject()->GetComponent<VTGameCore::AnimatorHelper>()->GetCurrentStateName();
    }
};

TEST_F(AnimatedScreenTest, DelayedIntroPlaysAfterItsWaitAndNotAfterAnUnload)
{
    engine::Ref<Screen> first = manager->PushScreen(kAnimated, false, true);
    // The intro waits 1 s, so it has not started at 0.5 s. At 1.1 s it has been running for about
    // 0.1 s of its 0.5 s.
    StepSeconds(0.5);
    EXPECT_NE(State(first.Get()), "In");
    StepSeconds(0.6);
    EXPECT_EQ(State(first.Get()), "In");

    engine::Ref<Screen> second = manager->ReplaceScreen(kAnimated, false);
    StepSeconds(0.3);
    EXPECT_EQ(State(first.Get()), "Out");
    manager->ReplaceScreen(kStart, false); // before the second's intro started
    // The second screen was unloaded 0.3 s into its 1 s wait. Now, 1.5 s after its creation, the
    // intro would have begun had it still been pending, so finding "Out" shows the unload
    // cancelled it.
    StepSeconds(1.2);
    ASSERT_TRUE(second.Get());
    EXPECT_EQ(State(second.Get()), "Out");
    // The second screen is now 3.2 s past its unload, more than the 0.5 s outro and the 2 s stay
    // added together.
    StepSeconds(2.0);
    EXPECT_FALSE(first.Get());
    EXPECT_FALSE(second.Get());
}

TEST_F(AnimatedScreenTest, PopReloadsTheUncoveredScreenWithTheIntroForThePoppedType)
{
    // The cast relies on the prefab's screen component being a CountingScreen. A raw pointer is
    // enough because this screen stays on the stack for the whole test.
    auto* below = static_cast<CountingScreen*>(manager->PushScreen(kCounting, false, true));
    EXPECT_EQ(below->preLoads, 1);
    manager->PushScreen(kOver, false, true);
    EXPECT_EQ(manager->PopScreen(), below);
    // Uncovering loads the existing instance again instead of creating a new one, so its counter
    // goes from 1 to 2.
    EXPECT_EQ(below->preLoads, 2);
    ASSERT_TRUE(below->currentTransition());
    EXPECT_EQ(below->currentTransition()->introAnimation, "FromOver");
}

} // namespace
