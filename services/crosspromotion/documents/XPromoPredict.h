/*
 * Describes a prediction record and maps server keys to its members, in addition to the base
 * document's mappings. Its amounts start at zero and its texts start absent.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <optional>
#include <string>

namespace VTCrossPromotion
{

// A predicted bid for a creative.
class XPromoPredict : public VTServer::ServerObject<XPromoPredict, VTServer::ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "xpromo_predict_creative";

    std::optional<std::string> campaignId;
    std::optional<std::string> creativeTargetGameId;
    float bid = 0.0f;
    float model_bid = 0.0f;
    float ltv = 0.0f;
    // Uses the same format texts as a creative, so detail::AdTypeFromText can read it.
    std::optional<std::string> adType;
    std::optional<std::string> adUnit;

    static void AddMappings(Mapper& m)
    {
        m.Include<VTServer::ServerObjectDocument>();
        // The server key carries an "app_creative_" prefix that the member name drops, as does the
        // next one.
        m.Map("app_creative_campaign_id", &XPromoPredict::campaignId);
        m.Map("app_creative_target_game_id", &XPromoPredict::creativeTargetGameId);
        m.Map("bid", &XPromoPredict::bid);
        m.Map("model_bid", &XPromoPredict::model_bid);
        m.Map("ltv", &XPromoPredict::ltv);
        m.Map("ad_type", &XPromoPredict::adType);
        m.Map("ad_unit", &XPromoPredict::adUnit);
    }
};

} // namespace VTCrossPromotion
