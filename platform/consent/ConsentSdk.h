#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::consent
{

// The shared-preferences key under which the SDK leaves the IAB purpose-consent string.
inline constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

struct FormError
{
    int errorCode = 0;
    std::string message;
};

enum class ConsentStatus
{
    Unknown = 0,
    NotRequired = 1,
    Required = 2,
    Obtained = 3,
};

struct ConsentRequestParameters
{
    bool tagForUnderAgeOfConsent = false;
};

// A loaded consent form. Showing it puts it in front of the player, whose answer dismisses it.
class ConsentForm : public std::enable_shared_from_this<ConsentForm>
{
public:
    using DismissedCallback = std::function<void(std::optional<FormError> error)>;
    using LoadedCallback =
        std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)>;

    static void Load(LoadedCallback onLoaded);
    void Show(DismissedCallback onDismissed);
};

class ConsentInformation
{
public:
    using UpdatedCallback = std::function<void(std::optional<FormError> error)>;

    static void Update(const ConsentRequestParameters& parameters, UpdatedCallback onUpdated);
    static bool IsConsentFormAvailable();
    static ConsentStatus GetConsentStatus();
};

// The stand-in of the consent-management SDK. Nothing reaches a real service: what the SDK
// answers and what the player does with the form are scripted. Callbacks come later, through
// the platform's main-thread queue (the next frame) while events are raised on the main
// thread, else on a worker thread; a form's dismissal comes on a worker thread unless the
// script says otherwise, as the real SDK may do. An answered form leaves its purpose string
// in the default shared preferences. Thread-safe; every new engine starts with a fresh script.
class ConsentSdk
{
public:
    // The player's answer to a shown form.
    struct Answer
    {
        std::string purposeConsents;
        std::optional<FormError> dismissError; // dismissed with an error: nothing stored
        ConsentStatus statusAfter = ConsentStatus::Obtained;
    };

    struct Script
    {
        std::optional<FormError> updateError;
        bool formAvailable = true;
        std::optional<FormError> loadError;
        ConsentStatus status = ConsentStatus::Required;
        // Taken one per shown form; without one the form waits for AnswerShownForm.
        std::deque<Answer> answers;
        bool dismissOnWorkerThread = true;
    };

    static void SetRaiseEventsOnMainThread(bool onMainThread);
    static bool RaiseEventsOnMainThread();

    static void SetScript(Script script);
    static Script GetScript();
    // The player answers the form on screen; false when none is shown.
    static bool AnswerShownForm(Answer answer);
    static bool IsFormShown();

    static int updateCount();
    static int loadCount();
    static int showCount();
    static std::optional<ConsentRequestParameters> lastRequest();

    static void Reset();
};

} // namespace platform::consent
