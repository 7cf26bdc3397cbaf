#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::Vector3;

// A UI object whose clips slide it 10 units along x over one second (or animate nothing), with
// a state of each position kind.
class UIAnimatorTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Idle", 1.0f, true);
        for (const char* name : {"Relative", "FromStart", "Plain"})
            controller->AddState(name, 1.0f).localPosition =
                engine::PositionCurves{engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 10.f),
                                       engine::AnimationCurve::Constant(0.f, 1.f, 0.f),
                                       engine::AnimationCurve::Constant(0.f, 1.f, 0.f)};
        controller->AddState("Still", 1.0f);
        m_object = engine::GameObject::Create("Panel");
        m_object->AddComponent<engine::Animator>()->SetController(controller);
        m_ui = m_object->AddComponent<VTCore::UIAnimator>();
        for (const char* name : {"Relative", "FromStart", "Plain", "Still"})
            m_ui->AddState(name);
        m_ui->GetAnimStateFromAnimationName("Relative")->isPositionRelative = true;
        m_ui->GetAnimStateFromAnimationName("FromStart")->overrideFirstPosition = true;
        m_ui->GetAnimStateFromAnimationName("Still")->isPositionRelative = true;
        Step();
    }

    Vector3 Position() const { return m_object->transform()->localPosition(); }

    engine::GameObject* m_object = nullptr;
    VTCore::UIAnimator* m_ui = nullptr;
};

TEST_F(UIAnimatorTest, PositionsFollowTheStatesKind)
{
    struct Case
    {
        const char* state;
        Vector3 halfWay;
        Vector3 atTheEnd;
    };
    const Vector3 start(100.f, 50.f, 0.f);
    const std::vector<Case> cases = {
        // Moves by the animated amount from where it stood.
        {"Relative", Vector3(105.f, 50.f, 0.f), Vector3(110.f, 50.f, 0.f)},
        // Starts where it stood and reaches the animated position by the end.
        {"FromStart", Vector3(5.f + 47.5f, 25.f, 0.f), Vector3(10.f, 0.f, 0.f)},
        // Takes the animated position as it stands.
        {"Plain", Vector3(5.f, 0.f, 0.f), Vector3(10.f, 0.f, 0.f)},
        // A clip that animates no position leaves it alone, relative or not.
        {"Still", start, start},
    };
    for (const Case& c : cases)
    {
        m_object->transform()->SetLocalPosition(start);
        m_ui->PlayAnimation(c.state, nullptr);
        Step(5, 0.1f);
        const Vector3 half = Position();
        EXPECT_NEAR(half.x, c.halfWay.x, 1e-3f) << c.state;
        EXPECT_NEAR(half.y, c.halfWay.y, 1e-3f) << c.state;
        Step(5, 0.1f);
        Step(10, 0.1f); // past the end: the last frame holds and nothing drifts
        const Vector3 end = Position();
        EXPECT_NEAR(end.x, c.atTheEnd.x, 1e-3f) << c.state;
        EXPECT_NEAR(end.y, c.atTheEnd.y, 1e-3f) << c.state;
        EXPECT_NEAR(end.z, c.atTheEnd.z, 1e-3f) << c.state;
    }
}

} // namespace
