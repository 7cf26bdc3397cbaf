// The van screen opened as a player opens it, by a tap on the HUD's van button: the van camera's
// view shows the van on its own sky, with nothing of the café drawn through it.
#include "engine/core/Engine.h"
#include "engine/display/FrameRenderer.h"
#include "engine/display/RenderTarget.h"
#include "engine/input/InputSimulator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DrawCallRecorder.h"
#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/VanDecorationMetaController.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/MetaWindows.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedControls.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// One simulated frame at 30 frames a second, so the 60-second limit in the boot loop is about 1800
// ticks.
constexpr float DT = 1.f / 30.f;

// Both tests call BootWithTheVan first. The static helpers keep no state: each call reads the
// controller instance or the active scene afresh, so they need a booted game.
class VanScreenPlayTest : public testsupport::ScriptedGameTest
{
protected:
    // Booted into the café with the van unlocked and its tutorial steps behind the player.
    void BootWithTheVan()
    {
        PastTheScreensTutorial();
        // The tutorial flags and the van unlock are written before Boot(), so that the game finds
        // them already set when it starts.
        engine::PreferenceStore& prefs = engine::Engine::Instance().Prefs();
        using Tazzaroll::FTUEController;
        for (auto type :
             {FTUEController::FTUEType::TapToMoveFTUE, FTUEController::FTUEType::TapAndHoldToSpeedUpFTUE,
              FTUEController::FTUEType::UnlockMachineFTUE, FTUEController::FTUEType::UnlockVanButtonFTUE})
            prefs.SetInt(FTUEController::ShownKey(type), 1);
        prefs.SetInt(Tazzaroll::MetaWindows::KEY_VAN_UNLOCKED, 1);
        Boot();
        // Ticks only until the café runs. The limit turns a boot that never finishes into a failed
        // assertion instead of an endless loop.
        for (double t = 0; t < 60.0 && !CafeRunning(); t += DT)
            Engine().Tick(DT);
        ASSERT_TRUE(CafeRunning());
        StepSeconds(3.0, DT);
    }

    // The van's model: the parent of its decoration steps.
    static const engine::Transform* VanModel()
    {
        // Only the first step is looked at, and its parent stands for the whole model. An empty
        // list or a null first entry gives null, which the tests rule out with ASSERT_NE before
        // they rely on InVan.
        const auto& steps = Tazzaroll::VanDecorationMetaController::instance->unlockedDecorConfettiSpawnPos;
        return steps.empty() || !steps.front() ? nullptr : steps.front()->parent();
    }

    static bool InVan(const engine::Transform* t)
    {
        // Climbs from the transform itself to the root, so the model counts as part of the van as
        // well as everything below it. A null transform gives false, and with no model nothing is
        // in the van.
        for (; t; t = t->parent())
            if (t == VanModel()) return true;
        return false;
    }

    static std::vector<engine::Renderer*> SceneRenderers()
    {
        std::vector<engine::Renderer*> out;
        // Passing true takes in inactive children too. A caller that wants only what shows must
        // filter with isActiveAndEnabled, as the first test does.
        for (engine::GameObject* root : engine::SceneManager::Get().GetActiveScene().GetRootGameObjects())
            for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true))
                out.push_back(r);
        return out;
    }
};

