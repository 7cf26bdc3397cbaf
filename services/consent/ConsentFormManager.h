#pragma once

#include "services/consent/GDPRConsentUpdate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::consent
{
class ConsentForm;
struct FormError;
} // namespace platform::consent

namespace VTGDPR
{

// Runs the platform consent SDK's form: updates the consent information, loads and shows the
// form while the SDK says consent is required, stores the player's answer and reports the
// flow's completion. Every end of the flow completes it, errors included, so that the
// start-up popup queue is never left waiting. Main thread only, apart from the form's
// dismissal, which is posted to the main-thread dispatcher.
class ConsentFormManager
{
public:
    static constexpr const char* VERSION = "1.0";
    static constexpr const char* POPUP_TYPE = "PopUpPlatformGDPR";
    static constexpr const char* IABTCF_KEY = "IABTCF_PurposeConsents";
    static constexpr const char* AGREED_KEY = "agreed_";
    static constexpr const char* TIME_AGREED_KEY = "time_agreed_";
    static constexpr const char* CLOSE_AGREE = "Agree";
    static constexpr const char* CLOSE_NO_THANKS = "No Thanks";

    explicit ConsentFormManager(GDPRServerFactory serverFactory = {});
    ~ConsentFormManager();
    ConsentFormManager(const ConsentFormManager&) = delete;
    ConsentFormManager& operator=(const ConsentFormManager&) = delete;

    void RequestConsentForm(std::function<void()> callback);
    void OnConsentInfoUpdated(const std::optional<platform::consent::FormError>& formError);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<platform::consent::ConsentForm> form,
                           const std::optional<platform::consent::FormError>& formError);
    // Nothing without a loaded form.
    void ShowConsentForm();
    bool IsConsentFormAvailable() const;
    // From any thread: posts the dismissal to the main thread.
    void OnFormDismissedOnMainThread(const std::optional<platform::consent::FormError>& formError);
    void OnFormDismissed(const std::optional<platform::consent::FormError>& formError);
    // The IAB purpose string the SDK left in the default shared preferences; empty when none.
    static std::string GetConsentResult();
    // At least two characters, one of them a "1".
    static bool IsAgreed(const std::string& purposeConsents);

    bool HasForm() const { return static_cast<bool>(m_consentForm); }

private:
    void Complete();
    void RecordPopupEvent(bool agreed);

    std::shared_ptr<platform::consent::ConsentForm> m_consentForm;
    std::function<void()> m_callback;
    GDPRServerFactory m_serverFactory;
    // SDK answers and posted dismissals can outlive this object; they check it first.
    std::shared_ptr<ConsentFormManager*> m_self;
};

} // namespace VTGDPR
