/*
 * Turns game, ad and purchase activity into attribution events and ad revenue reports. Events of
 * every kind pass through SendTrakkoEvent, where the rules in the settings decide whether they go
 * out. The constructor subscribes to game and ad events and starts two coroutines that share
 * m_gameplayTime: one counts it, the other clears it when the player is idle. Paid impressions
 * take two paths: a running total that fires threshold events, and a direct report to the SDK.
 * m_completedEvents keeps placeholder events from going out twice, and the threshold path takes
 * its own names out of it again.
 */
#include "analytics/attribution/TrakkoEventsManager.h"

#include "ads/AdEvents.h"
#include "ads/AdsAccess.h"
#include "ads/impressions/CoreMediatorImpressionData.h"
#include "ads/providers/AdsProviderBase.h"
#include "analytics/attribution/CustomEvents.h"
#include "analytics/attribution/TrakkoActionsDispatcher.h"
#include "analytics/attribution/TrakkoEvents.h"
#include "analytics/attribution/TrakkoProvider.h"
#include "core/behaviour/CoroutineHelper.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/gamecore/GameCoreEvents.h"
#include "core/json/JsonSerializer.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/attribution/TrakkoSdk.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace VTAttribution::Attribution
{

using platform::attribution::TrakkoSdk;
using VTAds::AdEvents;
using VTAds::AdsProviderBase;
using VTCore::Zirodadu;

namespace
{
using Settings = VTGameSettings::GameSettings::TrakkoAttributionSettings;

// The attribution section of the current settings, kept alive while it is read.
struct CurrentSettings
{
    std::shared_ptr<const VTGameSettings::GameSettings> document;
    const Settings* section = nullptr;
};

// The section points into the document, so it may be used only while the returned struct is held.
// It stays null when the settings access, the document or the section is absent.
CurrentSettings Current()
{
    CurrentSettings current;
    if (const auto* access = Zirodadu::GameSettings()) current.document = access->GetGameSettings();
    if (current.document && current.document->trakkoAttributionSettings)
        current.section = &*current.document->trakkoAttributionSettings;
    return current;
}

// Decimal text with a fixed number of decimals, whatever the locale.
std::string Fixed(double value, int decimals)
{
    // Room for the largest double written out in full.
    char buffer[512];
    // The text is not null-terminated, so its end comes from the result. A price of 4.99 with five
    // decimals becomes "4.99000".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// Fills in every placeholder; the search goes on behind the inserted number, so that number is not
// scanned again.
std::string ReplacePlaceholder(std::string name, int value)
{
    const std::string placeholder = TrakkoEventsManager::PLACEHOLDER;
    const std::string replacement = std::to_string(value);
    for (std::size_t at = name.find(placeholder); at != std::string::npos;
         at = name.find(placeholder, at + replacement.size()))
        name.replace(at, placeholder.size(), replacement);
    return name;
}

std::string Lower(std::string text)
{
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char outside ASCII can give.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* FormatName(std::optional<VTAds::AdFormat> format)
{
    if (!format) return "";
    switch (*format)
    {
    case VTAds::AdFormat::INTERSTITIAL:
        return "interstitial";
    case VTAds::AdFormat::REWARD:
        return "reward";
    case VTAds::AdFormat::BANNER:
        return "banner";
    case VTAds::AdFormat::MREC:
        return "mrec";
    case VTAds::AdFormat::NATIVE:
        return "native";
    }
    return "";
}

// Looks for the mediator's name inside each network's name, not the other way round, ignoring
// case. The first match wins, and Custom stands for no match.
TrakkoSdk::MediationNetwork MediationNetworkOf(const std::string& mediatorName)
{
    const std::string mediator = Lower(mediatorName);
    for (const TrakkoSdk::MediationNetwork network : TrakkoSdk::MediationNetworks())
        if (Lower(std::string(TrakkoSdk::MediationNetworkName(network))).find(mediator) != std::string::npos)
            return network;
    return TrakkoSdk::MediationNetwork::Custom;
}

// A table that cannot be encoded gives an empty string.
std::string Json(VTCore::Variant::Table table)
{
    return VTCore::JsonSerializer::JsonEncode(VTCore::Variant(std::move(table)), false).value_or("");
}
} // namespace

TrakkoEventsManager::TrakkoEventsManager()
{
    using VTGameCore::Events::GameCoreEvents;
    m_levelToken = GameCoreEvents::LevelCompleted.Add([this] { OnLevelCompleted(); });
    m_interstitialShownToken = AdsProviderBase::OnInterstitialAdShowSucceededEvent.Add(
        [this] { SendAdEvent(TRAKKO_AD_VIEW_EVENT, INTERSTITIAL_TYPE_NAME); });
    m_interstitialClickedToken = AdsProviderBase::OnInterstitialAdClickedEvent.Add(
        [this](const std::string&) { SendAdEvent(TRAKKO_AD_CLICK_EVENT, INTERSTITIAL_TYPE_NAME); });
    m_rewardedStartedToken = AdsProviderBase::OnRewardedVideoAdStartedEvent.Add(
        [this](const VTAds::CoreAdImpressionData&) { SendAdEvent(TRAKKO_AD_VIEW_EVENT, REWARD_TYPE_NAME); });
    m_rewardedClickedToken = AdsProviderBase::OnRewardedVideoAdClickedEvent.Add(
        [this](const std::string&) { SendAdEvent(TRAKKO_AD_CLICK_EVENT, REWARD_TYPE_NAME); });
    m_revenueToken = AdEvents::OnMediatorRevenuePaidEvent.Add(
        [this](const std::optional<VTAds::CoreMediatorImpressionData>& impression)
        { OnMediatorRevenuePaidEvent(impression); });
    // Without a host the play time is not counted, and the destructor has nothing to stop.
    if (VTCore::CoroutineHelper* host = VTCore::CoroutineHelper::Instance())
    {
        m_routineHost = host;
        m_countRoutine = host->Run(CountGameplayTime());
        m_idleRoutine = host->Run(ResetGameplayTimeWhenIdle());
    }
}

// The handlers and both coroutines work on this object, so all of them must end before it does.
// The host is looked up again through its reference because it may have gone first.
TrakkoEventsManager::~TrakkoEventsManager()
{
    using VTGameCore::Events::GameCoreEvents;
    GameCoreEvents::LevelCompleted.Remove(m_levelToken);
    AdsProviderBase::OnInterstitialAdShowSucceededEvent.Remove(m_interstitialShownToken);
    AdsProviderBase::OnInterstitialAdClickedEvent.Remove(m_interstitialClickedToken);
    AdsProviderBase::OnRewardedVideoAdStartedEvent.Remove(m_rewardedStartedToken);
    AdsProviderBase::OnRewardedVideoAdClickedEvent.Remove(m_rewardedClickedToken);
    AdEvents::OnMediatorRevenuePaidEvent.Remove(m_revenueToken);
    if (VTCore::CoroutineHelper* host = m_routineHost.Get())
    {
        host->Stop(m_countRoutine);
        host->Stop(m_idleRoutine);
    }
}

bool TrakkoEventsManager::IsAdShowing()
{
    const auto* ads = Zirodadu::Ads();
    return ads && ads->IsAdShowing();
}

// An event needs an enabled rule whose name equals the unfilled name, placeholder included. A name
// with a placeholder also needs its value in the rule's list, and goes out once per filled-in
// name; a name without one goes out on each call and ignores the value.
void TrakkoEventsManager::SendTrakkoEvent(const std::string& eventName,
                                          const std::optional<Parameters>& parameters, int value)
{
    const CurrentSettings settings = Current();
    if (!settings.section || !settings.section->customEventSettings) return;
    const auto& rules = *settings.section->customEventSettings;
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&](const auto& candidate) { return candidate.eventName == eventName; });
    if (rule == rules.end() || !rule->enabled) return;

    std::string name = eventName;
    if (name.find(PLACEHOLDER) != std::string::npos)
    {
        static const std::vector<std::int32_t> none;
        const std::vector<std::int32_t>& values = rule->eventValues ? *rule->eventValues : none;
        name = ReplacePlaceholder(name, value);
        if (std::find(values.begin(), values.end(), value) == values.end()) return;
        if (std::find(m_completedEvents.begin(), m_completedEvents.end(), name) != m_completedEvents.end())
            return;
        // Recorded only after the value has passed the list, so a value that is not listed now can
        // still go out if later settings add it.
        m_completedEvents.push_back(name);
    }
    const Parameters sent = parameters.value_or(Parameters{});
    TrakkoSdk::SendEvent(name, sent);
    TrakkoEvents::SendTrakkoRegisteredEvent(name, sent);
}

void TrakkoEventsManager::SendPurchaseEvent(const std::string& productId, float price, bool isRestored,
                                            int quantity, const std::string& productCategory,
                                            const std::string& currencyCode)
{
    // A restored purchase sends nothing, so its price is not reported as revenue.
    if (isRestored) return;
    Parameters parameters = {{CONTENT_ID_PARAM, productId},
                             {REVENUE_PARAM, Fixed(price, 5)},
                             {CURRENCY_PARAM, currencyCode},
                             {QUANTITY_PARAM, std::to_string(quantity)}};
    if (!productCategory.empty()) parameters[CONTENT_TYPE_PARAM] = productCategory;
    SendTrakkoEvent(PURCHASE_EVENT, parameters, 0);
}

// Sends two events: one with the level as a parameter, and a custom one whose value is the level
// plus one. OnLevelCompleted takes one off the current level first, so with a current level of 5
// the parameter is 4 and the custom value 5.
void TrakkoEventsManager::SendLevelAchievedEvent(int level, std::optional<float> score)
{
    Parameters parameters = {{LEVEL_PARAM, std::to_string(level)}};
    if (score) parameters[SCORE_PARAM] = Fixed(*score, 8);
    SendTrakkoEvent(LEVEL_ACHIEVED_EVENT, parameters, 0);
    SendTrakkoEvent(CustomEvents::X_LEVEL_ACHIEVED, std::nullopt, level + 1);
}

void TrakkoEventsManager::SendEvent(const std::string& eventName, const Parameters& parameters, int value)
{
    SendTrakkoEvent(eventName, parameters, value);
}

void TrakkoEventsManager::OnLevelCompleted()
{
    const auto* gameCore = Zirodadu::GameCore();
    const auto* progress = gameCore ? gameCore->ProgressManager() : nullptr;
    const int current = progress ? progress->GetCurrentLevel() : 0;
    SendLevelAchievedEvent(current - 1, std::nullopt);
}

void TrakkoEventsManager::SendAdEvent(const char* eventName, const char* adType)
{
    SendTrakkoEvent(eventName, Parameters{{TRAKKO_AD_TYPE_PARAM, adType}, {CURRENCY_PARAM, USD}}, 0);
}

void TrakkoEventsManager::DoOnApplicationPause(bool pause)
{
    // A pause while an ad is showing keeps the count; any other pause starts it again from zero.
    if (pause && !IsAdShowing()) m_gameplayTime = 0;
}

// Counts seconds of real time, so the engine's time scale has no effect, and stands still while an
// ad shows. At a full minute the event goes out with the number of minutes as its value, which the
// rule must list. Since pauses and idleness clear the count, the minutes are those of one unbroken
// stretch of play.
engine::Routine TrakkoEventsManager::CountGameplayTime()
{
    for (;;)
    {
        co_yield engine::WaitForSecondsRealtime{1.f};
        if (!IsAdShowing()) ++m_gameplayTime;
        if (m_gameplayTime % MINUTE_LENGTH_SECONDS == 0)
            SendTrakkoEvent(CustomEvents::X_MINS_GAMEPLAY, std::nullopt,
                            m_gameplayTime / MINUTE_LENGTH_SECONDS);
    }
}

engine::Routine TrakkoEventsManager::ResetGameplayTimeWhenIdle()
{
    // Read once, when the coroutine starts: later settings do not change the threshold, and
    // without a section the coroutine ends for good.
    const CurrentSettings settings = Current();
    if (!settings.section) co_return;
    const int threshold = settings.section->idleThresholdSeconds;
    float idle = 0.f;
    for (;;)
    {
        co_yield engine::NextFrame{};
        // Zero or less turns the idle reset off. The check has to follow the yield, or the loop
        // would spin without giving the frame back.
        if (threshold <= 0) continue;
        if (!IsAdShowing()) idle += engine::Time::unscaledDeltaTime();
        // Checked after the frame's time is added, so that a touch clears that time too. With a
        // threshold of 30, the play time is cleared after 30 seconds without touch or mouse
        // button, ads not counted.
        if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonDown(0) ||
            engine::Input::touchCount() > 0)
            idle = 0.f;
        if (idle >= static_cast<float>(threshold))
        {
            idle = 0.f;
            m_gameplayTime = 0;
        }
    }
}