// Pixel bounds, rows from the top, of what a camera shows of a box.
struct PixelBox
{
    // The default box is empty: right lies left of left and bottom above top, so Holds is false
    // everywhere. All four edges are inclusive.
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

PixelBox OnScreen(const engine::Camera& camera, const engine::Bounds& b, int height)
{
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    for (int corner = 0; corner < 8; ++corner)
    {
        // Each bit of the corner number picks max or min on one axis: corner 5, binary 101, takes
        // max x, min y and max z. All eight are projected because under a turned camera any of
        // them may be outermost.
        const engine::Vector3 p(corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                                corner & 4 ? b.max().z : b.min().z);
        const engine::Vector3 s = camera.WorldToScreenPoint(p);
        lo[0] = std::min(lo[0], s.x), hi[0] = std::max(hi[0], s.x);
        lo[1] = std::min(lo[1], s.y), hi[1] = std::max(hi[1], s.y);
    }
    // Screen y grows upwards but pixel rows count from the top, so the highest y gives the top
    // row. Rounding outwards plus one pixel allows for soft edges: at height 100, y from 20.4 to
    // 60.7 becomes rows 38 to 81.
    return {static_cast<int>(std::floor(lo[0])) - 1, height - static_cast<int>(std::ceil(hi[1])) - 1,
            static_cast<int>(std::ceil(hi[0])) + 1, height - static_cast<int>(std::floor(lo[1])) + 1};
}

PixelBox OnScreen(const engine::RectTransform& rect, int height)
{
    const engine::Rect r = rect.worldRect();
    // Same flip and one-pixel margin as for the camera's box, with the world rectangle taken
    // directly as screen pixels.
    return {static_cast<int>(std::floor(r.x)) - 1, height - static_cast<int>(std::ceil(r.y + r.height)) - 1,
            static_cast<int>(std::ceil(r.x + r.width)) + 1, height - static_cast<int>(std::floor(r.y)) + 1};
}

TEST_F(VanScreenPlayTest, TheVanButtonShowsTheVanAloneOnItsSky)
{
    BootWithTheVan();
    Tazzaroll::MetaWindows& meta = Tazzaroll::UIManager::instance->metaWindows();
    const auto at = testsupport::ReachablePressPoint(meta.views().vanButton.Get());
    ASSERT_TRUE(at.has_value()) << "the van button shows and takes a tap";
    engine::InputSimulator input;
    input.Tap(*at);
    StepSeconds(1.0, DT);
    ASSERT_TRUE(meta.views().vanDecorationMeta->activeInHierarchy());
    const engine::Camera* van = meta.views().vanCam->GetComponent<engine::Camera>();
    ASSERT_TRUE(van && van->isActiveAndEnabled());
    ASSERT_NE(VanModel(), nullptr);

    // What the van camera is given to draw: the van and nothing of the café.
    std::vector<std::string> strays;
    // A draw with no renderer cannot be traced to the van, so it counts as a stray too.
    for (const engine::DrawCall& draw : engine::DrawCallRecorder::Current().lastFrame())
        if (draw.camera.Get() == van && !(draw.renderer && InVan(draw.renderer->transform())))
            strays.push_back(draw.objectName);
    EXPECT_TRUE(strays.empty()) << "the van camera draws " << strays.size() << " café objects, first "
                                << (strays.empty() ? "" : strays.front());

    // The frame the player sees: above the choices, every pixel away from the van and the back
    // button is the van camera's sky.
    engine::display::FrameRenderer renderer;
    const engine::display::RenderTarget& frame = renderer.Render();
    engine::Bounds model;
    bool first = true;
    for (engine::Renderer* r : SceneRenderers())
        if (r->isActiveAndEnabled() && InVan(r->transform()))
        {
            // The first renderer's bounds replace the default box. Encapsulating into the default
            // instead would pull its own extent into the union.
            if (first)
                model = r->bounds();
            else
                model.Encapsulate(r->bounds());
            first = false;
        }
    ASSERT_FALSE(first) << "the van shows";
    const PixelBox vanBox = OnScreen(*van, model, frame.height());
    const auto* back =
        Tazzaroll::VanDecorationMetaController::instance->backButton->GetComponent<engine::RectTransform>();
    ASSERT_NE(back, nullptr);
    const PixelBox backBox = OnScreen(*back, frame.height());
    engine::Color sky = van->backgroundColor();
    sky.a = 1.f;
    // The mask keeps the low 24 bits here and in the frame's pixels, so the top byte plays no part
    // in the comparison.
    const uint32_t skyPixel = engine::display::PackColor(sky) & 0xffffffu;
    int skyPixels = 0, strayPixels = 0;
    // Scans the upper two thirds only, which leaves out the choices below: at height 900, rows 0
    // to 599.
    for (int y = 0; y < frame.height() * 2 / 3; ++y)
        for (int x = 0; x < frame.width(); ++x)
        {
            const bool sky =
                (frame.pixels()[static_cast<size_t>(y) * frame.width() + x] & 0xffffffu) == skyPixel;
            skyPixels += sky;
            // A pixel of another colour is excused inside either box, so the stray count says
            // nothing about what is drawn within them.
            if (!sky && !vanBox.Holds(x, y) && !backBox.Holds(x, y)) ++strayPixels;
        }
    // The third is of the whole frame, so over half the scanned pixels must be sky: at 600 by 900,
    // more than 180000 of 360000. This keeps the stray check from passing merely because the van's
    // box covers the view.
    EXPECT_GT(skyPixels, frame.width() * frame.height() / 3) << "the van's sky fills the view";
    EXPECT_EQ(strayPixels, 0) << "the café shows through the van screen";
}

TEST_F(VanScreenPlayTest, NoneOfTheVansCamerasLooksIntoTheCafe)
{
    // The van screen's camera and each decoration step's: none has a café object in its view,
    // shown or hidden, so that no station grown or added later shows behind the van.
    BootWithTheVan();
    std::vector<const engine::Camera*> cameras;
    const Tazzaroll::MetaWindows& meta = Tazzaroll::UIManager::instance->metaWindows();
    cameras.push_back(meta.views().vanCam->GetComponent<engine::Camera>());
    for (const auto& step : Tazzaroll::VanDecorationMetaController::instance->unlockedDecorCameras)
        cameras.push_back(step->GetComponent<engine::Camera>());
    // The screen's own camera is always the first entry, so more than one means at least one
    // decoration step was found.
    ASSERT_GT(cameras.size(), 1u);
    ASSERT_NE(VanModel(), nullptr);
    const std::vector<engine::Renderer*> renderers = SceneRenderers();
    int cafe = 0;
    for (const engine::Camera* camera : cameras)
    {
        ASSERT_NE(camera, nullptr);
        const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
        for (engine::Renderer* r : renderers)
        {
            if (InVan(r->transform())) continue;
            // Counts pairs of camera and object, not objects: 3 cameras and 40 café renderers give
            // 120.
            ++cafe;
            // The test is on bounds against view planes, so it needs no drawn frame and covers
            // hidden objects. EXPECT lets the loop go on and name every offending pair.
            EXPECT_FALSE(engine::GeometryUtility::TestPlanesAABB(planes, r->bounds()))
                << camera->gameObject()->name() << " sees " << r->gameObject()->name();
        }
    }
    // With no café renderers the loop would check nothing and still pass, so at least one pair is
    // required.
    EXPECT_GT(cafe, 0) << "the café's objects are looked at";
}

} // namespace
