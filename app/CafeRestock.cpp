/*
 * Builds three hidden restock windows beside the HUD and hands their objects and texts to the UI
 * manager's restock menus in one bundle. The two paid windows come from one recipe, and the free
 * one is a smaller panel with a single button. Pay, decline and claim presses go to the UI
 * manager, while the video buttons go to a component on their own holder. The cup count and price
 * exist once, on a strip that a per-frame check shows while either paid window is up.
 */
#include "app/CafeRestock.h"

#include "app/CafePalette.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/simulation/CupResourceController.h"
#include "game/ui/UIManager.h"

#include <functional>
#include <utility>

namespace tazzaroll::app
{
namespace
{
using SceneUi::OnUI;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;

// Positions inside a panel are offsets from its centre. At 900 high the lower edge is at -450, and
// the lowest button, centred at -380 and 120 high, ends at -440.
const Vector2 MENU_SIZE{860.f, 900.f};
const Vector2 FREE_MENU_SIZE{860.f, 500.f};
const Vector2 ICON_SIZE{160.f, 160.f};
// All four dish icons share this spot, so one at a time should be switched on.
const Vector2 ICON_AT{0.f, 220.f};
const Vector2 WIDE_BUTTON{460.f, 120.f};
// One colour per dish the stock holds.

// The paid and the low-stock menu share one count and price: their strip lies over whichever of
// the two is up.
class RestockInfoStrip : public engine::Behaviour
{
    ENGINE_COMPONENT(RestockInfoStrip, "Tazzaroll.App.RestockInfoStrip")
public:
    // The component sits on the strip's parent, so switching the strip off leaves the component
    // running to switch it on again.
    engine::Ref<GameObject> strip;
    engine::Ref<UIManager> ui;

protected:
    void LateUpdate() override
    {
        // Both references are assigned after the component is added, so an update without them
        // does nothing.
        if (!strip || !ui) return;
        // An unset menu counts as closed, which keeps the strip hidden while no views are
        // attached.
        const auto up = [](const engine::Ref<GameObject>& menu) { return menu && menu->activeSelf(); };
        const auto& menus = ui->restockMenus().views();
        // The free menu is left out because it has its own offer text and shows no count or price.
        const bool shown = up(menus.restockCupMenuClicked) || up(menus.restockCupMenuLow);
        if (strip->activeSelf() != shown) strip->SetActive(shown);
    }
};

struct Icons
{
    // BuildIcons fills these by position, so a reordered or added dish must change in both places.
    engine::Ref<GameObject> hotCup, iceCup, plate, bowl;
};

Icons BuildIcons(engine::Transform* panel, const WindowParts::DishSprites& dishes)
{
    const auto icon = [panel](const char* name, const std::shared_ptr<const engine::Sprite>& sprite)
    {
        engine::Image* image = SceneUi::Panel(name, panel, ICON_SIZE, ICON_AT, Palette::kWhite);
        image->SetSprite(sprite);
        image->gameObject()->SetActive(false);
        return engine::Ref<GameObject>(image->gameObject());
    };
    return Icons{icon("Hot Cup Icon", dishes.hotCup), icon("Ice Cup Icon", dishes.iceCup),
                 icon("Plate Icon", dishes.plate), icon("Bowl Icon", dishes.bowl)};
}

// The video offer: a restock, or infinite cups where the remote switch offers them.
void BuildVideoOffer(engine::Transform* panel, Vector2 position)
{
    GameObject* holder = Parts::Box("Video Offer", panel, WIDE_BUTTON, position)->gameObject();
    auto* offer = holder->AddComponent<SetRestockCupsButton>();
    // The button callbacks capture this reference instead of the raw pointer and test it at the
    // press, so a press without a target does nothing.
    engine::Ref<SetRestockCupsButton> target(offer);
    offer->restockCupRVButton =
        SceneUi::UIButton(
            "Restock Video", holder->transform(), WIDE_BUTTON, Vector2(0.f, 0.f), "Watch to restock",
            [target]
            {
                if (target) target->WatchRestockRV();
            },
            Palette::kBlue)
            ->gameObject();
    // Lies exactly over the restock button, so the two are meant to be alternatives; the component
    // receives both objects to choose from.
    GameObject* infinite =
        SceneUi::UIButton(
            "Infinite Cups Video", holder->transform(), WIDE_BUTTON, Vector2(0.f, 0.f), "Watch for infinite",
            [target]
            {
                if (target) target->WatchInfiniteCupsRV();
            },
            Palette::kBlue)
            ->gameObject();
    offer->infiniteCupRVButton = infinite;
    // A child of the infinite-cups button, so it shows and hides with it.
    offer->minutesCountText =
        SceneUi::Label("Minutes", infinite->transform(), Vector2(300.f, 40.f), Vector2(0.f, -80.f), 30);
}

// A window over the HUD, hidden until a cup stock asks for it: its parts wake when it first shows,
// once the settings are there.
engine::Transform* Menu(const char* name, engine::Transform* canvas, GameObject*& root, const char* title,
                        Vector2 size = MENU_SIZE)
{
    // `root` is what gets shown and hidden, while the returned panel is where the contents go. It
    // is switched off before anything is added, or the children would wake during the build.
    root = engine::RectTransform::Create(name, canvas)->gameObject();
    root->SetActive(false);
    engine::Transform* panel = Parts::Frame(*root, size);
    // The title keeps 80 units from the top edge at either size: y is 370 on a 900 high panel and
    // 170 on a 500 high one.
    SceneUi::Label("Title", panel, Vector2(800.f, 100.f), Vector2(0.f, size.y / 2.f - 80.f), 60)
        ->SetText(title);
    return panel;
}
} // namespace

void BuildCafeRestock(UIManager& ui)
{
    GameObject* hud = ui.inGameUI.Get();
    // Without a HUD there is no canvas to build on, so nothing is created or attached.
    if (!hud) return;
    engine::Transform* canvas = hud->transform()->parent();

    // The paid and the low menu differ in their texts only.
    const WindowParts::DishSprites dishes = WindowParts::DishPictures();
    const auto paidMenu =
        [canvas, &dishes](const char* name, const char* title, const char* buyText, Icons& icons)
    {
        GameObject* menu = nullptr;
        engine::Transform* panel = Menu(name, canvas, menu, title);
        icons = BuildIcons(panel, dishes);
        SceneUi::UIButton("Buy Button", panel, WIDE_BUTTON, Vector2(0.f, -110.f), buyText,
                          OnUI(&UIManager::TryPayToRestockCups), Palette::kGreen);
        BuildVideoOffer(panel, Vector2(0.f, -250.f));
        SceneUi::UIButton("Close Button", panel, WIDE_BUTTON, Vector2(0.f, -380.f), "No thanks",
                          OnUI(&UIManager::DeclineRestockCup), Palette::kLightGrey);
        return menu;
    };
    Tazzaroll::RestockMenus::Views views;
    Icons icons;
    views.restockCupMenuClicked = paidMenu("Restock Cup Menu", "Restock", "Buy", icons);
    views.hotCupRestock = icons.hotCup;
    views.iceCupRestock = icons.iceCup;
    views.plateRestock = icons.plate;
    views.bowlRestock = icons.bowl;
    // This call overwrites `icons`, so the first menu's four icons must already be in the views.
    views.restockCupMenuLow = paidMenu("Restock Cup Menu Low", "Running low on cups", "Buy cups", icons);
    views.hotCupRestockLow = icons.hotCup;
    views.iceCupRestockLow = icons.iceCup;
    views.plateRestockLow = icons.plate;
    views.bowlRestockLow = icons.bowl;

    GameObject* free = nullptr;
    engine::Transform* panel = Menu("Restock Cup Menu Free", canvas, free, "A free restock", FREE_MENU_SIZE);
    SceneUi::Label("Offer", panel, Vector2(800.f, 80.f), Vector2(0.f, 20.f), 44)
        ->SetText("Your first refill is on us");
    SceneUi::UIButton("Claim Button", panel, WIDE_BUTTON, Vector2(0.f, -130.f), "Claim",
                      OnUI(&UIManager::FreeRestockCupsClaim), Palette::kGreen);
    views.restockCupMenuFree = free;

    // Created last, so it draws over the menus.
    GameObject* holder = engine::RectTransform::Create("Restock Info", canvas)->gameObject();
    auto* info = holder->AddComponent<RestockInfoStrip>();
    info->ui = &ui;
    // With strip and panel centred alike, this spans y from -50 to 130, between the icons, which
    // end at 140, and the Buy button, which starts at -50.
    GameObject* strip =
        Parts::Box("Strip", holder->transform(), Vector2(800.f, 180.f), Vector2(0.f, 40.f))->gameObject();
    strip->SetActive(false);
    info->strip = strip;
    views.restockTextWithCupCount =
        SceneUi::Label("Cup Count", strip->transform(), Vector2(800.f, 80.f), Vector2(0.f, 40.f), 52);
    views.priceToRestockText =
        SceneUi::Label("Price", strip->transform(), Vector2(800.f, 80.f), Vector2(0.f, -40.f), 52);
    // Comes after the last field is filled, since the bundle is moved away here.
    ui.restockMenus().Attach(std::move(views));
}

} // namespace tazzaroll::app
