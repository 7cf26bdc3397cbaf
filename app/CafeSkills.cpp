/*
 * Builds the skills window as a tree of UI objects in code and hands the references to one
 * SkillsController. The rows, the pop-up and the HUD button are made first, and each builder
 * stores its parts in the controller's fields, so that later steps and the press handlers reach
 * them through it. A press on the HUD button refreshes the rows and shows the window, a press on a
 * row opens the pop-up, and closing the window gives the café its controls back.
 * LinkSkillsTutorial reads the same fields, and finds two buttons by object name, so it has to run
 * after BuildCafeSkills.
 */
#include "app/CafeSkills.h"

#include "app/CafePalette.h"
#include "app/CafeScene.h"

#include "app/CafeTutorial.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/CheckEnoughCoinsForSkill.h"
#include "game/progression/SkillsController.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/tutorial/FTUEController.h"
#include "game/ui/SkillButtonController.h"
#include "game/ui/SkillsScrollablePanelController.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <string>

namespace tazzaroll::app
{
namespace
{
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneUi::Label;
using SceneUi::While;
namespace Parts = VTCore::PopupTemplateParts;

const Vector2 PANEL_SIZE{980.f, 1560.f};
// Row centres run down from ROW_TOP by ROW_STEP: 560, 400, 240 and so on. With rows 140 high, the
// step of 160 leaves a gap of 20 between them. The first row's upper edge is at 630, just under
// the title, which ends at 645.
constexpr float ROW_TOP = 560.f;
constexpr float ROW_STEP = 160.f;
const Vector2 ROW_SIZE{900.f, 140.f};
// Left column of the HUD, below the next-station arrow and clear of the station's purchase panel.
const Vector2 BUTTON_SIZE{120.f, 110.f};
const Vector2 BUTTON_POSITION{-475.f, -420.f};

constexpr Color BUTTON_COLOUR(0.55f, 0.4f, 0.85f, 1.f);
// The coffee coin as the balance shows it: a coin with its bean.
std::shared_ptr<const engine::Sprite> CoinPicture()
{
    return WindowParts::PictureSprite("Coffee Coin", WindowParts::Picture::CoffeeCoin, Palette::kAmber);
}
constexpr Color AFFORD_COLOUR(0.45f, 0.75f, 0.4f, 1.f);
constexpr Color CANNOT_AFFORD_COLOUR(0.6f, 0.55f, 0.5f, 1.f);
constexpr Color CLOSE_COLOUR(0.8f, 0.35f, 0.3f, 1.f);

// Built on the first call and then shared by the animators of all rows. It is handed out as const,
// so one row cannot change the states of the others.
std::shared_ptr<const engine::AnimatorController> RowStates()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "SkillRow";
        built->AddState("Idle", 1.f, true);
        // The name comes from the row controller's own constant, so a rename there carries over to
        // this state.
        built->AddState(SkillUpgradeButtonController::ANIM_UI_SKILL_GREY, 1.f, true);
        return built;
    }();
    return controller;
}

// Shared in the same way as RowStates. The parameter name is written out here, so it has to be
// kept equal by hand to the one used where the flag is set.
std::shared_ptr<const engine::AnimatorController> PurchaseButtonStates()
{
    static const std::shared_ptr<const engine::AnimatorController> controller = []
    {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "SkillPurchaseButton";
        built->AddState("Idle", 1.f, true);
        built->AddParameter("EnoughCoins", engine::AnimatorControllerParameterType::Bool);
        return built;
    }();
    return controller;
}

// Closes the skill hint, takes the café's controls away and refreshes the rows before the window
// is shown, so that old levels and prices are not seen first. The tutorial, the manager, the
// controller and the window are each tested on their own, so a missing one skips only its own
// step.
void OpenSkillsWindow(GameObject* window, SkillsController* skills)
{
    SceneUi::TapsUI();
    if (FTUEController* tutorial = FTUEController::instance.Get())
        tutorial->TryCloseFTUE(FTUEController::FTUEType::SkillFTUE);
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        // Both flags go off together. CloseSkillsWindow sets them again, so another way of hiding
        // the window would have to do the same.
        manager->controlsActive = false;
        manager->panEnabled = false;
    }
    if (skills) skills->UpdateSkillControllers();
    if (window) window->SetActive(true);
}

