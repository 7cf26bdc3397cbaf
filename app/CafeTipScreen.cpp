/*
 * Builds the tip meter and the hidden tip screen and wires both to the UI manager and to the
 * wheel's manager. The meter's button asks the UI manager for the screen; the spin and re-spin
 * buttons call the wheel's manager, and its close event leads back to the UI manager. Meter and
 * screen share one set of views: each half reads it, fills in its own fields and attaches it
 * again. The wheel must have its data, sprites and sizes before its graphics are generated, and
 * only then can the generated slices be looked up by name.
 */
#include "app/CafeTipScreen.h"

#include "app/CafePalette.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/RVManager.h"
#include "game/spinwheel/SampleProjectSpinManager.h"
#include "game/spinwheel/SpinWheelData.h"
#include "game/ui/ConvertToGoldVariation.h"
#include "game/ui/UIManager.h"

#include <utility>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

constexpr Color METER_BACK(0.12f, 0.1f, 0.08f, 0.8f);
constexpr Color METER_FILL(0.95f, 0.75f, 0.25f, 1.f);
constexpr Color DIM(0.f, 0.f, 0.f, 0.75f);
constexpr Color GOLD_1(1.f, 0.84f, 0.2f, 1.f);
constexpr Color GOLD_2(0.85f, 0.65f, 0.1f, 1.f);
constexpr Color BACK_LAYER(0.35f, 0.25f, 0.2f, 1.f);
constexpr Color BACK_LAYER_GOLD(0.75f, 0.55f, 0.1f, 1.f);
constexpr float CLOSE_SECONDS = 0.7f;
// The wheel's centre: its pointer stands clear of the bonus banner above it.
constexpr float WHEEL_Y = 90.f;

// FitToBox comes last, once the font size and the text are set. The text has an object of its own,
// so a caller can hide the whole caption through it, as the bonus banner does.
engine::Text* Caption(const char* name, engine::Transform* parent, Vector2 size, Vector2 position,
                      int fontSize, const std::string& text)
{
    auto* label = Parts::Box(name, parent, size, position)->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(Palette::kWhite);
    label->SetText(text);
    Parts::FitToBox(*label);
    return label;
}

engine::Button* TipButton(const char* name, engine::Transform* parent, Vector2 size, Vector2 position,
                          const char* label, std::function<void()> onClick)
{
    engine::Button* button = Parts::Button(name, parent, size, position, nullptr, SceneUi::TapsUI);
    button->onClick.AddListener(std::move(onClick));
    // The label's box is 20 smaller than the button each way, which leaves 10 on every side: the
    // 130 by 64 meter button gets a 110 by 44 box.
    Caption("Label", button->transform(), Vector2(size.x - 20.f, size.y - 20.f), Vector2(0.f, 0.f), 44,
            label);
    return button;
}

// Built on the first call and shared after that. The meter and the screen run the same controller,
// so it declares the parameters of both; it is handed out as const so that neither can change it
// for the other.
std::shared_ptr<const engine::AnimatorController> TipAnimations()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "TipScreen";
        built->AddState("Idle", 1.f, true);
        built->AddState("Closing", CLOSE_SECONDS);
        built->AddParameter(Tazzaroll::TipMeter::ANIM_METER_FULL,
                            engine::AnimatorControllerParameterType::Bool);
        built->AddParameter(Tazzaroll::TipMeter::ANIM_CLOSE,
                            engine::AnimatorControllerParameterType::Trigger);
        return built;
    }();
    return controller;
}

