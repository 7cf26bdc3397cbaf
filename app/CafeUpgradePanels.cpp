/*
 * Builds the upgrade area of the HUD: two tabs over a masked panel, with the station's cash lines
 * behind the first and the machine bars behind the second. BuildUpgradePanels creates the objects
 * and hands their references to the tab, panel and interface controllers, which do the work at run
 * time. Lines and bars express their state as animator states, and a small behaviour turns the
 * current state's name into a background colour. The shared cash value links prices and looks:
 * lines load it, and a watcher on the HUD rechecks visible lines and bars when it changes. Another
 * watcher reports when the machine panel comes up or goes down. The area is left inactive and has
 * to be activated before it is seen.
 */
#include "app/CafeUpgradePanels.h"

#include "app/CafePalette.h"
#include "app/CafeScene.h"
#include "app/CafeWindowParts.h"

#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/progression/MachineUpgradeButtonController.h"
#include "game/progression/StationProgressBar.h"
#include "game/progression/UpgradeButton.h"
#include "game/progression/UpgradeMachinePanelController.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/TabController.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIUtilityComponents.h"
#include "services/animation/AnimatorHelper.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tazzaroll::app
{
namespace
{
using SceneUi::Panel;
using SceneUi::TapsUI;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using Tazzaroll::UI::Upgrades::UpgradeButton;
namespace Parts = VTCore::PopupTemplateParts;

// Also the backing of the station progress bar and the first tint of a machine's icon, so changing
// it recolours those as well as the inactive tab.
constexpr Color TAB_DEFAULT(0.7f, 0.62f, 0.5f, 1.f);
// Pale, so that the banknote shows on the buy colour as on the grey of a price out of reach.
constexpr Color BANKNOTE_COLOUR(0.85f, 0.95f, 0.8f, 1.f);
constexpr Color MAXED(0.95f, 0.75f, 0.2f, 1.f);
constexpr Color LOCKED(0.45f, 0.42f, 0.4f, 1.f);
// Passed to AddState for each look. It is not a fade time: UpgradeLookTint sets the new colour
// outright as soon as the state's name matches.
constexpr float LOOK_SECONDS = 0.2f;
// The contents of a bar are laid out for this width: the labels go up to 140 and the price strip
// is 136 wide, so a narrower bar would let them stick out.
constexpr float BAR_WIDTH = 150.f;

// The cash a price is paid in: a banknote.
engine::Image* CashIcon(engine::Transform* parent, Vector2 size, Vector2 position)
{
    // The panel colour is white so that it does not tint the picture, which already carries the
    // banknote colour.
    engine::Image* icon = Panel("Cash Icon", parent, size, position, Color::white());
    icon->SetSprite(WindowParts::PictureSprite("Cash", WindowParts::Picture::Cash, BANKNOTE_COLOUR));
    return icon;
}

// A tap on the interface, which the belt under it must not take.
// The looks of a line or a bar, as states of its animator that tint its background: the scene's
// animations are colour changes.
class UpgradeLookTint : public engine::Behaviour
{
    ENGINE_COMPONENT(UpgradeLookTint, "Tazzaroll.App.UpgradeLookTint")
public:
    engine::Ref<VTGameCore::AnimatorHelper> helper;
    engine::Ref<engine::Image> background;
    // Pairs a state name with its background colour. The names must match the animator's states
    // exactly, which AddLooks ensures by filling both from one list.
    std::vector<std::pair<std::string, Color>> colours;

protected:
    // The state is polled each frame. A name that is not in the list leaves the background as it
    // was, and if a name were listed twice the later colour would win, as the loop runs to its
    // end.
    void LateUpdate() override
    {
        if (!helper || !background) return;
        const std::string state = helper->GetCurrentStateName();
        for (const auto& [name, colour] : colours)
            if (name == state) background->SetColor(colour);
    }
};

// Refreshes the affordability looks of the lines and bars on screen whenever the cash changes.
class UpgradeCashWatcher : public engine::Behaviour
{
    ENGINE_COMPONENT(UpgradeCashWatcher, "Tazzaroll.App.UpgradeCashWatcher")
public:
    // Shared ownership keeps the cash value alive until the destructor has removed the listener
    // from it.
    std::shared_ptr<engine::SharedFloat> money;
    engine::Ref<CupUpgradePanelController> row;
    engine::Ref<UpgradeMachinePanelController> machines;

    // Declaring the copy constructor below suppresses the implicit default constructor, so it has
    // to be asked for explicitly.
    UpgradeCashWatcher() = default;
    // A copy watches nothing until it is told to.
    UpgradeCashWatcher(const UpgradeCashWatcher& other) : engine::Behaviour(other) {}
    // The listener captures a raw this pointer. Without this removal, a cash change after the
    // watcher is destroyed would call into a dead object.
    ~UpgradeCashWatcher() override
    {
        if (money) money->RemoveListeners(this);
    }

    // Call it once per watcher: the destructor unregisters from the value held last. The second
    // argument of AddListener marks this object as the listener's owner, which is the key
    // RemoveListeners uses.
    void Watch(std::shared_ptr<engine::SharedFloat> cash)
    {
        money = std::move(cash);
        if (money) money->AddListener([this](const float&) { Refresh(); }, this);
    }

private:
    // Hidden lines and bars are skipped. While the machines tab is up, for example, a cash change
    // rechecks the visible bars and leaves the station panel's lines alone.
    void Refresh()
    {
        if (CupUpgradePanelController* lines = row.Get())
            for (const auto& line : lines->m_upgradeButtons)
                if (line && line->gameObject()->activeInHierarchy()) line->CheckHasEnoughMoney();
        if (UpgradeMachinePanelController* panel = machines.Get())
            for (const auto& bar : panel->_machineUpgradeBarControllers)
                if (bar && bar->gameObject()->activeInHierarchy()) bar->CheckEnoughCash();
    }
};

// The machines tab tells the interface when the machine-upgrade panel comes up and goes down:
// by its tab, by the swipe that brings the first tab back, or with the whole upgrade area.
class MachineTabWatch : public engine::Behaviour
{
    ENGINE_COMPONENT(MachineTabWatch, "Tazzaroll.App.MachineTabWatch")
public:
    engine::Ref<GameObject> area;
    engine::Ref<GameObject> machinePanel;

protected:
    void LateUpdate() override
    {
        // The two objects' own flags are tested, not their state in the hierarchy, so hiding a
        // parent such as the HUD does not count as closing the panel.
        const bool up = area && machinePanel && area->activeSelf() && machinePanel->activeSelf();
        if (up == m_up) return;
        // The new state is stored before the interface is looked up, so a change that happens with
        // no interface alive is dropped, not reported later.
        m_up = up;
        UIManager* ui = UIManager::instance.Get();
        if (!ui) return;
        // With a station selected the news goes through its bar; otherwise it goes straight to the
        // interface. The two paths are alternatives, so one change makes one call.
        TrackUpgradesController* bar = ui->GetSelectedTrackController();
        if (up)
            bar ? bar->OpenedMachineUpgradesWindow() : ui->OpenedMachineUpgradeWindow();
        else
            bar ? bar->ClosedMachineUpgradesWindow() : ui->ClosedMachineUpgradeWindow();
    }

private:
    // False matches the panel as it is built, hidden, so nothing is reported until it first comes
    // up.
    bool m_up = false;
};

// Gives an object the whole chain behind its looks: a controller with a state per look, an
// animator, a helper that knows the state names, and the tint that reads the helper. Each call
// makes its own controller. Callers fetch the helper from the object afterwards.
void AddLooks(GameObject& object, engine::Image* background,
              const std::vector<std::pair<std::string, Color>>& looks)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "UpgradeLooks";
    std::vector<std::string> names;
    for (const auto& [name, colour] : looks)
    {
        controller->AddState(name, LOOK_SECONDS, true);
        names.push_back(name);
    }
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* helper = object.AddComponent<VTGameCore::AnimatorHelper>();
    helper->SetAnimator(animator);
    helper->SetStates(names);
    auto* tint = object.AddComponent<UpgradeLookTint>();
    tint->helper = helper;
    tint->background = background;
    tint->colours = looks;
}

// Used for two sizes, 440 by 230 in the station panel and 200 by 200 in the machines panel, so
// every position is derived from the size. captionOut may be null; when given, it receives the
// label so that the caller can have its text changed later.
UpgradeButton* BuildLine(engine::Transform* parent, const UpgradeLineRecord& record, Vector2 position,
                         Vector2 size, engine::Text** captionOut)
{
    engine::Button* button =
        Parts::Button(record.baseKeyName.c_str(), parent, size, position, nullptr, TapsUI, Palette::kGrey);
    engine::Transform* at = button->transform();
    auto* line = button->gameObject()->AddComponent<UpgradeButton>();
    line->baseKeyName = record.baseKeyName;
    line->upgradeType = record.upgradeType;
    // The line takes its own copy of the prices, so later changes to the record do not reach it.
    line->pricePerLevel.assign(record.pricePerLevel.begin(), record.pricePerLevel.end());
    line->cash = engine::SharedFloat::Load(CafeValuePaths::CASH);
    engine::Text* caption = SceneUi::Label("Caption", at, Vector2(size.x - 20.f, 50.f),
                                           Vector2(0.f, size.y / 2 - 35.f), 34, record.label);
    if (captionOut) *captionOut = caption;
    line->levelText = SceneUi::Label("Level", at, Vector2(size.x - 20.f, 50.f), Vector2(0.f, 0.f), 40);
    // The price and the icon share the bottom row and meet without overlapping. At a width of 440
    // the icon is centred on -180 and ends at -160, where the 360 wide price label centred on 20
    // begins. At 200 they meet at -40.
    line->priceText =
        SceneUi::Label("Price", at, Vector2(size.x - 80.f, 50.f), Vector2(20.f, -size.y / 2 + 35.f), 40);
    line->m_cashIcon = CashIcon(at, Vector2(40.f, 40.f), Vector2(-size.x / 2 + 40.f, -size.y / 2 + 35.f));
    AddLooks(*button->gameObject(), button->GetComponent<engine::Image>(),
             {{UpgradeButton::ANIM_DEFAULT, Palette::kGreen},
              {UpgradeButton::ANIM_DISABLED, Palette::kGrey},
              {UpgradeButton::ANIM_MAXED, MAXED}});
    // AddLooks is what adds the helper, so this lookup has to come after it.
    line->m_animator = button->GetComponent<VTGameCore::AnimatorHelper>();
    // The click handler holds a checked reference instead of the raw pointer, so a click after the
    // line is gone does nothing.
    engine::Ref<UpgradeButton> target(line);
    button->onClick.AddListener(
        [target]
        {
            if (UpgradeButton* l = target.Get()) l->TryToUpgrade();
        });
    // What a level means: the income line raises the station level, the cup-speed line its spawns.
    if (record.baseKeyName == UpgradeButton::INCOME_KEY_NAME)
        line->upgradeEvent.Add(
            []
            {
                if (auto* manager = GameManagerInGame::instance.Get()) manager->UpgradeStationLevel();
            });
    else if (record.baseKeyName == TrackSystem::KEY_NEW_CUP_SPEED)
        line->upgradeEvent.Add(
            []
            {
                // The cup-speed line can be built twice, once per panel, and each copy has its own
                // event. A purchase on one therefore raises the cup spawns once, not twice.
                if (auto* manager = GameManagerInGame::instance.Get()) manager->UpgradeCupSpawns();
            });
    return line;
}

// The template every machine's bar is made from: name, level, price on its background, the
// amount per order, and the button that buys the next level.
GameObject* BuildBarTemplate(engine::Transform* parent)
{
    const Vector2 size(BAR_WIDTH, 200.f);
    engine::Button* button = Parts::Button("Machine Upgrade Bar", parent, size, Vector2(0.f, 0.f), nullptr,
                                           TapsUI, Palette::kGrey);
    GameObject* object = button->gameObject();
    engine::Transform* at = button->transform();
    auto* bar = object->AddComponent<MachineUpgradeButtonController>();
    bar->nameText.push_back(SceneUi::Label("Name", at, Vector2(110.f, 40.f), Vector2(12.f, 70.f), 17));
    bar->levelText.push_back(SceneUi::Label("Level", at, Vector2(140.f, 40.f), Vector2(0.f, 30.f), 26));
    bar->amountAddedPerOrderText.push_back(
        SceneUi::Label("Per Order", at, Vector2(140.f, 40.f), Vector2(0.f, -10.f), 20));
    bar->m_costBg = Panel("Cost", at, Vector2(136.f, 56.f), Vector2(0.f, -62.f), Palette::kGrey);
    // Price and icon are children of the strip, so their positions are relative to it. The icon
    // covers -64 to -36 and the price label -32 to 64, inside the strip's -68 to 68.
    bar->priceText.push_back(
        SceneUi::Label("Price", bar->m_costBg->transform(), Vector2(96.f, 50.f), Vector2(16.f, 0.f), 26));
    bar->m_cashIcon.push_back(CashIcon(bar->m_costBg->transform(), Vector2(28.f, 28.f), Vector2(-50.f, 0.f)));
    // Tinted like the strip until the machine's icon is set.
    bar->machineSprite = Panel("Icon", at, Vector2(24.f, 24.f), Vector2(-58.f, 90.f), TAB_DEFAULT);
    // The two looks for affordable and unaffordable below use the same background colour, so these
    // strip colours are what tells them apart.
    bar->m_canAffordBgColor = Palette::kGreen;
    bar->m_cannotAffordBgColor = Palette::kGrey;
    AddLooks(*object, button->GetComponent<engine::Image>(),
             {{MachineUpgradeButtonController::ANIM_UPGRADE_NOTPURCHASED, LOCKED},
              {MachineUpgradeButtonController::ANIM_UPGRADE_CANBUY, Palette::kSheerCream},
              {MachineUpgradeButtonController::ANIM_UPGRADE_CANNOTBUY, Palette::kSheerCream},
              {MachineUpgradeButtonController::ANIM_UPGRADE_MAX, MAXED}});
    bar->m_buttonAnimator = object->GetComponent<VTGameCore::AnimatorHelper>();
    // The template is a pattern and not one of the listed bars, so it stays hidden.
    object->SetActive(false);
    return object;
}

StationProgressBar* BuildProgressBar(engine::Transform* parent, Vector2 position)
{
    engine::RectTransform* root = Parts::Box("Station Progress", parent, Vector2(600.f, 44.f), position);
    auto* progress = root->gameObject()->AddComponent<StationProgressBar>();
    Panel("Background", root->transform(), Vector2(440.f, 30.f), Vector2(-70.f, 0.f), TAB_DEFAULT);
    engine::Image* fill =
        Panel("Fill", root->transform(), Vector2(440.f, 30.f), Vector2(-70.f, 0.f), Palette::kGreen);
    // A filled image is drawn up to its fill amount, so progress changes the visible part and not
    // the size. It starts at zero, ahead of the slider's first change.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.f);
    auto* slider = root->gameObject()->AddComponent<engine::Slider>();
    // It shows progress; a drag must not move it.
    slider->SetInteractable(false);
    engine::Ref<engine::Image> fillRef(fill);
    // The raw value is ignored in favour of the normalised one, so the slider may have any range.
    // With a range of 0 to 50, a value of 20 fills 0.4 of the bar.
    slider->onValueChanged.AddListener(
        [fillRef, slider = engine::Ref<engine::Slider>(slider)](float)
        {
            if (fillRef && slider) fillRef->SetFillAmount(slider->normalizedValue());
        });
    progress->m_fillBar = slider;
    progress->m_fillImage = fill;
    // The bar runs from -290 to 150 and this label from 160 to 300, which uses up the right half
    // of the 600 wide root.
    progress->m_fillPercentage =
        SceneUi::Label("Percentage", root->transform(), Vector2(140.f, 44.f), Vector2(230.f, 0.f), 30);
    return progress;
}

// The result points into the content's own list, so it is valid as long as that list is not
// changed. Null content and an unknown key both give null.
const UpgradeLineRecord* FindLine(const CafeContent* content, const char* baseKeyName)
{
    if (!content) return nullptr;
    for (const auto& line : content->stationUpgradeLines)
        if (line.baseKeyName == baseKeyName) return &line;
    return nullptr;
}
} // namespace