// The reverse of OpenSkillsWindow, except that the controls come back only under conditions.
void CloseSkillsWindow(GameObject* window, GameObject* popup)
{
    SceneUi::TapsUI();
    // The pop-up is a child of the window, but it is switched off for itself as well. Otherwise it
    // would still be switched on, and show at once, when the window is next opened.
    if (popup) popup->SetActive(false);
    if (window) window->SetActive(false);
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get())
    {
        // With another window still up, both flags are left as they are and the café stays held.
        // This window is hidden by now and is passed in as the one to leave out of the question.
        if (UIManager::AnotherWindowUp(window)) return;
        manager->controlsActive = true;
        // The café's swipes return once their own step has been seen, as after the other windows.
        manager->panEnabled = engine::Engine::Instance().Prefs().GetInt(
                                  FTUEController::ShownKey(FTUEController::FTUEType::SwipeEnableFTUE)) == 1;
    }
}

// Makes one skill's row, a single wide button whose parts are stored in the row's component. The
// index sets only the height: index 2 gives 560 - 160 * 2 = 240. The level and price texts stay
// empty here, and the caller has to add the returned row to the controller's lists.
SkillUpgradeButtonController* Row(engine::Transform* list, int index, const std::shared_ptr<Skill>& skill,
                                  SkillsController& skills)
{
    engine::Button* button = Parts::Button(("Skill " + skill->name).c_str(), list, ROW_SIZE,
                                           Vector2(0.f, ROW_TOP - ROW_STEP * static_cast<float>(index)),
                                           nullptr, SceneUi::TapsUI, Palette::kSand);
    engine::Transform* at = button->transform();
    auto* row = button->gameObject()->AddComponent<SkillUpgradeButtonController>();
    row->m_skill = skill;
    row->m_button = button;
    // The texts and the price plate on the row do not take raycasts, so a press anywhere on the
    // row belongs to the one button.
    Label("Name", at, Vector2(340.f, 100.f), Vector2(-260.f, 0.f), 38, skill->name)->SetRaycastTarget(false);
    row->leftValue = Label("Current", at, Vector2(150.f, 90.f), Vector2(0.f, 0.f), 38);
    Label("Arrow", at, Vector2(50.f, 90.f), Vector2(105.f, 0.f), 38, ">")->SetRaycastTarget(false);
    row->rightValue = Label("Next", at, Vector2(150.f, 90.f), Vector2(210.f, 0.f), 38);
    // Centred at 370 and 150 wide, the plate ends at 445, just inside the row's half width of 450.
    // It starts in the affordable colour, the same value that is stored for the controller below.
    row->m_costBg = SceneUi::Panel("Cost", at, Vector2(150.f, 100.f), Vector2(370.f, 0.f), AFFORD_COLOUR);
    row->m_canAffordBgColor = AFFORD_COLOUR;
    row->m_cannotAffordBgColor = CANNOT_AFFORD_COLOUR;
    engine::Image* rowCoin = SceneUi::Panel("Coin Icon", row->m_costBg->transform(), Vector2(40.f, 40.f),
                                            Vector2(-45.f, 0.f), engine::Color::white());
    rowCoin->SetSprite(CoinPicture());
    row->m_coffeeCoinIcon = rowCoin->gameObject();
    row->upgradePrice = Label("Price", row->m_costBg->transform(), Vector2(90.f, 80.f), Vector2(25.f, 0.f),
                              38, {}, Palette::kWhite);
    // Both fields name the same label, so a text written through either one shows in the same
    // place.
    row->m_coffeeCoinPrice = row->upgradePrice;
    for (const engine::Ref<engine::Text>& text : {row->leftValue, row->rightValue, row->upgradePrice})
        text->SetRaycastTarget(false);
    row->m_costBg->SetRaycastTarget(false);
    auto* grey = button->gameObject()->AddComponent<engine::Animator>();
    grey->SetController(RowStates());
    row->m_disableAnimation = grey;

    // The handler keeps references and tests them at each press, since the window or the row may
    // be gone by then.
    const engine::Ref<SkillsController> window(&skills);
    const engine::Ref<SkillUpgradeButtonController> held(row);
    button->onClick.AddListener(
        [window, held]
        {
            if (window && held) window->OpenSkillUpgradePopup(*held);
        });
    return row;
}

