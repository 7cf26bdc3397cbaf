/*
 * Builds the shop for cup sleeves, with its grid of purchase buttons, its HUD button and its
 * badge, and puts the sleeve band on cups. The shop and the bands read the same sleeve list in the
 * same order, so a position in that list stands for the same sleeve in both. They also load the
 * same shared sleeve number, which is what connects a choice in the shop to the cups. Changes of
 * cash and purchases both lead to one refresh of the badge.
 */
#include "app/CafeSleeveShop.h"

#include "app/CafePalette.h"
#include "app/CafeScene.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/SetSleeve.h"
#include "game/simulation/TrackSystem.h"
#include "game/ui/CheckEnoughCashForSleeves.h"
#include "game/ui/ShopFTUEController.h"
#include "game/ui/SleevePurchaseButton.h"
#include "game/ui/SleevePurchaseManager.h"
#include "game/ui/SleeveShopValues.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <string>

namespace tazzaroll::app
{
namespace
{
using SceneUi::While;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneUi::Label;
using SceneUi::UIButton;

constexpr int COLUMNS = 3;
constexpr float CELL_WIDTH = 290.f;
constexpr float CELL_HEIGHT = 330.f;
constexpr Color AD_PASS_COLOUR(0.35f, 0.8f, 0.9f, 1.f);
constexpr Color VIDEO_ICON_COLOUR(0.15f, 0.3f, 0.7f, 1.f);
// The cup sleeve's band: how much wider than the cup's body, and how much of its height.
constexpr float SLEEVE_GROWTH = 1.08f;
constexpr float SLEEVE_HEIGHT = 0.4f;

// One controller, built on the first call, serves all sleeve buttons. Its flags take their names
// from SleevePurchaseButton's constants, so both sides use the same spelling.
std::shared_ptr<const engine::AnimatorController> ButtonController()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "SleeveButton";
        built->AddState("Idle", 1.f, true);
        for (const char* flag : {SleevePurchaseButton::ANIM_ENOUGH_CASH, SleevePurchaseButton::ANIM_OWNED,
                                 SleevePurchaseButton::ANIM_SELECTED, SleevePurchaseButton::ANIM_FREE})
            built->AddParameter(flag, engine::AnimatorControllerParameterType::Bool);
        return built;
    }();
    return controller;
}

// Makes one sleeve's cell: the main button, its picture and price, and a smaller video button on
// top. The id is the sleeve's position in the list. It is stored as sleeveID and also decides the
// cell's place in the grid.
SleevePurchaseButton* BuildSleeveButton(engine::Transform* grid, const SleeveRecord& record, int id,
                                        const std::shared_ptr<engine::SharedFloat>& money)
{
    // The remainder less one gives the column as -1, 0 or 1, and the whole-number division gives
    // the row. Id 5 lands at 290 across and -330 down, the right end of the second row.
    const Vector2 cell(CELL_WIDTH * static_cast<float>(id % COLUMNS - 1),
                       -CELL_HEIGHT * static_cast<float>(id / COLUMNS));
    engine::Button* body =
        UIButton("Sleeve " + record.name, grid, Vector2(CELL_WIDTH - 20.f, CELL_HEIGHT - 20.f), cell, "", {},
                 Palette::kSand);
    engine::Transform* at = body->transform();
    // The cell has labels of its own, so the button's built-in caption is hidden. This comes
    // before those labels are added, so that the text found is the caption and not one of them.
    if (auto* caption = body->gameObject()->GetComponentInChildren<engine::Text>())
        caption->gameObject()->SetActive(false);
    auto* button = body->gameObject()->AddComponent<SleevePurchaseButton>();
    button->sleeveID = id;
    button->priceOfSleeve = record.priceOfSleeve;
    button->overridePurchase = record.overridePurchase;
    button->disableClaimRVButton = record.disableClaimRVButton;
    // Nothing is claimed yet, so the count left starts equal to the total.
    button->rvsLeftToClaim = record.totalRVsToClaim;
    button->totalRVsToClaim = record.totalRVsToClaim;
    button->money = money;
    Label("Name", at, Vector2(260.f, 50.f), Vector2(0.f, 130.f), 36, record.name);
    engine::Image* picture =
        SceneUi::Panel("Sleeve", at, Vector2(120.f, 120.f), Vector2(0.f, 40.f), Color::white());
    picture->SetSprite(WindowParts::ColourSprite(record.name, record.color));
    button->spriteImage = picture;
    engine::Text* price = Label("Price", at, Vector2(260.f, 50.f), Vector2(0.f, -50.f), 36);
    button->price = price;
    button->priceGO = price->gameObject();

    engine::Button* video =
        UIButton("Claim Via RV", at, Vector2(240.f, 80.f), Vector2(0.f, -115.f), "", {}, Palette::kBlue);
    if (auto* caption = video->gameObject()->GetComponentInChildren<engine::Text>())
        caption->gameObject()->SetActive(false);
    engine::Image* icon = SceneUi::Panel("RV Icon", video->transform(), Vector2(50.f, 50.f),
                                         Vector2(-70.f, 0.f), Color::white());
    button->m_rvIconImage = icon;
    // Darker than the button it lies on.
    button->m_rvSprite = WindowParts::PictureSprite("Video", WindowParts::Picture::Video, VIDEO_ICON_COLOUR);
    button->m_skipRvSprite =
        WindowParts::PictureSprite("Ad Pass", WindowParts::Picture::AdPass, AD_PASS_COLOUR);
    button->m_rvIconColor = Color(0.9f, 0.9f, 1.f, 1.f);
    button->rvsLeftToClaimText =
        Label("RVs", video->transform(), Vector2(140.f, 60.f), Vector2(30.f, 0.f), 34, "", Palette::kWhite);
    video->onClick.AddListener(While(button, &SleevePurchaseButton::TryPurchaseViaRV));
    // The record decides whether the video button shows at first. It is built and stored either
    // way, so that it can be switched later.
    video->gameObject()->SetActive(record.claimViaRVShown);
    button->claimViaRV = video->gameObject();

    auto* anim = body->gameObject()->AddComponent<engine::Animator>();
    anim->SetController(ButtonController());
    button->buttonAnim = anim;
    body->onClick.AddListener(While(button, &SleevePurchaseButton::ClickedButton));
    // Left to the end, when the price, the video button and the animator have all been assigned to
    // the component.
    if (record.free) button->SetFree();
    return button;
}
} // namespace

