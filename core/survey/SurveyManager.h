#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "settings/sections/SurveyGameSettings.h"

#include <optional>
#include <string>

namespace engine
{
class GameObject;
} // namespace engine

namespace platform
{
class WebView;
} // namespace platform

namespace VTGameSettings
{
class GameSettings;
} // namespace VTGameSettings

namespace VTGameCore
{

// Shows the player-feedback questionnaire from the remote settings full screen in an in-app
// web view, with a close button injected into the page, and decides when it may be offered.
class SurveyManager
{
public:
    static constexpr const char* SURVEY_OBJECT_NAME = "Survey-URL";
    static constexpr const char* INJECT_RESOURCE = "VantoroHTMLInject";
    static constexpr const char* INIT_X_BUTTON = "initXButton();";
    static constexpr const char* X_BUTTON_PATH = "x_button";
    static constexpr const char* DONE_BUTTON_TEXT = "Exit";
    static constexpr float SHOW_DURATION = 0.4f;

    // Listens for new settings documents from the start.
    SurveyManager();
    ~SurveyManager();
    SurveyManager(const SurveyManager&) = delete;
    SurveyManager& operator=(const SurveyManager&) = delete;

    // Takes the survey section of the settings document that just arrived; keeps the previous
    // one when the document or its section is missing.
    void HandleGameSettingsUpdate();
    bool CanShowSurvey() const;
    bool IsSurveySystemEnabled() const;
    // Opens the survey without asking CanShowSurvey; counts and reports only a survey shown.
    void ShowSurvey();
    void CloseSurvey();
    void DestroySurveyObject();
    std::optional<std::string> GetSurveyUrl() const;

    platform::WebView* webView() const { return m_webView.Get(); }

private:
    bool CanShowSurveyAfterBoots() const;
    bool CanShowSurveyAfterGames() const;
    bool CreateWebView();
    void HandlePageFinished();

    engine::Ref<platform::WebView> m_webView;
    engine::Ref<engine::GameObject> m_webViewObject;
    std::optional<VTGameSettings::SurveyGameSettings> m_surveySettings;
    engine::EventToken m_settingsToken;
};

} // namespace VTGameCore
