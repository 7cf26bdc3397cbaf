/*
 * Decides from saved counters and the remote settings when a survey may be offered, and runs its
 * web view from opening to closing. A settings event fills m_surveySettings, and until then the
 * survey stays disabled. ShowSurvey builds the view and then updates the counters that the CanShow
 * checks read on later calls. A finished page gets the close button script, whose message leads to
 * CloseSurvey. The view and its object are held as refs that DestroySurveyObject resets.
 */
#include "core/survey/SurveyManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/stats/UseStatsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "platform/webview/WebView.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

namespace VTGameCore
{
namespace
{
using Keys = VTCore::BucketGameCore;

// Without a core the counter reads 0, the same as one that was never saved.
int GetCounter(const char* key)
{
    auto* core = VTCore::Zirodadu::Core();
    return core ? core->GetInt(key, 0) : 0;
}

void SetCounter(const char* key, int value)
{
    if (auto* core = VTCore::Zirodadu::Core()) core->SetInt(key, value);
}

int BootCount()
{
    auto* core = VTCore::Zirodadu::Core();
    const auto* stats = core ? core->GetUseStats() : nullptr;
    return stats ? stats->GetNumberOfBoots() : 0;
}

int GamesThisBoot()
{
    auto* core = VTCore::Zirodadu::Core();
    const auto* stats = core ? core->GetUseStats() : nullptr;
    return stats ? stats->GetNumberOfPlaysThisBoot() : 0;
}
} // namespace

SurveyManager::SurveyManager()
{
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { HandleGameSettingsUpdate(); });
}

SurveyManager::~SurveyManager()
{
    // Removed first, because the handler captures this.
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    DestroySurveyObject();
}

void SurveyManager::HandleGameSettingsUpdate()
{
    VTCore::Zirodadu::GameSettingsAccess* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    // The section is copied, so the checks keep working on it whatever happens to the settings
    // document.
    if (settings && settings->surveyGameSettings) m_surveySettings = *settings->surveyGameSettings;
}

bool SurveyManager::IsSurveySystemEnabled() const
{
    // The cap is exclusive: with timesToShowSurvey at 3, a counter of 2 still passes and 3 ends
    // the offers.
    return m_surveySettings && m_surveySettings->enabled &&
           GetCounter(Keys::SURVEY_TIMES_SHOWN) < m_surveySettings->timesToShowSurvey;
}

bool SurveyManager::CanShowSurvey() const
{
    // The order matters: the two later checks dereference m_surveySettings without testing it, and
    // the first check guarantees that it is set.
    return IsSurveySystemEnabled() && CanShowSurveyAfterBoots() && CanShowSurveyAfterGames();
}

bool SurveyManager::CanShowSurveyAfterBoots() const
{
    const int boots = BootCount();
    if (GetCounter(Keys::SURVEY_TIMES_SHOWN) <= 0) return boots >= m_surveySettings->firstShowAfterXBoots;
    // Counts boots since the last showing: with a last showing at boot 12 and loopShowAfterXBoots
    // at 5, the survey is due again from boot 17.
    return boots - GetCounter(Keys::SURVEY_BOOT_COUNT_LAST_SHOWN) >= m_surveySettings->loopShowAfterXBoots;
}

bool SurveyManager::CanShowSurveyAfterGames() const
{
    // Games count from the current boot only, while the counter that picks the first or the loop
    // threshold is saved across boots.
    const int games = GamesThisBoot();
    if (GetCounter(Keys::SURVEY_GAME_POPUP_TIMES_SHOWN) < 1)
        return games >= m_surveySettings->firstShowAfterXGames;
    return games >= m_surveySettings->loopShowAfterXGames;
}

std::optional<std::string> SurveyManager::GetSurveyUrl() const
{
    if (!m_surveySettings) return std::nullopt;
    return m_surveySettings->surveyUrl;
}

