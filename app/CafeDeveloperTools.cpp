/*
 * Builds the in-game debug console in code and, when the developer options ask for it, the objects
 * used for capturing footage. The console's row templates are registered as prefabs first, then
 * instantiated under a hidden holder and handed to the console manager, while a separate canvas
 * holds the opener that shows the panel. Capture works in two stages: the creative manager is made
 * on an inactive object with its switches set, and when the intro-began event fires a binder fills
 * it with tracks, cameras and HUD objects and activates it. That inactive state is shared
 * knowledge: the binder reads it as "not yet bound", so nothing else should switch the object on
 * earlier.
 */
#include "app/CafeDeveloperTools.h"

#include "app/CafePalette.h"
#include "app/CafeScene.h"
#include "app/DeveloperOptions.h"
#include "app/SceneUi.h"
#include "core/json/JsonSerializer.h"
#include "core/ui/PopupTemplateParts.h"
#include "core/variant/Variant.h"
#include "devtools/console/CustomCommandRegister.h"
#include "devtools/console/DebugConsoleManager.h"
#include "devtools/console/DisableDebugMenu.h"
#include "devtools/console/KeyBindConsole.h"
#include "devtools/console/TripleTapButton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/capture/CreativeManager.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/UnlockableMachineController.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <string>

namespace tazzaroll::app
{
namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Tazzaroll::DebugConsole::CreativeManager;
namespace Parts = VTCore::PopupTemplateParts;
namespace Console = Tazzaroll::DebugConsole;

// The button container is 40 units smaller than the panel each way, so 860 by 1460. With rows 120
// high and 10 apart, n rows take 130n - 10 units: eleven need 1420 and fit, twelve need 1550 and
// run over.
const Vector2 PANEL_SIZE{900.f, 1500.f};
const Vector2 ROW_SIZE{820.f, 120.f};
constexpr Color PANEL_COLOUR(0.1f, 0.1f, 0.12f, 0.9f);
// In the top-left corner of the screen, whatever its shape.
const Vector2 OPENER_SIZE{120.f, 120.f};
constexpr const char* UI_HIDDEN_VALUE = "Cafe/Values/UIHidden";
constexpr const char* INTRO_BEGAN_EVENT = "Cafe/Events/IntroBegan";

// A row's root has the row's size, so that the console's layout group places it.
void RowRoot(GameObject& root)
{
    engine::RectTransform::Require(&root)->SetSizeDelta(ROW_SIZE);
}

// A button with its name in its text, which the console replaces with the command's.
void BuildCommandButton(GameObject& root)
{
    RowRoot(root);
    engine::Button* button =
        Parts::Button("Button", root.transform(), ROW_SIZE, Vector2(0.f, 0.f), nullptr, {});
    // Twenty units less than the row each way leaves the text a margin of 10 on each side.
    SceneUi::Label("Text", button->transform(), ROW_SIZE - Vector2(20.f, 20.f), Vector2(0.f, 0.f), 44, {},
                   Palette::kWhite)
        ->SetText("Command");
}

// The first child carries the value label and holds the step buttons and the title; the field
// comes second.
void BuildVariableRow(GameObject& root)
{
    RowRoot(root);
    // Must be created before the input field below, because the row's children are told apart by
    // their order. The value text sits on this box itself, not on a child of it.
    engine::RectTransform* controls = Parts::Box("Controls", root.transform(), ROW_SIZE, Vector2(0.f, 0.f));
    auto* value = controls->gameObject()->AddComponent<engine::Text>();
    value->SetFontSize(40);
    value->SetColor(Palette::kWhite);
    // The title and the two step buttons are named with the manager's own constants, so a rename
    // there carries over to this row.
    SceneUi::Label(Console::DebugConsoleManager::TITLE_TEXT, controls->transform(), Vector2(300.f, 50.f),
                   Vector2(-250.f, 35.f), 32, {}, Palette::kWhite);
    // Places a 100-wide step button at x from the row's centre. The row reaches 410 to the right:
    // "-" at 230 covers 180 to 280 and "+" at 350 covers 300 to 400. The input field, 260 wide at
    // -20, ends at 110 and so stays clear of both.
    const auto step = [&](const char* name, const char* sign, float x)
    {
        engine::Button* button =
            Parts::Button(name, controls->transform(), Vector2(100.f, 100.f), Vector2(x, 0.f), nullptr, {});
        SceneUi::Label("Sign", button->transform(), Vector2(80.f, 80.f), Vector2(0.f, 0.f), 56, {},
                       Palette::kWhite)
            ->SetText(sign);
    };
    step(Console::DebugConsoleManager::DECREMENT_BUTTON, "-", 230.f);
    step(Console::DebugConsoleManager::INCREMENT_BUTTON, "+", 350.f);
    engine::RectTransform* field =
        Parts::Box("Input Field", root.transform(), Vector2(260.f, 90.f), Vector2(-20.f, 0.f));
    field->gameObject()->AddComponent<engine::Image>()->SetColor(Palette::kSheerWhite);
    field->gameObject()->AddComponent<engine::InputField>();
}

// Each prefab is registered only if its path is still free, so building the console again keeps
// the earlier registration. This has to run before the console instantiates the two paths.
void RegisterConsolePrefabs()
{
    if (!engine::Resources::HasPrefab(kConsoleButtonPrefab))
        engine::Resources::RegisterPrefab(kConsoleButtonPrefab, &BuildCommandButton);
    if (!engine::Resources::HasPrefab(kConsoleRowPrefab))
        engine::Resources::RegisterPrefab(kConsoleRowPrefab, &BuildVariableRow);
}

// Builds two canvases under the root, one for the console's panel and one for its opener, and last
// the object with the key binding. The opener can't live inside the panel: a hidden panel would
// hide it too.
void BuildDebugConsole(GameObject& root)
{
    RegisterConsolePrefabs();
    auto* canvas = engine::RectTransform::Create("Debug Console Canvas", root.transform())
                       ->gameObject()
                       ->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(SceneUi::SortingOrder::DEVELOPER_CONSOLE);
    auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(SceneUi::REFERENCE_RESOLUTION);

    engine::RectTransform* panel =
        Parts::Box("Debug Console", canvas->transform(), PANEL_SIZE, Vector2(0.f, 0.f));
    panel->gameObject()->AddComponent<engine::Image>()->SetColor(PANEL_COLOUR);
    // The templates hang under an inactive holder, outside the button container. So they stay out
    // of sight, and the container's layout group leaves no room for them.
    GameObject* templates = GameObject::Create("Templates", panel->transform());
    templates->SetActive(false);
    engine::RectTransform* container =
        Parts::Box("Buttons", panel->transform(), PANEL_SIZE - Vector2(40.f, 40.f), Vector2(0.f, 0.f));
    auto* layout = container->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(10.f);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);

