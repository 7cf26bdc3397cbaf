/*
 * Starts the mediation SDK with a checked key and, once the SDK reports that it is initialised,
 * creates one provider object for each ad format in use. Until then the format pointers are null,
 * so the calls that need a format test its pointer and do nothing or return an empty answer.
 * Showing, pausing and banner control are passed on to these objects. Their impression wrappers
 * come back here, where they are turned into neutral records, waterfall status tables and the
 * analytics event, with the competitor data attached beforehand going into that event.
 */
#include "ads/mediation/AdsProviderMediation.h"

#include "ads/mediation/MediationBannersProvider.h"
#include "ads/mediation/MediationFullscreenSupport.h"
#include "ads/mediation/MediationInterstitialsProvider.h"
#include "ads/mediation/MediationRewardVideosProvider.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/json/JsonSerializer.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/math/Color.h"
#include "platform/ads/MediationSdk.h"
#include "services/consent/GDPRAccess.h"
#include "settings/sections/GameSettings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace VTAds
{

using Sdk = platform::ads::MediationSdk;

namespace
{
constexpr const char* FORMAT_INTER = "INTER";
constexpr const char* FORMAT_REWARDED = "REWARDED";
constexpr const char* FORMAT_BANNER = "BANNER";
constexpr const char* FORMAT_LEADER = "LEADER";

// The result is itself a JSON object, for example {"Error": "Json Size Too Big, Size: 4001 For
// MEDIATION "}. The text in what goes in unescaped, so it must hold no quotes or backslashes.
std::string SizeError(std::size_t size, const std::string& what)
{
    return R"({"Error": "Json Size Too Big, Size: )" + std::to_string(size) + " For " + what + "\"}";
}
} // namespace

// Constructor and destructor are defined here because the header only forward-declares the three
// provider classes, and destroying a unique_ptr needs the complete type.
AdsProviderMediation::AdsProviderMediation() = default;

AdsProviderMediation::~AdsProviderMediation()
{
    // The registered handler captures this, so it must be gone before the object is.
    Sdk::OnSdkInitializedEvent.RemoveOwner(this);
}

