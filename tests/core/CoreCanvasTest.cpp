#include "CoreUITestScene.h"

#include "ads/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/ui/LoadingSpinnerWidget.h"
#include "core/ui/NonDrawingGraphic.h"
#include "core/ui/PauseTimeScale.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/ScreenSafeAreaScaler.h"
#include "core/ui/SplashScreenUI.h"
#include "core/ui/VantoroCanvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/AudioAccess.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using engine::Rect;
using engine::Vector2;

// A 1080 x 2340 phone with a notch: 132 px kept clear at the top and 63 px at the bottom.
constexpr int kWidth = 1080;
constexpr int kHeight = 2340;
constexpr Rect kNotchedSafeArea(0.f, 63.f, 1080.f, 2145.f);

class CoreCanvasTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::Screen::SetSafeArea(kNotchedSafeArea);
    }

    VTCore::VantoroCanvas* MakeCanvas(bool top, bool bottom)
    {
        auto* go = engine::RectTransform::Create("MainCanvas")->gameObject();
        auto* canvas = go->AddComponent<engine::Canvas>();
        auto* fitter = go->AddComponent<VTCore::VantoroCanvas>();
        fitter->m_canvas = canvas;
        fitter->m_useTopSafeArea = top;
        fitter->m_useBottomSafeArea = bottom;
        return fitter;
    }

    static engine::RectTransform* RectOf(engine::Component* c)
    {
        return c->GetComponent<engine::RectTransform>();
    }
    static void ExpectAnchors(engine::RectTransform* rect, Vector2 min, Vector2 max)
    {
        EXPECT_NEAR(rect->anchorMin().x, min.x, 1e-6f);
        EXPECT_NEAR(rect->anchorMin().y, min.y, 1e-6f);
        EXPECT_NEAR(rect->anchorMax().x, max.x, 1e-6f);
        EXPECT_NEAR(rect->anchorMax().y, max.y, 1e-6f);
    }
};

TEST_F(CoreCanvasTest, CanvasFitsTheNotchedSafeAreaAsItsFlagsSay)
{
    struct Case
    {
        bool top, bottom;
        Vector2 min, max;
    };
    const Case cases[] = {
        {true, true, {0.f, 63.f / kHeight}, {1.f, 2208.f / kHeight}},
        {false, true, {0.f, 63.f / kHeight}, {1.f, 1.f}},
        {true, false, {0.f, 0.f}, {1.f, 2208.f / kHeight}},
        {false, false, {0.f, 0.f}, {1.f, 1.f}},
    };
    for (const Case& c : cases)
    {
        VTCore::VantoroCanvas* fitter = MakeCanvas(c.top, c.bottom);
        Step();
        SCOPED_TRACE(testing::Message() << "top " << c.top << " bottom " << c.bottom);
        ExpectAnchors(RectOf(fitter), c.min, c.max);
    }
}

TEST_F(CoreCanvasTest, ScalerFitsItsOwnRectangleToTheNotchedSafeArea)
{
    auto* scaler =
        engine::RectTransform::Create("Content")->gameObject()->AddComponent<VTCore::ScreenSafeAreaScaler>();
    Step();
    ExpectAnchors(RectOf(scaler), {0.f, 63.f / kHeight}, {1.f, 2208.f / kHeight});

    // A landscape notch on the left.
    engine::Screen::SetResolution(kHeight, kWidth);
    engine::Screen::SetSafeArea(Rect(132.f, 0.f, 2148.f, 1080.f));
    scaler->UpdateSafeArea();
    ExpectAnchors(RectOf(scaler), {132.f / kHeight, 0.f}, {2280.f / kHeight, 1.f});
}

TEST_F(CoreCanvasTest, ScalerKeepsTheWholeScreenForABrokenSafeAreaAndNothingForNoScreen)
{
    auto* scaler =
        engine::RectTransform::Create("Content")->gameObject()->AddComponent<VTCore::ScreenSafeAreaScaler>();
    Step();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (Rect broken : {Rect(0.f, 63.f, 1080.f, 0.f), Rect(0.f, -40.f, 1080.f, 2300.f),
                        Rect(0.f, 0.f, 1200.f, 2340.f), Rect(nan, 0.f, 1080.f, 2340.f)})
    {
        engine::Screen::SetSafeArea(kNotchedSafeArea);
        scaler->UpdateSafeArea();
        engine::Screen::SetSafeArea(broken);
        scaler->UpdateSafeArea();
        SCOPED_TRACE(testing::Message() << broken);
        ExpectAnchors(RectOf(scaler), {0.f, 0.f}, {1.f, 1.f});
    }

    engine::Screen::SetSafeArea(kNotchedSafeArea);
    scaler->UpdateSafeArea();
    engine::Screen::SetResolution(kWidth, 0);
    scaler->UpdateSafeArea();
    ExpectAnchors(RectOf(scaler), {0.f, 63.f / kHeight}, {1.f, 2208.f / kHeight});
    EXPECT_TRUE(std::isfinite(RectOf(scaler)->anchorMax().y));
}