    auto* manager = panel->gameObject()->AddComponent<Console::DebugConsoleManager>();
    manager->buttonTemplate = engine::Resources::Instantiate(kConsoleButtonPrefab, templates->transform());
    manager->incrementButton = engine::Resources::Instantiate(kConsoleRowPrefab, templates->transform());
    manager->buttonContainer = container->gameObject();
    // The cash and coffee-coin paths are the ones the HUD loads for its balance texts.
    auto* commands = panel->gameObject()->AddComponent<Console::CustomCommandRegister>();
    // The same values the in-game manager holds.
    commands->cash = engine::SharedFloat::Load(CafeValuePaths::CASH);
    commands->coffeeCoin = engine::SharedInt::Load(CafeValuePaths::COFFEE_COINS);
    commands->UIHidden = engine::SharedBool::Load(UI_HIDDEN_VALUE);
    panel->gameObject()->AddComponent<Console::DisableDebugMenu>();

    // The opener: an invisible button in the top-left corner.
    auto* openerCanvas = engine::RectTransform::Create("Debug Console Opener Canvas", root.transform())
                             ->gameObject()
                             ->AddComponent<engine::Canvas>();
    openerCanvas->SetSortingOrder(SceneUi::SortingOrder::DEVELOPER_OPENER);
    auto* openerScaler = openerCanvas->gameObject()->AddComponent<engine::CanvasScaler>();
    openerScaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    openerScaler->SetReferenceResolution(SceneUi::REFERENCE_RESOLUTION);
    engine::Button* opener = Parts::Button("Debug Console Opener", openerCanvas->transform(), OPENER_SIZE,
                                           Vector2(0.f, 0.f), nullptr, {}, Palette::kClear);
    // Anchors and pivot all sit at (0, 1), the top-left corner, so a position of zero puts the
    // button's own corner on the canvas's corner and its 120 units reach right and down from
    // there.
    auto* corner = opener->GetComponent<engine::RectTransform>();
    corner->SetAnchorMin(Vector2(0.f, 1.f));
    corner->SetAnchorMax(Vector2(0.f, 1.f));
    corner->SetPivot(Vector2(0.f, 1.f));
    corner->SetAnchoredPosition(Vector2(0.f, 0.f));
    auto* taps = opener->gameObject()->AddComponent<Console::TripleTapButton>();
    taps->button = opener;
    // The listener keeps a Ref and tests it on use, so opening does nothing once the panel is
    // gone. It only switches the panel on; hiding it is not the opener's job.
    const engine::Ref<GameObject> shown(panel->gameObject());
    taps->eventOnOpen.AddListener(
        [shown]
        {
            if (shown) shown->SetActive(true);
        });