// Builds the purchase pop-up and fills the controller's pop-up fields. It must stay a direct child
// of the window, because LinkSkillsTutorial goes from the pop-up to its parent to reach the
// window's close button.
void BuildPopup(engine::Transform* window, SkillsController& skills)
{
    GameObject* popup = nullptr;
    engine::Transform* panel =
        WindowParts::Window("Skill Upgrade Popup", window, Vector2(820.f, 760.f), popup);
    skills.skillUpgradePopup = popup;
    skills.skillUpgradeNameText = Label("Skill Name", panel, Vector2(760.f, 110.f), Vector2(0.f, 280.f), 60);
    Label("Current Title", panel, Vector2(300.f, 60.f), Vector2(-200.f, 160.f), 34, "Now");
    Label("Next Title", panel, Vector2(300.f, 60.f), Vector2(200.f, 160.f), 34, "Next");
    skills.currentLevelValue =
        Label("Current Value", panel, Vector2(300.f, 100.f), Vector2(-200.f, 80.f), 56);
    Label("Arrow", panel, Vector2(80.f, 100.f), Vector2(0.f, 80.f), 56, ">");
    skills.nextLevelValue = Label("Next Value", panel, Vector2(300.f, 100.f), Vector2(200.f, 80.f), 56);

    engine::Button* purchase =
        Parts::Button("Upgrade Button", panel, Vector2(420.f, 140.f), Vector2(0.f, -130.f), nullptr,
                      SceneUi::TapsUI, Palette::kOrange);
    purchase->onClick.AddListener(While(&skills, &SkillsController::TryPurchaseUpgradeSkill));
    // The image is the button's own background. Its available colour is the one the button is
    // built with, so the button looks available until the controller recolours it.
    skills.m_skillUpgradeButtonImg = purchase->gameObject()->GetComponent<engine::Image>();
    skills.m_upgradeAvailableColor = Palette::kOrange;
    skills.m_upgradeLockedColor = Palette::kGrey;
    auto* animator = purchase->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(PurchaseButtonStates());
    // The animator has to sit on the button's own object, because LinkSkillsTutorial takes this
    // field's object as the purchase button.
    skills.purchaseSkillButton = animator;
    engine::Image* coin = SceneUi::Panel("Coin Icon", purchase->transform(), Vector2(60.f, 60.f),
                                         Vector2(-90.f, 0.f), engine::Color::white());
    coin->SetSprite(CoinPicture());
    coin->SetRaycastTarget(false);
    skills.m_coffeeCoinIcon = coin->gameObject();
    skills.coffeeCoinPrice = Label("Price", purchase->transform(), Vector2(200.f, 100.f), Vector2(40.f, 0.f),
                                   52, {}, Palette::kWhite);
    skills.coffeeCoinPrice->SetRaycastTarget(false);

    // This closes the pop-up alone. The window stays open behind it and the café's controls stay
    // off until CloseSkillsWindow runs.
    const engine::Ref<GameObject> held(popup);
    SceneUi::UIButton(
        "Close Button", panel, Vector2(300.f, 110.f), Vector2(0.f, -300.f), "Close",
        [held]
        {
            if (held) held->SetActive(false);
        },
        CLOSE_COLOUR);
}