// A survey without an address shows nothing, so it is neither counted nor reported.
void SurveyManager::ShowSurvey()
{
    if (!CreateWebView()) return;
    SetCounter(Keys::SURVEY_TIMES_SHOWN, GetCounter(Keys::SURVEY_TIMES_SHOWN) + 1);
    // Starting point for the loop distance in CanShowSurveyAfterBoots.
    SetCounter(Keys::SURVEY_BOOT_COUNT_LAST_SHOWN, BootCount());
    SetCounter(Keys::SURVEY_GAME_POPUP_TIMES_SHOWN, GetCounter(Keys::SURVEY_GAME_POPUP_TIMES_SHOWN) + 1);
    if (auto* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(VTAnalytics::Analytics::SurveyShowedSchema());
}

bool SurveyManager::CreateWebView()
{
    // Removes a survey that is still open, so the manager holds at most one; this does not count
    // as closed by the player.
    DestroySurveyObject();
    engine::GameObject* object = engine::GameObject::Create(SURVEY_OBJECT_NAME);
    auto* view = object->AddComponent<platform::WebView>();
    // Stored before the address is checked, so that DestroySurveyObject can find the new object on
    // the failing path below.
    m_webViewObject = object;
    m_webView = view;
    view->SetFrame(engine::Rect(0.f, 0.f, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height())));
    platform::WebView::Toolbar toolbar;
    toolbar.shown = true;
    toolbar.onTop = true;
    toolbar.animated = false;
    toolbar.adjustInset = true;
    toolbar.doneButtonText = DONE_BUTTON_TEXT;
    toolbar.tintColor = engine::Color(1.f, 203.f / 255.f, 5.f / 255.f, 1.f);
    toolbar.textColor = engine::Color(1.f, 1.f, 1.f, 1.f);
    view->SetToolbar(toolbar);

    const auto url = GetSurveyUrl();
    if (!url || url->empty())
    {
        DestroySurveyObject();
        return false;
    }
    // The handlers are attached before Load, so no page event can come ahead of them.
    view->OnPageFinished.Add([this](int, const std::string&) { HandlePageFinished(); });
    view->OnMessageReceived.Add(
        [this](const platform::WebView::Message& message)
        {
            if (message.path == X_BUTTON_PATH) CloseSurvey();
        });
    view->Load(*url);
    view->Show(false, false, SHOW_DURATION);
    return true;
}

void SurveyManager::HandlePageFinished()
{
    platform::WebView* view = m_webView.Get();
    if (!view) return;
    const auto script = engine::Resources::LoadText(INJECT_RESOURCE);
    if (!script)
    {
        engine::Log::Error("SurveyManager: the packaged script ", INJECT_RESOURCE, " is missing");
        return;
    }
    engine::Ref<platform::WebView> ref = view;
    // The init call waits for the callback of AddJavaScript, so it runs after the script is in the
    // page. The callback holds a ref rather than the bare pointer and does nothing if the view is
    // gone by then.
    view->AddJavaScript(*script,
                        [ref]
                        {
                            if (auto* v = ref.Get()) v->EvaluateJavaScript(INIT_X_BUTTON);
                        });
    // Assigned, not added: another finished page replaces the handler, so one close request is
    // counted once.
    view->OnShouldClose = [this]
    {
        CloseSurvey();
        return false;
    };
}

void SurveyManager::CloseSurvey()
{
    SetCounter(Keys::SURVEY_TIMES_CLOSED, GetCounter(Keys::SURVEY_TIMES_CLOSED) + 1);
    DestroySurveyObject();
}

void SurveyManager::DestroySurveyObject()
{
    m_webView = nullptr;
    // Calling this with nothing open is harmless. The engine is asked for first because the
    // destructor also comes through here, possibly when no engine is left to destroy the object.
    if (engine::GameObject* object = m_webViewObject.Get())
        if (engine::Engine::TryInstance()) engine::Destroy(object);
    m_webViewObject = nullptr;
}

} // namespace VTGameCore
