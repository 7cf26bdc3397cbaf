/*
 * Interprets a campaign's type text as an enum value and exports the whole campaign as a table.
 * Both only read the campaign, and the export builds on the helpers shared with creatives.
 */
#include "services/crosspromotion/documents/XPromoCampaignExtensions.h"

#include "services/crosspromotion/documents/PublicFieldsTable.h"
#include "services/crosspromotion/documents/XPromoCampaign.h"

namespace VTCrossPromotion
{

XPromoCampaignExtensions::CampaignType
XPromoCampaignExtensions::GetCampaignType(const XPromoCampaign& campaign)
{
    if (!campaign.type) return CampaignType::DISABLED;
    // The comparison is exact and case-sensitive, so "ml" gives ML but "ML" falls through to
    // DISABLED.
    if (*campaign.type == TYPE_ML) return CampaignType::ML;
    if (*campaign.type == TYPE_TESTING) return CampaignType::TESTING;
    if (*campaign.type == TYPE_BOOST) return CampaignType::BOOST;
    return CampaignType::DISABLED;
}

std::optional<VTCore::VariantTable> XPromoCampaignExtensions::GetHashtable(const XPromoCampaign& campaign)
{
    using detail::TextOrNull;
    using VTCore::Variant;
    VTCore::VariantTable table;
    // Keys from here on are member names, not server keys: "clickUrl" rather than "click_url".
    detail::AddDocumentFields(table, campaign);
    table.Set("creativeID", TextOrNull(campaign.creativeID));
    table.Set("campaignID", TextOrNull(campaign.campaignID));
    // The raw text is exported rather than the enum, so an unrecognised type stays visible even
    // though GetCampaignType reports it as DISABLED.
    table.Set("type", TextOrNull(campaign.type));
    table.Set("clickUrl", TextOrNull(campaign.clickUrl));
    table.Set("cohortCampaignName", TextOrNull(campaign.cohortCampaignName));
    table.Set("impressionIndex", Variant(campaign.impressionIndex));
    table.Set("probability", Variant(campaign.probability));
    table.Set("minLtv", Variant(campaign.minLtv));
    table.Set("maxBid", Variant(campaign.maxBid));
    table.Set("minBid", Variant(campaign.minBid));
    return detail::ThroughJson(std::move(table));
}

} // namespace VTCrossPromotion
