#include "app/CafeWindows.h"

#include "app/CafeMap.h"
#include "app/CafeVan.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "core/ui/PopupTemplateParts.h"
#include "core/ui/ScreenSafeAreaScaler.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaContent.h"
#include "game/progression/SkillsController.h"
#include "game/quests/OfflineEarningsController.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/ScreenWindow.h"
#include "game/ui/ShopController.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tazzaroll::app
{

// Reaches from the bottom edge of its parent, a window kept above the banner's strip, down to the
// bottom of the screen: the window's dim goes on over the strip and takes its taps, as the banner
// would, and is nothing while the window reaches the bottom itself.
class UnderTheBanner : public engine::Behaviour
{
    ENGINE_COMPONENT(UnderTheBanner, "Tazzaroll.App.UnderTheBanner")
protected:
    void LateUpdate() override
    {
        auto* rect = GetComponent<engine::RectTransform>();
        const engine::Transform* parent = transform()->parent();
        const auto* window = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !window) return;
        // The window's rectangle on the screen (its canvas draws over the screen).
        const engine::Rect area = window->worldRect();
        rect->SetAnchorMin(
            engine::Vector2(0.f, area.height > 0.f ? -std::max(area.y, 0.f) / area.height : 0.f));
        rect->SetAnchorMax(engine::Vector2(1.f, 0.f));
    }
};

namespace
{
using SceneUi::Label;
using SceneUi::OnUI;
using namespace Tazzaroll;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace Parts = VTCore::PopupTemplateParts;

const Vector2 WINDOW_PANEL_SIZE{960.f, 1500.f};

// A dimmed full-screen window with a titled panel and a close control; answers the panel.
engine::Transform* BuildWindow(engine::Transform* parent, const char* name, const char* title,
                               void (UIManager::*close)(), engine::Ref<GameObject>& window)
{
    GameObject* root = engine::RectTransform::Create(name, parent)->gameObject();
    engine::Transform* panel = Parts::Frame(*root, WINDOW_PANEL_SIZE);
    Label("Title", panel, Vector2(620.f, 110.f), Vector2(0.f, 680.f), 64, title);
    engine::Button* button = Parts::Button("Close Button", panel, Vector2(110.f, 110.f),
                                           Vector2(410.f, 680.f), nullptr, SceneUi::TapsUI);
    button->onClick.AddListener(OnUI(close));
    Label("Label", button->transform(), Vector2(90.f, 90.f), Vector2(0.f, 0.f), 56, "X");
    root->SetActive(false);
    window = root;
    return panel;
}

// The quest button of every station bar opens the quest screen.
void WireQuestButtons(UIManager& ui)
{
    for (const auto& bar : ui.trackUpgradeControllers)
    {
        GameObject* quests = bar ? bar->m_questButton.Get() : nullptr;
        if (!quests || quests->GetComponent<engine::Button>()) continue;
        quests->AddComponent<engine::Image>()->SetColor(Parts::kButtonColour);
        auto* button = quests->AddComponent<engine::Button>();
        button->onClick.AddListener(SceneUi::TapsUI);
        button->onClick.AddListener(OnUI(&UIManager::OpenQuestScreen));
        Label("Label", quests->transform(), Vector2(160.f, 80.f), Vector2(0.f, 0.f), 40, "Quests");
    }
}
// The first button named `name` in the window's hierarchy.
engine::Button* ButtonNamed(GameObject* window, std::string_view name)
{
    if (!window) return nullptr;
    if (window->name() == name)
        if (auto* button = window->GetComponent<engine::Button>()) return button;
    for (int i = 0; i < window->transform()->childCount(); ++i)
        if (engine::Button* found = ButtonNamed(window->transform()->GetChild(i)->gameObject(), name))
            return found;
    return nullptr;
}

// A window over the whole screen keeps to the safe area and, while banners are on, out of the
// banner's strip, as the HUD does, so that none of its controls lies under the banner; one inside
// another window keeps to that one. Either dims the strip too. Its values are set before it wakes.
void KeepAboveTheBanner(GameObject& window)
{
    const engine::Transform* parent = window.transform()->parent();
    const auto* canvas = parent ? parent->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    const bool overTheScreen = canvas && canvas->isRootCanvas();
    const bool inWindow = parent && parent->gameObject()->GetComponent<VTCore::ScreenSafeAreaScaler>();
    if ((!overTheScreen && !inWindow) || !window.GetComponent<engine::RectTransform>() ||
        window.GetComponent<VTCore::ScreenSafeAreaScaler>())
        return;
    const bool active = window.activeSelf();
    window.SetActive(false);
    if (overTheScreen)
    {
        auto* fit = window.AddComponent<VTCore::ScreenSafeAreaScaler>();
        fit->m_adjustBottomToBanners = true;
        fit->m_adjustToBannersDynamically = true;
    }
    if (const auto* dim = window.GetComponent<engine::Image>())
    {
        engine::RectTransform* strip =
            Parts::Stretch(engine::RectTransform::Create("Under The Banner", window.transform()));
        strip->SetAnchorMax(engine::Vector2(1.f, 0.f));
        strip->transform()->SetAsFirstSibling();
        strip->gameObject()->AddComponent<engine::Image>()->SetColor(dim->color());
        strip->gameObject()->AddComponent<UnderTheBanner>();
    }
    window.SetActive(active);
}

void Order(GameObject* window, std::string_view close, engine::CanvasGroup* shownBy = nullptr,
           bool aboveTheBanner = true)
{
    if (!window) return;
    ScreenWindow::Add(*window, ButtonNamed(window, close), shownBy);
    if (aboveTheBanner) KeepAboveTheBanner(*window);
}
} // namespace

