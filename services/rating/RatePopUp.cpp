/*
 * Runs a star-rating popup from the first press to its closing. OnStarPressed stores the rating,
 * animates the stars and compares the rating with a threshold from the settings: a high one shows
 * the rate button at once, a low one shows the feedback button after a delay. OnConfirmPressed
 * repeats the comparison to choose between a feedback mail and the store page. The mail path
 * closes the popup immediately, while the store path waits for the next pause or focus callback.
 * Once m_rated is set, the stars no longer respond.
 */
#include "services/rating/RatePopUp.h"

#include "core/facade/CoreAccess.h"
#include "core/text/CompositeFormat.h"
#include "core/ui/PopUpServices.h"
#include "core/ui/UIAnimator.h"
#include "engine/core/Application.h"
#include "engine/ui/Text.h"
#include "server/ServerAccess.h"
#include "services/ui/UISounds.h"
#include "services/ui/UIText.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTRating
{

using VTCore::Zirodadu;

namespace
{
// Parts that were not set or are already destroyed are skipped, so the popup also works with an
// incomplete layout.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.Get()) t->SetText(value);
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
std::shared_ptr<const VTGameSettings::GameSettings> Settings()
{
    Zirodadu::GameSettingsAccess* access = Zirodadu::GameSettings();
    return access ? access->GetGameSettings() : nullptr;
}
} // namespace

void RatePopUp::Awake()
{
    PopUpBase::Awake();
    CreateSchema();
}

void RatePopUp::Start()
{
    SetText(m_title, VTUI::Localised(TEXT_TITLE, {VTUI::Localised(TEXT_GAMENAME)}));
    SetText(m_content, VTUI::Localised(TEXT_PLEASERATE));
    // Nothing can be confirmed before a star is pressed.
    SetActive(m_button, false);
}

int RatePopUp::Threshold() const
{
    // Without loaded settings the threshold is the default value of a freshly built
    // RatingsSettings.
    const auto settings = Settings();
    return settings && settings->ratingsSettings ? settings->ratingsSettings->ratingReviewThreshold
                                                 : VTGameSettings::RatingsSettings().ratingReviewThreshold;
}

engine::Routine RatePopUp::FillStar(int index, float delay)
{
    // Real time keeps the stars filling while the game's time scale is zero.
    co_yield engine::WaitForSecondsRealtime{delay};
    if (VTCore::UIAnimator* star = m_stars[static_cast<std::size_t>(index)].Get())
        star->PlayAnimation(ANIM_FILLEDIN, nullptr);
}

engine::Routine RatePopUp::ShowFeedbackButton()
{
    co_yield engine::WaitForSecondsRealtime{SHOW_BUTTON_DELAY};
    SetText(m_buttonText, VTUI::Localised(TEXT_FEEDBACK));
    SetActive(m_button, true);
    // The rating is locked only now, so a player who chose few stars can still change it during
    // the delay.
    m_rated = true;
    // The routine is about to end; clearing the handle keeps a later press from stopping a
    // finished coroutine.
    m_showButtonsCoroutine = engine::Coroutine();
}

void RatePopUp::OnStarPressed(int stars)
{
    if (m_rated) return;
    VTUI::PlayButtonNegative();
    m_rating = stars;
    for (std::size_t i = 0; i < m_stars.size(); ++i)
    {
        // Every star is emptied first, then the first ones refill from left to right. For three
        // stars, indices 0, 1 and 2 start after 0, 0.1 and 0.2 seconds.
        if (VTCore::UIAnimator* star = m_stars[i].Get()) star->PlayAnimation(ANIM_EMPTY, nullptr);
        if (static_cast<int>(i) < stars)
            StartCoroutine(FillStar(static_cast<int>(i), static_cast<float>(i) * STAR_DELAY));
    }
    // A new press cancels the waiting feedback button, so the delay restarts for another low
    // rating and cannot overwrite the rate button after a high one.
    if (m_showButtonsCoroutine) StopCoroutine(m_showButtonsCoroutine);
    m_showButtonsCoroutine = engine::Coroutine();
    // A rating equal to the threshold counts as high: with a threshold of 4, three stars lead to
    // feedback and four to the store.
    if (stars < Threshold())
    {
        SetText(m_content, VTUI::Localised(RATING_LOW));
        m_showButtonsCoroutine = StartCoroutine(ShowFeedbackButton());
        return;
    }
    SetText(m_buttonText, VTUI::Localised(TEXT_RATE));
    SetText(m_content, VTUI::Localised(RATING_HIGH));
    SetActive(m_button, true);
    m_rated = true;
}

void RatePopUp::OnConfirmPressed()
{
    VTUI::PlayButtonNegative();
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    {
        // The popup stays open while offline, so the player can confirm again once connected.
        if (Zirodadu::CoreAccess* core = Zirodadu::Core()) core->ShowPopUpInfo(nullptr);
        return;
    }
    if (m_rating < Threshold())
    {
        LeaveFeedback();
        if (VTCore::IPlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(CLOSE_LEAVE_FEEDBACK);
        Close(true);
        return;
    }
    // The popup is not closed here. The layer blocks further presses until ReturnedFromStore
    // removes it.
    CreateLockInputLayer();
    engine::Application::OpenURL(AppStoreURL());
    m_leftFeedback = true;
}

void RatePopUp::OnNotNowPressed()
{
    VTUI::PlayButtonNegative();
    if (VTCore::IPlayerPopupSchema* schema = GetSchema()) schema->SetCloseType(CLOSE_NOT_NOW);
    Close(true);
}

void RatePopUp::ReturnedFromStore()
{
    // Pause and focus callbacks can both arrive for one trip to the store; clearing the flag lets
    // only the first close the popup.
    if (!m_leftFeedback) return;
    m_leftFeedback = false;
    RemoveLockInputLayer();
    Close(true);
}

void RatePopUp::OnApplicationPause(bool)
{
    ReturnedFromStore();
}

void RatePopUp::OnApplicationFocus(bool)
{
    // The boot counts losing focus as a pause; leaving for the store does either.
    ReturnedFromStore();
}

// Opens the store page without the connection check or the input layer of OnConfirmPressed; the
// next pause or focus callback still closes the popup.
void RatePopUp::OpenReviewPage()
{
    engine::Application::OpenURL(AppStoreURL());
    m_leftFeedback = true;
}

void RatePopUp::CreateLockInputLayer()
{
    SetActive(m_lockInputLayer, true);
}

void RatePopUp::RemoveLockInputLayer()
{
    SetActive(m_lockInputLayer, false);
}

void RatePopUp::LeaveFeedback()
{
    VTUI::PlayButtonNegative();
    const std::string gameName = VTUI::Localised(TEXT_GAMENAME);
    Zirodadu::ServerAccess* server = Zirodadu::Server();
    const std::string playerId = server ? server->GetPlayerID() : std::string();
    const std::string recipient = VTUI::Localised(TEXT_EMAIL_RECIPIENT, {gameName});
    // Subject and body are escaped because spaces, ampersands or line breaks in the translations
    // would otherwise break the link's query part.
    const std::string subject = EscapeURL(VTUI::Localised(TEXT_EMAIL_SUBJECT, {gameName}));
    const std::string body = EscapeURL(VTUI::Localised(TEXT_EMAIL_BODY, {playerId}));
    engine::Application::OpenURL("mailto:" + recipient + "?subject=" + subject + "&body=" + body);
}

// Platforms other than Android get the iOS link; missing settings, links or address give empty
// text.
std::string RatePopUp::AppStoreURL()
{
    const auto settings = Settings();
    if (!settings || !settings->links) return {};
    const auto& url = engine::Application::platform() == engine::RuntimePlatform::Android
                          ? settings->links->appstoreAndroidURL
                          : settings->links->appstoreIOSURL;
    return url.value_or("");
}

std::string RatePopUp::EscapeURL(const std::string& text)
{
    return VTCore::EscapeURLForMail(text);
}

} // namespace VTRating
