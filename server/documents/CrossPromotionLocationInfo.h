/*
 * Describes one advertisement location through switches that start out false, plus an open table
 * of further settings. AddMappings ties each member to its snake case wire key.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// Where cross-promotion advertisements show, and how.
class CrossPromotionLocationInfo : public ServerObject<CrossPromotionLocationInfo, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "cross_promotion_location";

    std::optional<std::string> name;
    bool mute = false;
    bool showAds = false;
    bool dailyReset = false;
    // A generic table, not named members, so a setting added inside it needs no new mapping here.
    std::optional<VTCore::VariantTable> customSettings;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("name", &CrossPromotionLocationInfo::name);
        m.Map("mute", &CrossPromotionLocationInfo::mute);
        m.Map("show_ads", &CrossPromotionLocationInfo::showAds);
        m.Map("daily_reset", &CrossPromotionLocationInfo::dailyReset);
        m.Map("custom_settings", &CrossPromotionLocationInfo::customSettings);
    }
};

} // namespace VTServer
