/*
 * Describes a campaign record and ties each server key to a member through AddMappings, on top of
 * the base document's own mappings. The numbers start at zero, while the texts are optional, so an
 * absent text stays distinct from an empty one.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTCrossPromotion
{

// One campaign of a creative; a creative's campaigns are ordered by their impression index.
class XPromoCampaign : public VTServer::ServerObject<XPromoCampaign, VTServer::ServerObjectDocument>
{
public:
    std::optional<std::string> creativeID;
    std::optional<std::string> campaignID;
    // "ml", "testing" or "boost".
    std::optional<std::string> type;
    std::optional<std::string> clickUrl;
    std::optional<std::string> cohortCampaignName;
    std::int32_t impressionIndex = 0;
    float probability = 0.0f;
    float minLtv = 0.0f;
    float maxBid = 0.0f;
    float minBid = 0.0f;

    // The keys are the server's names and often differ from the members':
    // "xpromo_campaign_impression_index" fills impressionIndex. Renaming a member is harmless
    // here, but changing a key breaks the match with the server data. A new field needs its own
    // line.
    static void AddMappings(Mapper& m)
    {
        m.Include<VTServer::ServerObjectDocument>();
        m.Map("xpromo_creative_id", &XPromoCampaign::creativeID);
        m.Map("xpromo_campaign_id", &XPromoCampaign::campaignID);
        m.Map("campaign_type", &XPromoCampaign::type);
        m.Map("click_url", &XPromoCampaign::clickUrl);
        m.Map("cohort_campaign_name", &XPromoCampaign::cohortCampaignName);
        m.Map("xpromo_campaign_impression_index", &XPromoCampaign::impressionIndex);
        m.Map("probability", &XPromoCampaign::probability);
        m.Map("min_ltv", &XPromoCampaign::minLtv);
        m.Map("max_bid", &XPromoCampaign::maxBid);
        m.Map("min_bid", &XPromoCampaign::minBid);
    }
};

} // namespace VTCrossPromotion