std::optional<std::string> AdsProviderMediation::SdkKey()
{
    // An environment variable that is set but malformed, even an empty one, gives no key at all:
    // the packaged settings are read only when the variable does not exist. A missing resource, a
    // missing member or a member that is no string leaves the key empty, which the length test
    // then rejects.
    std::string key;
    if (const char* value = std::getenv(SDK_KEY_VARIABLE))
        key = value;
    else if (const auto text = engine::Resources::LoadText(SDK_SETTINGS_RESOURCE))
    {
        const VTCore::Variant settings = VTCore::JsonSerializer::JsonDecode(*text);
        const VTCore::Variant* packaged = settings.Find(SDK_SETTINGS_KEY);
        if (packaged && packaged->IsString()) key = packaged->AsString();
    }
    if (key.size() != SDK_KEY_LENGTH) return std::nullopt;
    // The cast keeps std::isalnum defined for characters outside ASCII, which may be negative as
    // plain char.
    for (const char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return std::nullopt;
    return key;
}

void AdsProviderMediation::Init(engine::GameObject*)
{
    const auto key = SdkKey();
    if (!key)
    {
        // Without a key the SDK cannot start, and no format is ever ready.
        if (!m_missingKeyReported)
            engine::Log::Warning("Mediation SDK not started: no SDK key of the issued form in ",
                                 SDK_KEY_VARIABLE, " or ", SDK_SETTINGS_RESOURCE);
        m_missingKeyReported = true;
        return;
    }
    // Each Init registers anew; the handler's guard lets only the first callback work.
    Sdk::OnSdkInitializedEvent.RemoveOwner(this);
    // The handler is registered before InitializeSdk so that a callback raised during that call is
    // not missed, and the key has to be set before the start as well.
    Sdk::OnSdkInitializedEvent.Add([this](const Sdk::SdkConfiguration&) { OnSdkInitialized(); }, this);
    Sdk::SetSdkKey(*key);
    Sdk::InitializeSdk();
}

void AdsProviderMediation::OnSdkInitialized()
{
    // A second callback would replace the provider objects and lose their loaded ads and
    // waterfalls. The formats are created here and not in Init because their constructors may call
    // the SDK at once, as the banner one does when it creates its views.
    if (m_initialised) return;
    m_initialised = true;
    if (IsProvidingInterstitials())
        m_interstitialsProvider = std::make_unique<MediationInterstitialsProvider>(*this);
    if (IsProvidingRewardVideo())
        m_rewardVideosProvider = std::make_unique<MediationRewardVideosProvider>(*this);
    if (IsProvidingBanner()) m_bannersProvider = std::make_unique<MediationBannersProvider>(*this);
}

int AdsProviderMediation::GetWaterfallIndex()
{
    // Only interstitials count here. The index is a position in their current waterfall, and -1
    // means that the provider does not exist yet or has no ad to choose.
    return m_interstitialsProvider ? m_interstitialsProvider->BestWaterfallIndex : -1;
}

bool AdsProviderMediation::IsInterstitialReady()
{
    return m_interstitialsProvider && m_interstitialsProvider->IsAdReady() && m_initialised;
}

void AdsProviderMediation::ShowInterstitial(const std::string& location, Callback adShowCalledCallback)
{
    // With no ad ready the method returns silently and the callback is not called, so callers must
    // not wait for it.
    if (!IsInterstitialReady()) return;
    m_interstitialsProvider->ShowAd(location);
    if (adShowCalledCallback) adShowCalledCallback();
}

bool AdsProviderMediation::IsRewardedVideoAvailable(const std::string&)
{
    return m_rewardVideosProvider && m_rewardVideosProvider->IsAdReady() && m_initialised;
}

void AdsProviderMediation::ShowRewardedVideo(const std::string& location, Callback adShowCalledCallback)
{
    // As with interstitials, the callback runs only when an ad is ready. The location plays no
    // part in that test; it is only handed on to ShowAd.
    if (!IsRewardedVideoAvailable(location)) return;
    if (adShowCalledCallback) adShowCalledCallback();
    m_rewardVideosProvider->ShowAd(location);
}

void AdsProviderMediation::OnApplicationPause(bool isPaused)
{
    // Fullscreen formats need the pause to keep it out of their load times. Banners get no call,
    // since their wrappers start and finish a load in one step.
    if (m_interstitialsProvider) m_interstitialsProvider->OnApplicationPause(isPaused);
    if (m_rewardVideosProvider) m_rewardVideosProvider->OnApplicationPause(isPaused);
}

void AdsProviderMediation::LoadBanner()
{
    if (m_initialised && m_bannersProvider) m_bannersProvider->ShowAds();
}

void AdsProviderMediation::SetBannerPosition(BannerPosition pos)
{
    if (m_bannersProvider) m_bannersProvider->SetBannerPosition(pos);
}

void AdsProviderMediation::SetBannerBackgroundColor(const engine::Color& colour)
{
    if (m_bannersProvider) m_bannersProvider->SetBackgroundColor(colour);
}

void AdsProviderMediation::DestroyBanner()
{
    if (m_initialised && m_bannersProvider) m_bannersProvider->StopAds();
}

void AdsProviderMediation::SetConsent(bool)
{
    // Only an answer the player has given reaches the SDK.
    const auto* gdpr = VTCore::Zirodadu::GDPR();
    // The parameter is ignored: what goes to the SDK is the answer stored by the GDPR service.
    // Without the service or an answer, the SDK's consent setting is left untouched.
    if (!gdpr || !gdpr->HasAnsweredGDPR()) return;
    Sdk::SetHasUserConsent(gdpr->HasGivenConsent());
}

VTCore::VariantTable AdsProviderMediation::GetWaterfallStatusData()
{
    VTCore::VariantTable status;
    // All three keys are present in every result; a format without a provider gets an empty table,
    // so readers need not test for the key.
    status.Set("banner",
               VTCore::Variant(WaterFallStatusFromListToHashTable(
                   m_bannersProvider ? m_bannersProvider->GetWaterfallStatus() : MediationWaterfall())));
    status.Set("interstitial", VTCore::Variant(WaterFallStatusFromListToHashTable(
                                   m_interstitialsProvider ? m_interstitialsProvider->GetWaterfallStatus()
                                                           : MediationWaterfall())));
    status.Set("reward", VTCore::Variant(WaterFallStatusFromListToHashTable(
                             m_rewardVideosProvider ? m_rewardVideosProvider->GetWaterfallStatus()
                                                    : MediationWaterfall())));
    return status;
}

VTCore::VariantTable
AdsProviderMediation::WaterFallStatusFromListToHashTable(const MediationWaterfall& waterfall)
{
    VTCore::VariantTable table;
    int number = 1;
    for (const auto& entry : waterfall)
    {
        VTCore::VariantTable row = GetWaterfallTable(entry);
        row.Set("Waterfall settings index", VTCore::Variant(entry.originalIndex));
        // The leading number is the place in the list, counted from 1, and the index is the row in
        // the settings, counted from 0. After a shuffle they differ: row 2 in first place becomes
        // "1. waterfall - index: 2". The number also keeps the keys distinct.
        table.Set(std::to_string(number++) + ". waterfall - index: " + std::to_string(entry.originalIndex),
                  VTCore::Variant(std::move(row)));
    }
    return table;
}

VTCore::VariantTable AdsProviderMediation::GetWaterfallTable(const MediationWaterfallStatusData& entry)
{
    VTCore::VariantTable row;
    row.Set("AD unit ID", VTCore::Variant(entry.adUnitId));
    // Loaded means that ad info is present, which is what makes the dereference of
    // GetImpressionData below valid. An entry that is not loaded gets only its unit id, the flag
    // and later its settings index.
    const bool loaded = entry.impressionData && entry.impressionData->IsLoaded();
    row.Set("Is Loaded", VTCore::Variant(loaded));
    if (loaded)
    {
        row.Set("AD Network", VTCore::Variant(entry.impressionData->GetImpressionData()->networkName));
        const auto revenue = entry.impressionData->GetRevenue();
        // A revenue of 0 shows up as an empty variant here, because GetRevenue reports it as none.
        row.Set("AD Revenue", revenue ? VTCore::Variant(*revenue) : VTCore::Variant());
        const auto& id = entry.impressionData->GetAdUniqueID();
        row.Set("AD unique ID", id ? VTCore::Variant(*id) : VTCore::Variant());
    }
    return row;
}

void AdsProviderMediation::SetBannersVisible(bool visible)
{
    if (m_bannersProvider) m_bannersProvider->SetBannersVisible(visible);
}

float AdsProviderMediation::GetBannerHeight()
{
    const float baseHeight = static_cast<float>(IsTabletOrIpad() ? BANNER_HEIGHT_IPAD_DP : BANNER_HEIGHT_DP);
    // The height in pixels is rounded up to the next multiple of 10. At density 2.625 a phone gets
    // 157.5, which becomes 160; a tablet at density 2 gets 180, which stays 180.
    return std::ceil(Sdk::GetScreenDensity() * baseHeight / 10.f) * 10.f;
}

bool AdsProviderMediation::IsTabletOrIpad()
{
    // Pixels divided by dpi give inches, and Pythagoras gives the diagonal. 1600 x 2560 at 320 dpi
    // is 5 x 8 inches, about 9.4, so a tablet; 1080 x 1920 at 480 dpi is 2.25 x 4 inches, about
    // 4.6, so a phone.
    const float dpi = engine::Screen::dpi();
    const float width = static_cast<float>(engine::Screen::width()) / dpi;
    const float height = static_cast<float>(engine::Screen::height()) / dpi;
    return std::sqrt(width * width + height * height) >= TABLET_DIAGONAL_SCREEN_SIZE;
}

void AdsProviderMediation::ClearInterstitial()
{
    if (m_interstitialsProvider) m_interstitialsProvider->ClearCurrentAd();
}

std::optional<CoreMediatorImpressionData>
AdsProviderMediation::BuildRecord(const std::shared_ptr<MediationImpressionDataWrapper>& wrapper,
                                  AdFormat format) const
{
    // A wrapper exists before its ad does, so a non-null pointer is not enough: without ad info
    // there is nothing to dereference below.
    if (!wrapper || !wrapper->IsLoaded()) return std::nullopt;
    const auto& ad = *wrapper->GetImpressionData();
    // The record takes the raw revenue, so a 0 stays 0 here, while GetRevenue would report none.
    // An ad format that GetAdFormatStandard does not know leaves the standard name empty but keeps
    // the SDK's own name beside it.
    return CoreMediatorImpressionData(wrapper->GetAdUniqueID().value_or(""), format,
                                      GetAdFormatStandard(ad.adFormat), ad.adFormat, ad.revenue,
                                      wrapper->GetJsonRepresentation(), PROVIDER_NAME, ad.networkName,
                                      std::nullopt, std::nullopt);
}

std::optional<CoreMediatorImpressionData> AdsProviderMediation::GetCoreInterstitialImpressionData()
{
    return BuildRecord(PendingIntImpressionData(), AdFormat::INTERSTITIAL);
}
std::optional<CoreMediatorImpressionData> AdsProviderMediation::GetCoreRewardImpressionData()
{
    return BuildRecord(PendingRVImpressionData(), AdFormat::REWARD);
}
std::optional<CoreMediatorImpressionData> AdsProviderMediation::GetCoreBannerImpressionData()
{
    // Banners use the current impression, where the two fullscreen formats use the pending one.
    // After DestroyBanner there may be no current impression, and the result is then none.
    return BuildRecord(CurrentBannerImpressionData(), AdFormat::BANNER);
}

void AdsProviderMediation::SetCompetitorDataInterstitial(const CoreCompetitorImpressionData& competitorData)
{
    if (m_interstitialsProvider)
        m_interstitialsProvider->PendingImpressionData()->SetCompetitorImpressionData(competitorData);
}
void AdsProviderMediation::SetCompetitorDataRewarded(const CoreCompetitorImpressionData& competitorData)
{
    if (m_rewardVideosProvider)
        m_rewardVideosProvider->PendingImpressionData()->SetCompetitorImpressionData(competitorData);
}
void AdsProviderMediation::SetCompetitorDataBanner(const CoreCompetitorImpressionData& competitorData)
{
    // The provider may exist without a current impression, since stopping the banners drops it, so
    // the wrapper itself is tested here.
    if (auto current = CurrentBannerImpressionData()) current->SetCompetitorImpressionData(competitorData);
}

void AdsProviderMediation::CanUseProvider(const std::function<void(bool)>& callback)
{
    // The answer is given at once, before this method returns, and is true whether or not the SDK
    // has started.
    if (callback) callback(true);
}

std::optional<std::string> AdsProviderMediation::GetAdFormatStandard(const std::string& adFormat)
{
    if (adFormat == FORMAT_INTER) return "interstitial";
    if (adFormat == FORMAT_REWARDED) return "reward";
    // Leaderboards are reported as banners. Other names, including a lower-case "inter", have no
    // standard form.
    if (adFormat == FORMAT_BANNER || adFormat == FORMAT_LEADER) return "banner";
    return std::nullopt;
}

std::int64_t AdsProviderMediation::GetMediatorJsonMaxCount()
{
    const auto settings = MediationSupport::CurrentSettings();
    const auto* adSettings = settings ? settings->GetAdSettings() : nullptr;
    // A configured 0 counts as not set and gives the built-in limit, as do missing settings.
    if (adSettings && adSettings->mediatorJsonMaxCount != 0) return adSettings->mediatorJsonMaxCount;
    return JSON_MAX_CHARACTER_COUNT;
}

std::string
AdsProviderMediation::ReturnAllCompetitorsAuctionResultJson(MediationImpressionDataWrapper& impressionData)
{
    std::string text =
        impressionData.GetCompetitorImpressionData().AllCompetitorsAuctionResultJson.value_or("");
    // This covers competitor data that was set without a result text; the data a wrapper makes for
    // itself already has one of the same shape.
    if (text.empty())
        text = std::string("{\"") + PROVIDER_NAME + "\":" + impressionData.GetJsonRepresentation() + "}";
    // The size is counted in bytes, so a character outside ASCII counts more than once. With a
    // limit of 4000, a text of 4000 bytes passes and one of 4001 is replaced as a whole by the
    // error object, as cutting it would leave broken JSON.
    if (static_cast<std::int64_t>(text.size()) > GetMediatorJsonMaxCount())
        return SizeError(text.size(), std::string(PROVIDER_NAME) + " ");
    return text;
}

void AdsProviderMediation::SendCustomImpressionData(MediationImpressionDataWrapper& impressionData,
                                                    const std::string& type, bool sendInstantly)
{
    const auto& ad = impressionData.GetImpressionData();
    // Without ad info there is no impression to describe, and without the analytics service
    // nowhere to send it; both cases end quietly.
    if (!ad) return;
    auto* analytics = VTCore::Zirodadu::Analytics();
    if (!analytics) return;
    // The getter may first have to build and store this data in the wrapper, which is why the
    // wrapper is not const. The copy stays unaffected by the later call that uses the same
    // wrapper.
    const CoreCompetitorImpressionData competitor = impressionData.GetCompetitorImpressionData();
    VTAnalytics::Analytics::AdImpressionUnifiedSchema::Impression impression;
    impression.adType = type;
    impression.mediator = PROVIDER_NAME;
    impression.unitID = ad->adUnitIdentifier;
    impression.unitName = "";
    impression.unitFormat = GetAdFormatStandard(ad->adFormat).value_or("");
    impression.location = impressionData.AdImpressionLocation.value_or("");
    // The bid is left unset for a revenue of 0, so the event tells no bid from a real amount.
    impression.bid = impressionData.GetRevenue();
    impression.competitorBestBid = competitor.CompetitorBestBid;
    impression.competitorBestMediatorName = competitor.CompetitorName;
    impression.competitorsAuctionResultJson = ReturnAllCompetitorsAuctionResultJson(impressionData);
    impression.networkName = ad->networkName;
    impression.networkPlacementID = ad->networkPlacement;
    impression.uniqueID = impressionData.GetAdUniqueID().value_or("");
    impression.creativeID = ad->creativeIdentifier;
    impression.loadTime = impressionData.GetLoadDuration();
    impression.abGroup = "";
    impression.segmentName = "";
    impression.lifetimeRevenue = std::nullopt;
    analytics->AddEvent(VTAnalytics::Analytics::AdImpressionUnifiedSchema(impression));
    // Flushing sends the session's events now instead of leaving this one queued with the rest.
    if (sendInstantly) analytics->FlushSession();
}

std::shared_ptr<MediationImpressionDataWrapper> AdsProviderMediation::CurrentBannerImpressionData() const
{
    // The caller shares ownership of the wrapper, so it stays alive when the provider moves on to
    // another impression. Null means no provider, or banners that have been stopped.
    return m_bannersProvider ? m_bannersProvider->CurrentImpressionData : nullptr;
}
std::shared_ptr<MediationImpressionDataWrapper> AdsProviderMediation::CurrentIntImpressionData() const
{
    return m_interstitialsProvider ? m_interstitialsProvider->CurrentImpressionData : nullptr;
}
std::shared_ptr<MediationImpressionDataWrapper> AdsProviderMediation::CurrentRVImpressionData() const
{
    return m_rewardVideosProvider ? m_rewardVideosProvider->CurrentImpressionData : nullptr;
}
std::shared_ptr<MediationImpressionDataWrapper> AdsProviderMediation::PendingIntImpressionData() const
{
    // The pending impression is the one that records and competitor data of the fullscreen formats
    // go to, as opposed to the current one above.
    return m_interstitialsProvider ? m_interstitialsProvider->PendingImpressionData() : nullptr;
}
std::shared_ptr<MediationImpressionDataWrapper> AdsProviderMediation::PendingRVImpressionData() const
{
    return m_rewardVideosProvider ? m_rewardVideosProvider->PendingImpressionData() : nullptr;
}

} // namespace VTAds
