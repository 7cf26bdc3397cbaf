/*
 * Derives one answer, whether the player may be tracked, from the region, the advertising id and
 * the stored consent, and hands it to GDPREvents and the engine's analytics switches. Initialise
 * wires the callbacks, requests the id and queues the platform form; later ids and backend data
 * come back through UpdateConsent, where the answer is worked out. The save store holds two
 * separate answers, under VERSION for the form and DEVICE_CONSENT for the device, each with its
 * time. Reconciling with the backend needs both the game settings and the consent record, which
 * may arrive in either order.
 */
#include "services/consent/GDPRManager.h"

#include "server/services/GDPRServer.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/queue/EventsQueue.h"
#include "core/threading/ActionsDispatcher.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/analytics/EngineAnalytics.h"
#include "server/documents/GDPRConsentRecord.h"
#include "services/consent/ConsentFormManager.h"
#include "services/consent/GDPREvents.h"
#include "services/localisation/LocalisationAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GDPR.h"

#include <algorithm>
#include <cctype>

namespace VTGDPR
{
namespace
{
// Names the popup queue entry: Initialise subscribes with it and LeaveQueue unsubscribes with it,
// so both must use the same text.
constexpr const char* QUEUE_OPERATION = "TryShowGDPRPopUp";

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

GDPRManager::GDPRManager() : GDPRManager(VTServer::GDPRServer::Factory()) {}

// m_self is a shared cell holding this object's address. Callbacks keep only a weak reference to
// the cell, so they never extend the manager's life.
GDPRManager::GDPRManager(GDPRServerFactory serverFactory)
    : m_serverFactory(std::move(serverFactory)), m_self(std::make_shared<GDPRManager*>(this))
{
}

// Empties the shared cell before removing the subscriptions, so a callback that has already locked
// the cell finds null and does nothing.
GDPRManager::~GDPRManager()
{
    *m_self = nullptr;
    VTCore::DeviceSettings::IDFAReceived.Remove(m_idfaSubscription);
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsSubscription);
}

const VTGameSettings::GDPR& GDPRManager::Settings() const
{
    // Static because the function returns a reference, which must outlive the call when there is
    // no section to point to.
    static const VTGameSettings::GDPR defaults;
    // The source is asked at each call, so a newly arrived settings document takes effect without
    // being set again.
    const VTGameSettings::GDPR* section = m_settingsSource ? m_settingsSource() : nullptr;
    return section ? *section : defaults;
}

void GDPRManager::Initialise(VTCore::DeviceSettingsManager* deviceSettingsManager)
{
    m_deviceSettingsManager = deviceSettingsManager;
    m_platformConsentFormManager = std::make_unique<ConsentFormManager>(m_serverFactory);
    if (m_serverFactory) m_server = m_serverFactory();
    // The form's dismissal is posted to the main-thread dispatcher.
    VTCore::ActionsDispatcher::Initialize();

    m_settingsSubscription = VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add(
        [weak = std::weak_ptr<GDPRManager*>(m_self)]
        {
            if (auto self = weak.lock(); self && *self) (*self)->HandleGameSettingsUpdated();
        });
    m_idfaSubscription = VTCore::DeviceSettings::IDFAReceived.Add(
        [weak = std::weak_ptr<GDPRManager*>(m_self)](bool tracking)
        {
            if (auto self = weak.lock(); self && *self) (*self)->HandleIDFAReceived(tracking);
        });
    // The EU flag is set before the id is requested, because the id's answer runs UpdateConsent,
    // which reads that flag.
    CheckEUCountry();
    RequestAdvertisingId();
    if (auto* core = VTCore::Zirodadu::Core(); core && core->EventsQueue())
        core->EventsQueue()->Subscribe(
            VTCore::EventsQueue::Event(this, QUEUE_OPERATION, [this] { TryShowGDPRPopUp(); }),
            QUEUE_PRIORITY);
    // Publishes a decision without waiting for the advertising id. Until that answer arrives
    // m_trackingEnabled is false, so a player under the EU rules starts untracked even with stored
    // consent.
    SetConsent();
}

void GDPRManager::RequestAdvertisingId()
{
    VTCore::DeviceSettingsManager* device = m_deviceSettingsManager.Get();
    if (!device) return;
    device->Settings().RunAdvertisingIdPlugin(
        [weak = std::weak_ptr<GDPRManager*>(m_self)](const std::string& id, bool tracking)
        {
            if (auto self = weak.lock(); self && *self) (*self)->GotAdvertisingIdentifier(id, tracking);
        });
}

void GDPRManager::CheckEUCountry()
{
    auto* core = VTCore::Zirodadu::Core();
    const std::string region = core ? core->DeviceGetRegion().value_or("") : "";
    // An unknown region counts as EU, so the consent rules apply when in doubt. A known region
    // without a configured country list does not.
    if (region.empty())
    {
        m_euCountry = true;
        return;
    }
    // The region is upper-cased but the list is compared as it stands: "fr" matches an entry "FR",
    // not an entry "fr".
    const auto& countries = Settings().euCountries;
    m_euCountry =
        countries && std::find(countries->begin(), countries->end(), Upper(region)) != countries->end();
}

// Writes nothing despite its name: it loads the stored form answer, false when there is no core or
// no answer, and re-evaluates.
void GDPRManager::SetConsent()
{
    auto* core = VTCore::Zirodadu::Core();
    m_consentGiven = core && core->GetBool(AGREED_KEY, false, VERSION);
    UpdateConsent();
}

void GDPRManager::UpdateConsent()
{
    // Outside the EU the answer is true whatever the other flags say. Inside it both are needed: a
    // usable advertising id with a refused form gives false, and so does an accepted form with a
    // blank id.
    const bool canTrack = !m_euCountry || (m_trackingEnabled && m_consentGiven);
    GDPREvents::SendGDPRCanTrackEvent(canTrack);
    // The delayed event carries the value computed now, not one re-read after the wait. Two
    // evaluations one second apart therefore give two delayed events, each with its own value.
    // Without a coroutine host there is no delayed event.
    if (auto* host = VTCore::CoroutineHelper::Instance()) host->Run(DelaySetConsent(canTrack));
    platform::EngineAnalytics::SetEnabled(canTrack);
    platform::EngineAnalytics::SetDeviceStatsEnabled(canTrack);
    platform::EngineAnalytics::SetLimitUserTracking(!canTrack);
    platform::EngineAnalytics::SetPerformanceReportingEnabled(canTrack);
}

engine::Routine GDPRManager::DelaySetConsent(bool canTrack)
{
    // After the wait only the coroutine's own copy of canTrack is used, no member of the manager.
    co_yield engine::WaitForSeconds{DELAYED_EVENT_SECONDS};
    GDPREvents::SendDelayedGDPRCanTrackEvent(canTrack);
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId, bool)
{
    // An id of zeros and dashes only means the user limited ad tracking; the platform's flag
    // plays no part.
    m_trackingEnabled = advertisingId.find_first_not_of("0-") != std::string::npos;
    if (auto* core = VTCore::Zirodadu::Core())
    {
        // The default of -1 marks a device that has no stored answer yet, which a bool read could
        // not tell from a refusal.
        const int stored = core->GetInt(AGREED_KEY, -1, DEVICE_CONSENT);
        // Only a first or changed answer is written. Rewriting an equal one would renew its time
        // stamp and make an old answer look newer than the backend's in UpdateConsentRecord.
        if (stored == -1 || (stored == 1) != m_trackingEnabled)
        {
            core->SetBool(AGREED_KEY, m_trackingEnabled, DEVICE_CONSENT);
            core->SetLong(TIME_AGREED_KEY, VTCore::TimeUtils::GetEpochTimeMills(), DEVICE_CONSENT);
            core->SaveBucketData();
        }
    }
    UpdateConsent();
}

void GDPRManager::HandleIDFAReceived(bool)
{
    // The flag passed in is ignored; the id is requested again and the decision follows from it.
    RequestAdvertisingId();
}

void GDPRManager::DoOnApplicationPause(bool paused)
{
    // Asks again on return to the foreground, since the user can change the ad tracking setting
    // while the app is paused.
    if (!paused) RequestAdvertisingId();
}

void GDPRManager::TryShowGDPRPopUp()
{
    // When no form is requested the entry leaves the queue at once; otherwise it stays until
    // OnPlatformGDPRCompleted.
    if (!TryShowPlatformGDPR()) LeaveQueue();
}

// True means that the form was requested, not that it was displayed or answered.
bool GDPRManager::TryShowPlatformGDPR()
{
    if (!Settings().enabled || !m_platformConsentFormManager) return false;
    m_platformConsentFormManager->RequestConsentForm(
        [weak = std::weak_ptr<GDPRManager*>(m_self)]
        {
            if (auto self = weak.lock(); self && *self) (*self)->OnPlatformGDPRCompleted();
        });
    return true;
}

void GDPRManager::OnPlatformGDPRCompleted()
{
    LeaveQueue();
}

void GDPRManager::LeaveQueue()
{
    if (auto* core = VTCore::Zirodadu::Core(); core && core->EventsQueue())
        core->EventsQueue()->Unsubscribe(VTCore::EventsQueue::Event(this, QUEUE_OPERATION, nullptr));
}

bool GDPRManager::HasGivenConsent() const
{
    auto* core = VTCore::Zirodadu::Core();
    return core && core->GetBool(AGREED_KEY, false, VERSION);
}

bool GDPRManager::HasAnsweredGDPR() const
{
    auto* core = VTCore::Zirodadu::Core();
    // Tells a refusal, stored as 0, from no answer, which reads as the default -1.
    return core && core->GetInt(AGREED_KEY, -1, VERSION) != -1;
}

bool GDPRManager::DoesGDPRApply()
{
    // Refreshes the member flag as well as the result, but raises no tracking event.
    CheckEUCountry();
    return m_euCountry;
}

std::string GDPRManager::GetConsentCTString() const
{
    return ConsentFormManager::GetConsentResult();
}

std::string GDPRManager::GetPrivacyButtonText()
{
    CheckEUCountry();
    auto* localisation = VTCore::Zirodadu::Localisation();
    if (!localisation) return "";
    // The label follows the same refreshed flag as OnPrivacyButtonClicked, so the text matches
    // what a click opens.
    return localisation->GetLocalisedString(m_euCountry ? CONSENT_MANAGEMENT : PRIVACY_POLICY);
}

void GDPRManager::OnPrivacyButtonClicked()
{
    CheckEUCountry();
    if (m_euCountry)
        ShowConsentForm();
    else if (const auto& link = Settings().privacyPolicyLink; link && !link->empty())
        engine::Application::OpenURL(*link);
}

void GDPRManager::ShowConsentForm()
{
    if (m_platformConsentFormManager) m_platformConsentFormManager->ShowConsentForm();
}

void GDPRManager::SetConsentRecord(const VTServer::GDPRConsentRecord* record)
{
    m_record = record ? std::make_unique<VTServer::GDPRConsentRecord>(*record) : nullptr;
    // Together with HandleGameSettingsUpdated this makes the later of the two arrivals start the
    // reconciliation. A null record after the settings also gets there, and both answers are then
    // sent without a comparison.
    if (m_hasGameSettings) UpdateRecord();
}

void GDPRManager::HandleGameSettingsUpdated()
{
    auto* core = VTCore::Zirodadu::Core();
    const int64_t deviceTime = core ? core->GetLong(TIME_AGREED_KEY, 0, DEVICE_CONSENT) : 0;
    // The device answer goes out at each settings arrival, whether or not there is a record to
    // compare it with.
    SendUpdate(DEVICE_CONSENT, m_trackingEnabled, deviceTime);
    // The new document may bring another country list, so the flag is worked out again before
    // UpdateRecord uses it.
    CheckEUCountry();
    m_hasGameSettings = true;
    if (m_record) UpdateRecord();
}

void GDPRManager::UpdateRecord()
{
    auto* core = VTCore::Zirodadu::Core();
    m_consentGiven = core && core->GetBool(AGREED_KEY, false, VERSION);
    const int64_t time = core ? core->GetLong(TIME_AGREED_KEY, 0, VERSION) : 0;
    const int64_t deviceTime = core ? core->GetLong(TIME_AGREED_KEY, 0, DEVICE_CONSENT) : 0;
    UpdateConsentRecord(m_record.get(), m_consentGiven, time, VERSION);
    UpdateConsentRecord(m_record.get(), m_trackingEnabled, deviceTime, DEVICE_CONSENT);
    // Read a second time because UpdateConsentRecord clears the stored answer when the backend has
    // revoked it.
    m_consentGiven = core && core->GetBool(AGREED_KEY, false, VERSION);
    UpdateConsent();
}

void GDPRManager::UpdateConsentRecord(const VTServer::GDPRConsentRecord* record, bool agreed,
                                      int64_t timeStamp, const std::string& consentId)
{
    // The form's answer is looked up and stored under VERSION but sent under the platform's
    // consent string; the device answer uses one id throughout.
    const std::string idToSend = consentId == VERSION ? ConsentFormManager::GetConsentResult() : consentId;
    if (!record || !record->consents)
    {
        SendUpdate(idToSend, agreed, timeStamp);
        return;
    }
    bool matched = false;
    bool remote = false;
    for (const auto& element : *record->consents)
    {
        // An element without an id is skipped even if consentId is empty, where value_or alone
        // would report a match.
        if (element.consentID.value_or("") != consentId || !element.consentID) continue;
        matched = true;
        const std::string status = element.status.value_or("");
        if (status == CONSENTED)
            remote = true;
        else if (status == REFUSED)
            remote = false;
        else if (status == ADMIN_REVOKED)
        {
            remote = false;
            if (auto* core = VTCore::Zirodadu::Core())
            {
                core->SetBool(AGREED_KEY, false, consentId);
                core->SetLong(TIME_AGREED_KEY, 0, consentId);
                core->SaveBucketData();
            }
            // With both sides now false the comparison below sends nothing, so a revocation is not
            // echoed to the backend.
            agreed = false;
        }
        // Sends only a differing answer that is newer than the backend's. With "refused" at time
        // 100, a local yes from 200 is sent, while one from 50 or from exactly 100 is not.
        if (remote != agreed && element.deviceTime < timeStamp) SendUpdate(idToSend, agreed, timeStamp);
    }
    // The backend has no entry for this consent, so the local answer is sent whatever its value or
    // time.
    if (!matched) SendUpdate(idToSend, agreed, timeStamp);
}

void GDPRManager::SendUpdate(const std::string& consentId, bool agreed, int64_t time)
{
    if (m_server)
        m_server->UpdateGDPRAgreed(consentId, agreed, time);
    else
        engine::Log::Warning("GDPRManager: no backend sender, the consent update stays local");
}

} // namespace VTGDPR