// Builds the window, then the grid, then the HUD button and the listeners. The badge check needs
// the finished buttons, and the listeners need the check.
void BuildCafeSleeveShop(GameObject& root, UIManager& ui)
{
    std::string error;
    const auto values = SleeveShopValues::Load(error);
    // Without the sleeve data nothing is built, and the interface's two sleeve shop fields keep
    // what they had.
    if (!values)
    {
        engine::Log::Error("The sleeve shop cannot be built: ", error);
        return;
    }
    // The same shared balance goes to each sleeve button and to the badge check.
    const auto money = engine::SharedFloat::Load(CafeValuePaths::CASH);
    // Beside the HUD on its canvas, under the framework's information pop-up (shown when offline).
    engine::Transform* parent =
        ui.inGameUI && ui.inGameUI->transform()->parent()
            ? ui.inGameUI->transform()->parent()
            : WindowParts::WindowCanvas("Sleeve Shop Canvas", root.transform(), SceneUi::SortingOrder::HUD)
                  ->transform();

    GameObject* window = nullptr;
    engine::Transform* panel = WindowParts::Window("Sleeve Shop", parent, Vector2(960.f, 1560.f), window);
    Label("Title", panel, Vector2(600.f, 120.f), Vector2(0.f, 700.f), 72, "Cup Sleeves");
    // The handler captures nothing and asks for the current interface manager at each press, so it
    // does not depend on the one passed in here.
    UIButton(
        "Close Button", panel, Vector2(140.f, 110.f), Vector2(-380.f, 700.f), "X",
        []
        {
            if (UIManager* current = UIManager::instance.Get()) current->CloseSleeveShop();
        },
        Palette::kOrange);
    engine::Image* preview =
        SceneUi::Panel("Selected Sleeve", panel, Vector2(200.f, 200.f), Vector2(0.f, 510.f), Color::white());

    GameObject* grid = engine::GameObject::Create("Sleeves", panel);
    grid->transform()->SetLocalPosition(engine::Vector3(0.f, 230.f, 0.f));
    // The grid is off while it is filled, so that its components do not start before their fields
    // are set and the buttons exist. Switching it on again below lets them start together.
    grid->SetActive(false);
    auto* manager = grid->AddComponent<SleevePurchaseManager>();
    manager->selectedSleeveNo = engine::SharedInt::Load(CafeValuePaths::SLEEVE);
    manager->selectedSleeveSprite = preview;
    manager->purchasedSleeveEvent = std::make_shared<engine::SharedEvent<>>("Purchased Sleeve");
    std::vector<engine::Ref<SleevePurchaseButton>> buttons;
    for (std::size_t id = 0; id < values->sleeves.size(); ++id)
        buttons.emplace_back(
            BuildSleeveButton(grid->transform(), values->sleeves[id], static_cast<int>(id), money));
    grid->SetActive(true);
    ui.sleeveShop = window;

    // The HUD button with its badge.
    engine::Transform* hud = ui.inGameUI ? ui.inGameUI->transform() : parent;
    engine::Button* open = UIButton(
        "Sleeve Shop Button", hud, Vector2(170.f, 110.f), Vector2(-420.f, 10.f), "Sleeves",
        []
        {
            if (UIManager* current = UIManager::instance.Get()) current->OpenSleeveShop();
        },
        Palette::kOrange);
    engine::Image* badge = SceneUi::Panel("Enough Cash", open->transform(), Vector2(36.f, 36.f),
                                          Vector2(70.f, 40.f), Palette::kRed);
    badge->gameObject()->SetActive(false);
    auto* check = open->gameObject()->AddComponent<CheckEnoughCashForSleeves>();
    check->_sleevePurchaseButtons = buttons;
    check->money = money;
    check->enoughCashIcon = badge->gameObject();
    // The button starts hidden. The interface manager gets it in the next line and can show it
    // from there.
    open->gameObject()->SetActive(false);
    ui.sleeveShopButton = open->gameObject();

    // The scene's bindings: the badge follows the cash and the purchases; a purchase closes the
    // shop's free-sleeve hint.
    const engine::Ref<CheckEnoughCashForSleeves> badgeCheck(check);
    // Both listeners share this refresh. It holds a guarded reference, so a call after the badge
    // check is gone does nothing.
    const auto refresh = [badgeCheck]
    {
        if (CheckEnoughCashForSleeves* live = badgeCheck.Get()) live->CheckSleevePurchaseButtons();
    };
    if (money)
    {
        money->AddListener([refresh](const float&) { refresh(); }, check);
        // The check's address serves only as the key that removes its listener. The balance is
        // captured too, which keeps it reachable until the button is destroyed.
        SceneUi::OnDestroyed(*open->gameObject(), [money, check] { money->RemoveListeners(check); });
    }
    // The listener keeps the shop window as it is at this moment. A window assigned to the
    // interface later would not be seen, and its hint would stay open after a purchase.
    const engine::Ref<GameObject> shopWindow(ui.shopWindow);
    manager->purchasedSleeveEvent->AddListener(
        [refresh, shopWindow]
        {
            refresh();
            if (shopWindow)
                if (auto* hint = shopWindow->GetComponent<ShopFTUEController>()) hint->PurchasedASleeve();
        });
}

