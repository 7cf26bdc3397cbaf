#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "services/consent/GDPRConsentUpdate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace VTCore
{
class DeviceSettingsManager;
} // namespace VTCore

namespace VTGameSettings
{
class GDPR;
} // namespace VTGameSettings

namespace VTServer
{
class GDPRConsentRecord;
} // namespace VTServer

namespace VTGDPR
{

class ConsentFormManager;

// Decides whether consent rules apply (the EU check) and whether the player may be tracked,
// runs the platform consent form as the first entry of the start-up popup queue, keeps the
// answers in the save store, reconciles them with the backend's consent record and tells
// the rest of the system through GDPREvents. Main thread only.
class GDPRManager
{
public:
    static constexpr const char* VERSION = "1.0";
    static constexpr const char* DEVICE_CONSENT = "device_constent";
    static constexpr const char* CONSENTED = "consented";
    static constexpr const char* REFUSED = "refused";
    static constexpr const char* ADMIN_REVOKED = "admin_revoked";
    static constexpr const char* PRIVACY_POLICY = "PopUpSettings.PrivacyPolicy";
    static constexpr const char* CONSENT_MANAGEMENT = "PopUpSettings.ConsentManagement";
    static constexpr const char* AGREED_KEY = "agreed_";
    static constexpr const char* TIME_AGREED_KEY = "time_agreed_";
    static constexpr int QUEUE_PRIORITY = 1;
    static constexpr float DELAYED_EVENT_SECONDS = 2.0f;

    // The consent section of the current settings document; without a source (or without a
    // section) the section's constructor defaults hold.
    using SettingsSource = std::function<const VTGameSettings::GDPR*()>;

    // The consent requests go through the backend client's queue.
    GDPRManager();
    // The factory makes the consent requests' senders; without one nothing is sent.
    explicit GDPRManager(GDPRServerFactory serverFactory);
    ~GDPRManager();
    GDPRManager(const GDPRManager&) = delete;
    GDPRManager& operator=(const GDPRManager&) = delete;

    void SetSettingsSource(SettingsSource source) { m_settingsSource = std::move(source); }

    void Initialise(VTCore::DeviceSettingsManager* deviceSettingsManager);
    void CheckEUCountry();
    void SetConsent();
    void UpdateConsent();
    void GotAdvertisingIdentifier(const std::string& advertisingId, bool isTrackingAllowed);
    void HandleIDFAReceived(bool trackingEnabled);
    void DoOnApplicationPause(bool paused);
    void TryShowGDPRPopUp();
    bool TryShowPlatformGDPR();
    void OnPlatformGDPRCompleted();

    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply();
    std::string GetConsentCTString() const;
    std::string GetPrivacyButtonText();
    void OnPrivacyButtonClicked();
    void ShowConsentForm();
    // The backend's record from the player response; null for none.
    void SetConsentRecord(const VTServer::GDPRConsentRecord* record);

    // Run at every arrival of the remote settings document (subscribed by Initialise).
    void HandleGameSettingsUpdated();
    void UpdateRecord();
    void UpdateConsentRecord(const VTServer::GDPRConsentRecord* record, bool agreed, int64_t timeStamp,
                             const std::string& consentId);

    bool isEuCountry() const { return m_euCountry; }
    bool isTrackingEnabled() const { return m_trackingEnabled; }

private:
    engine::Routine DelaySetConsent(bool canTrack);
    const VTGameSettings::GDPR& Settings() const;
    void RequestAdvertisingId();
    void SendUpdate(const std::string& consentId, bool agreed, int64_t time);
    void LeaveQueue();

    engine::Ref<VTCore::DeviceSettingsManager> m_deviceSettingsManager;
    std::unique_ptr<ConsentFormManager> m_platformConsentFormManager;
    GDPRServerFactory m_serverFactory;
    std::unique_ptr<IGDPRServer> m_server;
    std::unique_ptr<VTServer::GDPRConsentRecord> m_record;
    bool m_euCountry = false;
    bool m_trackingEnabled = false;
    bool m_consentGiven = false;
    bool m_hasGameSettings = false;
    SettingsSource m_settingsSource;
    engine::EventToken m_settingsSubscription;
    engine::EventToken m_idfaSubscription;
    // Advertising-id answers can outlive this object; they check it first.
    std::shared_ptr<GDPRManager*> m_self;
};

} // namespace VTGDPR