// The meter: a bar above the station's purchase screen that fills with sales; its button lights up
// when full. It stands in a holder of its own, which the machine-upgrade panel hides while it is up.
void BuildTipMeter(engine::Transform* hud, UIManager& ui)
{
    engine::Transform* holder =
        Parts::Stretch(engine::RectTransform::Create("Tip Meter Holder", hud))->transform();
    engine::Image* back =
        SceneUi::Panel("Tip Meter", holder, Vector2(560.f, 70.f), Vector2(0.f, -290.f), METER_BACK);
    auto* meter = back->gameObject()->AddComponent<engine::Animator>();
    meter->SetController(TipAnimations());
    Tazzaroll::TipMeter::Views views = ui.tips().views();
    views.tipMeter = meter;
    // Measured from the bar's centre, the fill spans -260 to 140 and the button 145 to 275, inside
    // the bar's -280 to 280. A wider fill would run under the button.
    engine::Image* fill =
        SceneUi::Panel("Fill", back->transform(), Vector2(400.f, 44.f), Vector2(-60.f, 0.f), METER_FILL);
    // Filled horizontally, the image shows the share given by its fill amount: 0.5 would show 200
    // of its 400 units. It starts at 0, an empty meter.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.f);
    views.tipMeterFill = fill;
    engine::Button* open = TipButton("Tip Meter Button", back->transform(), Vector2(130.f, 64.f),
                                     Vector2(210.f, 0.f), "Tips", OnUI(&UIManager::ShowTipScreen));
    open->SetEnabled(false);
    views.tipMeterButton = open;
    ui.tips().Attach(std::move(views));
}

// The wheel's slices from the data, their graphics built by the wheel's own tool.
void BuildWheel(engine::Transform* screen, SampleProjectSpinManager& wheel, ConvertToGoldVariation& gold)
{
    // Made before the wheel, so that it is drawn behind it: 540 against 470 across leaves a rim 35
    // wide in sight. It hangs on the screen, so it does not turn.
    engine::Image* back =
        SceneUi::Panel("Wheel Back", screen, Vector2(540.f, 540.f), Vector2(0.f, WHEEL_Y), BACK_LAYER);
    back->SetSprite(WindowParts::PictureSprite("Wheel Rim", WindowParts::Picture::Disc, Color::white()));
    gold.backLayers.push_back(back);
    gold.backLayerGoldenColors.push_back(BACK_LAYER_GOLD);
    engine::RectTransform* turning =
        Parts::Box("Wheel", screen, Vector2(470.f, 470.f), Vector2(0.f, WHEEL_Y));
    wheel.wheel = turning->transform();
    wheel.autoGenerateParent = turning->transform();
    // The display draws a turned rectangle by its bounds, so the wheel goes without the bars
    // between its slices.
    wheel.hasItemSpace = false;
    // Both the text at 140 and the icon at 200 fall within the wheel's radius of 235, the icon
    // nearer to the rim.
    wheel.itemsTextPosition = 140.f;
    wheel.itemsTextSize = 30;
    wheel.textSize = Vector2(110.f, 44.f);
    wheel.itemsIconPosition = 200.f;
    // Round slices: each a radial fill of a disc.
    wheel.circleSprite =
        WindowParts::PictureSprite("Wheel Circle", WindowParts::Picture::Disc, Color::white());
    wheel.pinSprite = WindowParts::PictureSprite("Wheel Pin", WindowParts::Picture::Disc, Color::white());
    // The handle is 80 tall about 370, so it reaches from 330 to 410: 5 above the wheel's edge (90
    // + 235) and 10 below the banner, which begins at 420. Changing WHEEL_Y moves wheel, rim and
    // handle together, but not the banner.
    engine::Image* handle =
        SceneUi::Panel("Handle", screen, Vector2(40.f, 80.f), Vector2(0.f, WHEEL_Y + 280.f), Palette::kRed);
    wheel.handle = handle->transform();

    std::string error;
    auto data = SpinWheelData::Load(error);
    if (!data)
    {
        // Leaves the wheel without slices; the caller goes on and builds the rest of the screen.
        engine::Log::Error("The tip wheel has no slices: ", error);
        return;
    }
    wheel.spinSpeed = data->spinSpeed;
    wheel.minSpinSpeed = data->minSpinSpeed;
    wheel.items = std::move(data->items);
    const auto coin =
        WindowParts::PictureSprite("Wheel Coffee Coin", WindowParts::Picture::CoffeeCoin, Palette::kAmber);
    const auto cash = WindowParts::PictureSprite("Wheel Cash", WindowParts::Picture::Cash, Palette::kGreen);
    for (SpinWheelManager::SpinItem& item : wheel.items)
        item.icon = item.IsCoffeeCoin() ? coin : cash;
    // Needs the items, their icons and the settings above in place; the lookups below depend on
    // the names it gives.
    wheel.AutoGenerateSpin();

    // Each slice shows its prize in its text; a coffee-coin slice shows its coin once coins are
    // earned.
    engine::Transform* items = turning->transform()->Find("items");
    engine::Transform* slices = turning->transform()->Find("slices");
    // Names carry the item's index: item 0 has "slice 0", "item 0", "item text 0" and "item icon
    // 0". A part that is not found is passed over, so one lacking slice or holder does not stop
    // the others.
    for (std::size_t i = 0; i < wheel.items.size(); ++i)
    {
        const std::string index = std::to_string(i);
        SpinWheelManager::SpinItem& item = wheel.items[i];
        if (slices)
            if (engine::Transform* slice = slices->Find("slice " + index))
                gold.slices.push_back(slice->gameObject()->GetComponent<engine::Image>());
        engine::Transform* holder = items ? items->Find("item " + index) : nullptr;
        if (!holder) continue;
        engine::Transform* text = holder->Find("item text " + index);
        engine::Transform* icon = holder->Find("item icon " + index);
        if (text) item.prizeText = text->gameObject()->GetComponent<engine::Text>();
        if (!item.IsCoffeeCoin() || !icon) continue;
        icon->gameObject()->SetActive(false);
        wheel.coffeeCoinIcons.push_back(icon->gameObject());
        wheel.coffeeCoinImages.push_back(icon->gameObject()->GetComponent<engine::Image>());
        // The three coin lists grow together, with null standing in for a lacking text, so that
        // one index means the same slice in each. With coin slices at 1 and 4, entry 1 of each
        // list belongs to slice 4.
        wheel.coffeeCoinPriceTexts.push_back(text ? text->gameObject() : nullptr);
    }
}
} // namespace

