/*
 * Registers the café scene with a loader that reads the café data, registers prefabs built from it
 * and then creates the scene's objects. The prefab builders keep a shared copy of the data, so
 * they can run whenever their path is asked for. A station is put together around one closed
 * spline, which the cup carrier, the spawn point and the arrows use, while belt and rims get
 * parallel paths of their own. The managers are added to inactive objects, filled with data and
 * shared values, and switched on afterwards. If the data cannot be read, the error is logged and
 * the scene is built without the parts that need it.
 */
#include "app/CafeScene.h"

#include "app/CafeDeveloperTools.h"
#include "app/CafeInterface.h"
#include "app/CafeSceneDressing.h"
#include "app/CafeSleeveShop.h"
#include "app/CafeStationParts.h"
#include "app/CafeSwipe.h"
#include "app/DeveloperOptions.h"
#include "app/LeaderboardPrefabs.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/splines/Spline.h"
#include "engine/packages/splines/SplineFollower.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialManager.h"
#include "game/events/GameEventManager.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CafeController.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/CustomerSystem.h"
#include "game/simulation/FauxSplineFollower.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Recipe.h"
#include "game/simulation/TimeManager.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockNextCafeStation.h"
#include "game/ui/AspectRatioDetector.h"
#include "game/ui/AudioGlue.h"
#include "game/ui/ChangeCamBasedOnAspectRatio.h"
#include "services/levels/SceneRoot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace tazzaroll::app
{
namespace
{
using namespace Tazzaroll;
using engine::GameObject;
using engine::Vector3;

// Shared values and events of the café, authored as data assets.
constexpr const char* CASH_VALUE = CafeValuePaths::CASH;
constexpr const char* COFFEE_COINS_VALUE = CafeValuePaths::COFFEE_COINS;
constexpr const char* AD_PASSES_VALUE = CafeValuePaths::AD_PASSES;
constexpr const char* PAGE_VALUE = CafeValuePaths::PAGE;
constexpr const char* SLEEVE_VALUE = CafeValuePaths::SLEEVE;
// The path is the event's identity: code that wants the same event must load it by this exact
// string.
constexpr const char* TRIED_SPAWNING_EVENT = "Cafe/Events/TriedSpawningCupWithTap";
constexpr const char* INTRO_BEGAN_EVENT = "Cafe/Events/IntroBegan";
constexpr const char* INTRO_ENDED_EVENT = CafeValuePaths::INTRO_ENDED;
// Rings of the belt and rim meshes: enough that the corner arcs look round.
constexpr int kLoopSegments = 120;

// Returns the event already registered under the path, so that users of one path share one object.
// Otherwise it creates the event and registers it for the next caller.
std::shared_ptr<engine::SharedEvent<>> SharedEventAsset(const std::string& path)
{
    if (auto existing = engine::Resources::Load<engine::SharedEvent<>>(path)) return existing;
    auto event = std::make_shared<engine::SharedEvent<>>(path);
    engine::Resources::RegisterAsset<engine::SharedEvent<>>(path, event);
    return event;
}

// Returns null after logging the error, so callers must test the result. A scene load calls this
// twice, once for the prefabs and once for the scene.
std::shared_ptr<const CafeContent> Content()
{
    std::string error;
    auto content = CafeContent::Load(error);
    if (!content) engine::Log::Error("The café data cannot be used: ", error);
    return content;
}

GameObject* Child(const std::string& name, GameObject& parent, const Vector3& localPosition = {})
{
    GameObject* child = GameObject::Create(name, parent.transform());
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

// The café's views show the width their field of view shows on a 9:16 phone. Each camera is framed for a
// screen shape (9:16 unless its data says otherwise): on a narrower screen it widens its vertical
// view so that the café keeps that width on the screen; on a wider one it keeps the vertical view
// of the shape it is framed for.
class KeepViewWidth : public engine::Behaviour
{
    ENGINE_COMPONENT(KeepViewWidth, "Tazzaroll.App.KeepViewWidth")
public:
    static constexpr float VIEW_ASPECT = 9.f / 16.f;
    // The vertical view on a 9:16 screen, in degrees. It is kept apart from the camera's own value
    // because LateUpdate overwrites that one; starting from it again would widen the view further
    // with each frame.
    float framedFieldOfView = 60.f;
    // The widest screen shape, as width over height, at which the vertical view still changes.
    // Beyond it the view stays as it is at this shape.
    float framedAspect = VIEW_ASPECT;

    void LateUpdate() override
    {
        auto* camera = GetComponent<engine::Camera>();
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        // A screen without width or height would lead to a division by zero below, so the camera
        // keeps its last view.
        if (!camera || !(width > 0.f) || !(height > 0.f)) return;
        // Half the visible width at distance 1 from the camera. A view of 60 degrees gives tan(30)
        // * 0.5625, about 0.325.
        const float halfWidth = std::tan(framedFieldOfView * 0.5f * engine::Mathf::Deg2Rad) * VIEW_ASPECT;
        // Dividing the half width by the screen's shape gives the half height needed to show it.
        // With the default framing, a 9:20 screen has 0.325 / 0.45, about 0.722, and so about 71.6
        // degrees. A 3:4 screen is capped at 0.5625 and stays at 60.
        const float fov =
            2.f * std::atan(halfWidth / std::min(width / height, framedAspect)) * engine::Mathf::Rad2Deg;
        // The same screen gives the same result, so the camera is touched when the view really
        // changes.
        if (camera->fieldOfView() != fov) camera->SetFieldOfView(fov);
    }
};

GameObject* CameraObject(const std::string& name, GameObject& parent, const Vector3& position,
                         const Vector3& euler, float framedAspect = KeepViewWidth::VIEW_ASPECT)
{
    GameObject* object = Child(name, parent, position);
    object->transform()->SetLocalRotation(engine::Quaternion::Euler(euler));
    // The camera component's default view becomes the framed one. It has to be read here, before
    // KeepViewWidth's first update can change it.
    const float fieldOfView = object->AddComponent<engine::Camera>()->fieldOfView();
    auto* keep = object->AddComponent<KeepViewWidth>();
    keep->framedFieldOfView = fieldOfView;
    keep->framedAspect = framedAspect;
    // The one camera switched on is the one taps are cast from.
    object->SetTag(engine::Camera::kMainCameraTag);
    object->SetActive(false);
    return object;
}

// The station's two camera rigs, one for normal screens and one for tall and tablet ones; the
// rig chooses between them by the screen's shape when its page first shows.
GameObject* StationCameraRig(GameObject& root, const StationTemplateValues& s)
{
    // The rig is off while it is built, so the chooser cannot wake before both of its cameras are
    // assigned.
    GameObject* rig = Child("Station Camera", root);
    rig->SetActive(false);
    GameObject* normal = CameraObject("Normal Camera", *rig, s.cameraPosition, s.cameraEuler);
    normal->SetActive(true);
    // A framed aspect of zero or less in the data means none was given, and 9:16 is used.
    GameObject* skinny = CameraObject("Skinny Camera", *rig, s.skinnyCameraPosition, s.skinnyCameraEuler,
                                      s.skinnyCameraFramedAspect > 0.f ? s.skinnyCameraFramedAspect
                                                                       : KeepViewWidth::VIEW_ASPECT);
    auto* choice = rig->AddComponent<ChangeCamBasedOnAspectRatio>();
    choice->camNormal = normal;
    choice->camSkinny = skinny;
    return rig;
}

// The loop: a rounded rectangle of straight sides and quarter arcs, counter-clockwise from the
// start of its bottom side. Straight segments keep their handles on the line; arcs take the
// usual cubic handles of a quarter circle.
// `grow` widens the loop on every side (negative: narrows it), keeping its centre: the rims run
// beside it.
std::vector<engine::SplinePoint> LoopPoints(const StationTemplateValues& s, float grow = 0.f,
                                            float lift = 0.f)
{
    // The growth goes into the radius alone, while the corner centres below come from the ungrown
    // radius, so a grown loop runs parallel to the original. The sum must stay above zero, or the
    // arcs turn inside out.
    const float r = s.cornerRadius + grow;
    // Distance from an arc's end to its handle, about 0.5523 times the radius: the cubic curve
    // that closely follows a quarter circle.
    const float k = r * 4.f / 3.f * (std::numbers::sqrt2_v<float> - 1.f);
    // Width and depth must each be at least twice the corner radius, or the straight sides turn
    // negative and the outline crosses itself.
    const float hx = s.loopWidth / 2.f - s.cornerRadius; // half the straight x extent
    const float hz = s.loopDepth / 2.f - s.cornerRadius; // half the straight z extent
    // The loop's start is the left end of the bottom side, so the centre lies half a straight side
    // to its right and half the depth further along z.
    const float ox = s.loopStart.x + hx;                 // centre of the loop
    const float oz = s.loopStart.z + s.loopDepth / 2.f;
    const float y = s.loopStart.y + lift;
    // Half the outer width. With width 4, radius 1 and growth 0.2, hx is 1, r is 1.2 and ex is
    // 2.2, which is the original half width of 2 plus the growth.
    const float ex = hx + r;
    const float ez = hz + r;
    struct Corner
    {
        Vector3 a;    // where the straight side ends and the arc starts
        Vector3 aOut; // handle leaving a along the arc
        Vector3 bIn;  // handle arriving at b
        Vector3 b;    // where the arc ends
    };
    const auto p = [&](float x, float z) { return Vector3(ox + x, y, oz + z); };
    // Corners in travel order: bottom right, top right, top left, bottom left, with z pointing up
    // the page. The order and the a-to-b direction must agree, or the path doubles back.
    const Corner corners[4] = {
        {p(hx, -ez), p(hx + k, -ez), p(ex, -hz - k), p(ex, -hz)},
        {p(ex, hz), p(ex, hz + k), p(hx + k, ez), p(hx, ez)},
        {p(-hx, ez), p(-hx - k, ez), p(-ex, hz + k), p(-ex, hz)},
        {p(-ex, -hz), p(-ex, -hz - k), p(-hx - k, -ez), p(-hx, -ez)},
    };
    std::vector<engine::SplinePoint> points;
    for (int i = 0; i < 4; ++i)
    {
        // Adding 3 modulo 4 steps back one corner without a negative index. For i = 0 it gives
        // corner 3, whose end is the loop's start when nothing is grown, so the path begins there.
        const Corner& previous = corners[(i + 3) % 4];
        const Corner& corner = corners[i];
        // The point that starts the straight side: it arrives from the previous arc.
        const Vector3 start = previous.b;
        // Handles at one and two thirds of a straight side make the cubic curve run along it at an
        // even pace, so equal steps of the curve parameter cover equal lengths.
        const Vector3 towards = start + (corner.a - start) / 3.f;
        points.emplace_back(start, previous.bIn, towards);
        const Vector3 back = corner.a + (start - corner.a) / 3.f;
        points.emplace_back(corner.a, back, corner.aOut);
    }
    // Two points per corner make eight. The last one opens the bottom-left arc, which reaches the
    // first point only if the caller closes the spline.
    return points;
}

// Builds one dish with its sleeve, recipe and price label. The normal and the golden dish go
// through here with the same type, so at this stage they differ in name alone.
GameObject* DishTemplate(const std::string& name, GameObject& holder, const CafeContent& content,
                         const StationTypeRecord& type)
{
    GameObject* dish = Child(name, holder);
    Recipe* recipe = BuildDish(*dish, content, type);
    AddCupSleeve(*dish, content, type);
    // The data's number is cast straight to the enum, so the enum's numbering and the data must
    // stay in step.
    recipe->recipeType = static_cast<Recipe::RecipeType>(type.recipeType);
    recipe->DishType = type.dishType;
    recipe->priceText = WorldLabel(*dish, "Price", Vector3(0.f, 0.6f, 0.f));
    return dish;
}

// Fills an empty root with a whole station. The spline comes first because the spawn point,
// carrier and arrows refer to it, and the machines come near the end because they take the
// finished track, HUD and shared money.
void BuildStation(GameObject& root, const CafeContent& content, const StationTypeRecord& type)
{
    const StationTemplateValues& s = content.station;
    auto* hud = root.AddComponent<TrackSystemInWorldHUD>();

    // This path draws nothing itself; it lies at the loop's own height, without the lift given to
    // the belt and rims.
    GameObject* loop = Child("Loop", root);
    auto* spline = loop->AddComponent<engine::Spline>();
    spline->SetType(engine::SplineType::Bezier);
    spline->SetPoints(LoopPoints(s));
    spline->SetClosed(true);

    // The belt and its rims are meshes along loops of their own, at the belt's height.
    const StationLooks& looks = s.looks;
    // Makes one visible strip: a path grown sideways by `grow`, a mesh of the given shape along
    // it, and the renderer, which is returned so that the track can change its material by level.
    const auto along = [&](const std::string& name, float grow, engine::SplineMesh::Shape shape, float size)
    {
        GameObject* object = Child(name, root);
        auto* path = object->AddComponent<engine::Spline>();
        path->SetType(engine::SplineType::Bezier);
        path->SetPoints(LoopPoints(s, grow, looks.beltLift));
        path->SetClosed(true);
        auto* mesh = object->AddComponent<engine::SplineMesh>();
        mesh->SetSpline(path);
        mesh->SetShape(shape);
        mesh->SetSize(size);
        mesh->SetSegments(kLoopSegments);
        return object->AddComponent<engine::MeshRenderer>();
    };
    auto* beltRenderer = along("Belt", 0.f, engine::SplineMesh::Shape::Ribbon, looks.beltHalfWidth);
    // With a corner radius of 1 and an offset of 0.2 the rims' arcs have radii 0.8 and 1.2 around
    // the same centres, so the gap to the belt's middle is even all round. The offset must stay
    // below the corner radius.
    engine::MeshRenderer* rimRenderers[] = {
        along("Rim Inner", -looks.rimOffset, engine::SplineMesh::Shape::Tube, looks.rimRadius),
        along("Rim Outer", looks.rimOffset, engine::SplineMesh::Shape::Tube, looks.rimRadius)};
    StaticParts(root, looks.parts);

    // Dish templates wait under an inactive holder; only their pooled copies run.
    GameObject* templates = Child("Templates", root);
    templates->SetActive(false);
    GameObject* dish = DishTemplate(type.nameOfRecipe + " Dish", *templates, content, type);
    GameObject* golden = DishTemplate(type.nameOfRecipe + " Golden Dish", *templates, content, type);

    // The spawn point, whose object is also the carrier template.
    GameObject* spawnPoint = Child("Spawn Cup Pos", root);
    auto* spawnFollower = spawnPoint->AddComponent<engine::SplineFollower>();
    spawnFollower->SetSpline(spline);
    // Used as a marker: following is off, so it stays at the spawn percent instead of travelling
    // along the loop.
    spawnFollower->SetFollow(false);
    spawnFollower->SetFaceDirection(false);
    spawnFollower->SetPercent(s.spawnPointPercent);
    auto* carrier = spawnPoint->AddComponent<FauxSplineFollower>();
    carrier->trackSpline = spline;
    carrier->offset = s.carrierOffset;
    carrier->faceDirection = s.faceDirection;
    carrier->faceRotationEvaluationOffset = s.faceRotationEvaluationOffset;
    carrier->percentToWinMin = s.percentToWinMin;
    carrier->percentToWinMax = s.percentToWinMax;

    for (std::size_t i = 0; i < s.cupSpawners.size(); ++i)
    {
        GameObject* spawnerObject =
            Child("Cup Spawner " + std::to_string(i), root, s.cupSpawners[i].position);
        Model(*spawnerObject, s.looks.cupSpawner, Vector3(0.f, s.looks.cupSpawner.scale.y, 0.f));
        auto* spawner = spawnerObject->AddComponent<CoffeeCupSpawnPos>();
        spawner->cupSpawnPos = spawnerObject->transform();
        spawner->timerSpeed = s.timerSpeed;
        GameObject* timer = Child("Timer", *spawnerObject, Vector3(0.f, 0.8f, 0.f));
        spawner->timerFill = timer->AddComponent<engine::Image>();
        // The timer starts empty and hidden.
        spawner->timerFill->SetFillAmount(0.f);
        spawner->timerGO = timer;
        timer->SetActive(false);
        // Further spawners are bought; until then their objects stay inactive.
        spawnerObject->SetActive(s.cupSpawners[i].active);
        // Inactive spawners are listed too, in the data's order, so the HUD can reach one that is
        // not bought yet.
        hud->cupSpawners.push_back(spawner);
    }

    auto* track = root.AddComponent<TrackSystem>();
    track->_trackSystemInWorldHUD = hud;
    track->nameOfRecipe = type.nameOfRecipe;
    track->recipeType = static_cast<Recipe::RecipeType>(type.recipeType);
    track->dishType = static_cast<TrackSystem::DishType>(type.dishType);
    track->m_soundChannel = type.m_soundChannel;
    track->stationLevelIncrementalPriceFactor = s.stationLevelIncrementalPriceFactor;
    track->trackSpeedMultiplierPerLevel = s.trackSpeedMultiplierPerLevel;
    track->recipeToSpawn = dish;
    track->recipeToSpawnGolden = golden;
    track->spawnCupPos = spawnFollower;
    track->trackSpline = spline;
    track->sendOffCorner = Child("Send Off Corner", root, s.sendOffCorner)->transform();
    track->sendOffEndTarget = Child("Send Off End Target", root, s.sendOffEndTarget)->transform();
    track->moneySpawnPos = Child("Money Spawn Pos", root, s.moneySpawnPos)->transform();
    // Loaded by path, the same one the game manager uses for its money. It must be set before the
    // machines are built, since they are handed this field.
    track->money = engine::SharedFloat::Load(CASH_VALUE);
    track->camera = StationCameraRig(root, s);
    GameObject* locked = Child("Locked", root);
    GameObject* unlocked = Child("Unlocked", root);
    // A station starts in its unlocked state, the reverse of the next-café station below.
    locked->SetActive(false);
    track->lockedVersion = locked;
    track->unlockedVersion = unlocked;
    track->timeToWaitTillNextCupMove = s.timeToWaitTillNextCupMove;
    track->useDistanceInsteadOfPercentBetweenCups = s.useDistanceInsteadOfPercentBetweenCups;
    track->percentDifferenceBetweenCups = s.percentDifferenceBetweenCups;
    track->distanceBetweenCups = s.distanceBetweenCups;
    track->spawnRange1 = s.spawnRange1;
    track->spawnRange2 = s.spawnRange2;
    track->rangeToIgnoreLastCup = s.rangeToIgnoreLastCup;
    track->ignoreRange2 = s.ignoreRange2;
    // A level past the data's colours takes the last one.
    const auto levelColor = [](const std::vector<engine::Color>& colors, int level)
    {
        // With three colours, level 4 takes index 2, the last. The empty case has to be tested
        // first, since size() - 1 would wrap to a huge number and the index would point past the
        // list.
        return colors.empty()
                   ? engine::Color::white()
                   : colors[std::min<std::size_t>(static_cast<std::size_t>(level), colors.size() - 1)];
    };
    // Adds one belt and one rim material per level, so the position in both lists is the level,
    // counted from 0.
    for (int level = 0; level < s.stationLevels; ++level)
    {
        auto beltMaterial = std::make_shared<engine::Material>();
        beltMaterial->SetName("Belt Level " + std::to_string(level));
        beltMaterial->SetColor(levelColor(looks.beltColors, level));
        track->trackMaterialsByLevel.push_back(beltMaterial);
        auto rimMaterial = std::make_shared<engine::Material>();
        rimMaterial->SetName("Rim Level " + std::to_string(level));
        rimMaterial->SetColor(levelColor(looks.rimColors, level));
        track->trackRimMaterialByLevel.push_back(rimMaterial);
    }
    // The belt and the rims go into separate lists because they take their materials from separate
    // lists.
    track->trackRenderersToChange.push_back(beltRenderer);
    for (auto* rimRenderer : rimRenderers)
        track->trackRimRenderersToChange.push_back(rimRenderer);

    for (std::size_t i = 0; i < s.arrowPercents.size(); ++i)
    {
        GameObject* arrow = Child("Arrow " + std::to_string(i), *loop);
        auto* follower = arrow->AddComponent<engine::SplineFollower>();
        follower->SetSpline(spline);
        follower->SetPercent(s.arrowPercents[i]);
        auto* faux = arrow->AddComponent<FauxSplineFollower>();
        faux->trackSpline = spline;
        // The arrow's speed is 0 at the start; the follower is handed to the track below through
        // its arrows list.
        faux->speed = 0.f;
        arrow->AddComponent<SetSplineFollowerBasedOnFauxSplineFollower>();
        // A slat across the belt, riding on it.
        Model(*arrow, looks.arrow, Vector3(0.f, looks.beltLift + looks.arrow.scale.y / 2.f, 0.f));
        track->arrows.push_back(faux);
    }
    // The rollers turn under the loop's two ends, at the centres of its corner arcs.
    const float rollerX = s.loopWidth / 2.f - s.cornerRadius;
    // The same centre as LoopPoints works out, so a change to the loop's layout there must be made
    // here as well.
    const Vector3 centre(s.loopStart.x + rollerX, s.loopStart.y, s.loopStart.z + s.loopDepth / 2.f);
    // The sign picks the side: with width 4 and radius 1, rollerX is 1 and the rollers stand at 1
    // to the left and 1 to the right of the centre.
    for (const auto& [corner, side] : {std::pair{"Roller Left", -1.f}, {"Roller Right", 1.f}})
    {
        GameObject* roller = Child(corner, root, centre + Vector3(side * rollerX, 0.f, 0.f));
        roller->AddComponent<RotateConveyor>()->rotateSpeed = s.rotateConveyorSpeed;
        Model(*roller, looks.roller, Vector3(0.f, looks.roller.scale.y, 0.f));
    }
    BuildMachines(root, *track, *hud, *spline, content, type, track->money);
    track->customerSystem = BuildCustomerLine(root, s.customers);
    DressStation(root);
}

// Sets up a café building's controller with three bar holders, empty at this point and at the
// building's origin, and an overview camera that starts switched off and is framed for 9:16.
void BuildCafeBuilding(GameObject& root, const CafeBuildingRecord& record)
{
    auto* cafe = root.AddComponent<CafeController>();
    cafe->bar3Machines = Child("Bar 3 Machines", root);
    cafe->bar4Machines = Child("Bar 4 Machines", root);
    cafe->bar5Machines = Child("Bar 5 Machines", root);
    cafe->cafeCam = CameraObject("Cafe Camera", root, record.cameraPosition, record.cameraEuler);
}

// Stands in for the café that comes next. It takes the position and angle of a station's normal
// camera, so its view is framed like a station's, and it starts with the locked version showing.
void BuildNextCafeStation(GameObject& root, const CafeContent& content)
{
    auto* next = root.AddComponent<UnlockNextCafeStation>();
    next->cam =
        CameraObject("Next Cafe Camera", root, content.station.cameraPosition, content.station.cameraEuler);
    next->lockedVersion = Child("Locked", root);
    GameObject* unlocked = Child("Unlocked", root);
    unlocked->SetActive(false);
    next->unlockedVersion = unlocked;
}

// Creates the scene's objects under one root. The content may be null, so each use of it here is
// guarded or passes the null on.
void BuildCafeScene(engine::Scene)
{
    GameObject* root = GameObject::Create(std::string(kCafeScene) + "-Root");
    root->AddComponent<VTGameCore::SceneRoot>();
    auto content = Content();

    // The café's clock comes first, so the gameplay reads this frame's time.
    root->AddComponent<TimeManager>();
    Child("Interstitial Manager", *root)->AddComponent<Tazzaroll::InterstitialManager>();
    Child("Fake AO", *root);

    GameObject* skillsObject = Child("Skills Manager", *root);
    // Off before the component is added, so the skills manager wakes when its content is in place.
    // The game manager below is handled the same way.
    skillsObject->SetActive(false);
    auto* skills = skillsObject->AddComponent<SkillsManager>();
    GameObject* managerObject = Child("Game Manager In Game", *root);
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManagerInGame>();
    // -1 means that no start station was asked for.
    manager->startStation = TakeStartStation().value_or(-1);
    Child("Game Event Manager", *root)->AddComponent<Tazzaroll::Events::GameEventManager>();
    if (content)
    {
        // The skills manager gets its content before its skill fields are read for the game
        // manager; read earlier, they would miss whatever the content sets.
        skills->SetContent(*content);
        manager->SetContent(content);
        manager->beltSpeedSkill = skills->beltSpeed;
        manager->loopSpeedSkill = skills->speedBoostDuration;
        manager->autoCupSkill = skills->autoCupDuration;
    }
    if (content)
    {
        // Customer templates wait under an inactive holder; the lines take pooled copies.
        GameObject* customers = Child("Customer Templates", *root);
        customers->SetActive(false);
        // The manager's customer list keeps the order of the data.
        for (const CustomerTemplateRecord& record : content->customers)
            manager->customers.emplace_back(CustomerTemplate(*customers, record));
    }
    // Outside the content check on purpose of order: these shared values are set before the
    // manager is switched on, whether or not the data could be read.
    manager->money = engine::SharedFloat::Load(CASH_VALUE);
    manager->coffeeCoins = engine::SharedInt::Load(COFFEE_COINS_VALUE);
    manager->rvSkipIts = engine::SharedInt::Load(AD_PASSES_VALUE);
    manager->pageNo = engine::SharedInt::Load(PAGE_VALUE);
    manager->selectedSleeveNo = engine::SharedInt::Load(SLEEVE_VALUE);
    // These three events are created on first use, so the manager has valid events even if nothing
    // has registered them before.
    manager->triedSpawningCupWithTap = SharedEventAsset(TRIED_SPAWNING_EVENT);
    manager->introBegan = SharedEventAsset(INTRO_BEGAN_EVENT);
    manager->introEnded = SharedEventAsset(INTRO_ENDED_EVENT);
    // Skills are switched on before the game manager, which holds three of them and may use them
    // as soon as it wakes.
    skillsObject->SetActive(true);
    managerObject->SetActive(true);
    BindCafeSwipes(*managerObject);

    GameObject* audioObject = Child("Audio Controller", *root);
    auto* audio = audioObject->AddComponent<AudioController>();
    if (content) audio->audioChannels = content->machines.audioChannels;
    Child("Aspect Ratio Detector", *root)->AddComponent<AspectRatioDetector>();
    BuildRaceObjects(*root);
    // The pointer is null when the data could not be read, and this function's own share of the
    // content ends on return.
    BuildCafeInterface(*root, content.get());
    BuildCafeDeveloperTools(*root);
}

void RegisterPrefabs(const CafeContent& content)
{
    // The templates hold the data set they were built from.
    auto shared = std::make_shared<const CafeContent>(content);
    // `type` refers to the caller's content, not to the shared copy, and may be gone when a prefab
    // is built. The builder therefore keeps the station type's value and looks the record up again
    // in the copy, which holds the same records, so the lookup finds one.
    for (const StationTypeRecord& type : content.stationTypes)
    {
        // The path is made from the enum's description plus a suffix, and code that loads a
        // station must form the same string.
        const std::string path =
            "Station Types/" + LevelData::GetDescriptionFromEnum(type.stationType) + " Station";
        engine::Resources::RegisterPrefab(
            path, [shared, stationType = type.stationType](GameObject& root)
            { BuildStation(root, *shared, *shared->FindStationType(stationType)); });
    }
    // The record is captured by value, so the builder does not depend on the content that is being
    // looped over.
    for (const CafeBuildingRecord& cafe : content.cafes)
        engine::Resources::RegisterPrefab("Cafes/" + LevelData::GetDescriptionFromEnumCafe(cafe.cafeType),
                                          [cafe](GameObject& root) { BuildCafeBuilding(root, cafe); });
    engine::Resources::RegisterPrefab(UnlockNextCafeStation::RESOURCE_PATH,
                                      [shared](GameObject& root) { BuildNextCafeStation(root, *shared); });
}
} // namespace

// Registers a callback and builds nothing itself; the work happens when the scene is loaded.
void RegisterCafe()
{
    // The templates are built from the data the scene reads when it loads, so they are registered
    // then: a data set changed between runs never meets older templates.
    engine::SceneManager::Register(kCafeScene,
                                   [](engine::Scene scene)
                                   {
                                       // Prefabs come before the scene, so objects made there can
                                       // already load them by path. This content lives for the one
                                       // statement, which is why the builders need their own copy.
                                       // On null no café prefabs are registered in this load, and
                                       // the scene is still built.
                                       if (auto content = Content()) RegisterPrefabs(*content);
                                       RegisterLeaderboardPrefabs();
                                       BuildCafeScene(scene);
                                   });
}

} // namespace tazzaroll::app
