#pragma once

#include "analytics/attribution/ProviderBase.h"
#include "analytics/attribution/TrakkoEventsManager.h"
#include "core/variant/Variant.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace VTAttribution::Attribution
{

class TrakkoConversionValueManager;
class TrakkoCrossPromoManager;

// The attribution SDK behind the attribution manager: decides whether attribution runs at all
// this launch, starts the SDK under the consent rules and, once the SDK reports that it started,
// hands game and ad events to its events manager. Main thread only.
class TrakkoProvider : public ProviderBase
{
public:
    static constexpr int WAIT_ATT_AUTHORIZATION_TIME_IN_SECONDS = 75;
    static constexpr int DISABLE_AFTER_HOURS_DEFAULT = 2500;
    static constexpr std::int64_t HOURS_TO_MILLIS_COEFF = 3600000;
    // The developer key is a secret, so it is configuration, never part of the program.
    static constexpr const char* DEV_KEY_VARIABLE = "TAZZAROLL_TRAKKO_DEV_KEY";
    static constexpr std::size_t DEV_KEY_LENGTH = 22;
    static constexpr const char* CONVERSION_DATA_SUCCESS_LOG = "onConversionDataSuccess";
    static constexpr const char* CONVERSION_DATA_FAIL_LOG = "onConversionDataFail";
    static constexpr const char* APP_OPEN_ATTRIBUTION_LOG = "onAppOpenAttribution";
    static constexpr const char* APP_OPEN_ATTRIBUTION_FAILURE_LOG = "onAppOpenAttributionFailure";

    TrakkoProvider(std::string appId, std::string devKey);
    ~TrakkoProvider() override;

    // The key of the setting when it has the SDK's form (22 letters and digits); empty otherwise.
    static std::string DevKeyFromEnvironment();
    // "vendorID", "app_install_id" and "game_player_id" (null without an authenticated player, or
    // left out unless `alwaysPlayerId`).
    static VTCore::Variant::Table CustomerUserIdTable(bool alwaysPlayerId);

    void Initialise() override;
    void DoOnApplicationPause(bool pause) override;
    void SendPurchaseEvent(const std::string& productId, float price, bool isRestored, int quantity,
                           const std::string& productCategory, const std::string& currencyCode) override;
    void SendLevelAchievedEvent(int level, std::optional<float> score) override;
    void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters,
                   int value) override;
    void AttributeCrossPromoClick(const CrossPromoAttributionInfo* info,
                                  CrossPromoClickCallback callback) override;
    void AttributeCrossPromoImpression(const CrossPromoAttributionInfo* info) override;

    bool ShouldInitialise();
    void SetCustomerUserID();
    void CheckGDPRState(bool canTrack);
    void StartTrakko();
    void OnTrakkoStarted();

    // Optional; receives the pause notifications.
    void SetConversionValueManager(std::unique_ptr<TrakkoConversionValueManager> manager);

    bool userDeclined() const { return m_userDeclined; }
    bool trakkoStarted() const { return m_trakkoStarted; }
    bool trakkoStartCallbackCalled() const { return m_trakkoStartCallbackCalled; }
    bool revenueSdkEnabled() const { return m_enableTrakkoRevenueSdk; }
    TrakkoEventsManager* eventsManager() const { return m_trakkoEventsManager.get(); }
    TrakkoCrossPromoManager* crossPromoManager() const { return m_trakkoCrossPromoManager.get(); }

private:
    void Unsubscribe();

    std::unique_ptr<TrakkoConversionValueManager> m_trakkoConversionValueManager;
    std::unique_ptr<TrakkoEventsManager> m_trakkoEventsManager;
    std::unique_ptr<TrakkoCrossPromoManager> m_trakkoCrossPromoManager;
    bool m_userDeclined = false;
    bool m_trakkoStarted = false;
    bool m_trakkoStartCallbackCalled = false;
    std::string m_appID;
    std::string m_devKey;
    bool m_enableTrakkoRevenueSdk = false;

    engine::EventToken m_startedToken;
    engine::EventToken m_conversionSuccessToken;
    engine::EventToken m_conversionFailToken;
    engine::EventToken m_appOpenSuccessToken;
    engine::EventToken m_appOpenFailToken;
    engine::EventToken m_canTrackToken;
    engine::EventToken m_newPlayerToken;
    engine::EventToken m_gotPlayerToken;
};

} // namespace VTAttribution::Attribution
