/*
 * Checks how the tutorial controller lifts a button out of a laid-out HUD row into a step window
 * and later returns it. While the button is away, a transparent placeholder of the same name keeps
 * its slot in the row, and the button follows that placeholder on the screen. A lift happens at
 * the end of a frame, so the tests call Step between a request and its checks. The fixture records
 * the buttons' positions after one layout pass, and the later checks compare against them.
 */
#include "game/TutorialFixture.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIUtilityComponents.h"

#include <map>

namespace
{
using namespace tutorialtest;
using engine::GameObject;
using engine::RectTransform;
using Tazzaroll::FollowUITarget;

// A HUD row of three buttons laid out by a layout group, and two step windows above it.
class TutorialLiftTest : public TutorialTest
{
protected:
    void SetUp() override
    {
        TutorialTest::SetUp();
        canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        hudRect = Element("HUD", {100, 100}, {400, 100}, canvas->transform());
        hud = hudRect->transform();
        hud->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(10);
        for (const char* name : {"A", "B", "C"})
            controls[name] = Element(name, {0, 0}, {100, 80}, hud)->gameObject();
        for (const char* name : {"WindowX", "WindowY"})
        {
            windows[name] = Element(name, {0, 600}, {1080, 800}, canvas->transform())->transform();
            windows[name]->gameObject()->SetActive(false);
        }
        // The buttons are all created at (0, 0), so the layout group needs a frame to spread them
        // before their positions are worth recording. Three widths of 100 and two gaps of 10 take
        // 320 of the row's 400.
        Step();
        for (auto& [name, control] : controls)
            home[name] = control->transform()->position();
    }

    // Anchors and pivot all sit at the same corner, so `at` is the offset between the corners of
    // parent and element, and the size delta is the element's full size.
    static RectTransform* Element(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                                  engine::Transform* parent)
    {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }

    // Needs a free queue: a step asked for behind another one would wait, and the check would
    // fail. It uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    FTUEStep& Show(Type type)
    {
        controller->TryShowFTUE(type);
        EXPECT_TRUE(controller->IsFTUEUp(type));
        return *controller->GetFTUE(type);
    }

    // The HUD row's children by name, in order.
    std::vector<std::string> Row() const
    {
        std::vector<std::string> out;
        for (engine::Transform* child : hud->children())
            out.push_back(child->gameObject()->name());
        return out;
    }

    // Being back means more than the right position: a button that kept its FollowUITarget would
    // look right at first and still be tied to a placeholder that is gone.
    void ExpectAtHome(const char* name)
    {
        SCOPED_TRACE(name);
        GameObject* control = controls[name];
        EXPECT_EQ(control->transform()->parent(), hud);
        EXPECT_EQ(control->name(), name);
        EXPECT_EQ(control->GetComponent<FollowUITarget>(), nullptr);
        const engine::Vector3 at = control->transform()->position();
        EXPECT_NEAR(at.x, home[name].x, 1e-3);
        EXPECT_NEAR(at.y, home[name].y, 1e-3);
    }

