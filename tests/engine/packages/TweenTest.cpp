/*
 * Plays tweens on scene objects, materials and plain floats by stepping the engine with chosen
 * frame lengths, then reads the tweened value back. A tween is started through a Tweens function,
 * adjusted through the handle it returns, and moves only while Step runs, so ease, delay and
 * callbacks chained in the same statement are in place before its first frame. Complete and Kill
 * act at once, without a frame. Callbacks count into local variables captured by reference, which
 * is how the tests tell a finished tween from a stopped one. The last test leaves the scene out
 * and checks the easing curves by themselves.
 */
#include "engine/packages/tweening/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/packages/tweening/Ease.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Supplies a bare object at the origin for tests that only need a transform to move.
class TweenTest : public testsupport::EngineTest
{
public:
    Transform* Object(const char* name = "box") { return GameObject::Create(name)->transform(); }
};

TEST_F(TweenTest, LinearMoveLandsExactlyOnItsEndWithOneCallback)
{
    Transform* box = Object();
    int calls = 0;
    const Tween tween =
        Tweens::LocalPosition(box, {10, 0, 0}, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i)
    {
        // Five steps of 0.3 s reach 0.3, 0.6, 0.9, 1.2 and 1.5 s. The fourth passes the 1 s
        // duration, so the value must be clamped to exactly 10 and not run on to 12. The fifth
        // shows that a finished tween neither moves the box nor calls back again.
        Step(1, 0.3f);
        seen.push_back(box->localPosition().x);
    }
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[0], 3.f, 1e-4f);
    EXPECT_NEAR(seen[1], 6.f, 1e-4f);
    EXPECT_NEAR(seen[2], 9.f, 1e-4f);
    EXPECT_EQ(seen[3], 10.f); // exactly
    EXPECT_EQ(seen[4], 10.f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsActive());
}

