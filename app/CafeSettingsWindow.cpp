/*
 * Builds the settings window on its own canvas and adds the HUD button that opens it. Controls
 * inside the window send their clicks to the window's SettingsManager through OnSettings, while
 * the HUD button looks up the current UIManager. References to the finished parts go into the
 * UIManager passed in, so its inGameUI has to be set beforehand for the button to land on the HUD.
 */
#include "app/CafeSettingsWindow.h"

#include "app/CafePalette.h"
#include "app/CafeWindowParts.h"
#include "app/SceneUi.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/UIManager.h"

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
using SceneUi::UIButton;

constexpr Color SWITCH_COLOUR(0.3f, 0.6f, 0.85f, 1.f);

// Binds a click to one SettingsManager member function, given as a pointer to member. The listener
// holds a Ref and tests it on each click, so a click after the component is gone does nothing.
std::function<void()> OnSettings(void (SettingsManager::*operation)(), SettingsManager* settings)
{
    engine::Ref<SettingsManager> ref(settings);
    return [ref, operation]
    {
        if (SettingsManager* live = ref.Get()) (live->*operation)();
    };
}

// A switch row: its button and the on and off pictures inside it.
engine::Button* Switch(engine::Transform* panel, const std::string& name, float y,
                       engine::Ref<GameObject>& on, engine::Ref<GameObject>& off)
{
    // The click handler is left empty here; the caller adds the toggle to the returned button.
    engine::Button* button =
        UIButton(name + " Switch", panel, Vector2(700.f, 140.f), Vector2(0.f, y), "", {}, SWITCH_COLOUR);
    // The caption on the left, the switch's state on the right.
    Label("Caption", button->transform(), Vector2(420.f, 100.f), Vector2(-120.f, 0.f), 44, name);
    on = Label("On", button->transform(), Vector2(160.f, 100.f), Vector2(230.f, 0.f), 48, "ON",
               Palette::kGreen)
             ->gameObject();
    off = Label("Off", button->transform(), Vector2(160.f, 100.f), Vector2(230.f, 0.f), 48, "OFF",
                Palette::kGrey)
              ->gameObject();
    // Both state labels occupy the same spot, so one has to be hidden. A new switch reads ON until
    // the holder of the two references changes it.
    off->SetActive(false);
    return button;
}
} // namespace

void BuildCafeSettingsWindow(GameObject& root, UIManager& ui)
{
    // Below the framework's information pop-up, which shows over the window when offline.
    engine::Transform* parent =
        WindowParts::WindowCanvas("Settings Canvas", root.transform(), SceneUi::SortingOrder::WINDOWS)
            ->transform();
    GameObject* window = nullptr;
    // The window object comes back through the last argument, and the next line needs it to attach
    // the manager that the buttons bind to.
    engine::Transform* panel = WindowParts::Window("Settings Window", parent, Vector2(860.f, 1100.f), window);
    auto* settings = window->AddComponent<SettingsManager>();
    Label("Title", panel, Vector2(500.f, 120.f), Vector2(0.f, 450.f), 72, "Settings");
    UIButton("Close Button", panel, Vector2(140.f, 110.f), Vector2(340.f, 450.f), "X",
             OnSettings(&SettingsManager::CloseSettings, settings), Palette::kOrange);
    Switch(panel, "Sound", 250.f, ui.soundOn, ui.soundOff)
        ->onClick.AddListener(OnSettings(&SettingsManager::ToggleSound, settings));
    Switch(panel, "Vibration", 80.f, ui.hapticsOn, ui.hapticsOff)
        ->onClick.AddListener(OnSettings(&SettingsManager::ToggleHaptics, settings));
    engine::Button* privacy =
        UIButton("Privacy Button", panel, Vector2(700.f, 130.f), Vector2(0.f, -110.f), "Privacy Policy",
                 OnSettings(&SettingsManager::OpenPrivacyPolicy, settings), Palette::kOrange);
    settings->m_privacyText = privacy->gameObject()->GetComponentInChildren<engine::Text>();
    UIButton("Feedback Button", panel, Vector2(700.f, 130.f), Vector2(0.f, -280.f), "Contact Us",
             OnSettings(&SettingsManager::OpenFeedback, settings), Palette::kOrange);
    ui.settingsWindow = window;

    // Without a HUD the button falls back to the settings canvas.
    engine::Transform* hud = ui.inGameUI ? ui.inGameUI->transform() : parent;
    UIButton(
        "Settings Button", hud, Vector2(220.f, 100.f), Vector2(410.f, 20.f), "Settings",
        []
        {
            // Looked up at press time instead of capturing ui, so the press does nothing when no
            // UIManager is current.
            if (UIManager* current = UIManager::instance.Get()) current->OpenSettingsWindow();
        },
        Palette::kOrange);
}

} // namespace tazzaroll::app