// Adds the sleeve to hot and iced cups that have an entry among the content's dishes. Other
// dishes, or a failed load of the sleeve data, leave the dish as it was.
void AddCupSleeve(GameObject& dish, const CafeContent& content, const StationTypeRecord& type)
{
    using DishType = TrackSystem::DishType;
    const auto kind = static_cast<DishType>(type.dishType);
    const auto found = content.dishes.find(type.dishController);
    if ((kind != DishType::HotCup && kind != DishType::IceCup) || found == content.dishes.end()) return;
    std::string error;
    const auto values = SleeveShopValues::Load(error);
    if (!values) return;
    // A band around the middle of the cup's body, a little wider than it.
    const engine::Vector3 body = found->second.body.scale;
    GameObject* band = GameObject::Create("Sleeve", dish.transform());
    // The band is raised by the body's own height scale. A body scaled 0.5, 0.6, 0.5 gets a band
    // at height 0.6, scaled 0.54, 0.24, 0.54.
    band->transform()->SetLocalPosition(engine::Vector3(0.f, body.y, 0.f));
    band->transform()->SetLocalScale(
        engine::Vector3(body.x * SLEEVE_GROWTH, body.y * SLEEVE_HEIGHT, body.z * SLEEVE_GROWTH));
    band->AddComponent<engine::MeshFilter>()->SetMesh(
        engine::PrimitiveMesh::Create(engine::PrimitiveType::Cylinder));
    auto* renderer = band->AddComponent<engine::MeshRenderer>();
    auto* skin = band->AddComponent<SetSleeve>();
    // One material for each sleeve, in list order, so that the positions agree with the ids of the
    // shop's buttons.
    for (const SleeveRecord& sleeve : values->sleeves)
    {
        auto material = std::make_shared<engine::Material>();
        material->SetColor(sleeve.color);
        skin->sleeveMaterials.push_back(std::move(material));
    }
    renderer->SetSharedMaterial(skin->sleeveMaterials.front());
    // The same shared number that the shop's manager holds as its selected sleeve.
    skin->sleeveNo = engine::SharedInt::Load(CafeValuePaths::SLEEVE);
    skin->_meshRenderer = renderer;
}

} // namespace tazzaroll::app