// Every kind of target, run linearly over 1 s: halfway after 0.5 s and exactly at the end after.
TEST_F(TweenTest, EveryTargetKindGoesFromItsStartToItsEnd)
{
    GameObject* holder = GameObject::Create("holder");
    // The holder's offset tells world space from local space: the child begins at world x 100, so
    // a world tween to 110 is at 105 halfway, while its local x only goes from 0 to 10.
    holder->transform()->SetPosition({100, 0, 0});
    Transform* child = Object("child");
    // Passing false keeps the local pose, which puts the child exactly on the holder instead of
    // leaving it at the world origin.
    child->SetParent(holder->transform(), false);
    auto material = std::make_shared<Material>();
    material->SetColor(Color(0, 0, 0, 0));
    material->SetFloat("_Glow", 2.f);
    material->SetColor("_Tint", Color(1, 1, 1, 1));
    auto* image = RectTransform::Create("image", nullptr)->gameObject()->AddComponent<Image>();
    image->SetColor(Color(0, 0, 0, 1));
    image->SetFillAmount(0.f);
    RectTransform* view = RectTransform::Create("view", nullptr);
    view->SetSizeDelta({400, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("content", view->transform());
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    // The content is 1200 high in a view of 400, which leaves 800 to scroll. Without that overflow
    // a normalized position would have no distance to map onto.
    content->SetSizeDelta({400, 1200});
    scroll->SetContent(content);
    scroll->SetVerticalNormalizedPosition(1.f);
    float plain = 4.f;

    // One row per target kind. The functions capture the locals above by reference, and a tween
    // takes its start from whatever the target holds when its row runs. Rows share the child, so
    // their order matters: the local position row begins at x 10, where the world position row
    // left it, and therefore reads y, which still starts at 0.
    struct Case
    {
        const char* name;
        std::function<Tween()> start;
        std::function<float()> read;
        float half, end;
    } cases[] = {
        {"position",
         [&] {
             return Tweens::Position(child, {110, 0, 0}, 1);
         },
         [&] { return child->position().x; }, 105, 110},
        {"local position",
         [&] {
             return Tweens::LocalPosition(child, {0, 4, 0}, 1);
         },
         [&] { return child->localPosition().y; }, 2, 4},
        {"rotation",
         [&] {
             return Tweens::Rotation(child, {0, 90, 0}, 1);
         },
         [&] { return child->eulerAngles().y; }, 45, 90},
        {"local rotation",
         [&] {
             // Euler angles are read back in the range 0 to 360, so -30 degrees halfway appears as
             // 330 and -60 at the end as 300.
             return Tweens::LocalRotation(child, {0, 0, -60}, 1);
         },
         [&] { return child->localRotation().eulerAngles().z; }, 330, 300},
        {"local scale", [&] { return Tweens::LocalScale(child, 3.f, 1); },
         [&] { return child->localScale().z; }, 2, 3},
        {"material colour", [&] { return Tweens::MaterialColor(material, Color(1, 0.5f, 0, 1), 1); },
         [&] { return material->color().g; }, 0.25f, 0.5f},
        {"material colour property",
         [&] { return Tweens::MaterialColor(material, Color(0, 0, 0, 0), "_Tint", 1); },
         [&] { return material->GetColor("_Tint").a; }, 0.5f, 0},
        {"material float", [&] { return Tweens::MaterialFloat(material, 6.f, "_Glow", 1); },
         [&] { return material->GetFloat("_Glow"); }, 4, 6},
        {"image colour", [&] { return Tweens::GraphicColor(image, Color(0, 1, 0, 1), 1); },
         [&] { return image->color().g; }, 0.5f, 1},
        {"fill amount", [&] { return Tweens::FillAmount(image, 1.f, 1); },
         [&] { return image->fillAmount(); }, 0.5f, 1},
        {"scroll position", [&] { return Tweens::VerticalNormalizedPosition(scroll, 0.f, 1); },
         [&] { return scroll->verticalNormalizedPosition(); }, 0.5f, 0},
        {"plain float",
         [&] { return Tweens::Value([&] { return plain; }, [&](float v) { plain = v; }, 8.f, 1); },
         [&] { return plain; }, 6, 8},
    };
    for (const Case& c : cases)
    {
        // The ease is set after the tween exists but before any frame runs, so the whole curve is
        // linear.
        c.start().SetEase(Ease::Linear);
        Step(2, 0.25f);
        EXPECT_NEAR(c.read(), c.half, 1e-3f) << c.name;
        // Three more steps bring the total to 1.25 s. Going past the 1 s end keeps rounding in the
        // summed frame times from leaving the tween just short of it.
        Step(3, 0.25f);
        EXPECT_NEAR(c.read(), c.end, 1e-4f) << c.name;
        // Nothing may be left running, or it would go on writing to a target that a later row
        // uses.
        EXPECT_EQ(Tweens::ActiveCount(), 0) << c.name;
    }
}

TEST_F(TweenTest, CompleteAndKillEndTweensOfATargetOrOfOneProperty)
{
    Transform* box = Object();
    int completed = 0;
    // Resets the box, starts one tween on each of two properties and stops halfway, at position 5
    // and scale 1.5. The reset is needed because each round ends the tweens differently and leaves
    // other values behind.
    auto run = [&]
    {
        box->SetLocalPosition({0, 0, 0});
        box->SetLocalScale({1, 1, 1});
        Tweens::LocalPosition(box, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        Tweens::LocalScale(box, 2.f, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        Step(2, 0.25f);
    };

    run();
    // Complete returns how many tweens it ended. It writes the end values and runs the callbacks
    // inside the call, as no frame passes before the checks.
    EXPECT_EQ(Tweens::Complete(box), 2);
    EXPECT_EQ(box->localPosition().x, 10.f);
    EXPECT_EQ(box->localScale().x, 2.f);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(Tweens::IsTweening(box));

    completed = 0;
    run();
    // Killing by property must leave the other tween on the same target alone. The position stays
    // at 5 without a callback, while the scale runs on to 2.
    EXPECT_EQ(Tweens::Kill(box, TweenProperty::LocalPosition), 1);
    EXPECT_TRUE(Tweens::IsTweening(box, TweenProperty::LocalScale));
    EXPECT_FALSE(Tweens::IsTweening(box, TweenProperty::LocalPosition));
    Step(4, 0.25f);
    EXPECT_NEAR(box->localPosition().x, 5.f, 1e-4f); // stopped where it was
    EXPECT_EQ(box->localScale().x, 2.f);
    EXPECT_EQ(completed, 1); // only the scale's

    completed = 0;
    run();
    EXPECT_EQ(Tweens::Complete(box, TweenProperty::LocalScale), 1);
    // The scale tween was completed just before, so only the position tween is left to kill. The
    // second call finds nothing and returns 0, and the callback count stays at 1 because Kill does
    // not report completion.
    EXPECT_EQ(Tweens::Kill(box), 1);
    EXPECT_EQ(Tweens::Kill(box), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, HandleCompletesAndKillsItsOwnTween)
{
    Transform* box = Object();
    int calls = 0;
    Tween tween = Tweens::LocalScale(box, 5.f, 2).OnComplete([&] { ++calls; });
    // The first call ends the tween. The second Complete and the Kill reach a handle whose tween
    // is already over and must do nothing: one callback, and the scale stays at 5.
    tween.Complete();
    tween.Complete();
    tween.Kill();
    EXPECT_EQ(box->localScale().y, 5.f);
    EXPECT_EQ(calls, 1);
    // A tween completed before it started still lands on its end.
    Tweens::LocalPosition(box, {0, 3, 0}, 1).SetDelay(5).Complete();
    EXPECT_EQ(box->localPosition().y, 3.f);
}

TEST_F(TweenTest, DefaultEaseDelayAndTimeScale)
{
    Transform* a = Object("a");
    Transform* b = Object("b");
    // The default is picked up by tweens that choose no ease of their own, as the handle's ease()
    // shows on the next line.
    Tweens::SetDefaultEase(Ease::InQuad);
    EXPECT_EQ(Tweens::LocalPosition(a, {1, 0, 0}, 1).ease(), Ease::InQuad);
    Tweens::LocalPosition(b, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Step(2, 0.25f);
    // Halfway through, InQuad gives 0.5 * 0.5 = 0.25, while the linear tween on the other object
    // is at 0.5.
    EXPECT_NEAR(a->localPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(b->localPosition().x, 0.5f, 1e-4f);

    // The start is read when the delay is over.
    Transform* c = Object("c");
    Tweens::LocalPosition(c, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(1, 0.25f);
    EXPECT_EQ(c->localPosition().x, 0.f);
    // Moved while the delay still runs. Two more steps reach 0.75 s, which is 0.25 s into the
    // motion: 6 + 0.25 * (10 - 6) = 7. A start read at creation would give 2.5 instead.
    c->SetLocalPosition({6, 0, 0});
    Step(2, 0.25f);
    EXPECT_NEAR(c->localPosition().x, 7.f, 1e-4f);

    // Scaled time stops with a time scale of 0; unscaled tweens go on.
    Transform* d = Object("d");
    Transform* e = Object("e");
    Tweens::LocalPosition(d, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::LocalPosition(e, {1, 0, 0}, 1).SetEase(Ease::Linear).SetUnscaled();
    // Set after both tweens were created, so the scale has to be applied frame by frame and not
    // fixed when a tween starts.
    Time::SetTimeScale(0.f);
    Step(2, 0.25f);
    Time::SetTimeScale(1.f);
    EXPECT_EQ(d->localPosition().x, 0.f);
    EXPECT_NEAR(e->localPosition().x, 0.5f, 1e-4f);
}

// Starts one tween on another object and one on its own when its Start runs. The callback captures
// this, so the component has to exist until the first tween ends; the test therefore deactivates
// its object and does not destroy it.
class Starter : public Behaviour
{
public:
    Transform* target = nullptr;
    int* calls = nullptr;
    void Start() override
    {
        Tweens::LocalPosition(target, {4, 0, 0}, 1).OnComplete([this] { ++*calls; });
        Tweens::LocalScale(transform(), 2.f, 1);
    }
};

TEST_F(TweenTest, TweensOutliveTheirStarterAndEndSilentlyWithTheirTarget)
{
    Transform* target = Object("target");
    GameObject* starterObject = GameObject::Create("starter");
    auto* starter = starterObject->AddComponent<Starter>();
    int calls = 0;
    // Both pointers must be filled in before the first Step, because Start runs there and uses
    // them.
    starter->target = target;
    starter->calls = &calls;
    Step();
    starterObject->SetActive(false); // its own tween and the one it started run on
    // 70 frames of the default length have to cover the full second that both tweens last.
    Step(70);
    EXPECT_EQ(target->localPosition().x, 4.f);
    EXPECT_EQ(starterObject->transform()->localScale().x, 2.f);
    EXPECT_EQ(calls, 1);

    Transform* doomed = Object("doomed");
    int doomedCalls = 0;
    Tweens::LocalPosition(doomed, {1, 0, 0}, 1).OnComplete([&] { ++doomedCalls; });
    auto material = std::make_shared<Material>();
    Tweens::MaterialColor(material, Color(1, 1, 1, 1), 1).OnComplete([&] { ++doomedCalls; });
    Step(10);
    Destroy(doomed->gameObject());
    // Drops the test's only reference. The tween must not keep the material alive, or it would run
    // to its end and raise the count.
    material.reset();
    Step(70);
    EXPECT_EQ(doomedCalls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationAndMissingTargetsAreDefined)
{
    Transform* box = Object();
    int calls = 0;
    // A zero and a negative duration behave alike: the next frame puts the value on its end and
    // calls back once.
    Tweens::LocalPosition(box, {2, 0, 0}, 0).OnComplete([&] { ++calls; });
    Tweens::LocalScale(box, 3.f, -1).OnComplete([&] { ++calls; });
    Step();
    EXPECT_EQ(box->localPosition().x, 2.f);
    EXPECT_EQ(box->localScale().x, 3.f);
    EXPECT_EQ(calls, 2);

    testsupport::LogCapture log;
    // A null target still returns a handle that can be chained, but it is inactive. Completing it
    // runs no callback, so the count stays at 2. The log capture has to exist before this line to
    // catch the warning.
    Tween none = Tweens::FillAmount(nullptr, 1, 1).SetEase(Ease::OutBack).OnComplete([&] { ++calls; });
    EXPECT_FALSE(none.IsActive());
    none.Complete();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains("FillAmount: no target", LogLevel::Warning));
}

TEST_F(TweenTest, PunchShakeAndJumpComeToRest)
{
    // A fixed seed makes the shake take the same path on each run.
    Random::InitState(7);
    Transform* punched = Object("punched");
    Transform* shaken = Object("shaken");
    // The rest position uses whole numbers, so whole-number offsets keep the shaken position
    // whole, which the snapping check relies on.
    shaken->SetLocalPosition({5, 5, 0});
    Transform* jumper = Object("jumper");
    Tweens::PunchScale(punched, {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1);
    Tweens::ShakePosition(shaken, 0.5f, 10.f, 10, 90, true, true);
    Tweens::Jump(jumper, {4, 0, 0}, 1.f, 2, 1.f).SetEase(Ease::Linear);
    float punchMax = 0, shakeMax = 0, jumpAtQuarter = 0, jumpAtHalf = 0;
    bool snapped = true;
    // 70 frames at 60 per second last about 1.17 s, longer than the 1 s jump, the longest of the
    // three, so the checks after the loop see the resting values.
    for (int frame = 1; frame <= 70; ++frame)
    {
        Step(1, 1.f / 60.f);
        punchMax = std::max(punchMax, std::fabs(punched->localScale().x - 1.f));
        const Vector3 s = shaken->localPosition();
        shakeMax = std::max(shakeMax, (s - Vector3(5, 5, 0)).magnitude());
        // Once one frame shows a fractional coordinate this stays false to the end.
        snapped = snapped && s.x == std::round(s.x) && s.y == std::round(s.y) && s.z == std::round(s.z);
        // The jump makes two hops in 1 s, so each takes 0.5 s: frame 15 (0.25 s) is the middle of
        // the first hop and frame 30 (0.5 s) the touchdown between them.
        if (frame == 15) jumpAtQuarter = jumper->position().y;
        if (frame == 30) jumpAtHalf = jumper->position().y;
    }
    EXPECT_GT(punchMax, 0.05f);
    EXPECT_LE(punchMax, 0.2f + 1e-5f);
    EXPECT_EQ(punched->localScale().x, 1.f);
    EXPECT_GT(shakeMax, 1.f);
    // If each axis may reach 10, the diagonal is sqrt(3) * 10, about 17.3; the added 1 leaves room
    // for rounding to whole numbers.
    EXPECT_LE(shakeMax, std::sqrt(3.f) * 10.f + 1.f);
    EXPECT_TRUE(snapped);
    EXPECT_EQ(shaken->localPosition().x, 5.f);
    EXPECT_EQ(shaken->localPosition().y, 5.f);
    EXPECT_NEAR(jumpAtQuarter, 1.f, 1e-3f); // top of the first hop
    EXPECT_NEAR(jumpAtHalf, 0.f, 1e-3f);    // landed between hops
    EXPECT_EQ(jumper->position().x, 4.f);
    EXPECT_EQ(jumper->position().y, 0.f);
}

TEST_F(TweenTest, EveryEaseRunsFromZeroToOne)
{
    // Relies on the eases from Linear to InOutBounce having consecutive values. An ease added
    // after InOutBounce would not be covered until this bound moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
    {
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.f), 0.f, 1e-6f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.f), 1.f, 1e-6f) << e;
    }
    // Points that can be worked out by hand: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, OutSine at
    // 1/3 is the sine of 30 degrees, InExpo at 0.5 is 2^-5, and OutBounce first touches 1 at
    // 1/2.75. Unset returns its input, just as a linear ease does.
    struct Case
    {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutSine, 1.f / 3.f, 0.5f},
        {Ease::InExpo, 0.5f, 1.f / 32.f},   {Ease::OutBounce, 1.f / 2.75f, 1.f},
        {Ease::Unset, 0.3f, 0.3f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.f); // backs off before going
    // Together with the line above this rules out clamping the eased value to 0..1, since these
    // curves leave that range on purpose between their ends.
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.2f), 1.f);
}
} // namespace