void TrakkoEventsManager::OnMediatorRevenuePaidEvent(
    const std::optional<VTAds::CoreMediatorImpressionData>& impression)
{
    // In-house impressions count neither towards the thresholds nor in the revenue report.
    if (!impression || impression->MediatorName == IN_HOUSE_MEDIATOR) return;
    HandleOnRevenuePaid(*impression);
    LogTrakkoAdRevenue(*impression);
}

// Fires each threshold once for every full multiple of it in the total. With a threshold of 10, a
// total of 0.25 gives 25 / 10 = 2 events; when the total reaches 0.31, 31 / 10 = 3 less the 2
// already fired gives one more. Only interstitial and rewarded ads with a known revenue count.
void TrakkoEventsManager::HandleOnRevenuePaid(const VTAds::CoreMediatorImpressionData& impression)
{
    if (!impression.AdFormat || !impression.Revenue) return;
    if (*impression.AdFormat != VTAds::AdFormat::INTERSTITIAL &&
        *impression.AdFormat != VTAds::AdFormat::REWARD)
        return;
    // Added before the settings are read, so revenue that comes in while there are none still
    // counts once a rule appears.
    m_totalRevenue += *impression.Revenue;
    // In 32-bit float, as the thresholds have always been counted.
    const float centsExact = static_cast<float>(m_totalRevenue) * 100.f;
    // Rounded, not cut off, so that a product just below a whole number because of float error
    // does not lose a cent.
    const int cents = static_cast<int>(std::nearbyint(centsExact));

    const CurrentSettings settings = Current();
    if (!settings.section || !settings.section->customEventSettings) return;
    const auto& rules = *settings.section->customEventSettings;
    const auto rule =
        std::find_if(rules.begin(), rules.end(),
                     [](const auto& candidate) { return candidate.eventName == CustomEvents::X_C_ADS; });
    if (rule == rules.end() || !rule->eventValues) return;
    // A copy: sending reads the settings again.
    const std::vector<std::int32_t> thresholds = *rule->eventValues;
    for (const int threshold : thresholds)
    {
        // Also keeps the division below from dividing by zero.
        if (threshold <= 0) continue;
        // Each threshold has its own count, held by reference so that the increments below are
        // kept for the next impression.
        int& fired = m_monetaryEventsFired[threshold];
        for (int n = cents / threshold - fired; n > 0; --n)
        {
            SendTrakkoEvent(CustomEvents::X_C_ADS, std::nullopt, threshold);
            const std::string name = ReplacePlaceholder(CustomEvents::X_C_ADS, threshold);
            // SendTrakkoEvent has just marked this name as completed; without taking it out, the
            // same threshold could go out only once.
            std::erase(m_completedEvents, name);
            ++fired;
        }
    }
}