// Adds the button that opens the window, with its looks and badge. Without a HUD it returns before
// adding anything, and the window itself is still built by the caller.
void BuildHudButton(UIManager& ui, GameObject* window, SkillsController& skills)
{
    engine::Transform* hud = ui.inGameUI ? ui.inGameUI->transform() : nullptr;
    if (!hud) return;
    const engine::Ref<GameObject> shown(window);
    const engine::Ref<SkillsController> held(&skills);
    engine::Button* button = SceneUi::UIButton(
        "Skills Button", hud, BUTTON_SIZE, BUTTON_POSITION, "Skills",
        [shown, held] { OpenSkillsWindow(shown.Get(), held.Get()); }, BUTTON_COLOUR);
    engine::Text* caption = button->gameObject()->GetComponentInChildren<engine::Text>();
    // The button's look for each screen shape, under its caption; the button takes the press.
    auto* looks = button->gameObject()->AddComponent<SkillButtonController>();
    // The member pointers let one loop fill three different fields. The sizes come to 100 x 110
    // for Skinny, 120 x 110 for Normal and 120 x 90 for Tablet.
    const struct
    {
        const char* name;
        Vector2 size;
        engine::Ref<GameObject> SkillButtonController::*variant;
    } variants[] = {
        {"Skinny", Vector2(BUTTON_SIZE.x - 20.f, BUTTON_SIZE.y), &SkillButtonController::skinnySkillButton},
        {"Normal", BUTTON_SIZE, &SkillButtonController::normalSkillButton},
        {"Tablet", Vector2(BUTTON_SIZE.x, BUTTON_SIZE.y - 20.f), &SkillButtonController::tabletSkillButton},
    };
    for (const auto& variant : variants)
    {
        engine::Image* look =
            SceneUi::Panel(variant.name, button->transform(), variant.size, Vector2(0.f, 0.f), BUTTON_COLOUR);
        look->SetRaycastTarget(false);
        // Normal is the look that starts switched on. CheckRatio is called further down, once all
        // three fields are set.
        look->gameObject()->SetActive(variant.variant == &SkillButtonController::normalSkillButton);
        looks->*variant.variant = look->gameObject();
    }
    if (caption)
    {
        // The looks were added after the caption and would cover it, so it is moved to the end of
        // the siblings. The badge is created later still and therefore lies above the caption.
        caption->transform()->SetAsLastSibling();
        caption->SetFontSize(34);
        Parts::FitToBox(*caption);
        caption->SetRaycastTarget(false);
    }
    looks->CheckRatio();
    // The centre is 60 - 14 = 46 across and 55 - 14 = 41 up. With half its size being 18, the
    // badge sticks out 4 beyond the button's corner on both sides.
    engine::Image* badge =
        SceneUi::Panel("Badge", button->transform(), Vector2(36.f, 36.f),
                       Vector2(BUTTON_SIZE.x / 2.f - 14.f, BUTTON_SIZE.y / 2.f - 14.f), Palette::kRed);
    badge->SetRaycastTarget(false);
    badge->gameObject()->SetActive(false);
    auto* check = button->gameObject()->AddComponent<CheckEnoughCoinsForSkill>();
    check->noti = badge->gameObject();

    // The badge follows the balance, whatever changes it.
    if (const auto coins = engine::SharedInt::Load(CafeValuePaths::COFFEE_COINS))
    {
        // The check component serves twice: as a guarded reference inside the listener, and as the
        // owner key under which the listener is registered.
        const engine::Ref<CheckEnoughCoinsForSkill> target(check);
        coins->AddListener(
            [target](const int&)
            {
                if (target) target->CheckEnoughCoins();
            },
            check);
        // The balance is shared and can outlast the button, so the listener is taken off when the
        // button is destroyed. The owner is a plain address used as a key and is not dereferenced
        // here.
        SceneUi::OnDestroyed(*button->gameObject(), [coins, owner = static_cast<const void*>(check)]
                             { coins->RemoveListeners(owner); });
    }
}
} // namespace

