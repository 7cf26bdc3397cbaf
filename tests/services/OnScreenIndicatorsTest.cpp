/*
 * Checks where an off-screen target's indicator is placed, how often the enter and exit callbacks
 * run, and how ids behave once targets are removed. The fixture builds the camera, the container
 * and the indicator layer. A test then registers targets, moves them and calls Step, so the layer
 * can react to the new position before the result is read.
 */
#include "services/indicators/OnScreenIndicators.h"
#include "engine/core/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace
{
using engine::GameObject;
using engine::Vector3;
using VTGameCore::OnScreenIndicators;

// A 1080 x 1920 screen and container; an orthographic camera maps one world unit to one pixel
// with the world origin at the screen centre.
class OnScreenIndicatorsTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Orthographic size is half the visible height, so 2 x 960 = 1920 units fill the 1920
        // pixels.
        camera->SetOrthographicSize(960.f);
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});

        GameObject* container = GameObject::Create("Container");
        container->AddComponent<engine::RectTransform>()->SetSizeDelta({1080.f, 1920.f});
        m_arrow = GameObject::Create("Arrow");
        GameObject* layer = GameObject::Create("Indicators", container->transform());
        m_indicators = layer->AddComponent<OnScreenIndicators>();
        m_indicators->m_indicatorModel = m_arrow;
        m_indicators->SetTargetCamera(camera);
        m_target = GameObject::Create("Target");
    }

    // The index is a position in targetData(), not the id AddTarget returns, and it is not checked
    // here, so the target must already be registered.
    GameObject* Indicator(int index) const
    {
        return m_indicators->targetData()[static_cast<std::size_t>(index)].indicator.Get();
    }

    OnScreenIndicators* m_indicators = nullptr;
    GameObject* m_arrow = nullptr;
    GameObject* m_target = nullptr;
};

TEST_F(OnScreenIndicatorsTest, AnOffScreenTargetsIndicatorSticksToTheEdgeBuffer)
{
    EXPECT_EQ(OnScreenIndicators::Instance(), m_indicators);
    m_target->transform()->SetPosition({-3000.f, 0.f, 0.f});
    EXPECT_EQ(m_indicators->AddTarget(m_target, false, 0), 0);
    Step();
    ASSERT_TRUE(Indicator(0));
    EXPECT_TRUE(Indicator(0)->activeSelf());
    // The left edge is at -1080 / 2 = -540, so -490 leaves a buffer of 50 units inside it.
    EXPECT_NEAR(Indicator(0)->transform()->localPosition().x, -490.f, 0.01f);
    EXPECT_NEAR(Indicator(0)->transform()->localPosition().y, 0.f, 0.01f);

    // On screen and not forced, the indicator hides.
    m_target->transform()->SetPosition({0.f, 0.f, 0.f});
    Step();
    EXPECT_FALSE(Indicator(0)->activeSelf());
}

TEST_F(OnScreenIndicatorsTest, EnterAndExitCallbacksRunOnceEach)
{
    int entered = 0;
    int exited = 0;
    m_target->transform()->SetPosition({0.f, 0.f, 0.f});
    m_indicators->AddTarget(
        m_target, m_arrow, true, [&] { ++entered; }, [&] { ++exited; });
    // The target is on screen at three of these positions and off at two, yet each callback may
    // count one run: later crossings must not repeat it.
    for (const float x : {0.f, 5000.f, 0.f, 5000.f, 0.f})
    {
        m_target->transform()->SetPosition({x, 0.f, 0.f});
        Step();
    }
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

TEST_F(OnScreenIndicatorsTest, IdsSurviveRemovalsAndBadIndicesAreIgnored)
{
    GameObject* other = GameObject::Create("Other");
    EXPECT_EQ(m_indicators->AddTarget(m_target, false, 0), 0);
    EXPECT_EQ(m_indicators->AddTarget(other, false, 7), 1); // beyond the list: the default model
    m_indicators->RemoveTarget(m_target);
    // With id 0 gone, the target with id 1 has moved down to index 0, and a removed id gives -1.
    EXPECT_EQ(m_indicators->GetIndicatorIndex(1), 0);
    EXPECT_EQ(m_indicators->GetIndicatorIndex(0), -1);
    m_indicators->ToggleIndicator(5, false);
    m_indicators->RemoveTarget(m_target);
    m_indicators->ClearAllTargets();
    EXPECT_TRUE(m_indicators->targetData().empty());
    // Divides by the largest component: 2/4, 4/4 and 1/4.
    EXPECT_EQ(OnScreenIndicators::Vector3Maximize({2.f, 4.f, 1.f}), Vector3(0.5f, 1.f, 0.25f));
}

} // namespace
