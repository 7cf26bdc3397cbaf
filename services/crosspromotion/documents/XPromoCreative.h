#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTCrossPromotion
{

// One creative of another game: its ad format, orientation and the stages it shows.
class XPromoCreative : public VTServer::ServerObject<XPromoCreative, VTServer::ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "xpromo_creative";

    // One timer of a stage: "close", "skip" or "duration" and its value.
    class Timer : public VTServer::ServerObject<Timer, VTServer::ServerObjectDocument>
    {
    public:
        std::optional<std::string> key;
        std::int32_t value = 0;

        static void AddMappings(Mapper& m)
        {
            m.Include<VTServer::ServerObjectDocument>();
            m.Map("key", &Timer::key);
            m.Map("value", &Timer::value);
        }
    };

    // One stage of the creative: the asset's address and kind, and its timers.
    class Stage : public VTServer::ServerObject<Stage, VTServer::ServerObjectDocument>
    {
    public:
        std::optional<std::string> url;
        // "html5", "gif", "jpg", "mp4" or "png".
        std::optional<std::string> assetType;
        std::optional<std::vector<Timer>> timers;

        static void AddMappings(Mapper& m)
        {
            m.Include<VTServer::ServerObjectDocument>();
            m.Map("url", &Stage::url);
            m.Map("asset_type", &Stage::assetType);
            m.Map("timers", &Stage::timers);
        }
    };

    std::optional<std::string> name;
    // "rv", "int", "ban" or "bigban".
    std::optional<std::string> adType;
    std::optional<std::string> targetGameID;
    // "landscape" or "portrait".
    std::optional<std::string> orientation;
    std::optional<std::vector<Stage>> stages;

    static void AddMappings(Mapper& m)
    {
        m.Include<VTServer::ServerObjectDocument>();
        m.Map("name", &XPromoCreative::name);
        m.Map("ad_type", &XPromoCreative::adType);
        m.Map("target_game_id", &XPromoCreative::targetGameID);
        m.Map("orientation", &XPromoCreative::orientation);
        m.Map("stages", &XPromoCreative::stages);
    }
};

} // namespace VTCrossPromotion