    GameObject::Create("Debug Console Keys", root.transform())->AddComponent<Console::KeyBindConsole>();
}

// A close-up camera's position and rotation in degrees, both relative to a track. One placement
// serves the tracks alike.
struct CloseUpPlacement
{
    Vector3 position;
    Vector3 euler;
};

// Expects a table "closeUp" with two lists of three numbers, "position" and "euler". The result is
// all or nothing: a missing file, a missing key, a list such as [0, 6] with two entries or a
// non-number in either list gives no placement, even if the other list is good.
std::optional<CloseUpPlacement> ReadCloseUpPlacement()
{
    const auto text = engine::Resources::LoadText(kCaptureCamerasFile);
    if (!text) return std::nullopt;
    const VTCore::Variant doc = VTCore::JsonSerializer::JsonDecode(*text);
    const VTCore::Variant* closeUp = doc.IsTable() ? doc.Find("closeUp") : nullptr;
    // Also covers a document without a usable "closeUp" table: the pointer is then null, the
    // lookup is skipped and the result is empty, so the caller needs no check of its own.
    const auto vector = [&](const char* key) -> std::optional<Vector3>
    {
        const VTCore::Variant* value = closeUp && closeUp->IsTable() ? closeUp->Find(key) : nullptr;
        const auto* list = value ? value->TryGetList() : nullptr;
        if (!list || list->size() != 3) return std::nullopt;
        // The three items are checked before the first one is converted, so AsDouble is only asked
        // of numbers.
        for (const auto& item : *list)
            if (!item.IsNumber()) return std::nullopt;
        return Vector3(static_cast<float>((*list)[0].AsDouble()), static_cast<float>((*list)[1].AsDouble()),
                       static_cast<float>((*list)[2].AsDouble()));
    };
    const auto position = vector("position");
    const auto euler = vector("euler");
    if (!position || !euler) return std::nullopt;
    return CloseUpPlacement{*position, *euler};
}

// Fills the creative manager from the café once its stations stand (as the intro begins, before
// their buy buttons start) and then lets it come to life.
class CreativeCaptureBinder : public engine::Behaviour
{
    ENGINE_COMPONENT(CreativeCaptureBinder, "Tazzaroll.App.CreativeCaptureBinder")
public:
    // Its active state doubles as the "already bound" mark that Bind tests.
    engine::Ref<GameObject> creativeObject;
    std::shared_ptr<engine::SharedEvent<>> introBegan;

