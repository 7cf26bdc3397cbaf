/*
 * Adds sound, notices, cosmetics and effects to a café interface and to stations whose objects
 * already exist. DressCafeInterface works from the UIManager: it finds controls through its fields
 * or by object name, attaches components and listeners, and stores some of the new animators back
 * on the manager for other code to use. DressStation does the same for an object with a
 * TrackSystem, handing effect objects to its spawners and unlock buttons and decorating its dishes
 * and machines. Listeners that need a component made or found here hold an engine::Ref and test it
 * on each call. Parts that are absent are mostly skipped without a report, so a renamed object
 * loses its dressing quietly.
 */
#include "app/CafeSceneDressing.h"

#include "app/CafeBursts.h"
#include "app/CafePalette.h"
#include "app/CafeScene.h"
#include "app/CafeStationParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/simulation/AnimationEventRelay.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/CoffeeCupSpawnPos.h"
#include "game/simulation/DishCosmetics.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Machine.h"
#include "game/simulation/MachineControllers.h"
#include "game/simulation/SetCameraColor.h"
#include "game/simulation/SyncEnoughCashNoti.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/AudioGlue.h"
#include "game/ui/EventRelays.h"
#include "game/ui/TabController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UpdateTextBaseOnIntScriptableData.h"
#include "services/animation/AnimatorHelper.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tazzaroll::app
{
namespace
{
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Tazzaroll::UI::Upgrades::CheckUpgradeAvailable;
using Tazzaroll::UI::Upgrades::UpgradeButton;
namespace Parts = VTCore::PopupTemplateParts;

constexpr Color BADGE_COLOUR(0.9f, 0.25f, 0.2f, 1.f);
constexpr Color CHEAP_SKY(0.62f, 0.8f, 0.92f, 1.f);
constexpr Color EXPENSIVE_SKY(0.98f, 0.78f, 0.55f, 1.f);
constexpr Color RV_SKY(0.75f, 0.6f, 0.95f, 1.f);
constexpr Color SPRINKLE_COLOURS[] = {{0.95f, 0.3f, 0.4f, 1.f},
                                      {0.3f, 0.6f, 0.95f, 1.f},
                                      {0.98f, 0.85f, 0.25f, 1.f},
                                      {0.4f, 0.85f, 0.45f, 1.f},
                                      {1.f, 1.f, 1.f, 1.f}};
constexpr float PULSE_SECONDS = 1.f;
constexpr float FLAVOUR_INTRO_SECONDS = 1.5f;
constexpr float FLAVOUR_OUTRO_SECONDS = 0.3f;
constexpr float EFFECT_SECONDS = 1.f;
constexpr float BLENDER_SHAKE = 0.01f;
constexpr int SPRINKLE_BITS = 6;
// The sprinkles' ingredient parts in the dishes' data.
constexpr const char* SPRINKLE_PARTS[] = {"sprinkles", "sprinklesNoWhip"};

// Built on the first call and then shared by the master notice and its followers, so they all run
// the same looping one-second state. A change made to the returned controller reaches all of them.
std::shared_ptr<engine::AnimatorController> PulseController()
{
    static const auto controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "EnoughCashNotice";
        built->AddState(SyncEnoughCashNoti::ANIM_PULSE, PULSE_SECONDS, true);
        return built;
    }();
    return controller;
}

// An enough-cash notice: it pulses in step with the master notice.
void PulseWithMaster(GameObject& notice)
{
    // SyncEnoughCashNoti doubles as the mark of a notice that is already dressed, so a repeated
    // call adds no second animator.
    if (notice.GetComponent<SyncEnoughCashNoti>()) return;
    auto* animator = notice.AddComponent<engine::Animator>();
    animator->SetController(PulseController());
    notice.AddComponent<SyncEnoughCashNoti>()->anim = animator;
}

// Returns the badge switched off; the caller hands it to a check component as its icon. Raycasts
// are off so that the badge doesn't take presses meant for the tab beneath it.
GameObject* Badge(engine::Transform* parent, Vector2 position)
{
    engine::Image* badge = SceneUi::Panel("Enough Cash", parent, Vector2(36.f, 36.f), position, BADGE_COLOUR);
    badge->SetRaycastTarget(false);
    badge->gameObject()->SetActive(false);
    PulseWithMaster(*badge->gameObject());
    return badge->gameObject();
}

// The two badges follow what the lines and bars of the selected station can buy; both answers
// change with the cash, the page and every purchase, so they are asked again after each frame.
class UpgradeBadges : public engine::Behaviour
{
    ENGINE_COMPONENT(UpgradeBadges, "Tazzaroll.App.UpgradeBadges")
public:
    engine::Ref<CheckUpgradeAvailable> lines;
    engine::Ref<CheckCanUpgradeMachine> machines;

protected:
    // Either reference may be unset, so each check is tested and run on its own.
    // PlaceEnoughCashNotices fills both after adding this component.
    void LateUpdate() override
    {
        if (CheckUpgradeAvailable* check = lines.Get()) check->CheckUpgradesAvailable();
        if (CheckCanUpgradeMachine* check = machines.Get()) check->CheckMachineUpgradesPurchasable();
    }
};

// Shows the golden flavour text while its intro plays; its animation's end marker plays the outro.
class FlavourTextLook : public engine::Behaviour
{
    ENGINE_COMPONENT(FlavourTextLook, "Tazzaroll.App.FlavourTextLook")
public:
    engine::Ref<VTGameCore::AnimatorHelper> helper;
    engine::Ref<engine::Text> text;

protected:
    // Compares the helper's current state name with the intro's, so both Hidden and the outro turn
    // the text off. SetEnabled is called only when the answer changes, not on each frame.
    void LateUpdate() override
    {
        if (!helper || !text) return;
        const bool shown = helper->GetCurrentStateName() == UIManager::ANIM_FLAVOURTEXT_INTRO;
        if (text->enabled() != shown) text->SetEnabled(shown);
    }
};

// Gives a dish's sprinkles new colours each time the dish is handed out.
class SprinklesOnShow : public engine::Behaviour
{
    ENGINE_COMPONENT(SprinklesOnShow, "Tazzaroll.App.SprinklesOnShow")
protected:
    // Finds its partner on the same object and does nothing without it. DressSprinkles therefore
    // adds RandomlyColorSprinkles first and this component last.
    void OnEnable() override
    {
        if (auto* sprinkles = GetComponent<RandomlyColorSprinkles>()) sprinkles->AssignRandomMaterials();
    }
};

// Searches depth first, testing the root itself before its children, and returns the first match
// in child order. If two objects share a name, the earlier one in that order wins. A null root or
// no match gives null, and whether an object is active plays no part.
GameObject* FindDeep(engine::Transform* root, const std::string& name)
{
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root->gameObject();
    for (int i = 0; i < root->childCount(); ++i)
        if (GameObject* found = FindDeep(root->GetChild(i), name)) return found;
    return nullptr;
}

// Expects the upgrade panels and the settings window to be in place already, since it attaches to
// the controls it finds at this moment. Lines or switches added later get no sound from here.
void PlaceAudio(GameObject& root, UIManager& ui, AudioScripts& sounds)
{
    // One automatic click for every control the event system selects.
    if (engine::Transform* events = root.transform()->Find("EventSystem"))
        events->gameObject()->AddComponent<AudioAutoButton>();
    else
        root.AddComponent<AudioAutoButton>();
    // The upgrade lines sound their purchase.
    const engine::Ref<AudioScripts> held(&sounds);
    // Gathers the cup row's lines and the separate cup-speed line, so one loop can wire both
    // kinds. The list isn't checked for duplicates: a line reachable both ways would get its
    // listeners twice. The raw pointers are used only during this call.
    std::vector<UpgradeButton*> lines;
    if (UpgradeMachinePanelController* machines = ui.m_machineUpgradePanelController.Get())
    {
        if (CupUpgradePanelController* row = machines->m_cupUpgradePanelController.Get())
            for (const auto& line : row->m_upgradeButtons)
                if (line) lines.push_back(line.Get());
        if (GameObject* cupSpeed = machines->m_cupsSpawnDurationUpgradeButton.Get())
            if (auto* line = cupSpeed->GetComponent<UpgradeButton>()) lines.push_back(line);
    }
    // Each line gets the purchase sound; the line whose baseKeyName is KEY_NEW_CUP_SPEED gets a
    // second listener for the spawner effect.
    for (UpgradeButton* line : lines)
    {
        line->upgradeEvent.Add(
            [held]
            {
                if (AudioScripts* live = held.Get()) live->PlayUpgradeSFX();
            });
        // The cup-speed line's purchase shows on the selected station's spawners.
        if (line->baseKeyName == TrackSystem::KEY_NEW_CUP_SPEED)
            line->upgradeEvent.Add(
                []
                {
                    // Looks up the selected station at the time of purchase, because the selection
                    // can differ from the one at wiring time. With no manager, no selection or no
                    // world HUD the effect is skipped, and so are spawners that aren't active in
                    // the hierarchy.
                    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
                    const TrackSystem* track = manager ? manager->GetSelectedTrack() : nullptr;
                    if (!track || !track->_trackSystemInWorldHUD) return;
                    for (const auto& spawner : track->_trackSystemInWorldHUD->cupSpawners)
                        if (spawner && spawner->gameObject()->activeInHierarchy())
                            spawner->SpawnUpgradedVFX();
                });
    }
    // The settings window's switches sound their new state.
    if (ui.settingsWindow)
    {
        // This helper captures by reference because it runs only inside this function. The
        // listener it adds outlives the call, so it copies the reference to the sounds and the
        // member pointer instead.
        const auto bind = [&](const char* name, void (AudioScripts::*sound)())
        {
            if (GameObject* control = FindDeep(ui.settingsWindow->transform(), name))
                if (auto* button = control->GetComponent<engine::Button>())
                    button->onClick.AddListener(
                        [held, sound]
                        {
                            if (AudioScripts* live = held.Get()) (live->*sound)();
                        });
        };
        bind("Sound Switch", &AudioScripts::PlaySfxToggle);
        bind("Vibration Switch", &AudioScripts::PlayHapticSound);
    }
}

// The corner menu holds the settings, van and sleeve-shop buttons; the capture switch that
// clears the screen for footage hides it as one.
void PlaceCornerButtons(UIManager& ui)
{
    if (!ui.inGameUI) return;
    engine::Transform* hud = ui.inGameUI->transform();
    GameObject* corner = Parts::Stretch(engine::RectTransform::Create("Corner Buttons", hud))->gameObject();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "CornerButtons";
    controller->AddState("Idle", 1.f, true);
    controller->AddParameter("Open", engine::AnimatorControllerParameterType::Bool);
    auto* animator = corner->AddComponent<engine::Animator>();
    animator->SetController(controller);
    ui.cornerButtonsAnim = animator;
    // The first two entries can be null and are weeded out in the loop below. The settings button
    // is looked up by name before the move; afterwards it is a child of Corner Buttons, so a
    // lookup that expects it directly on the HUD has to go through that container.
    std::vector<GameObject*> buttons{ui.metaWindows().views().vanButton.Get(), ui.sleeveShopButton.Get()};
    if (engine::Transform* settings = hud->Find("Settings Button")) buttons.push_back(settings->gameObject());
    // Only buttons placed straight on the HUD move; the container covers the HUD exactly, so
    // they keep their places.
    for (GameObject* button : buttons)
        if (button && button->transform()->parent() == hud)
            button->transform()->SetParent(corner->transform(), false);
}

void PlaceEnoughCashNotices(UIManager& ui)
{
    if (!ui.inGameUI) return;
    engine::Transform* hud = ui.inGameUI->transform();
    // The master notice draws nothing; it only keeps the beat the others follow.
    GameObject* master = engine::RectTransform::Create("Enough Cash Noti Master", hud)->gameObject();
    // The master gets only an animator. SyncEnoughCashNoti belongs on the followers, as the master
    // is what they follow.
    auto* beat = master->AddComponent<engine::Animator>();
    beat->SetController(PulseController());
    ui.enoughCashNotiMaster = beat;
    if (engine::Transform* arrows = hud->Find("Next Station Arrows"))
        for (const char* name : {"Noti Right", "Noti Left"})
            if (engine::Transform* arrow = arrows->Find(name)) PulseWithMaster(*arrow->gameObject());

    // The upgrade badges on the two tabs of the upgrade area.
    TabController* tabs = ui.m_tabController.Get();
    UpgradeMachinePanelController* machines = ui.m_machineUpgradePanelController.Get();
    // Tab 0 carries the upgrade lines and tab 1 the machine bars, so fewer than two tabs means no
    // badges at all. The master notice and the arrow notices are already set up by then and stay.
    if (!tabs || tabs->m_tabTransforms.size() < 2 || !machines) return;
    auto* badges = tabs->gameObject()->AddComponent<UpgradeBadges>();
    engine::Transform* linesTab = tabs->m_tabTransforms[0]->transform();
    // The check sits on the tab, and UpgradeBadges on the tab controller's object. Both are
    // outside the badge, so they keep running while the badge is switched off, which is what
    // allows it to be shown again.
    auto* lines = linesTab->gameObject()->AddComponent<CheckUpgradeAvailable>();
    if (CupUpgradePanelController* row = machines->m_cupUpgradePanelController.Get())
        lines->_upgradeButtons = row->m_upgradeButtons;
    lines->enoughCashIcon = Badge(linesTab, Vector2(130.f, 20.f));
    badges->lines = lines;
    engine::Transform* machinesTab = tabs->m_tabTransforms[1]->transform();
    auto* bars = machinesTab->gameObject()->AddComponent<CheckCanUpgradeMachine>();
    bars->_upgradeMachinePanelController = machines;
    bars->upgradeAvailableIcon = Badge(machinesTab, Vector2(130.f, 20.f));
    badges->machines = bars;
}

void PlaceGoldenFlavourText(UIManager& ui)
{
    if (!ui.inGameUI) return;
    engine::Transform* hud = ui.inGameUI->transform();
    auto* text = Parts::Box("Golden Flavour Text", hud, Vector2(900.f, 110.f), Vector2(0.f, 620.f))
                     ->gameObject()
                     ->AddComponent<engine::Text>();
    text->SetText("Golden cup!");
    text->SetFontSize(64);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    Parts::FitToBox(*text);
    text->SetColor(Palette::kGold);
    text->SetRaycastTarget(false);
    // Only the text component is turned off. The object must stay active because the animator, the
    // relay and FlavourTextLook live on it and have to run while nothing is visible.
    text->SetEnabled(false);
    GameObject* object = text->gameObject();

    // The states run Hidden, intro, outro and back to Hidden. The intro has no transition of its
    // own: it leaves through the event below, and if that event failed to arrive the text would
    // stay on screen.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "GoldenFlavourText";
    controller->AddState("Hidden", 1.f, true);
    engine::AnimatorState& intro =
        controller->AddState(UIManager::ANIM_FLAVOURTEXT_INTRO, FLAVOUR_INTRO_SECONDS);
    // The intro's end marker hands over to the outro through the relay.
    engine::AnimationEvent ended;
    ended.functionName = AnimationEventRelay::FIRE_EVENT;
    // 1.5 s times 0.95 puts the marker at 1.425 s, just inside the intro rather than on its last
    // instant. The text is therefore visible for about 1.425 s, and the 0.3 s outro then runs with
    // it off.
    ended.time = FLAVOUR_INTRO_SECONDS * 0.95f;
    intro.events.push_back(ended);
    controller->AddState(UIManager::ANIM_FLAVOURTEXT_OUTRO, FLAVOUR_OUTRO_SECONDS);
    // The exit time lets the outro fall back to Hidden by itself once it has played, with no
    // parameter to set.
    controller->AddTransition(UIManager::ANIM_FLAVOURTEXT_OUTRO, "Hidden").hasExitTime = true;
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* helper = object->AddComponent<VTGameCore::AnimatorHelper>();
    helper->SetAnimator(animator);
    // These names must match the states added to the controller above, as both Play and the
    // comparison in FlavourTextLook work by state name.
    helper->SetStates({"Hidden", UIManager::ANIM_FLAVOURTEXT_INTRO, UIManager::ANIM_FLAVOURTEXT_OUTRO});
    ui.m_goldenFlavourTextAnimator = helper;
    // Sits on the animator's own object, where the intro's event looks for the function named in
    // it. The listener then asks the helper for the outro.
    auto* relay = object->AddComponent<AnimationEventRelay>();
    const engine::Ref<VTGameCore::AnimatorHelper> held(helper);
    relay->eventToInvoke.Add(
        [held]
        {
            if (VTGameCore::AnimatorHelper* live = held.Get()) live->Play(UIManager::ANIM_FLAVOURTEXT_OUTRO);
        });
    auto* look = object->AddComponent<FlavourTextLook>();
    look->helper = helper;
    look->text = text;
}

// The van camera's background follows the kind of choice the player picks.
void PlaceVanSkies(UIManager& ui)
{
    GameObject* camera = ui.metaWindows().views().vanCam.Get();
    // Both the camera and the decoration window are needed: one receives the colour, the other
    // holds the buttons that choose it.
    if (!camera || !ui.metaWindows().views().vanDecorationMeta) return;
    auto* sky = camera->AddComponent<SetCameraColor>();
    sky->cam = camera->GetComponent<engine::Camera>();
    const auto material = [](const char* name, Color colour)
    {
        auto made = std::make_shared<engine::Material>();
        made->SetName(name);
        made->SetColor(colour);
        return made;
    };
    sky->cheapSkybox = material("Cheap Sky", CHEAP_SKY);
    sky->expensiveSkyBox = material("Expensive Sky", EXPENSIVE_SKY);
    sky->rvSkybox = material("Exclusive Sky", RV_SKY);
    const engine::Ref<SetCameraColor> held(sky);
    // Searches the whole window, so a choice may be nested at any depth. The two exclusive
    // buttons, video and coin, lead to the same sky.
    const auto bind = [&](const char* name, void (SetCameraColor::*operation)())
    {
        if (GameObject* choice = FindDeep(ui.metaWindows().views().vanDecorationMeta->transform(), name))
            if (auto* button = choice->GetComponent<engine::Button>())
                button->onClick.AddListener(
                    [held, operation]
                    {
                        if (SetCameraColor* live = held.Get()) (live->*operation)();
                    });
    };
    bind("Cheap Choice", &SetCameraColor::SetCheapColor);
    bind("Expensive Choice", &SetCameraColor::SetExpensiveColor);
    bind("Exclusive Video Button", &SetCameraColor::SetRVColor);
    bind("Exclusive Coin Button", &SetCameraColor::SetRVColor);
}

void DressSprinkles(GameObject& part)
{
    // Keeps a part from being dressed twice, for instance when the normal and golden recipes are
    // the same object. Without this, six more bits would be added on top of the first six.
    if (part.GetComponent<RandomlyColorSprinkles>()) return;
    auto* sprinkles = part.AddComponent<RandomlyColorSprinkles>();
    // Makes a fresh set of five materials for each part, so parts don't share material objects.
    for (const Color& colour : SPRINKLE_COLOURS)
    {
        auto material = std::make_shared<engine::Material>();
        material->SetName("Sprinkle");
        material->SetColor(colour);
        sprinkles->_materials.push_back(material);
    }
    // Small bits on the topping, each coloured on its own.
    const LookRecord bit{"Cube", Vector3(0.12f, 2.f, 0.12f), Color::white()};
    for (int i = 0; i < SPRINKLE_BITS; ++i)
    {
        // Spreads the bits evenly round a circle of radius 0.3, one every 60 degrees. Bit 0 lands
        // at x 0.3, z 0; bit 1, at about 1.047 radians, lands at x 0.15, z 0.26. Positions and
        // scale are local, so the part's own scale multiplies them.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(SPRINKLE_BITS);
        GameObject* piece = GameObject::Create("Sprinkle " + std::to_string(i), part.transform());
        piece->transform()->SetLocalPosition(Vector3(0.3f * std::cos(angle), 0.6f, 0.3f * std::sin(angle)));
        piece->transform()->SetLocalScale(bit.scale);
        ApplyLook(*piece, bit);
    }
    // Added last so that the materials and bits already exist if enabling this component assigns
    // colours at once.
    part.AddComponent<SprinklesOnShow>();
}

// A dish may have either sprinkle part, both or neither; with neither it is left as it was.
void DressDish(GameObject& dish)
{
    for (const char* name : SPRINKLE_PARTS)
        if (engine::Transform* part = dish.transform()->Find(name)) DressSprinkles(*part->gameObject());
}
} // namespace

