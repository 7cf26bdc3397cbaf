/*
 * Pins down when the engine runs a component's callbacks and how objects are found, copied and
 * destroyed. Recorder components append to one global list as they are called; a test drives
 * frames through the fixture, then compares the list with the expected order. Fixture setup
 * empties that list, and some tests empty it again after building their scene, so that just the
 * calls under test remain. Tests on references and activity read the objects themselves instead,
 * and the last one checks engine systems with a list of its own.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace
{
std::vector<std::string> g_calls;

// Logs each callback as tag, colon and name, such as "c:OnDisable", so calls from two objects stay
// apart in one list. The tag is read at the time of the call: on an active object Awake and
// OnEnable run inside AddComponent, before a tag can be assigned to its result, and are logged
// under the default "r".
class Recorder : public Behaviour
{
    ENGINE_COMPONENT(Recorder, "Tests.Recorder")
public:
    std::string tagText = "r";
    bool disableInAwake = false;
    void Awake() override
    {
        Log("Awake");
        // Runs between Awake and the OnEnable that would follow, so the engine must look at the
        // flag again after Awake returns.
        if (disableInAwake) SetEnabled(false);
    }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { g_calls.push_back(tagText + ":" + what); }
};

// Fails in each Update after counting it, so the count tells whether the engine calls it again in
// the next frame.
class Thrower : public Behaviour
{
    ENGINE_COMPONENT(Thrower, "Tests.Thrower")
public:
    int updates = 0;
    void Update() override
    {
        ++updates;
        throw std::runtime_error("boom");
    }
};

// What a sibling reads from inside the callbacks that a change of activity runs.
class Watcher : public Behaviour
{
    ENGINE_COMPONENT(Watcher, "Tests.Watcher")
public:
    const Behaviour* watched = nullptr;
    std::vector<bool> seen;
    void OnEnable() override { seen.push_back(watched && watched->isActiveAndEnabled()); }
    void OnDisable() override { seen.push_back(watched && watched->isActiveAndEnabled()); }
};

class LifecycleTest : public testsupport::EngineTest
{
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Equal to the step of Frame, so each frame holds one FixedUpdate; a smaller value would
        // put several into the expected lists.
        Time::SetFixedDeltaTime(0.02f);
        g_calls.clear();
    }
    void Frame() { Step(1, 0.02f); }
};

// One row of the table: the script drives the fixture, and expected holds the whole list left in
// g_calls, so an extra call fails as a missing one does.
struct LifecycleCase
{
    const char* name;
    std::function<void(LifecycleTest&)> script;
    std::vector<std::string> expected;
};
} // namespace

TEST_F(LifecycleTest, CallbacksFollowTheEngineOrder)
{
    const std::vector<LifecycleCase> cases = {
        {"active object, two frames",
         [](LifecycleTest& t)
         {
             // Awake and OnEnable come from AddComponent, Start from the first frame, ahead of its
             // FixedUpdate; the second frame adds just the three per-frame calls.
             GameObject::Create("a")->AddComponent<Recorder>();
             t.Frame();
             t.Frame();
         },
         {"r:Awake", "r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate", "r:FixedUpdate",
          "r:Update", "r:LateUpdate"}},
        {"inactive object wakes on activation",
         [](LifecycleTest& t)
         {
             auto* go = GameObject::Create("a");
             // Inactive before the component arrives, so Awake waits: the marker pushed below must
             // come first in the list.
             go->SetActive(false);
             go->AddComponent<Recorder>();
             t.Frame();
             g_calls.push_back("activate");
             go->SetActive(true);
             t.Frame();
         },
         {"activate", "r:Awake", "r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}},
        {"disable and enable start once",
         [](LifecycleTest& t)
         {
             auto* r = GameObject::Create("a")->AddComponent<Recorder>();
             t.Frame();
             g_calls.clear();
             r->SetEnabled(false);
             // A frame spent disabled logs nothing; the one after enabling logs the frame calls
             // without a second Start.
             t.Frame();
             r->SetEnabled(true);
             t.Frame();
         },
         {"r:OnDisable", "r:OnEnable", "r:FixedUpdate", "r:Update", "r:LateUpdate"}},
        {"disabled in Awake gets no OnEnable or Start",
         [](LifecycleTest& t)
         {
             auto* go = GameObject::Create("a");
             go->SetActive(false);
             go->AddComponent<Recorder>()->disableInAwake = true;
             go->SetActive(true);
             t.Frame();
         },
         {"r:Awake"}},
        {"destroy is deferred to the end of the frame",
         [](LifecycleTest& t)
         {
             auto* go = GameObject::Create("a");
             go->AddComponent<Recorder>();
             t.Frame();
             g_calls.clear();
             // Only marks the object: the marker lands ahead of a full round of frame calls, and
             // OnDisable and OnDestroy close that same frame.
             Destroy(go);
             g_calls.push_back("requested");
             t.Frame();
         },
         {"requested", "r:FixedUpdate", "r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}},
        {"deactivating a parent disables children; never-awoken components get no OnDestroy",
         [](LifecycleTest& t)
         {
             auto* parent = GameObject::Create("p");
             auto* child = GameObject::Create("c", parent->transform());
             child->AddComponent<Recorder>()->tagText = "c";
             auto* sleeper = GameObject::Create("s", parent->transform());
             // Inactive before it gets its component, so that one never wakes and owes neither
             // OnDisable nor OnDestroy.
             sleeper->SetActive(false);
             sleeper->AddComponent<Recorder>()->tagText = "s";
             t.Frame();
             g_calls.clear();
             // OnDisable comes from here and is not repeated by the destruction, which adds
             // OnDestroy at once without waiting for a frame.
             parent->SetActive(false);
             DestroyImmediate(parent);
         },
         {"c:OnDisable", "c:OnDestroy"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Every case starts on a new engine with the fixed step set again; the list is emptied
        // after the restart, which drops whatever the previous case's objects log as they go.
        RestartEngine();
        Time::SetFixedDeltaTime(0.02f);
        g_calls.clear();
        c.script(*this);
        EXPECT_EQ(g_calls, c.expected);
    }
}

TEST_F(LifecycleTest, DestroyedObjectsReadAsNullAndThrowWhenUsed)
{
    auto* go = GameObject::Create("target");
    auto* recorder = go->AddComponent<Recorder>();
    // A Ref notices the end of its target, where the raw pointers beside it would dangle once the
    // frame frees the objects.
    Ref<GameObject> goRef(go);
    Ref<Recorder> recorderRef(recorder);

    Destroy(go);
    EXPECT_TRUE(goRef) << "still alive until the frame ends";
    EXPECT_TRUE(go->IsDestroyRequested());
    Frame();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(goRef, nullptr);
    // Use through a dead Ref throws instead of reaching freed memory, for an object and for a
    // component that died with its object.
    EXPECT_THROW(goRef->name(), MissingReferenceException);
    EXPECT_THROW((void)recorderRef->enabled(), MissingReferenceException);
    EXPECT_EQ(GameObject::Find("target"), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject)
{
    auto* go = GameObject::Create("holder");
    auto* recorder = go->AddComponent<Recorder>();
    Frame();
    Destroy(recorder);
    Frame();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("holder"), go);
}

TEST_F(LifecycleTest, TimedDestroyWaitsForScaledTime)
{
    auto* go = GameObject::Create("timed");
    Ref<GameObject> ref(go);
    Destroy(go, 0.1f);
    // Four steps make 0.08 s, short of the 0.1 s delay; two more make 0.12 s. The limit itself, at
    // step five, where float sums may fall on either side, stays unchecked.
    Step(4, 0.02f);
    EXPECT_TRUE(ref);
    Step(2, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn)
{
    testsupport::LogCapture log;
    // Created ahead of the recorder, so its Update throws first in each frame; the recorder's two
    // updates show that the rest of the frame still ran.
    auto* thrower = GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("r")->AddComponent<Recorder>();
    Frame();
    Frame();
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_TRUE(log.Contains("Tests.Thrower.Update", LogLevel::Error));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:Update"), 2);
}

TEST_F(LifecycleTest, LookupsFindByNamePathTypeAndParent)
{
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root->transform());
    auto* leaf = GameObject::Create("Leaf", child->transform());
    auto* recorder = leaf->AddComponent<Recorder>();
    auto* hidden = GameObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    auto* hiddenRecorder = hidden->AddComponent<Recorder>();

    EXPECT_EQ(GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("Root/Child/Leaf"), leaf);
    // The global lookup passes over inactive objects, while the search below through a parent's
    // transform finds them.
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(root->transform()->Find("Hidden"), hidden->transform());
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), recorder);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(false).size(), 1u);
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), leaf->transform());
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Recorder>(), recorder);
    EXPECT_EQ(hiddenRecorder->isActiveAndEnabled(), false);
    EXPECT_EQ(Recorder::StaticTypeName(), "Tests.Recorder");
    EXPECT_EQ(static_cast<Component*>(recorder)->TypeName(), "Tests.Recorder");
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndWakesItWhole)
{
    auto* original = GameObject::Create("Cup");
    original->SetTag("Dish");
    original->AddComponent<Recorder>()->tagText = "orig";
    auto* lid = GameObject::Create("Lid", original->transform());
    lid->transform()->SetLocalPosition({0, 1, 0});
    lid->AddComponent<Recorder>()->tagText = "lid";
    g_calls.clear();

    auto* parent = GameObject::Create("Tray");
    parent->transform()->SetPosition({10, 0, 0});
    // The last argument false keeps the copy's local place under the tray: local (0, 0, 0) becomes
    // world x 10, and the lid with local y 1 lands at (10, 1, 0). Keeping the world place instead
    // would leave x at 0.
    GameObject* copy = Instantiate(original, parent->transform(), false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Cup(Clone)");
    EXPECT_EQ(copy->tag(), "Dish");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    Transform* copiedLid = copy->transform()->Find("Lid");
    ASSERT_NE(copiedLid, nullptr);
    EXPECT_FLOAT_EQ(copiedLid->position().x, 10.f);
    EXPECT_FLOAT_EQ(copiedLid->position().y, 1.f);
    // Every Awake runs after the whole copy exists.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"orig:Awake", "orig:OnEnable", "lid:Awake", "lid:OnEnable"}));
    EXPECT_NE(copy->GetComponent<Recorder>(), original->GetComponent<Recorder>());
}

// A template's parts as its editor would wire them: references into its own tree, one out of it,
// and a callback that holds a reference.
class Wiring : public Behaviour
{
    ENGINE_COMPONENT(Wiring, "Tests.Wiring")
public:
    Ref<GameObject> self;
    Ref<GameObject> child;
    Ref<Recorder> childRecorder;
    std::vector<Ref<Transform>> parts;
    Ref<GameObject> outside;
    std::function<GameObject*()> target;
};

TEST_F(LifecycleTest, InstantiatePointsReferencesIntoTheTreeAtTheCopies)
{
    auto* outside = GameObject::Create("Counter");
    auto* original = GameObject::Create("Popup");
    auto* button = GameObject::Create("Button", original->transform());
    auto* wiring = original->AddComponent<Wiring>();
    wiring->self = original;
    wiring->child = button;
    wiring->childRecorder = button->AddComponent<Recorder>();
    wiring->parts = {original->transform(), button->transform()};
    wiring->outside = outside;
    // The Ref sits inside the closure, where no member of the component names it, yet the copy's
    // callback must answer the copied button.
    wiring->target = [held = Ref<GameObject>(button)] { return held.Get(); };

    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Wiring>();
    GameObject* copiedButton = copy->transform()->Find("Button")->gameObject();
    EXPECT_EQ(copied->self.Get(), copy);
    EXPECT_EQ(copied->child.Get(), copiedButton);
    EXPECT_EQ(copied->childRecorder.Get(), copiedButton->GetComponent<Recorder>());
    ASSERT_EQ(copied->parts.size(), 2u);
    EXPECT_EQ(copied->parts[0].Get(), copy->transform());
    EXPECT_EQ(copied->parts[1].Get(), copiedButton->transform());
    EXPECT_EQ(copied->target(), copiedButton);
    EXPECT_EQ(copied->outside.Get(), outside) << "a reference out of the tree keeps its target";

    // The template keeps its own wiring, and a copy's reference follows its copy's life.
    EXPECT_EQ(wiring->child.Get(), button);
    EXPECT_EQ(wiring->target(), button);
    // After this the copy's reference is null while the template's still answers, so the two
    // cannot share one target.
    DestroyImmediate(copiedButton);
    EXPECT_EQ(copied->child.Get(), nullptr);
    EXPECT_EQ(wiring->child.Get(), button);
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveBehaviours)
{
    struct Listener : Behaviour
    {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* active = GameObject::Create("a")->AddComponent<Listener>();
    auto* inactiveGo = GameObject::Create("b");
    inactiveGo->SetActive(false);
    auto* inactive = inactiveGo->AddComponent<Listener>();
    // No frame is run: each of these calls reaches the active listener before it returns, and the
    // quit flag is set by then too.
    Engine().SetApplicationFocus(false);
    Engine().SetApplicationPause(true);
    Engine().SetApplicationPause(false);
    Engine().RequestQuit();
    EXPECT_EQ(active->seen, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    EXPECT_TRUE(inactive->seen.empty());
    EXPECT_TRUE(Engine().HasQuit());
}

TEST_F(LifecycleTest, AComponentDestroyingItselfInAwakeOutsideAFrameIsSafe)
{
    struct SelfDestroying : Behaviour
    {
        // Runs inside AddComponent, which still has to hand back its pointer; the test reads
        // IsAlive through it, so the memory must last beyond the call.
        void Awake() override { DestroyImmediate(this); }
    };
    auto* go = GameObject::Create("dup");
    auto* component = go->AddComponent<SelfDestroying>();
    EXPECT_FALSE(component->IsAlive()) << "dead at once, its memory kept until the frame ends";
    EXPECT_EQ(go->GetComponent<SelfDestroying>(), nullptr);
    Frame();
    EXPECT_EQ(GameObject::Find("dup"), go);
}

TEST_F(LifecycleTest, FindObjectOfTypeGivesTheFirstInCreationOrder)
{
    // Made first and left inactive: the plain search has to skip it, the search with true has to
    // return it.
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* hiddenRecorder = hidden->AddComponent<Recorder>();
    GameObject::Create("plain");
    auto* first = GameObject::Create("first")->AddComponent<Recorder>();
    auto* second = GameObject::Create("second")->AddComponent<Recorder>();
    EXPECT_EQ(FindObjectOfType<Recorder>(), first);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), hiddenRecorder);
    DestroyImmediate(first->gameObject());
    EXPECT_EQ(FindObjectOfType<Recorder>(), second);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true), (std::vector<Recorder*>{hiddenRecorder, second}));
}

TEST_F(LifecycleTest, IsActiveAndEnabledFollowsTheFlagTheObjectAndItsParents)
{
    auto* parent = GameObject::Create("parent");
    auto* other = GameObject::Create("other");
    other->SetActive(false);
    auto* child = GameObject::Create("child", parent->transform());
    auto* watcher = child->AddComponent<Watcher>();
    auto* recorder = child->AddComponent<Recorder>();
    watcher->watched = recorder;
    // Drops the entry made when the watcher was added, before it had anything to watch.
    watcher->seen.clear();

    struct Step
    {
        const char* what;
        std::function<void()> change;
        bool expected;
    };
    // Each row gives the recorder's state after its change. The watcher's callbacks run on the six
    // rows that change the object's activity, not on the two SetEnabled rows, which touch the
    // recorder alone. Its third false comes from the move under the inactive object, its first
    // true from that object's activation.
    const std::vector<Step> steps = {
        {"parent deactivated", [&] { parent->SetActive(false); }, false},
        {"disabled while inactive", [&] { recorder->SetEnabled(false); }, false},
        {"parent active again, still disabled", [&] { parent->SetActive(true); }, false},
        {"enabled", [&] { recorder->SetEnabled(true); }, true},
        {"moved under an inactive object", [&] { child->transform()->SetParent(other->transform()); }, false},
        {"that object activated", [&] { other->SetActive(true); }, true},
        {"own object deactivated", [&] { child->SetActive(false); }, false},
        {"own object active again", [&] { child->SetActive(true); }, true},
    };
    for (const Step& step : steps)
    {
        step.change();
        EXPECT_EQ(recorder->isActiveAndEnabled(), step.expected) << step.what;
    }
    // Each activity change was already seen by the sibling's callbacks.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, false, false, true, false, true}));

    auto* late = other->AddComponent<Recorder>();
    EXPECT_TRUE(late->isActiveAndEnabled());
    other->SetActive(false);
    auto* lateOnInactive = other->AddComponent<Recorder>();
    EXPECT_FALSE(lateOnInactive->isActiveAndEnabled());
    recorder->SetEnabled(false);
    // The child sits under an inactive object now, but its own active flag is still set, and the
    // copy is made without a parent, so the copied watcher is active; the recorder's cleared
    // enabled flag is copied too.
    GameObject* copy = Instantiate(child);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetComponent<Recorder>()->isActiveAndEnabled()) << "copied disabled";
    EXPECT_TRUE(copy->GetComponent<Watcher>()->isActiveAndEnabled());
}

namespace
{
std::vector<std::string> g_systemCalls;

struct LateSystem : EngineSystem
{
    int Order() const override { return -50; } // ahead of the system that creates it
    void OnUpdate() override { g_systemCalls.push_back("late:OnUpdate"); }
    void OnLateUpdate() override { g_systemCalls.push_back("late:OnLateUpdate"); }
};

// Asks for the other system in each update; System creates it on the first request and answers the
// existing one afterwards, as the second frame's single late entries show.
struct MakingSystem : EngineSystem
{
    void OnUpdate() override
    {
        g_systemCalls.push_back("making:OnUpdate");
        Engine::Instance().System<LateSystem>();
    }
    void OnLateUpdate() override { g_systemCalls.push_back("making:OnLateUpdate"); }
};
} // namespace

TEST_F(LifecycleTest, ASystemCreatedDuringAWalkJoinsTheNextOne)
{
    g_systemCalls.clear();
    Engine().System<MakingSystem>();
    Frame();
    // In the first frame the new system misses OnUpdate, whose walk was under way, but leads
    // OnLateUpdate, because -50 sorts before its maker. In the second frame it leads both.
    EXPECT_EQ(g_systemCalls,
              (std::vector<std::string>{"making:OnUpdate", "late:OnLateUpdate", "making:OnLateUpdate"}));
    g_systemCalls.clear();
    Frame();
    EXPECT_EQ(g_systemCalls, (std::vector<std::string>{"late:OnUpdate", "making:OnUpdate",
                                                       "late:OnLateUpdate", "making:OnLateUpdate"}));
}