    engine::Canvas* canvas = nullptr;
    RectTransform* hudRect = nullptr;
    engine::Transform* hud = nullptr;
    std::map<std::string, GameObject*> controls;
    std::map<std::string, engine::Transform*> windows;
    std::map<std::string, engine::Vector3> home;
};

TEST_F(TutorialLiftTest, ALiftedControlLeavesAnInvisibleCopyInItsPlaceAndComesBackThere)
{
    FTUEStep& step = Show(Type::TipBarFTUE);
    GameObject* b = controls["B"];
    controller->CreatePlaceholderForFTUE(windows["WindowX"], b);
    EXPECT_EQ(b->transform()->parent(), hud) << "lifted at the end of the frame";
    Step();

    // The Ref can still be tested once its object is destroyed, which the last check of this test
    // relies on. The raw pointer taken from it is used only while the placeholder exists.
    const engine::Ref<GameObject> kept = step.placeholder;
    GameObject* placeholder = kept.Get();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(controller->placeholderFTUEButton.Get(), placeholder);
    EXPECT_EQ(placeholder->name(), "B");
    EXPECT_EQ(Row(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(placeholder->transform()->GetSiblingIndex(), 1);
    ASSERT_NE(placeholder->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(placeholder->GetComponent<engine::CanvasGroup>()->alpha(), 0.f);
    EXPECT_TRUE(windows["WindowX"]->gameObject()->activeSelf());
    EXPECT_EQ(b->transform()->parent(), windows["WindowX"]);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 0);
    ASSERT_NE(b->GetComponent<FollowUITarget>(), nullptr);
    EXPECT_EQ(b->GetComponent<FollowUITarget>()->uiTarget.Get(), placeholder->transform());

    // The row does not move, and the lifted control keeps following its place.
    hudRect->SetAnchoredPosition({100, 140});
    Step(2);
    // The row went from y 100 to y 140, so each expected position rises by 40 and x stays the
    // same.
    for (auto& [name, at] : home)
        at.y += 40;
    // B is left out because its parent is now the window and it carries a FollowUITarget, both of
    // which ExpectAtHome rejects.
    for (const char* name : {"A", "C"})
        ExpectAtHome(name);
    EXPECT_NEAR(b->transform()->position().y, home["B"].y, 1e-3);

    controller->TryCloseFTUE(Type::TipBarFTUE);
    // The fixture's clean-up hook only writes a log line, so closing the step leaves B lifted and
    // the test has to return it.
    controller->PutBackLiftedControl(step, b);
    Step();
    EXPECT_EQ(Row(), (std::vector<std::string>{"A", "B", "C"}));
    for (const char* name : {"A", "B", "C"})
        ExpectAtHome(name);
    EXPECT_FALSE(kept) << "the placeholder is gone";
}

TEST_F(TutorialLiftTest, EachStepPutsBackItsOwnControlWhenTwoAreLifted)
{
    FTUEStep& x = Show(Type::TipBarFTUE);
    controller->CreatePlaceholderForFTUE(windows["WindowX"], controls["A"]);
    Step();
    // A second step goes up before the first has put its control back.
    FTUEStep& y = *controller->GetFTUE(Type::ShopFTUE);
    // Puts the step up directly; TryShowFTUE would leave it waiting behind the first one.
    controller->ShowFTUE(y);
    controller->CreatePlaceholderForFTUE(windows["WindowY"], controls["C"]);
    Step();
    ASSERT_EQ(controls["C"]->transform()->parent(), windows["WindowY"]);

    // Each return must go by the placeholder kept in the step passed in. Going by the latest one,
    // C's, would put A in slot 2 instead of slot 0.
    controller->PutBackLiftedControl(x, controls["A"]);
    controller->PutBackLiftedControl(y, controls["C"]);
    Step();
    EXPECT_EQ(Row(), (std::vector<std::string>{"A", "B", "C"}));
    for (const char* name : {"A", "B", "C"})
        ExpectAtHome(name);
}

TEST_F(TutorialLiftTest, DelayedLiftsComeAfterTheirDelayUnlessTheirStepClosed)
{
    Show(Type::SleeveShop);
    GameObject* b = controls["B"];
    controller->StartCoroutine(controller->WaitAndCreatePlaceholderWithDelay(windows["WindowX"], b, 0.2f));
    // At 0.15 s the 0.2 s delay is still running; the next 0.1 s brings the total to 0.25 s, just
    // past it.
    StepSeconds(0.15);
    EXPECT_EQ(b->transform()->parent(), hud);
    StepSeconds(0.1);
    EXPECT_EQ(b->transform()->parent(), windows["WindowX"]);

    // A step closed before its lift came due leaves its control where it is.
    controller->TryCloseFTUE(Type::SleeveShop);
    Show(Type::LeaderboardFTUE);
    GameObject* c = controls["C"];
    controller->StartCoroutine(controller->WaitAndCreatePlaceholderWithDelay(windows["WindowY"], c, 0.2f));
    controller->TryCloseFTUE(Type::LeaderboardFTUE);
    StepSeconds(0.5);
    EXPECT_EQ(c->transform()->parent(), hud);
    EXPECT_FALSE(controller->GetFTUE(Type::LeaderboardFTUE)->placeholder);

    // Putting back nothing, or what has no placeholder, changes nothing.
    controller->PutBackLiftedControl(*controller->GetFTUE(Type::SleeveShop), nullptr);
    controller->PutBackLiftedControl(*controller->GetFTUE(Type::LeaderboardFTUE), c);
    Step();
    // B is still in the window because its step was closed without a put-back. The row reads A, B,
    // C all the same, since B's placeholder has the same name.
    EXPECT_EQ(b->transform()->parent(), windows["WindowX"]);
    EXPECT_EQ(Row(), (std::vector<std::string>{"A", "B", "C"}));
}

} // namespace