// Call it once, after the interface is built: a second call would add another set of components
// and listeners, so a purchase would sound twice. AudioScripts is created first because
// PlaceAudio's listeners refer to it. Each step checks for the parts it needs, so one that stops
// early doesn't hold back the rest.
void DressCafeInterface(GameObject& root, UIManager& ui)
{
    auto* sounds = ui.gameObject()->AddComponent<AudioScripts>();
    PlaceAudio(root, ui, *sounds);
    PlaceCornerButtons(ui);
    PlaceEnoughCashNotices(ui);
    PlaceGoldenFlavourText(ui);
    PlaceVanSkies(ui);
    // The coin balance is written from its shared value as the HUD first shows.
    if (ui.inGameUI)
        if (engine::Transform* coins = ui.inGameUI->transform()->Find("Top Bar/Coffee Coins"))
        {
            auto* balance = coins->gameObject()->AddComponent<UpdateTextBaseOnIntScriptableData>();
            balance->text = coins->gameObject()->GetComponent<engine::Text>();
            balance->data = engine::SharedInt::Load(CafeValuePaths::COFFEE_COINS);
        }
    if (engine::Text* name = ui.m_stationNameText.Get())
    {
        auto* colour = name->gameObject()->AddComponent<ChangeTextColorBasedOnCafeType>();
        colour->lightColor = Palette::kWhite;
        colour->darkColor = Palette::kInk;
    }
}

