/*
 * Binds the survey switch, its address, its show limit and its show points to settings keys.
 */
#include "settings/sections/SurveyGameSettings.h"

namespace VTGameSettings
{

void SurveyGameSettings::AddMappings(Mapper& m)
{
    m.Map("enabled", &SurveyGameSettings::enabled);
    m.Map("surveyUrl", &SurveyGameSettings::surveyUrl);
    m.Map("timesToShowSurvey", &SurveyGameSettings::timesToShowSurvey);
    // The show points count boots and games, once for the first showing and once for repeats.
    m.Map("firstShowAfterXBoots", &SurveyGameSettings::firstShowAfterXBoots);
    m.Map("firstShowAfterXGames", &SurveyGameSettings::firstShowAfterXGames);
    m.Map("loopShowAfterXBoots", &SurveyGameSettings::loopShowAfterXBoots);
    m.Map("loopShowAfterXGames", &SurveyGameSettings::loopShowAfterXGames);
}

} // namespace VTGameSettings
