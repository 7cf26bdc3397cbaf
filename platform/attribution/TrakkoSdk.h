#pragma once

#include "engine/core/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::attribution
{

// The stand-in of the mobile attribution SDK and its ad-revenue module. Nothing reaches a real
// service: every call is recorded for tests to read. As a real SDK may, it answers from a
// worker thread of its own: the start's request-response event and conversion data, the store
// link of an attributed cross-promotion click. WaitForCallbacks lets a test wait for those.
// Calls come from the main thread; every new engine starts with nothing recorded.
class TrakkoSdk
{
public:
    using Parameters = std::map<std::string, std::string>;

    // What the SDK calls back on its callback target, from its worker thread.
    class ConversionListener
    {
    public:
        virtual ~ConversionListener() = default;
        virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
        virtual void onConversionDataFail(const std::string& error) = 0;
        virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
        virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
        // Null when the SDK made no link.
        virtual void onOpenStoreLinkGenerated(const std::optional<std::string>& link) = 0;
        virtual void onInviteLinkGenerated(const std::string& link) = 0;
        virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    };

    // The answer to the start request.
    struct RequestResponse
    {
        int statusCode = 0;
        std::string description;
    };

    // The revenue module's mediation networks, in its order of matching; Custom is the fallback.
    enum class MediationNetwork
    {
        AdMediation,
        WaterfallExchange,
        HouseAuction,
        DirectMonetisation,
        Custom,
    };
    static std::string_view MediationNetworkName(MediationNetwork network);
    static const std::vector<MediationNetwork>& MediationNetworks();

    struct AdRevenueReport
    {
        std::string monetizationNetwork;
        MediationNetwork mediationNetwork = MediationNetwork::Custom;
        double revenue = 0.0;
        std::string currency;
        Parameters additionalParameters;
    };
    struct SentEvent
    {
        std::string name;
        Parameters parameters;
    };
    struct CrossPromotion
    {
        std::string appId;
        std::string campaign;
        Parameters parameters;
    };

    // Raised on the SDK's worker thread when the start request has been answered.
    static engine::Event<const RequestResponse&> OnRequestResponse;

    static void SetIsDebug(bool debug);
    static void SetRevenueModuleDebug(bool debug);
    // The key is a secret: it is kept for the session and never written anywhere.
    static void InitSdk(const std::string& devKey, const std::string& appId,
                        ConversionListener* callbackTarget);
    // The consent string of the consent framework is read by the SDK itself.
    static void EnableConsentStringCollection(bool enable);
    static void SetCustomerUserId(std::string customerUserId);
    // Answers OnRequestResponse and the conversion data from the worker thread.
    static void Start();
    static void Stop(bool stopped);
    static bool IsStopped();
    // Dropped while stopped or before the start, as the SDK sends nothing then.
    static void SendEvent(const std::string& name, const Parameters& parameters);
    static void StartRevenueModule();
    static void LogAdRevenue(AdRevenueReport report);
    // Attributes the click and opens the store; the store link comes back to the target.
    static void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                      const Parameters& parameters, ConversionListener* callbackTarget);
    static void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                             const Parameters& parameters);
    // A line of the SDK's own log.
    static void Log(const std::string& tag, const std::string& message);
    // The SDK's id of this device.
    static std::string GetDeviceId();
    // The listener is going away: no callback reaches it afterwards, and one under way is
    // finished before this returns.
    static void ForgetCallbackTarget(const ConversionListener* callbackTarget);

    // The script.
    static void SetStartResponse(RequestResponse response);
    // Conversion data sent after a successful start; none sends a failure instead.
    static void SetConversionData(std::optional<std::string> data);
    // The link made for an attributed click; none reports no link.
    static void SetStoreLink(std::optional<std::string> link);

    // The record.
    static bool initialised();
    static bool hasDevKey();
    static const std::string& appId();
    static bool debug();
    static bool revenueModuleDebug();
    static bool consentStringCollection();
    static const std::string& customerUserId();
    static int starts();
    static bool revenueModuleStarted();
    static const std::vector<SentEvent>& events();
    static const std::vector<AdRevenueReport>& revenueReports();
    static const std::vector<CrossPromotion>& clicks();
    static const std::vector<CrossPromotion>& impressions();
    // "tag: message" per line.
    static const std::vector<std::string>& logLines();

    // Blocks until every callback handed to the worker so far has run.
    static void WaitForCallbacks();
    static void Reset();
};

} // namespace platform::attribution
