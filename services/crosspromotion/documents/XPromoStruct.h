/*
 * Holds the cross-promotion plan as a server object whose fields are bound to document keys.
 * AddMappings includes the base document's mappings first, then ties each member to its key.
 */
#pragma once

#include "services/crosspromotion/documents/XPromoCampaign.h"
#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace VTCrossPromotion
{

// The cross-promotion plan for a player: impression limits and the ordered and weighted
// campaign lists.
class XPromoStruct : public VTServer::ServerObject<XPromoStruct, VTServer::ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "xpromo_struct";

    float currentLtv = 0.0f;
    std::int32_t maxImpressionsPerSession = 0;
    std::int32_t cooldownCount = 0;
    std::int32_t cooldownMs = 0;
    // Both lists are optional, so an unset list stays distinct from an empty one; check for a
    // value before reading.
    std::optional<std::vector<XPromoCampaign>> orderedCampaigns;
    std::optional<std::vector<XPromoCampaign>> weightedCampaigns;

    static void AddMappings(Mapper& m)
    {
        m.Include<VTServer::ServerObjectDocument>();
        // Keys and member names differ in places: cooldownCount is bound to
        // "impression_cooldown_count".
        m.Map("current_ltv", &XPromoStruct::currentLtv);
        m.Map("max_impressions_per_session", &XPromoStruct::maxImpressionsPerSession);
        m.Map("impression_cooldown_count", &XPromoStruct::cooldownCount);
        m.Map("impression_cooldown_ms", &XPromoStruct::cooldownMs);
        m.Map("ordered_campaigns", &XPromoStruct::orderedCampaigns);
        m.Map("weighted_campaigns", &XPromoStruct::weightedCampaigns);
    }
};

} // namespace VTCrossPromotion
