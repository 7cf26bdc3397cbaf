#pragma once

#include <string>

namespace engine
{
class GameObject;
} // namespace engine

namespace VTCore
{

// The framework's own popup templates, registered as prefabs by resource path: the splash,
// the information popup and the force-connection popup. Texts come from their localisation
// keys, looked up when a popup is built; without the localisation service a text shows its key.
class CorePopupTemplates
{
public:
    static constexpr const char* SPLASH_PATH = "Popups/SplashScreen";
    static constexpr const char* INFO_POPUP_PATH = "Popups/PopUpInfo";
    static constexpr const char* FORCE_CONNECTION_POPUP_PATH = "Popups/PopUpForceConnection";

    static constexpr const char* KEY_NO_CONNECTION = "PopupNoConnection.NoConnection";
    static constexpr const char* KEY_NO_CONNECTION_OKAY = "PopupNoConnection.Okay";
    static constexpr const char* KEY_FORCE_CONNECTION_TITLE = "PopUpForceConnection.Title";
    static constexpr const char* KEY_FORCE_CONNECTION_OKAY = "PopUpForceConnection.Okay";

    // Length in seconds of the popups' intro and outro states.
    static constexpr float TRANSITION_LENGTH = 0.25f;

    static void Register();

    static void BuildSplash(engine::GameObject& root);
    static void BuildInfoPopUp(engine::GameObject& root);
    static void BuildForceConnectionPopUp(engine::GameObject& root);

    // The text of the key in the current language; the key itself when there is none.
    static std::string LocalisedText(const std::string& key);
};

} // namespace VTCore