// An object without a TrackSystem is left untouched. Call it once per station, after its machines,
// unlock buttons and recipes are assigned: only the sprinkles guard against a repeat, while the
// bursts, the golden listener and the blender jar would be added again.
void DressStation(GameObject& station)
{
    auto* track = station.GetComponent<TrackSystem>();
    if (!track) return;
    engine::Transform* templatesAt = station.transform()->Find("Templates");
    // Without a Templates child, the bursts are placed directly under the station.
    GameObject* templates = templatesAt ? templatesAt->gameObject() : &station;

    track->moneyBlast = Bursts::Burst("Money Blast", templates->transform(), Palette::kGreen, EFFECT_SECONDS);
    // One confetti object serves all of the station's cup spawners, so a change to it shows on
    // each of them.
    GameObject* spawnerConfetti =
        Bursts::Burst("Cup Spawner Upgrade Confetti", templates->transform(), Palette::kGold, EFFECT_SECONDS);
    if (TrackSystemInWorldHUD* hud = track->_trackSystemInWorldHUD.Get())
    {
        for (const auto& spawner : hud->cupSpawners)
            if (spawner) spawner->upgradedConfetti = spawnerConfetti;
    }
    // Shared by the machine unlock buttons and the cup-spawner unlock buttons, which are held in
    // two separate lists.
    GameObject* machineConfetti =
        Bursts::Burst("Machine Purchase Confetti", templates->transform(), Palette::kGold, EFFECT_SECONDS);
    for (const auto& button : track->stationMachineUnlocks)
        if (button) button->purchasedNewMachineConfetti = machineConfetti;
    if (TrackSystemInWorldHUD* hud = track->_trackSystemInWorldHUD.Get())
        for (const auto& button : hud->cupSpawnUnlocks)
            if (button) button->purchasedNewMachineConfetti = machineConfetti;

    // The golden dish's copies announce themselves while their station is on screen.
    if (GameObject* golden = track->recipeToSpawnGolden.Get())
    {
        auto* shown = golden->AddComponent<EventOnEnable>();
        const engine::Ref<TrackSystem> owner(track);
        shown->eventOnEnable.Add(
            [owner]
            {
                // Asked again each time a golden dish is enabled, since the player may have moved
                // to another station. The owner is tested before the comparison; otherwise a
                // missing owner and an empty selection would count as equal, both being null.
                const GameManagerInGame* manager = GameManagerInGame::instance.Get();
                UIManager* ui = UIManager::instance.Get();
                if (ui && manager && owner && manager->GetSelectedTrack() == owner.Get())
                    ui->ShowGoldenFlavourText();
            });
    }
    for (const auto& dish : {track->recipeToSpawn, track->recipeToSpawnGolden})
        if (dish) DressDish(*dish);

    // The blender's jar shakes while it stands on the belt.
    for (const auto& machine : track->stationMachines)
        if (machine && machine->GetComponent<BlenderController>())
        {
            // The jar is an object of its own under the machine, so ShakeChildren is attached to
            // the jar and not to the machine itself. Its position is relative to the machine, 0.6
            // above the machine's origin.
            GameObject* jar = GameObject::Create("Jar", machine->transform());
            jar->transform()->SetLocalPosition(Vector3(0.f, 0.6f, 0.f));
            jar->AddComponent<ShakeChildren>()->shakeAmount = BLENDER_SHAKE;
            Model(*jar, LookRecord{"Cylinder", Vector3(0.3f, 0.25f, 0.3f), Color(0.85f, 0.92f, 0.95f, 1.f)},
                  Vector3(0.f, 0.25f, 0.f));
        }
}

} // namespace tazzaroll::app
