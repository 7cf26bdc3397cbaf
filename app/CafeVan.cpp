/*
 * Builds the decoration van at runtime: its model, its cameras, its screen and the HUD button that
 * opens it. BuildCafeVan keeps the screen inactive while BuildVanModel and BuildVanScreen fill the
 * controller's fields, then activates it so that the controller wakes with everything in place.
 * Buying runs from a choice button through a weak reference to the controller's TryPurchaseOption,
 * and the look changes through closures that show one cube of a step and hide the others. The
 * coffee-coin value loaded for the controller also drives the dot on the HUD button.
 */
#include "app/CafeVan.h"

#include "app/CafePalette.h"
#include "app/CafeScene.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/CheckVanUnlockAvailable.h"
#include "game/meta/MetaContent.h"
#include "game/meta/SetSkinVan.h"
#include "game/meta/UpgradeVanOption.h"
#include "game/meta/VanDecorationMetaController.h"
#include "game/ui/UIManager.h"
#include "game/ui/VanUICanvasHelper.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tazzaroll::app
{
namespace
{
using SceneUi::Label;
using SceneUi::Panel;
using WindowParts::ColourSprite;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace Parts = VTCore::PopupTemplateParts;

constexpr Color BODY_COLOUR(0.9f, 0.9f, 0.88f, 1.f);
constexpr Color VAN_BUTTON_COLOUR(0.55f, 0.4f, 0.8f, 1.f);
constexpr Color DOT_COLOUR(0.95f, 0.2f, 0.2f, 1.f);
const Vector3 BODY_SCALE{3.f, 1.5f, 1.6f};
const Vector3 BODY_POSITION{0.f, 1.f, 0.f};
// Where a step's camera stands, seen from the part it shows.
const Vector3 STEP_CAMERA_OFFSET{0.f, 1.5f, -4.5f};
// The offset is added in world axes and the pitch is fixed, so the view passes slightly above the
// part: over 4.5 units a 15 degree pitch drops about 1.2, while the camera stands 1.5 higher.
const Vector3 STEP_CAMERA_EULER{15.f, 0.f, 0.f};
// Indexed by choice number, in the same order as the picture and price fields in BuildVanScreen,
// so a new choice has to be added in all of them together.
constexpr const char* CHOICE_LABELS[] = {"Cheap", "Expensive", "Exclusive"};

// Keeps the dot's check bound to the coffee-coin balance while the button lives.
class VanDotBinding : public engine::Behaviour
{
    ENGINE_COMPONENT(VanDotBinding, "Tazzaroll.App.VanDotBinding")
public:
    // Kept here as well as in the van controller, so the value is still reachable in OnDestroy
    // when the listener has to be taken off.
    std::shared_ptr<engine::SharedInt> coins;
    engine::Ref<CheckVanUnlockAvailable> dot;

    // Call it after `coins` is set, because without a value it returns and registers nothing.
    // `dot` is looked up at each change, not at binding time.
    void Bind()
    {
        if (!coins) return;
        coins->AddListener(
            [this](const int&)
            {
                // The new balance is ignored, as the check does its own asking. A change that
                // arrives while the button is inactive is dropped here and not kept for later.
                if (CheckVanUnlockAvailable* check = dot.Get(); check && check->isActiveAndEnabled())
                    check->Check();
            },
            this);
    }

protected:
    void OnDestroy() override
    {
        // The listener captures `this`, and the shared value can outlive the button, so leaving it
        // registered would let a later coin change call into a destroyed component.
        if (coins) coins->RemoveListeners(this);
    }
};

// Hides its object once the components before it have woken: the scene is built in one activation
// batch, so the van controller sets itself up at the scene's start and the screen then waits hidden.
class StartHidden : public engine::Behaviour
{
    ENGINE_COMPONENT(StartHidden, "Tazzaroll.App.StartHidden")
protected:
    void Awake() override { gameObject()->SetActive(false); }
};

// Position and scale are relative to `parent`, unlike Camera below, which takes world values.
GameObject* Cube(const std::string& name, engine::Transform* parent, const Vector3& position,
                 const Vector3& scale, Color colour)
{
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>()->SetMesh(
        engine::PrimitiveMesh::Create(engine::PrimitiveType::Cube));
    // Each cube gets a material of its own, so recolouring one leaves the others as they are.
    auto material = std::make_shared<engine::Material>();
    material->SetColor(colour);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

// Takes a world position and world rotation whatever the parent is. The object carries the main
// camera tag but is left inactive, so several of these can exist while one at a time is switched
// on.
GameObject* Camera(const std::string& name, engine::Transform* parent, const Vector3& position,
                   const Vector3& euler)
{
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(engine::Quaternion::Euler(euler));
    object->AddComponent<engine::Camera>();
    object->SetTag(engine::Camera::kMainCameraTag);
    object->SetActive(false);
    return object;
}

// A button with its caption along its top, over what it shows.
engine::Button* CaptionedButton(const std::string& name, engine::Transform* parent, Vector2 size,
                                Vector2 position, const std::string& label, std::function<void()> onClick,
                                Color colour = Palette::kOrange)
{
    engine::Button* button = SceneUi::Button(name, parent, size, position, std::move(onClick), colour);
    if (!label.empty())
        Label("Label", button->transform(), Vector2(size.x - 20.f, 60.f), Vector2(0.f, size.y / 2.f - 40.f),
              36, label);
    return button;
}

// One state and no transitions: the bool is there to be set, and moves nothing by itself. Its name
// comes from the van controller's own constant, so the two sides can't drift apart.
std::shared_ptr<const engine::AnimatorController> EnoughCashController()
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Van Choice";
    controller->AddState("Idle", 1.f, true);
    controller->AddParameter(VanDecorationMetaController::ANIM_ENOUGH_CASH,
                             engine::AnimatorControllerParameterType::Bool);
    return controller;
}

// The van's parts: each step a part with one child per choice, none shown until bought.
void BuildVanModel(GameObject& root, const MetaContent& meta, VanDecorationMetaController& van)
{
    // The model hangs under the root and not under the screen, so hiding the screen leaves the van
    // standing in the scene.
    GameObject* model = GameObject::Create("Van", root.transform());
    // Has to come before the loop, which reads each part's world position to place that step's
    // camera.
    model->transform()->SetPosition(meta.vanPosition);
    Cube("Body", model->transform(), BODY_POSITION, BODY_SCALE, BODY_COLOUR);
    for (std::size_t s = 0; s < meta.vanSteps.size(); ++s)
    {
        const MetaContent::VanStep& step = meta.vanSteps[s];
        GameObject* part = GameObject::Create(step.name, model->transform());
        part->transform()->SetLocalPosition(step.position);
        std::array<engine::Ref<GameObject>, MetaContent::VAN_CHOICES> choices;
        auto option = std::make_shared<UpgradeVanOption>();
        option->name = step.name;
        for (int c = 0; c < MetaContent::VAN_CHOICES; ++c)
        {
            choices[c] =
                Cube(step.choices[c].name, part->transform(), Vector3(), step.scale, step.choices[c].color);
            choices[c]->SetActive(false);
            // The button picture is a flat sprite of the cube's own colour, so the choice on the
            // screen matches what appears on the van.
            option->choiceImages[c] = ColourSprite(step.choices[c].name, step.choices[c].color);
        }
        // Makes the action that puts on one choice: wear(1) sets the three cubes to off, on, off,
        // and wear(-1) matches no index and so hides them all. The references are captured by
        // value because the array ends with this pass of the loop, and therefore the array must
        // already be filled here.
        const auto wear = [choices](int chosen)
        {
            return [choices, chosen]
            {
                for (int c = 0; c < MetaContent::VAN_CHOICES; ++c)
                    if (choices[c]) choices[c]->SetActive(c == chosen);
            };
        };
        // The options, the events, the confetti positions and the cameras each gain one entry per
        // pass, so index s means the same step in all four lists. Skipping a step in one of them
        // would shift every later step.
        van._upgradeVanOptions.push_back(option);
        van._decorationSettingEvents.push_back({wear(0), wear(1), wear(2)});
        // The preview acts on the same cubes as the purchase events, so whichever ran last decides
        // what the van shows. It alone has an action for wearing nothing.
        auto* preview = part->AddComponent<SetSkinVan>();
        preview->SetCheapOption = wear(0);
        preview->SetExpensiveOption = wear(1);
        preview->SetRVOption = wear(2);
        preview->SetNotChosenOption = wear(-1);
        van.unlockedDecorConfettiSpawnPos.push_back(part->transform());
        van.unlockedDecorCameras.push_back(Camera(step.name + " Camera", root.transform(),
                                                  part->transform()->position() + STEP_CAMERA_OFFSET,
                                                  STEP_CAMERA_EULER));
    }
}

void BuildVanScreen(VanDecorationMetaController& van)
{
    GameObject* meta =
        Parts::Stretch(engine::RectTransform::Create("Van Meta UI", van.transform()))->gameObject();
    van.metaUI = meta;
    engine::Transform* bar = Panel("Choices Bar", meta->transform(), Vector2(1080.f, 520.f),
                                   Vector2(0.f, -700.f), Palette::kSheerCream)
                                 ->transform();
    GameObject* choices =
        Parts::Box("Decoration Choices", bar, Vector2(1080.f, 420.f), Vector2(0.f, 0.f))->gameObject();
    van.decorationChoices = choices;
    // The button actions hold this reference and not the raw pointer, so a click after the
    // controller is gone does nothing.
    const engine::Ref<VanDecorationMetaController> target(&van);
    const auto buy = [target](int choice)
    {
        return [target, choice]
        {
            if (VanDecorationMetaController* current = target.Get()) current->TryPurchaseOption(choice);
        };
    };
    // Pointers to the controller's separately named fields, which lets the loop below fill them by
    // choice number.
    engine::Ref<engine::Image>* images[] = {&van.cheapOptionButtonImage, &van.expensiveOptionButtonImage,
                                            &van.rvOptionButtonImage};
    engine::Ref<engine::Text>* prices[] = {&van.cheapOptionPriceText, &van.expensiveOptionPriceText,
                                           &van.exclusiveOptionPriceText};
    const auto controller = EnoughCashController();
    for (int c = 0; c < MetaContent::VAN_CHOICES; ++c)
    {
        // Gives -340, 0 and 340. With buttons 300 wide that leaves gaps of 40, and the outer edges
        // at 490 either side stay inside the bar's 540.
        const float x = -340.f + 340.f * static_cast<float>(c);
        // The third choice gets an empty action on its large button, because its purchase goes
        // through the two smaller buttons placed on it.
        engine::Button* button = CaptionedButton(std::string(CHOICE_LABELS[c]) + " Choice",
                                                 choices->transform(), Vector2(300.f, 380.f), Vector2(x, 0.f),
                                                 CHOICE_LABELS[c], c == 2 ? std::function<void()>() : buy(c));
        *images[c] =
            Panel("Picture", button->transform(), Vector2(200.f, 200.f), Vector2(0.f, 10.f), Color::white());
        auto* anim = button->gameObject()->AddComponent<engine::Animator>();
        anim->SetController(controller);
        van.buttonAnims[c] = anim;
        if (c < 2)
        {
            *prices[c] =
                Label("Price", button->transform(), Vector2(260.f, 60.f), Vector2(0.f, -150.f), 40, "");
            continue;
        }
        // The exclusive choice: a video, or coffee coins when the video is off.
        engine::Button* video = CaptionedButton("Exclusive Video Button", button->transform(),
                                                Vector2(260.f, 70.f), Vector2(0.f, -150.f), "", buy(2));
        // Added by hand because CaptionedButton places its caption for a tall button; on one 70
        // high it would sit 5 below the middle.
        Label("Label", video->transform(), Vector2(240.f, 60.f), Vector2(0.f, 0.f), 36, "Watch video");
        van.exlusiveItemRVButton = video->gameObject();
        // Lies exactly over the video button with the same action. Both objects are handed to the
        // controller, so that either can be shown in the other's place.
        engine::Button* pay = CaptionedButton("Exclusive Coin Button", button->transform(),
                                              Vector2(260.f, 70.f), Vector2(0.f, -150.f), "", buy(2));
        *prices[c] = Label("Price", pay->transform(), Vector2(240.f, 60.f), Vector2(0.f, 0.f), 40, "");
        van.exlusiveItemPaymentButton = pay->gameObject();
    }
    van.backButton = CaptionedButton("Back Button", meta->transform(), Vector2(200.f, 110.f),
                                     Vector2(-420.f, 700.f), "Back",
                                     [target]
                                     {
                                         if (VanDecorationMetaController* current = target.Get())
                                             current->CloseMetaUI();
                                     })
                         ->gameObject();
}
} // namespace

void BuildCafeVan(GameObject& root, UIManager& ui, const MetaContent& meta)
{
    // The van screen's canvas draws over everything while the screen is up.
    auto* canvas = WindowParts::WindowCanvas("Van Canvas", root.transform(), SceneUi::SortingOrder::WINDOWS);
    canvas->gameObject()->AddComponent<VanUICanvasHelper>();

    // The screen waits inactive until set: its controller sets itself up when first active.
    GameObject* screen =
        Parts::Stretch(engine::RectTransform::Create("Van Decoration Meta", canvas->transform()))
            ->gameObject();
    // Switched off before the controller is added, so that it doesn't wake with empty fields.
    // Everything it needs has to be set before the SetActive(true) below.
    screen->SetActive(false);
    auto* van = screen->AddComponent<VanDecorationMetaController>();
    van->coffeeCoins = engine::SharedInt::Load(CafeValuePaths::COFFEE_COINS);
    BuildVanModel(root, meta, *van);
    GameObject* camera = Camera("Van Camera", root.transform(), meta.vanCameraPosition, meta.vanCameraEuler);
    // The same camera fills both fields: it is the van's overall view and also the one to fall
    // back on from a step's camera.
    van->m_vanCamera = camera;
    van->defaultCam = camera;
    BuildVanScreen(*van);
    // Set up at the start, so that the van wears its decorations and the dot can ask at once.
    screen->AddComponent<StartHidden>();
    // StartHidden was added after the controller, so it wakes second and switches the screen off
    // once the controller is set up. Adding it earlier would hide the screen too soon.
    screen->SetActive(true);
    ui.metaWindows().views().vanDecorationMeta = screen;
    ui.metaWindows().views().vanCam = van->VanCamera();

    // The HUD's van button and its dot.
    if (!ui.inGameUI) return;
    // Without a HUD the van and its screen are still built and registered; just the button, its
    // dot and the coin binding are left out.
    engine::Button* button = CaptionedButton("Van Button", ui.inGameUI->transform(), Vector2(200.f, 110.f),
                                             Vector2(-420.f, 490.f), "", {}, VAN_BUTTON_COLOUR);
    // Looks up the manager at the time of the click, so the listener holds no reference to `ui`
    // that could go stale.
    button->onClick.AddListener(
        []
        {
            if (UIManager* current = UIManager::instance.Get()) current->OpenVanDecorationMeta();
        });
    Label("Label", button->transform(), Vector2(180.f, 90.f), Vector2(0.f, 0.f), 44, "Van");
    // Centred near the button's top right corner, which is at (100, 55), so it sticks out by 10 on
    // both sides.
    GameObject* dot = Panel("Noti", button->transform(), Vector2(40.f, 40.f), Vector2(90.f, 45.f), DOT_COLOUR)
                          ->gameObject();
    dot->SetActive(false);
    // Sits on the button and not on the dot: the dot is inactive while hidden, and VanDotBinding
    // skips a check that isn't active.
    auto* check = button->gameObject()->AddComponent<CheckVanUnlockAvailable>();
    check->noti = dot;
    auto* binding = button->gameObject()->AddComponent<VanDotBinding>();
    binding->coins = van->coffeeCoins;
    binding->dot = check;
    // Last, since it needs the coins assigned above.
    binding->Bind();
    // The central UI shows it once the van is unlocked; the van tutorial step lifts it.
    ui.metaWindows().views().vanButton = button->gameObject();
}

} // namespace tazzaroll::app
