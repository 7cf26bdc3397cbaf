/*
 * Takes the player through the consent form as a chain of asynchronous steps: update the consent
 * information, load the form, show it, then handle its dismissal. Each SDK answer comes back
 * through a guarded callback into the next step, and a step that has nothing further to do calls
 * the requester's callback through Complete(). The dismissal goes through the main-thread
 * dispatcher before the answer is read from the shared preferences, stored, sent to the server and
 * recorded for analytics. The loaded form and the requester's callback are the state that the
 * steps share.
 */
#include "services/consent/ConsentFormManager.h"

#include "analytics/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/threading/ActionsDispatcher.h"
#include "core/time/TimeUtils.h"
#include "core/ui/PopUpServices.h"
#include "engine/core/Log.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/consent/ConsentSdk.h"
#include "platform/consent/SharedPreferences.h"

namespace VTGDPR
{
namespace
{
// Calls into the manager only while it still exists.
template <typename F> auto Guarded(const std::shared_ptr<ConsentFormManager*>& self, F f)
{
    // Captures a weak pointer to the shared cell that holds the manager's address, not the manager
    // itself. An expired cell or a null address drops the call. Locking keeps only the cell alive,
    // so the manager must not be destroyed on another thread while f runs.
    return [weak = std::weak_ptr<ConsentFormManager*>(self), f](auto&&... args)
    {
        if (auto alive = weak.lock(); alive && *alive) f(**alive, args...);
    };
}
} // namespace

// The cell receives this object's address, which is why the class must not be copied or moved.
ConsentFormManager::ConsentFormManager(GDPRServerFactory serverFactory)
    : m_serverFactory(std::move(serverFactory)), m_self(std::make_shared<ConsentFormManager*>(this))
{
}

// Clearing the address matters even though m_self is about to go: a callback that has the cell
// locked at this moment keeps it from expiring, and would otherwise find a stale address.
ConsentFormManager::~ConsentFormManager()
{
    *m_self = nullptr;
}

void ConsentFormManager::Complete()
{
    // The callback stays set after the call, and a request made without one simply ends in
    // silence.
    if (m_callback) m_callback();
}

void ConsentFormManager::RequestConsentForm(std::function<void()> callback)
{
    // Set before the update starts, so that the SDK's answers already arrive on the main thread.
    platform::consent::ConsentSdk::SetRaiseEventsOnMainThread(true);
    // Stored before the update as well, because OnConsentInfoUpdated() may need it to end the
    // flow. A new request replaces the previous callback.
    m_callback = std::move(callback);
    platform::consent::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    platform::consent::ConsentInformation::Update(
        parameters,
        Guarded(m_self, [](ConsentFormManager& self, const std::optional<platform::consent::FormError>& e)
                { self.OnConsentInfoUpdated(e); }));
}

void ConsentFormManager::OnConsentInfoUpdated(const std::optional<platform::consent::FormError>& formError)
{
    // A failed update and an update without an available form end alike: the flow completes and no
    // form is loaded.
    if (!formError && IsConsentFormAvailable())
        LoadConsentForm();
    else
        Complete();
}

void ConsentFormManager::LoadConsentForm()
{
    platform::consent::ConsentForm::Load(
        Guarded(m_self, [](ConsentFormManager& self, std::shared_ptr<platform::consent::ConsentForm> form,
                           const std::optional<platform::consent::FormError>& e)
                { self.OnLoadConsentForm(form, e); }));
}

void ConsentFormManager::OnLoadConsentForm(std::shared_ptr<platform::consent::ConsentForm> form,
                                           const std::optional<platform::consent::FormError>& formError)
{
    if (formError || !form)
    {
        // The flow ends here, unanswered; the popup queue must still move on.
        engine::Log::Warning("ConsentFormManager: the consent form did not load: ",
                             formError ? formError->message : std::string("no form"));
        Complete();
        return;
    }
    // Kept before the status check because ShowConsentForm() works on this member. HasForm() is
    // therefore true even when the status does not call for showing the form.
    m_consentForm = std::move(form);
    if (platform::consent::ConsentInformation::GetConsentStatus() ==
        platform::consent::ConsentStatus::Required)
    {
        // Records "not agreed" before the form appears, so an error on dismissal leaves that value
        // rather than an earlier agreement.
        if (auto* core = VTCore::Zirodadu::Core()) core->SetBool(AGREED_KEY, false, VERSION);
        ShowConsentForm();
    }
    else
    {
        Complete();
    }
}

void ConsentFormManager::ShowConsentForm()
{
    if (!m_consentForm) return;
    m_consentForm->Show(
        Guarded(m_self, [](ConsentFormManager& self, const std::optional<platform::consent::FormError>& e)
                { self.OnFormDismissedOnMainThread(e); }));
}

bool ConsentFormManager::IsConsentFormAvailable() const
{
    return platform::consent::ConsentInformation::IsConsentFormAvailable();
}

void ConsentFormManager::OnFormDismissedOnMainThread(
    const std::optional<platform::consent::FormError>& formError)
{
    VTCore::ActionsDispatcher* dispatcher = VTCore::ActionsDispatcher::Instance();
    if (!dispatcher)
    {
        engine::Log::Error("ConsentFormManager: no main-thread dispatcher for the form's dismissal");
        return;
    }
    // Captures the error by value, since the reference need not outlive this call, and checks the
    // manager again when the action runs, as it may be gone by then.
    dispatcher->RunOnMainThread(
        [weak = std::weak_ptr<ConsentFormManager*>(m_self), formError]
        {
            if (auto alive = weak.lock(); alive && *alive) (*alive)->OnFormDismissed(formError);
        });
}

void ConsentFormManager::OnFormDismissed(const std::optional<platform::consent::FormError>& formError)
{
    if (formError)
    {
        // Dismissed with an error: nothing was answered, but the flow is over.
        engine::Log::Warning("ConsentFormManager: the consent form was dismissed with an error: ",
                             formError->message);
        Complete();
        return;
    }
    // The result, the verdict and one timestamp are taken once, so the stored values, the server
    // update and the analytics event describe the same answer.
    const std::string result = GetConsentResult();
    const bool agreed = IsAgreed(result);
    const int64_t now = VTCore::TimeUtils::GetEpochTimeMills();
    if (auto* core = VTCore::Zirodadu::Core())
    {
        core->SetBool(AGREED_KEY, agreed, VERSION);
        core->SetLong(TIME_AGREED_KEY, now, VERSION);
        core->SaveBucketData();
    }
    // Both an empty factory and a factory that returns no sender skip the report. The purpose
    // string itself is passed as the consent id.
    if (m_serverFactory)
        if (auto server = m_serverFactory()) server->UpdateGDPRAgreed(result, agreed, now);
    RecordPopupEvent(agreed);
    Complete();
    // Loads a fresh form after the answer. OnLoadConsentForm() shows it only if the status is
    // still Required, and otherwise goes through Complete() once more.
    LoadConsentForm();
}

void ConsentFormManager::RecordPopupEvent(bool agreed)
{
    if (!VTCore::Zirodadu::Analytics()) return;
    auto& services = VTCore::PopUpServices::Current();
    const int key = services.AddEventWithKey(POPUP_TYPE);
    // A negative key means there is no event to fill in or close.
    if (key < 0) return;
    // The close type has to be set before CloseEventWithKey() ends the event.
    if (auto* schema = services.GetOrJoinEventWithKey(key))
        schema->SetCloseType(agreed ? CLOSE_AGREE : CLOSE_NO_THANKS);
    services.CloseEventWithKey(key);
}

std::string ConsentFormManager::GetConsentResult()
{
    using platform::NativeBridge;
    try
    {
        // Goes through the current activity to Android's default preferences. A native error in
        // either call is caught below, so the caller never sees the exception.
        const auto preferences = NativeBridge::As<platform::NativeObjectPtr>(
            NativeBridge::CallStatic(platform::kPreferenceManagerClass, "getDefaultSharedPreferences",
                                     {NativeBridge::CurrentActivity()}));
        return NativeBridge::As<std::string>(
            NativeBridge::Call(preferences, "getString", {std::string(IABTCF_KEY), std::string()}));
    }
    catch (const platform::NativeCallError& error)
    {
        engine::Log::Warning("ConsentFormManager: no consent result: ", error.what());
        return "";
    }
}

// One granted purpose is enough: "01" and "10" count as agreed, "00" does not, and a lone "1"
// fails the length check.
bool ConsentFormManager::IsAgreed(const std::string& purposeConsents)
{
    return purposeConsents.size() >= 2 && purposeConsents.find('1') != std::string::npos;
}

} // namespace VTGDPR