TEST_F(CoreCanvasTest, OnlyComponentsFollowingBannersDynamicallyRefitOnABannerChange)
{
    auto make = [](bool dynamic)
    {
        auto* s = engine::RectTransform::Create("Content")
                      ->gameObject()
                      ->AddComponent<VTCore::ScreenSafeAreaScaler>();
        s->m_adjustBottomToBanners = true;
        s->m_adjustToBannersDynamically = dynamic;
        return s;
    };
    // Editor values are in place before the components wake, as a scene sets them.
    engine::Engine::Instance().BeginActivationBatch();
    auto* dynamicScaler = make(true);
    auto* staticScaler = make(false);
    engine::Engine::Instance().EndActivationBatch();
    Step();
    engine::Screen::SetSafeArea(Rect(0.f, 100.f, 1080.f, 2000.f));
    VTAds::AdEvents::SendOnBannersStatusChangedEvent();
    ExpectAnchors(RectOf(dynamicScaler), {0.f, 100.f / kHeight}, {1.f, 2100.f / kHeight});
    ExpectAnchors(RectOf(staticScaler), {0.f, 63.f / kHeight}, {1.f, 2208.f / kHeight});

    engine::Destroy(dynamicScaler->gameObject());
    Step();
    EXPECT_TRUE(VTAds::AdEvents::OnBannersStatusChangedEvent.Empty());
}

TEST_F(CoreCanvasTest, OverridingCanvasBecomesTheCoreCanvasAtStart)
{
    coretest::CoreUITestScene scene;
    scene.Build();
    int changes = 0;
    VTCore::Events::CoreEvents::OnCanvasChanged.Add([&] { ++changes; });
    auto* background =
        engine::RectTransform::Create("Background")->gameObject()->AddComponent<engine::Image>();
    engine::Engine::Instance().BeginActivationBatch();
    VTCore::VantoroCanvas* fitter = MakeCanvas(true, true);
    fitter->m_overrideCanvas = true;
    fitter->m_backgroundImage = background;
    engine::Engine::Instance().EndActivationBatch();
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scene.ui->GetCanvas(), fitter->m_canvas.Get());
    EXPECT_FALSE(background->gameObject()->activeSelf()) << "no sprite: the background hides";
}

TEST_F(CoreCanvasTest, SplashFadesItsLogoAlongTheCurveAndClosesSilently)
{
    coretest::CoreUITestScene scene;
    scene.Build();
    coretest::RecordingPopUpServices services;
    services.InstallNow();
    VTCore::Zirodadu::InitialiseAudioZirodadu(nullptr);
    Step(1, 0.125f);
    int closed = 0;
    auto* splash = VTCore::PopUpBase::ShowPopup<VTCore::SplashScreenUI>(
        VTCore::CorePopupTemplates::SPLASH_PATH, [&] { ++closed; });
    ASSERT_NE(splash, nullptr);
    engine::Image* logo = splash->m_logo.Get();
    splash->InitSplash(1.f);
    EXPECT_FLOAT_EQ(logo->color().a, 0.f);
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(logo->color().a, 1.f); // held in the middle of the curve
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(logo->color().a, 0.f); // the curve's end, at the full length
    EXPECT_EQ(closed, 0);
    Step(1, 0.125f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(services.Count("sound"), 0);
    EXPECT_EQ(VTCore::PopUpBase::NumPopupsActive(), 0);
}

TEST_F(CoreCanvasTest, TimeStaysStoppedUntilTheLastPauseGoes)
{
    auto* first = engine::GameObject::Create("pause1")->AddComponent<VTCore::PauseTimeScale>();
    auto* second = engine::GameObject::Create("pause2")->AddComponent<VTCore::PauseTimeScale>();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    engine::Destroy(first->gameObject());
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    engine::Destroy(second->gameObject());
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(VTCore::PauseTimeScale::pauseCount(), 0);
}

TEST_F(CoreCanvasTest, SpinnerCountNeverGoesBelowZero)
{
    auto* extra = engine::GameObject::Create("glow");
    engine::Engine::Instance().BeginActivationBatch();
    auto* spinner = engine::GameObject::Create("spinner")->AddComponent<VTCore::LoadingSpinnerWidget>();
    spinner->m_turnOnObjects.emplace_back(extra);
    engine::Engine::Instance().EndActivationBatch();
    EXPECT_FALSE(spinner->gameObject()->activeSelf());
    EXPECT_FALSE(extra->activeSelf());
    spinner->AddRequest();
    EXPECT_TRUE(spinner->gameObject()->activeSelf());
    EXPECT_TRUE(extra->activeSelf());
    spinner->RemoveRequest();
    spinner->RemoveRequest();
    EXPECT_EQ(spinner->numPendingRequests(), 0);
    EXPECT_FALSE(spinner->gameObject()->activeSelf());
    spinner->AddRequest();
    EXPECT_EQ(spinner->numPendingRequests(), 1);
}

TEST_F(CoreCanvasTest, NonDrawingGraphicNeverAsksToBeDrawn)
{
    auto* graphic =
        engine::RectTransform::Create("Blocker")->gameObject()->AddComponent<VTCore::NonDrawingGraphic>();
    graphic->SetColor(engine::Color::red());
    EXPECT_FALSE(graphic->verticesDirty());
    EXPECT_FALSE(graphic->materialDirty());
    EXPECT_TRUE(graphic->raycastTarget());
}

} // namespace
