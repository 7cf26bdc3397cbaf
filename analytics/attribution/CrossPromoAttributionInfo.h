#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace VTAttribution::Attribution
{

// The answer to an attributed cross-promotion click: whether it went through, and the store
// link when one was made.
using CrossPromoClickCallback = std::function<void(bool success, const std::optional<std::string>& link)>;

// A cross-promotion campaign link taken apart: the promoted app, the campaign and the link's
// parameters, enriched with the promotion's own before it is attributed.
class CrossPromoAttributionInfo
{
public:
    static constexpr const char* CAMPAIGN_PARAMS_PATTERN = "(?:\\?|&)([^=]*)=([^&|\\s]*)";
    static constexpr const char* CAMPAIGN_PARAM_NAME = "tk_c_id";
    static constexpr const char* PROVIDER_FILL_PARAM1 = "tk_adset_id";
    static constexpr const char* PROVIDER_FILL_PARAM2 = "tk_adset";
    static constexpr const char* PROVIDER_FILL_VALUE = "paid";
    static constexpr const char* PROVIDER_NO_FILL_VALUE = "no_fill";
    static constexpr const char* AD_UNIQUE_ID_PARAM = "tk_sub2";
    static constexpr const char* AD_IMPRESSION_COUNT_PARAM = "tk_sub3";
    static constexpr const char* COST_VALUE_PARAM = "tk_cost_value";
    static constexpr const char* COST_MODEL_PARAM = "tk_cost_model";
    static constexpr const char* COST_MODEL_CPI_VALUE = "CPI";
    static constexpr const char* IDFV_PARAM = "idfv";
    static constexpr const char* HASHED_ADID_PARAM = "md5_android_id";
    // What the platform answers when it has no unique identifier.
    static constexpr const char* NO_DEVICE_IDENTIFIER = "n/a";

    std::string AppId;
    std::string Campaign;
    std::map<std::string, std::string> Params;

    CrossPromoAttributionInfo(std::string appId, std::string campaign);

    // The attribution service's link domain, a build setting; every new engine starts with it.
    // Empty: no link matches.
    static const std::string& LinkDomain();
    static void SetLinkDomain(std::string domain);
    // The app-id pattern: the path after the link domain and "/" up to the first "?". None
    // without a link domain.
    static std::optional<std::string> CampaignAppIdPattern();

    // Null when the URL is not a campaign link of the service's domain.
    static std::unique_ptr<CrossPromoAttributionInfo> GetInfoFromCampaignUrl(const std::string& campaignUrl,
                                                                             const std::string& campaignId);

    void SetParameter(const std::string& name, const std::string& value);
    void SetVendorId();
    void SetHasProviderFill(bool hasFill);
    void SetAdUniqueId(const std::string& id);
    void SetAdImpressionCount(int count);
    // US dollars; none counts as 0.
    void SetCampaignCost(std::optional<float> cost);

    std::string ToString() const;
};

} // namespace VTAttribution::Attribution
