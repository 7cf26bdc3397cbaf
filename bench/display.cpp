// Frame cost of the software renderer at 720 x 1280, off-screen:
// - the real café: café 0 built from the packaged data with its four stations and every machine
//   and spawner bought, cups placed automatically until the loops are full, seen through each
//   station's camera, as a player sees it page by page, and through the café camera of the intro;
// - a synthetic busy café (four stations with full cup loops, machines, belts, price labels,
//   particles and a HUD) with a denser case.
// Each timed frame follows a step of the engine, so that the belts and cups have moved as in play.
// With TAZZAROLL_BENCH_SHOT=DIR each case's frame is also written there as a PNG, to look at.
#include "ScratchDir.h"
#include "app/CafeScene.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/display/FrameRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/simulation/CafeController.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/UIManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace
{
using namespace engine;

struct Palette
{
    std::map<std::string, std::shared_ptr<Material>> materials;
    std::shared_ptr<Material> Get(const Color& c)
    {
        const std::string key = std::to_string(display::PackColor(c));
        auto& m = materials[key];
        if (!m)
        {
            m = std::make_shared<Material>();
            m->SetColor(c);
        }
        return m;
    }
};

MeshRenderer* Shape(PrimitiveType type, Transform* parent, const Vector3& at, const Vector3& size,
                    std::shared_ptr<Material> material)
{
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> meshes;
    auto& mesh = meshes[type];
    if (!mesh) mesh = PrimitiveMesh::Create(type);
    GameObject* go = GameObject::Create("shape");
    if (parent) go->transform()->SetParent(parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(size);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
}

RectTransform* Element(Transform* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    RectTransform* rt = RectTransform::Create("ui", parent);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Text* Label(Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, const std::string& text,
            int fontSize)
{
    auto* t = Element(parent, anchor, position, size)->gameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(TextAnchor::MiddleCenter);
    return t;
}

void Station(Palette& palette, const Vector3& centre, int index, int cups)
{
    GameObject* root = GameObject::Create("station");
    Transform* t = root->transform();
    t->SetPosition(centre);
    Shape(PrimitiveType::Cube, t, {0, -0.3f, 0}, {5.6f, 0.4f, 4.2f},
          palette.Get(Color(0.55f, 0.38f, 0.25f, 1)));
    // The belt loop and its cups.
    const int points = 48;
    auto* belt = GameObject::Create("belt")->AddComponent<LineRenderer>();
    belt->transform()->SetParent(t);
    belt->SetUseWorldSpace(true);
    belt->SetLoop(true);
    belt->SetWidthMultiplier(0.35f);
    belt->SetStartColor(Color(0.2f, 0.2f, 0.22f, 1));
    belt->SetEndColor(Color(0.2f, 0.2f, 0.22f, 1));
    belt->SetSharedMaterial(palette.Get(Color::white()));
    std::vector<Vector3> path;
    for (int i = 0; i < points; ++i)
    {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / points;
        path.push_back(centre + Vector3(2.1f * std::cos(a), 0.0f, 1.4f * std::sin(a)));
    }
    belt->SetPositions(path);
    const Color liquids[3] = {{0.45f, 0.26f, 0.12f, 1}, {0.95f, 0.85f, 0.6f, 1}, {0.9f, 0.4f, 0.55f, 1}};
    for (int i = 0; i < cups; ++i)
    {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(cups);
        const Vector3 at(2.1f * std::cos(a), 0.25f, 1.4f * std::sin(a));
        Shape(PrimitiveType::Cylinder, t, at, {0.28f, 0.2f, 0.28f},
              palette.Get(Color(0.95f, 0.95f, 0.92f, 1)));
        MeshRenderer* liquid = Shape(PrimitiveType::Cylinder, t, at + Vector3(0, 0.03f, 0),
                                     {0.24f, 0.19f, 0.24f}, palette.Get(Color::white()));
        liquid->material()->SetFloat("_Fill", 0.5f + 0.1f * static_cast<float>(i % 4));
        liquid->material()->SetColor("_TopColor", liquids[(i + index) % 3]);
        liquid->material()->SetColor("_SideColor", liquids[(i + index) % 3] * Color(0.8f, 0.8f, 0.8f, 1));
    }
    // Seven machines on the loop's inside, with a dome each.
    for (int m = 0; m < 7; ++m)
    {
        const Vector3 at(-1.5f + 0.5f * static_cast<float>(m), 0.45f, 0.0f);
        Shape(PrimitiveType::Cube, t, at, {0.4f, 0.9f, 0.5f},
              palette.Get(Color(0.3f + 0.12f * m, 0.5f, 0.8f, 1)));
        Shape(PrimitiveType::Sphere, t, at + Vector3(0, 0.55f, 0), {0.35f, 0.35f, 0.35f},
              palette.Get(Color(0.9f, 0.75f, 0.2f, 1)));
    }
    GameObject* steam = GameObject::Create("steam");
    steam->transform()->SetParent(t);
    steam->transform()->SetLocalPosition({0, 1.2f, 0});
    auto* particles = steam->AddComponent<ParticleSystem>();
    particles->main().startSpeed = 0.6f;
    particles->main().startLifetime = 2.0f;
    particles->main().startSize = 0.08f;
    particles->emission().rateOverTime = 40;

    // The price label over the station, on a world-space canvas.
    GameObject* labelRoot = GameObject::Create("price");
    RectTransform* canvasRect = RectTransform::Require(labelRoot);
    labelRoot->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    labelRoot->transform()->SetPosition(centre + Vector3(0, 2.0f, 0));
    canvasRect->SetSizeDelta({200, 60});
    labelRoot->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    Label(labelRoot->transform(), {0.5f, 0.5f}, {0, 0}, {200, 60}, "+1.25<br><size=70%>/order", 36);
}

void Hud()
{
    auto* canvas = GameObject::Create("HUD")->AddComponent<Canvas>();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    Transform* root = canvas->transform();
    Element(root, {0.5f, 1}, {0, 0}, {1080, 180})
        ->gameObject()
        ->AddComponent<Image>()
        ->SetColor(Color(0, 0, 0, 0.45f));
    Label(root, {0.5f, 1}, {0, -30}, {600, 110}, "$ 1,234,567", 72)->SetColor(Color(1, 0.9f, 0.3f, 1));
    auto* bar = Element(root, {0.5f, 1}, {0, -200}, {700, 40})->gameObject()->AddComponent<Image>();
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.62f);
    bar->SetColor(Color(0.3f, 0.85f, 0.4f, 1));
    for (int i = 0; i < 4; ++i)
    {
        RectTransform* button = Element(root, {0, 0}, {40.0f + 255.0f * i, 40}, {230, 200});
        button->gameObject()->AddComponent<Image>()->SetColor(Color(0.95f, 0.55f, 0.2f, 0.92f));
        Label(button->transform(), {0.5f, 0.5f}, {0, 0}, {220, 180},
              i % 2 ? "Speed\n<size=70%>x2</size>" : "Upgrade", 40);
    }
}

struct Scene
{
    bench::ScratchDir dir{"tazzaroll-bench-display"};
    std::unique_ptr<Engine> engine;
    explicit Scene(int cups)
    {
        EngineOptions options;
        options.dataDirectory = dir.path();
        engine = std::make_unique<Engine>(options);
        Screen::SetResolution(720, 1280);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->transform()->SetPosition({0, 15, -13});
        cam->transform()->SetEulerAngles({52, 0, 0});
        auto* camera = cam->AddComponent<Camera>();
        camera->SetFieldOfView(50);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.96f, 0.87f, 0.74f, 1));
        Palette palette;
        Shape(PrimitiveType::Plane, nullptr, {0, -0.5f, 0}, {2, 1, 3},
              palette.Get(Color(0.85f, 0.75f, 0.62f, 1)));
        const Vector3 centres[4] = {{-3.2f, 0, 4.5f}, {3.2f, 0, 4.5f}, {-3.2f, 0, -1.5f}, {3.2f, 0, -1.5f}};
        for (int i = 0; i < 4; ++i)
            Station(palette, centres[i], i, cups);
        Hud();
        engine->RunFrames(60, 1.0f / 60.0f); // particles under way, draws recorded
    }
};

