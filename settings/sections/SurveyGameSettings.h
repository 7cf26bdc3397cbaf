#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VTGameSettings
{

// The survey offer, its address and its first and repeated show points.
class SurveyGameSettings : public VTServer::ServerObject<SurveyGameSettings>
{
public:
    bool enabled = false;
    std::optional<std::string> surveyUrl;
    std::int32_t timesToShowSurvey = 0;
    std::int32_t firstShowAfterXBoots = 0;
    std::int32_t firstShowAfterXGames = 0;
    std::int32_t loopShowAfterXBoots = 0;
    std::int32_t loopShowAfterXGames = 0;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