// Assembles the whole feature. The order matters: the rows and the pop-up must be in the
// controller before the close handler, the HUD button and the list component take references from
// it.
void BuildCafeSkills(GameObject& root, UIManager& ui, const CafeContent* content)
{
    auto* canvas =
        WindowParts::WindowCanvas("Skills Canvas", root.transform(), SceneUi::SortingOrder::SKILLS);
    // The window's controller lives on the canvas, so that it is published from the start.
    auto* skills = canvas->gameObject()->AddComponent<SkillsController>();
    // LinkSkillsTutorial finds the controller through this field and does nothing while it is
    // empty.
    ui._skillsController = skills;

    GameObject* window = nullptr;
    engine::Transform* panel = WindowParts::Window("Skills Window", canvas->transform(), PANEL_SIZE, window);
    Label("Title", panel, Vector2(480.f, 110.f), Vector2(0.f, 700.f), 64, "Skills");
    if (content)
    {
        // Counts the rows built, not the records read, so a skill without an asset leaves no gap.
        // With the second of three records skipped, the other two stand at 560 and 400.
        int index = 0;
        for (const SkillRecord& record : content->skills)
        {
            const auto skill = SkillsManager::SkillAsset(*content, record.name);
            if (!skill) continue;
            SkillUpgradeButtonController* row = Row(panel, index++, skill, *skills);
            // Both lists grow together, so the same position in each means the same row.
            skills->_skillUpgradeButtonControllers.emplace_back(row);
            skills->skillButtons.emplace_back(row->m_button.Get());
        }
    }
    // Added to the window after its panel, so that the pop-up lies over the rows.
    BuildPopup(window->transform(), *skills);

    const engine::Ref<GameObject> shown(window);
    const engine::Ref<GameObject> popup(skills->skillUpgradePopup.Get());
    SceneUi::UIButton(
        "Close Button", panel, Vector2(200.f, 100.f), Vector2(360.f, 700.f), "Close",
        [shown, popup] { CloseSkillsWindow(shown.Get(), popup.Get()); }, CLOSE_COLOUR);

    BuildHudButton(ui, window, *skills);

    // Each opening starts the list at its start with fresh values.
    auto* list = window->AddComponent<SkillsScrollablePanelController>();
    // The list is copied as it stands now, so the rows have to be complete by this point.
    list->_skillUpgradeButtonControllers = skills->_skillUpgradeButtonControllers;
    list->_scrollRect = window->GetComponentInChildren<engine::ScrollRect>(true);
}

// Passes the window's controls to the tutorial. The belt-speed record is matched to its row by
// skill name, and a skill without a row leaves that field as it was. Call it once for a tutorial,
// since the close button is appended to a list and a second call would add it again.
void LinkSkillsTutorial(const TutorialParts& parts)
{
    if (!parts.controller || !parts.ui) return;
    FTUEController& tutorial = *parts.controller;
    SkillsController* skills = parts.ui->_skillsController.Get();
    if (!skills) return;
    tutorial._skillsController = skills;
    // The button is looked up by the object name given in BuildHudButton, so the two strings must
    // change together.
    if (parts.ui->inGameUI)
        if (engine::Transform* button = parts.ui->inGameUI->transform()->Find("Skills Button"))
            tutorial.skillScreenButtonForFTUE = button->gameObject();
    // The belt-speed row is the one the steps point at.
    if (parts.content)
        for (const SkillRecord& record : parts.content->skills)
            if (record.role == "beltSpeed")
                for (const auto& row : skills->_skillUpgradeButtonControllers)
                    if (row && row->m_skill && row->m_skill->name == record.name)
                        tutorial.baseBeltSpeedButtonFTUE = row->gameObject();
    if (skills->purchaseSkillButton)
        tutorial.purchaseSkillUpgradeWindowFTUE = skills->purchaseSkillButton->gameObject();
    // The path leads to the window's own close button. The pop-up has one of the same name, which
    // is why the search starts at the pop-up's parent.
    if (GameObject* popup = skills->skillUpgradePopup.Get())
        if (engine::Transform* window = popup->transform()->parent())
            if (engine::Transform* close = window->Find("Panel/Close Button"))
                if (auto* button = close->gameObject()->GetComponent<engine::Button>())
                    tutorial.skillScreenButtonsToDisableFTUE.emplace_back(button);
}

} // namespace tazzaroll::app