void BuildCafeTipScreen(engine::Transform* canvas, UIManager& ui)
{
    if (ui.inGameUI) BuildTipMeter(ui.inGameUI->transform(), ui);

    engine::RectTransform* screenRect = Parts::Stretch(engine::RectTransform::Create("Tip Screen", canvas));
    // Created as the canvas's last child, the screen would cover the reward pop-up. Taking the
    // pop-up's index puts it just below: with the pop-up at 5, the screen goes to 5 and the pop-up
    // moves up to 6. Indexes compare only under one parent, hence the check.
    GameObject* screen = screenRect->gameObject();
    // Under the reward pop-up, which shows above every window.
    if (ui.rewardPopup() && ui.rewardPopup()->transform()->parent() == canvas)
        screen->transform()->SetSiblingIndex(ui.rewardPopup()->transform()->GetSiblingIndex());
    screen->SetActive(false);
    screen->AddComponent<engine::Image>()->SetColor(DIM);
    auto* anim = screen->AddComponent<engine::Animator>();
    anim->SetController(TipAnimations());
    Tazzaroll::TipMeter::Views views = ui.tips().views();
    views.tipScreen = screen;
    views.spinScreenAnim = anim;
    ui.tips().Attach(std::move(views));
    engine::Transform* at = screen->transform();
    Caption("Title", at, Vector2(900.f, 120.f), Vector2(0.f, 560.f), 72, "Tips!");

    auto* gold = screen->AddComponent<ConvertToGoldVariation>();
    gold->goldColor1 = GOLD_1;
    gold->goldColor2 = GOLD_2;
    GameObject* banner = Caption("Bonus Banner", at, Vector2(1000.f, 80.f), Vector2(0.f, 460.f), 40,
                                 "Bonus spin: every prize multiplied")
                             ->gameObject();
    banner->SetActive(false);
    gold->bannerGO = banner;
    gold->text =
        Caption("Hint", at, Vector2(900.f, 60.f), Vector2(0.f, -250.f), 44, "Spin for a tip")->gameObject();

    // Carries the wheel's manager alone; what is seen of the wheel hangs on the screen, as
    // BuildWheel is given `at`.
    GameObject* wheelObject =
        Parts::Box("Spin Wheel", at, Vector2(1.f, 1.f), Vector2(0.f, 0.f))->gameObject();
    auto* wheel = wheelObject->AddComponent<SampleProjectSpinManager>();
    wheel->_convertToGoldVariation = gold;
    BuildWheel(at, *wheel, *gold);
    // The buttons and the video event hold this reference and test it on each call, so that a call
    // that comes after the wheel is gone does nothing.
    const engine::Ref<SampleProjectSpinManager> spinner(wheel);
    wheel->startButton = TipButton("Spin Button", at, Vector2(360.f, 130.f), Vector2(0.f, -360.f), "Spin",
                                   [spinner]
                                   {
                                       if (spinner) spinner->OnSpinButtonClick();
                                   });

    GameObject* prize = Parts::Box("Prize", at, Vector2(600.f, 110.f), Vector2(0.f, -500.f))->gameObject();
    wheel->moneyIcon =
        SceneUi::Panel("Icon", prize->transform(), Vector2(90.f, 90.f), Vector2(-170.f, 0.f), Color::white());
    wheel->priceText =
        Caption("Amount", prize->transform(), Vector2(360.f, 100.f), Vector2(60.f, 0.f), 64, "");
    // The whole row, icon and amount, so that switching it shows or hides both at once.
    wheel->priceTextGO = prize;
    wheel->coinIconSprite =
        WindowParts::PictureSprite("Prize Coffee Coin", WindowParts::Picture::CoffeeCoin, Palette::kAmber);
    wheel->cashIconSprite =
        WindowParts::PictureSprite("Prize Cash", WindowParts::Picture::Cash, Palette::kGreen);
    prize->SetActive(false);

    GameObject* offer =
        Parts::Box("Spin Again", at, Vector2(900.f, 300.f), Vector2(0.f, -690.f))->gameObject();
    TipButton("Watch Button", offer->transform(), Vector2(420.f, 130.f), Vector2(-220.f, 0.f), "Spin again",
              [spinner]
              {
                  if (spinner) spinner->ClickedRVSpinAgain();
              });
    TipButton("No Thanks Button", offer->transform(), Vector2(380.f, 130.f), Vector2(220.f, 0.f), "No thanks",
              [spinner]
              {
                  if (spinner) spinner->CloseTipScreen();
              });
    offer->SetActive(false);
    wheel->spinAgainContainer = offer;

    // Closing the wheel closes the screen; a watched re-spin video spins again.
    wheel->closeTipScreenEvent = std::make_shared<engine::SharedEvent<>>();
    wheel->closeTipScreenEvent->AddListener(OnUI(&UIManager::CloseTipScreen), wheel);
    // The manager wakes with the scene, after this builder: it is found by type.
    if (RVManager* rv = engine::FindObjectOfType<RVManager>(true))
    {
        // Made only when there is none yet: a new event in place of an existing one would drop the
        // listeners already on it. With no video manager in the scene this whole step is skipped.
        if (!rv->successfullyWatchedSpinRV)
            rv->successfullyWatchedSpinRV = std::make_shared<engine::SharedEvent<>>();
        rv->successfullyWatchedSpinRV->AddListener(
            [spinner]
            {
                if (spinner) spinner->RVSpinAgainSuccess();
            },
            wheel);
    }
}

} // namespace tazzaroll::app
