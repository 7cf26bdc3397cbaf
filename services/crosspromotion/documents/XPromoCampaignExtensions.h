#pragma once

#include "core/variant/Variant.h"

#include <optional>

namespace VTCrossPromotion
{

class XPromoCampaign;

class XPromoCampaignExtensions
{
public:
    enum class CampaignType
    {
        ML = 0,
        TESTING = 1,
        BOOST = 2,
        DISABLED = 3,
    };

    static constexpr const char* TYPE_ML = "ml";
    static constexpr const char* TYPE_TESTING = "testing";
    static constexpr const char* TYPE_BOOST = "boost";

    // From "campaign_type"; any other text (or none) is DISABLED.
    static CampaignType GetCampaignType(const XPromoCampaign& campaign);
    // The campaign's public fields by field name, through JSON text; none when that fails.
    static std::optional<VTCore::VariantTable> GetHashtable(const XPromoCampaign& campaign);
};

} // namespace VTCrossPromotion