// Draws frame after frame of the running scene until the benchmark has its figure; only the
// drawing is timed, each frame after the engine has moved the scene on by `dt`.
void DrawFrames(benchmark::State& state, const std::string& shotName, Engine& engine, float dt)
{
    display::FrameRenderer renderer;
    renderer.Render(); // glyphs and layouts cached, as after the first frame
    if (const char* dir = std::getenv("TAZZAROLL_BENCH_SHOT"))
        renderer.SaveScreenshot(std::filesystem::path(dir) / (shotName + ".png"));
    for (auto _ : state)
    {
        state.PauseTiming();
        engine.Tick(dt);
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.Render().pixels());
    }
}

// Café 0 as the game builds it, everything bought and the belts full.
struct RealCafe
{
    static constexpr float DT = 1.f / 30.f;
    bench::ScratchDir dir{"tazzaroll-bench-display-cafe"};
    std::unique_ptr<Engine> engine;
    size_t dishes = 0;

    // page: the station whose camera looks, or -1 for the café camera.
    explicit RealCafe(int page)
    {
        EngineOptions options;
        options.dataDirectory = dir.path();
        options.resourcesDirectory = TAZZAROLL_RESOURCES_DIR;
        engine = std::make_unique<Engine>(options);
        Screen::SetResolution(720, 1280);
        tazzaroll::app::RegisterCafe();
        for (int i = 1; i < 4; ++i)
            engine->Prefs().SetInt(
                Tazzaroll::GameManagerInGame::KEY_TRACK_UNLOCKED + std::to_string(i) + " Level 0", 1);
        SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
        engine->Tick(DT);
        VTGameCore::Events::GameCoreEvents::GameStarted.Raise();
        engine->RunFrames(150, DT); // past the intro
        auto& manager = *Tazzaroll::GameManagerInGame::instance;
        for (auto& track : manager.tracks)
        {
            for (auto& button : track->stationMachineUnlocks)
                if (button && !button->isUnlocked) button->UnlockMachine();
            for (auto& button : track->_trackSystemInWorldHUD->cupSpawnUnlocks)
                if (button && !button->isUnlocked) button->UnlockMachine();
            track->EnableAutoCupPlacement();
        }
        engine->RunFrames(1800, DT); // a minute: every belt as full as the spacing allows
        for (auto& track : manager.tracks)
            dishes += track->_splineFollowersActive.size();
        manager.SetPageNo(std::max(page, 0));
        if (auto* ui = Tazzaroll::UIManager::instance.Get()) ui->UpdateStationName(std::max(page, 0));
        if (page < 0)
        {
            for (auto& track : manager.tracks)
                if (track->camera) track->camera->SetActive(false);
            manager.currentLevelCafe->cafeCam->SetActive(true);
        }
        engine->Tick(DT); // the draws of the chosen camera recorded
    }
};

void BM_DrawRealCafe(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    RealCafe cafe(page);
    DrawFrames(state, page < 0 ? "real-cafe-overview" : "real-cafe-station-" + std::to_string(page),
               *cafe.engine, RealCafe::DT);
    state.counters["dishes"] = static_cast<double>(cafe.dishes);
}
// 0 .. 3: the camera of that station (black coffee, bagels, iced coffee, bubble tea); -1: the
// café camera.
BENCHMARK(BM_DrawRealCafe)
    ->DenseRange(0, 3)
    ->Arg(-1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DrawBusyCafe(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    DrawFrames(state, "synthetic-" + std::to_string(state.range(0)), *scene.engine, 1.0f / 60.0f);
}
// 14 dishes fill a loop of the café's data (1.2 u apart on 16.7 u); 36 is a denser stress case.
BENCHMARK(BM_DrawBusyCafe)
    ->Arg(14)
    ->Arg(36)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
