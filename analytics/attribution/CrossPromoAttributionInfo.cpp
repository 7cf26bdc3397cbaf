/*
 * Takes a campaign URL apart with two regular expressions, one for the app id behind the link
 * domain and one for the query parameters, and collects the result in an info object. The setters
 * then add or overwrite entries in the same parameter map, so the last write to a name wins. The
 * link domain is shared by all info objects and has to be set before a URL is parsed.
 */
#include "analytics/attribution/CrossPromoAttributionInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineStatic.h"

#include <charconv>
#include <regex>
#include <utility>

#if !defined(TAZZAROLL_TRAKKO_LINK_DOMAIN)
#define TAZZAROLL_TRAKKO_LINK_DOMAIN ""
#endif

namespace VTAttribution::Attribution
{

namespace
{
std::string& Domain()
{
    // Returned by reference, so SetLinkDomain changes the value that later parses read.
    static engine::EngineStatic<std::string> domain(std::string(TAZZAROLL_TRAKKO_LINK_DOMAIN));
    return *domain;
}

// The domain as literal text inside a regular expression.
std::string Escaped(const std::string& text)
{
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string out;
    for (const char c : text)
    {
        // A backslash goes before each special character: "a.b" becomes "a\.b". Unescaped, the dot
        // would match any character and let other domains through.
        if (special.find(c) != std::string::npos) out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string Fixed(double value, int decimals)
{
    // Room for the largest double written out in full.
    char buffer[512];
    // to_chars ignores the locale, so the decimal separator is a point on every device.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}
} // namespace

CrossPromoAttributionInfo::CrossPromoAttributionInfo(std::string appId, std::string campaign)
    : AppId(std::move(appId)), Campaign(std::move(campaign))
{
}

const std::string& CrossPromoAttributionInfo::LinkDomain()
{
    return Domain();
}

void CrossPromoAttributionInfo::SetLinkDomain(std::string domain)
{
    Domain() = std::move(domain);
}

std::optional<std::string> CrossPromoAttributionInfo::CampaignAppIdPattern()
{
    // With an empty domain the pattern would shrink to "/([^?]*)" and match any URL that has a
    // slash.
    if (Domain().empty()) return std::nullopt;
    return Escaped(Domain()) + "/([^?]*)";
}

std::unique_ptr<CrossPromoAttributionInfo>
CrossPromoAttributionInfo::GetInfoFromCampaignUrl(const std::string& campaignUrl,
                                                  const std::string& campaignId)
{
    const auto pattern = CampaignAppIdPattern();
    if (!pattern) return nullptr;
    std::smatch appIdMatch;
    // A search and not a full match, so a scheme may stand before the domain and the query after
    // the path.
    const bool matched = std::regex_search(campaignUrl, appIdMatch, std::regex(*pattern));

    std::map<std::string, std::string> parameters;
    static const std::regex params(CAMPAIGN_PARAMS_PATTERN);
    // Each match gives one name and value, and a repeated name keeps its last value:
    // "?a=1&b=2&a=3" yields a=3 and b=2. Values are stored as written, without URL decoding.
    for (auto it = std::sregex_iterator(campaignUrl.begin(), campaignUrl.end(), params);
         it != std::sregex_iterator(); ++it)
        parameters[(*it)[1].str()] = (*it)[2].str();

    if (!matched) return nullptr;
    auto info = std::make_unique<CrossPromoAttributionInfo>(appIdMatch[1].str(), campaignId);
    for (auto& [name, value] : parameters)
        info->Params[name] = value;
    info->SetVendorId();
    return info;
}

void CrossPromoAttributionInfo::SetParameter(const std::string& name, const std::string& value)
{
    Params[name] = value;
}

void CrossPromoAttributionInfo::SetVendorId()
{
    const std::string& id = engine::Application::deviceUniqueIdentifier();
    // Without a device identifier the parameter is left out, so the placeholder text is not sent
    // as if it were an id.
    if (id != NO_DEVICE_IDENTIFIER) SetParameter(HASHED_ADID_PARAM, id);
}

void CrossPromoAttributionInfo::SetHasProviderFill(bool hasFill)
{
    const char* value = hasFill ? PROVIDER_FILL_VALUE : PROVIDER_NO_FILL_VALUE;
    SetParameter(PROVIDER_FILL_PARAM1, value);
    SetParameter(PROVIDER_FILL_PARAM2, value);
}

void CrossPromoAttributionInfo::SetAdUniqueId(const std::string& id)
{
    if (!id.empty()) SetParameter(AD_UNIQUE_ID_PARAM, id);
}

void CrossPromoAttributionInfo::SetAdImpressionCount(int count)
{
    SetParameter(AD_IMPRESSION_COUNT_PARAM, std::to_string(count));
}

void CrossPromoAttributionInfo::SetCampaignCost(std::optional<float> cost)
{
    // Fixed notation avoids an exponent for small costs: 0.5 is written as "0.50000000" and a
    // missing cost as "0.00000000".
    SetParameter(COST_VALUE_PARAM, Fixed(cost.value_or(0.f), 8));
    SetParameter(COST_MODEL_PARAM, COST_MODEL_CPI_VALUE);
}

std::string CrossPromoAttributionInfo::ToString() const
{
    std::string text = "appId: " + AppId + ", campaign: " + Campaign + " params: [";
    for (const auto& [name, value] : Params)
        text += " \"" + name + "\": \"" + value + "\" ";
    return text + "]";
}

} // namespace VTAttribution::Attribution
