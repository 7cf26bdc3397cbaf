/*
 * Carries one advertisement as the backend describes it: its placement, its media links and its
 * playback numbers. The text members are optional, so an absent text stays distinct from an empty
 * one, while the plain numbers start at 0 and cannot show absence.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTServer
{

// A cross-promotion advertisement.
class CrossPromotionAd : public ServerObject<CrossPromotionAd, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "cross_promotion_ad";

    std::optional<std::string> locationId;
    std::optional<std::string> name;
    std::int32_t adIndex = 0;
    std::optional<std::string> videoUrl;
    std::int32_t loopCount = 0;
    std::optional<std::string> status;
    std::optional<std::string> actionUrl;
    std::optional<std::string> backupImageUrl;
    std::int64_t timer = 0;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("location_id", &CrossPromotionAd::locationId);
        m.Map("name", &CrossPromotionAd::name);
        m.Map("ad_index", &CrossPromotionAd::adIndex);
        m.Map("video_url", &CrossPromotionAd::videoUrl);
        m.Map("loop_count", &CrossPromotionAd::loopCount);
        m.Map("status", &CrossPromotionAd::status);
        // The wire says actioned_url where the member says actionUrl; the key has to stay as
        // spelled here.
        m.Map("actioned_url", &CrossPromotionAd::actionUrl);
        m.Map("backup_image_url", &CrossPromotionAd::backupImageUrl);
        // Only the key carries the unit, milliseconds.
        m.Map("timer_ms", &CrossPromotionAd::timer);
    }
};

} // namespace VTServer