// Content may be null: the tabs, panels and bar template are still built, but no cash line is. The
// hud pointer is used unchecked and must be valid.
void BuildUpgradePanels(engine::Transform* hud, UIManager& ui, const CafeContent* content)
{
    const Vector2 areaSize(1000.f, 330.f);
    GameObject* area = Parts::Box("Upgrade Area", hud, areaSize, Vector2(0.f, 480.f))->gameObject();
    ui.m_scrollablePanel = area;
    engine::Transform* areaAt = area->transform();

    auto* tabs = area->AddComponent<TabController>();
    tabs->m_activeTabColor = Palette::kCream;
    tabs->m_defaultTabColor = TAB_DEFAULT;
    const char* tabNames[] = {"Upgrades", "Machines"};
    for (int i = 0; i < 2; ++i)
    {
        // The temporary string lives until the end of this call, so the name passed from it is
        // valid throughout. The tabs are centred at -330 and -10, which leaves 20 between two 300
        // wide tabs.
        engine::Button* tab =
            Parts::Button((std::string(tabNames[i]) + " Tab").c_str(), areaAt, Vector2(300.f, 70.f),
                          Vector2(-330.f + 320.f * i, areaSize.y / 2 - 20.f), nullptr, TapsUI,
                          i == 0 ? Palette::kCream : TAB_DEFAULT);
        SceneUi::Label("Label", tab->transform(), Vector2(280.f, 60.f), Vector2(0.f, 5.f), 36, tabNames[i]);
        engine::Ref<TabController> strip(tabs);
        tab->onClick.AddListener(
            [strip, i]
            {
                if (TabController* t = strip.Get()) t->OnClickTab(i);
            });
        // Tab images are added in index order, and the panels below follow the same order: 0 for
        // the station, 1 for the machines. A new tab needs its image and its panel at the same
        // index that is passed to OnClickTab.
        tabs->m_tabTransforms.push_back(tab->GetComponent<engine::Image>());
    }
    // The mask is 280 high and centred on -25, so its top edge is at 115. The tabs reach down to
    // 110, and this overlap of 5 leaves no gap between strip and panel.
    engine::Image* mask = Panel("Mask", areaAt, Vector2(areaSize.x, areaSize.y - 50.f), Vector2(0.f, -25.f),
                                Palette::kSheerCream);
    tabs->m_maskBg = mask->transform();
    engine::Transform* content_at = mask->transform();

    // The station's cash lines.
    GameObject* stationPanel =
        Parts::Stretch(engine::RectTransform::Create("Station Upgrades", content_at))->gameObject();
    auto* row = stationPanel->AddComponent<CupUpgradePanelController>();
    const Vector2 lineSize(440.f, 230.f);
    // Lines are 440 wide and 480 apart, so two of them sit at -240 and 240 with 40 between. A
    // third would be centred on 720 and start at 500, the edge of the area.
    float x = -240.f;
    if (content)
        for (const auto& record : content->stationUpgradeLines)
        {
            engine::Text* caption = nullptr;
            UpgradeButton* line =
                BuildLine(stationPanel->transform(), record, Vector2(x, 0.f), lineSize, &caption);
            line->m_eventCurrencySprite = ui.m_eventCurrencySprite;
            row->m_upgradeButtons.push_back(line);
            // Just the cup-speed line's caption is kept, because the row controller rewrites it
            // with the spawn time; the other captions stay as the record gives them.
            if (record.baseKeyName == TrackSystem::KEY_NEW_CUP_SPEED) row->cupSpawnTimeText = caption;
            x += 480.f;
        }
    tabs->m_panels.push_back(stationPanel);

    // The machines' bars.
    GameObject* machinePanel =
        Parts::Stretch(engine::RectTransform::Create("Machine Upgrades", content_at))->gameObject();
    machinePanel->SetActive(false);
    auto* machines = machinePanel->AddComponent<UpgradeMachinePanelController>();
    machines->m_cupUpgradePanelController = row;
    machines->m_stationProgressBar = BuildProgressBar(machinePanel->transform(), Vector2(0.f, 115.f));
    // The machines panel gets a smaller cup-speed line of its own, made from the same record.
    // Without such a record its space stays empty and the controller's reference is not set.
    if (const UpgradeLineRecord* cupSpeed = FindLine(content, TrackSystem::KEY_NEW_CUP_SPEED))
    {
        engine::Text* caption = nullptr;
        UpgradeButton* line = BuildLine(machinePanel->transform(), *cupSpeed, Vector2(-390.f, -25.f),
                                        Vector2(200.f, 200.f), &caption);
        // The row controller's caption reference is already used for the line in the station
        // panel, so this second caption gets a component that updates it. BuildLine has filled the
        // pointer by now, as it was given an address to write to.
        caption->gameObject()->AddComponent<SetTextSpawnUpgradePanel>()->cupSpawnTimeText = caption;
        line->m_eventCurrencySprite = ui.m_eventCurrencySprite;
        machines->m_cupsSpawnDurationUpgradeButton = line->gameObject();
    }
    engine::Text* prompt =
        SceneUi::Label("Unlock Prompt", machinePanel->transform(), Vector2(900.f, 200.f), Vector2(0.f, -25.f),
                       40, "Buy this station to upgrade its machines");
    prompt->gameObject()->SetActive(false);
    machines->m_unlockPrompt = prompt->gameObject();
    // Spans -280 to 480, which leaves 10 beside the cup-speed line that ends at -290.
    engine::RectTransform* viewport =
        Parts::Box("Viewport", machinePanel->transform(), Vector2(760.f, 210.f), Vector2(100.f, -25.f));
    engine::RectTransform* list =
        Parts::Box("Bars", viewport->transform(), Vector2(760.f, 210.f), Vector2(0.f, 0.f));
    auto* layout = list->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // At their own width four bars take 4 * 150 + 3 * 10 = 630 of the viewport's 760, while five
    // take 790 and need scrolling.
    layout->SetSpacing(10.f);
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport);
    scroll->SetContent(list);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    machines->m_scrollRect = scroll;
    machines->machineUpgradeContainer = list->transform();
    // The template hangs under the panel and not under the list, so the layout does not give it a
    // place among the real bars.
    machines->machineUpgradeBarTemplate = BuildBarTemplate(machinePanel->transform());
    machines->machineUpgradeBarTemplate->GetComponent<MachineUpgradeButtonController>()
        ->m_eventCurrencySprite = ui.m_eventCurrencySprite;
    engine::Text* hint =
        SceneUi::Label("First Upgrade Hint", machinePanel->transform(), Vector2(760.f, 40.f),
                       Vector2(100.f, 85.f), 22, "Upgrade a machine: its dishes sell for more");
    hint->gameObject()->SetActive(false);
    machines->m_ftue = hint->gameObject();
    tabs->m_panels.push_back(machinePanel);

    ui.m_tabController = tabs;
    ui.m_machineUpgradePanelController = machines;
    // Both panel references are set before Watch registers the listener, so the first cash change
    // already finds them.
    auto* watcher = hud->gameObject()->AddComponent<UpgradeCashWatcher>();
    watcher->row = row;
    watcher->machines = machines;
    watcher->Watch(engine::SharedFloat::Load(CafeValuePaths::CASH));
    // This watcher sits on the HUD and not on the area it observes: on an inactive object it would
    // get no LateUpdate and could not report that the area went down.
    auto* tabWatch = hud->gameObject()->AddComponent<MachineTabWatch>();
    tabWatch->area = area;
    tabWatch->machinePanel = machinePanel;
    // Built shown, so that every panel takes its swipes from the start; the first tab shows first.
    machinePanel->SetActive(false);
    area->SetActive(false);
}

} // namespace tazzaroll::app
