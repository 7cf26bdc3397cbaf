/*
 * Holds the parts, text keys and state of the rating popup. A star press sets m_rating, m_rated
 * freezes it once the confirm button appears, and the confirm handler reads it to choose between
 * store and mail. The object parts are filled from outside before Start, which writes the first
 * texts and hides the button.
 */
#pragma once

#include "core/ui/PopUpBase.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <string>
#include <vector>

namespace engine
{
class Text;
} // namespace engine

namespace VTRating
{

// The framework's five-star rating popup: happy players are sent to the store page, unhappy
// ones to a feedback e-mail. Star presses pass their number of stars, 1 for the first.
class RatePopUp : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(RatePopUp, "VTRating.RatePopUp")
public:
    // These are keys for the localisation lookup, not texts to display.
    static constexpr const char* TEXT_TITLE = "RatingWidget.Title";
    static constexpr const char* TEXT_GAMENAME = "Generic.GameName";
    static constexpr const char* TEXT_PLEASERATE = "RatingWidget.PleaseRate";
    static constexpr const char* TEXT_FEEDBACK = "RatingWidget.Feedback";
    static constexpr const char* TEXT_RATE = "RatingWidget.Rate";
    static constexpr const char* RATING_LOW = "RatingWidget.Low";
    static constexpr const char* RATING_HIGH = "RatingWidget.HighPrize";
    static constexpr const char* TEXT_EMAIL_RECIPIENT = "Feedback.EmailRecipient";
    static constexpr const char* TEXT_EMAIL_SUBJECT = "Feedback.EmailSubject";
    static constexpr const char* TEXT_EMAIL_BODY = "Feedback.EmailBody";
    // Both names must exist as states in each star's animator; the template registers them from
    // these constants.
    static constexpr const char* ANIM_EMPTY = "Empty";
    static constexpr const char* ANIM_FILLEDIN = "FilledIn";
    // Stored in the popup's schema just before closing, so the two exits can be told apart.
    static constexpr const char* CLOSE_LEAVE_FEEDBACK = "Leave Feedback";
    static constexpr const char* CLOSE_NOT_NOW = "Not Now";
    // Seconds between neighbouring stars: the fifth starts filling after 4 * 0.1 = 0.4.
    static constexpr float STAR_DELAY = 0.1f;
    // Seconds during which a low rating can still be changed.
    static constexpr float SHOW_BUTTON_DELAY = 1.5f;

    // Editor-set parts.
    std::vector<engine::Ref<VTCore::UIAnimator>> m_stars;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_content;
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::GameObject> m_button;
    engine::Ref<engine::GameObject> m_closeButton;
    engine::Ref<engine::GameObject> m_lockInputLayer;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;

    // Expects 1 up to the number of stars; until the rating is locked, each press replaces the one
    // before.
    void OnStarPressed(int stars);
    void OnConfirmPressed();
    void OnNotNowPressed();
    void OpenReviewPage();
    void CreateLockInputLayer();
    void RemoveLockInputLayer();
    void LeaveFeedback();
    static std::string AppStoreURL();
    static std::string EscapeURL(const std::string& text);

    int rating() const { return m_rating; }
    bool rated() const { return m_rated; }

private:
    int Threshold() const;
    void ReturnedFromStore();
    engine::Routine FillStar(int index, float delay);
    engine::Routine ShowFeedbackButton();

    // Stays 0 until the first press.
    int m_rating = 0;
    bool m_rated = false;
    // The pending feedback delay, kept so that a new press can cancel it; empty when none is
    // waiting.
    engine::Coroutine m_showButtonsCoroutine;
    bool m_hasButtonsCoroutine = false;
    // True from opening the store page until the next pause or focus callback.
    bool m_leftFeedback = false;
};

} // namespace VTRating