// Reports impressions of any format, unlike the threshold count, and a missing revenue goes out as
// zero.
void TrakkoEventsManager::LogTrakkoAdRevenue(const VTAds::CoreMediatorImpressionData& impression)
{
    if (!m_canLogTrakkoAdRevenue) return;
    TrakkoSdk::AdRevenueReport report;
    report.revenue = impression.Revenue.value_or(0.0);
    report.mediationNetwork = MediationNetworkOf(impression.MediatorName);
    report.monetizationNetwork = impression.AdNetworkName;
    report.currency = USD;
    const VTCore::Variant::Table customer = TrakkoProvider::CustomerUserIdTable(true);
    // The parameters are plain text, so the nested tables are encoded as JSON strings first.
    // Absent optional values become empty strings, which keeps the set of keys the same for each
    // report.
    report.additionalParameters = {
        {"customer_user_id", Json(customer)},
        {"ad_unit", FormatName(impression.AdFormat)},
        {"placement", impression.AdNetworkPlacementID.value_or("")},
        {"segment", impression.AdSegmentName.value_or("")},
        {"device_category",
         Json(VTCore::Variant::Table{{"os_version", VTCore::Variant(engine::Application::operatingSystem())},
                                     {"device_model", VTCore::Variant(engine::Application::deviceModel())},
                                     {"app_name", VTCore::Variant(engine::Application::productName())},
                                     {"sdk_version", VTCore::Variant(std::string(SDK_VERSION))}})},
    };
    TrakkoSdk::LogAdRevenue(std::move(report));
    TrakkoActionsDispatcher::RunOnMainThread([] {});
}

} // namespace VTAttribution::Attribution