void OrderCafeWindows(UIManager& ui)
{
    constexpr std::string_view CLOSE = "Close Button";
    if (GameObject* shop = ui.shopWindow.Get())
        Order(shop, CLOSE, ui.ShopController ? ui.ShopController->_canvasGroup.Get() : nullptr);
    Order(ui.sleeveShop.Get(), CLOSE);
    Order(ui.settingsWindow.Get(), CLOSE);
    Order(ui.metaWindows().views().questScreen.Get(), CLOSE);
    Order(ui.metaWindows().views().brewLadderWindow.Get(), CLOSE);
    // The map draws its layout above the banner's strip itself.
    Order(ui.metaWindows().views().mapScreen.Get(), CLOSE, nullptr, false);
    Order(ui.metaWindows().views().finishedCafePopUp.Get(), "Stay Button");
    Order(ui.metaWindows().views().vanDecorationMeta.Get(), "Back Button");
    Order(ui.loyaltyCardWindow.Get(), "Miss Out Button");
    if (ui.offlineEarningsController) Order(ui.offlineEarningsController->window.Get(), "Collect Button");
    Order(ui.tips().views().tipScreen.Get(), "No Thanks Button");
    Order(ui.vip().views().rvCashBoostScreen.Get(), "No Thanks");
    Order(ui.restockMenus().views().restockCupMenuClicked.Get(), CLOSE);
    Order(ui.restockMenus().views().restockCupMenuLow.Get(), CLOSE);
    Order(ui.restockMenus().views().restockCupMenuFree.Get(), "Claim Button");
    if (SkillsController* skills = ui._skillsController.Get())
    {
        if (engine::Transform* window = skills->transform()->Find("Skills Window"))
            Order(window->gameObject(), CLOSE);
        Order(skills->skillUpgradePopup.Get(), CLOSE);
    }
    // The reward pop-up's claim is its only way out; the purchase overlay waits for the store.
    Order(ui.rewardPopup(), "Claim Button");
    Order(ui.loadingScreen.Get(), "");
}

void BuildCafeWindows(GameObject& root, UIManager& ui, const CafeContent* content)
{
    auto* canvas =
        WindowParts::WindowCanvas("Windows Canvas", root.transform(), SceneUi::SortingOrder::WINDOWS);

    ui.metaWindows().views().questScreenPanel =
        BuildWindow(canvas->transform(), "Quest Screen", "Quests", &UIManager::CloseQuestScreen,
                    ui.metaWindows().views().questScreen);
    ui.metaWindows().views().brewLadderWindowPanel =
        BuildWindow(canvas->transform(), "Brew Ladder Window", "Brew Ladder",
                    &UIManager::CloseBrewLadderWindow, ui.metaWindows().views().brewLadderWindow);
    WireQuestButtons(ui);

    std::string error;
    const auto meta = MetaContent::Load(error);
    if (!meta)
    {
        engine::Log::Error("The café map and the van are not built: ", error);
        return;
    }
    BuildCafeMap(root, canvas->transform(), ui, content, *meta);
    BuildCafeVan(root, ui, *meta);
}

} // namespace tazzaroll::app