    // Returns early if the creative manager or the in-game manager isn't there, or if the object
    // is already active. The last test keeps a second intro event from appending the same machines
    // and cameras again; after one of the first two, the object stays inactive and a later event
    // can still bind it.
    void Bind()
    {
        CreativeManager* creative =
            creativeObject ? creativeObject->GetComponent<CreativeManager>() : nullptr;
        const Tazzaroll::GameManagerInGame* manager = Tazzaroll::GameManagerInGame::instance.Get();
        if (!creative || !manager || creativeObject->activeSelf()) return;
        const auto placement = ReadCloseUpPlacement();
        // Only the close-up cameras depend on the file: without a placement the loop still
        // collects machines and normal cameras.
        if (!placement)
            engine::Log::Warning("No close-up cameras: ", kCaptureCamerasFile, " is missing or unreadable");
        for (const auto& track : manager->tracks)
        {
            if (!track) continue;
            // Only the track with ID 0 gives its unlock buttons to the latte list.
            if (track->trackID == 0)
                for (const auto& button : track->stationMachineUnlocks)
                    creative->latteTrackMachines.emplace_back(button);
            if (track->camera) creative->trackNormalCams.emplace_back(track->camera);
            if (!placement) continue;
            // As a child of the track with a local position, the camera keeps the same offset at
            // each station. With a position of [0, 6, -4], an unrotated, unscaled track at (20, 0,
            // 0) gets its camera at (20, 6, -4).
            GameObject* closeUp = GameObject::Create("Close-Up Camera", track->transform());
            closeUp->transform()->SetLocalPosition(placement->position);
            closeUp->transform()->SetLocalRotation(engine::Quaternion::Euler(placement->euler));
            // Drawn over the station's own camera while both are on.
            closeUp->AddComponent<engine::Camera>()->SetDepth(1.f);
            // Built switched off; the list below is how the creative manager reaches it.
            closeUp->SetActive(false);
            creative->trackCloseUpCams.emplace_back(closeUp);
        }
        if (const Tazzaroll::UIManager* ui = Tazzaroll::UIManager::instance.Get())
        {
            creative->inGameUI = ui->inGameUI;
            if (ui->tips().views().tipMeter) creative->tipBar = ui->tips().views().tipMeter->gameObject();
            if (ui->cornerButtonsAnim) creative->cornerButtons = ui->cornerButtonsAnim->gameObject();
        }
        // Must stay last: the manager then wakes with its lists and HUD objects already filled.
        creativeObject->SetActive(true);
    }

protected:
    void Start() override
    {
        // The listener captures this, so it is registered with this as its owner and OnDestroy
        // removes it by the same key. Without that the event could call into a destroyed binder.
        if (introBegan) introBegan->AddListener([this] { Bind(); }, this);
    }
    void OnDestroy() override
    {
        if (introBegan) introBegan->RemoveListeners(this);
    }
};

void BuildCreativeCapture(GameObject& root, const DeveloperOptions& options)
{
    GameObject* object = GameObject::Create("Creative Manager", root.transform());
    // Switched off before the component is added, so that the manager doesn't wake with empty
    // fields.
    object->SetActive(false);
    auto* creative = object->AddComponent<CreativeManager>();
    // Switch gives a pointer to the named flag, or null for a name it doesn't know; such a name is
    // skipped without a message.
    for (const std::string& name : options.captureSwitches)
        if (bool* on = creative->Switch(name)) *on = true;
    // Without a force in the options the manager keeps its own default.
    if (options.captureForce) creative->forceToAddOnSpeedUp = *options.captureForce;
    // The tap-to-move overlay: a hint over the whole screen until the first touch.
    auto* overlay = engine::RectTransform::Create("Tap To Move Canvas", root.transform())
                        ->gameObject()
                        ->AddComponent<engine::Canvas>();
    overlay->SetSortingOrder(SceneUi::SortingOrder::TAP_TO_MOVE);
    auto* scaler = overlay->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(SceneUi::REFERENCE_RESOLUTION);
    GameObject* hint =
        Parts::Stretch(engine::RectTransform::Create("Tap To Move Tutorial", overlay->transform()))
            ->gameObject();
    auto* text = Parts::Box("Text", hint->transform(), Vector2(900.f, 200.f), Vector2(0.f, -300.f))
                     ->gameObject()
                     ->AddComponent<engine::Text>();
    text->SetText("Tap to move the cups");
    text->SetFontSize(72);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(Palette::kWhite);
    // Touches pass through the hint's text to what lies beneath it.
    text->SetRaycastTarget(false);
    hint->SetActive(false);
    creative->tapToMoveTutorial = hint;
    // The binder goes on the root and not on the creative object: that one is inactive, so a
    // component there would not get its Start and could never hear the event that activates it.
    auto* binder = root.AddComponent<CreativeCaptureBinder>();
    binder->creativeObject = object;
    binder->introBegan = engine::Resources::Load<engine::SharedEvent<>>(INTRO_BEGAN_EVENT);
}
} // namespace

// The options are read once, here, so a later change to them neither adds nor removes the capture
// objects.
void BuildCafeDeveloperTools(GameObject& root)
{
    BuildDebugConsole(root);
    if (CurrentDeveloperOptions().WantsCapture()) BuildCreativeCapture(root, CurrentDeveloperOptions());
}

} // namespace tazzaroll::app
