#include "settings/sections/GameSettings.h"

namespace VTGameSettings
{

void GameSettings::AddMappings(Mapper& m)
{
    m.Include<VTServer::ServerObjectDocument>();
    m.Map("adPlacementProviderWaterfall", &GameSettings::adPlacementProviderWaterfall);
    m.Map("adSettings", &GameSettings::adSettings);
    m.Map("audioSettings", &GameSettings::audioSettings);
    m.Map("abGroup", &GameSettings::abGroup);
    m.Map("analyticsSampling", &GameSettings::analitycsSamplingSettings);
    m.Map("crossPromotionGlobalSettings", &GameSettings::crossPromotionSettings);
    m.Map("streamUploadSettings", &GameSettings::streamUploadSettings);
    m.Map("forceConnectionSettings", &GameSettings::forceConnectionSettings);
    m.Map("gameCoreSettings", &GameSettings::gameCoreSettings);
    m.Map("gdpr", &GameSettings::gdpr);
    m.Map("gameID", &GameSettings::gameID);
    m.Map("idfaSettings", &GameSettings::idfaSettings);
    m.Map("orvexSettings", &GameSettings::orvexSettings);
    m.Map("links", &GameSettings::links);
    m.Map("marketSettings", &GameSettings::marketSettings);
    m.Map("mutationHistorySettings", &GameSettings::mutationHistorySettings);
    m.Map("pushNotificationInfos", &GameSettings::pushNotificationInfos);
    m.Map("pushNotificationSettings", &GameSettings::pushNotificationSettings);
    m.Map("ratingsSettings", &GameSettings::ratingsSettings);
    m.Map("subscriptionSettings", &GameSettings::subscriptionSettings);
    m.Map("webImageSettings", &GameSettings::webImageSettings);
    m.Map("cohortAttributionSettings", &GameSettings::cohortAttributionSettings);
    m.Map("trakkoAttributionSettings", &GameSettings::trakkoAttributionSettings);
    m.Map("xPromoSettings", &GameSettings::xPromoSettings);
    m.Map("adSettingsSecondary", &GameSettings::adSettingsSecondary);
    m.Map("geoSettings", &GameSettings::geoSettings);
    m.Map("surveyGameSettings", &GameSettings::surveyGameSettings);
    m.Map("adSettingsSorvia", &GameSettings::adSettingsSorvia);
    LeaderboardSettingsMappings(m);
    ProjectAddMappings(m);
}

void GameSettings::LeaderboardSettingsMappings(Mapper& m)
{
    m.Map("leaderboardSettings", &GameSettings::leaderboardSettings);
}

void GameSettings::ProjectAddMappings(Mapper& m)
{
    m.Map("leagueSetting", &GameSettings::leagueSetting);
    m.Map("adRewardSettings", &GameSettings::adRewardSettings);
    m.Map("gameplaySettings", &GameSettings::gameplaySettings);
    m.Map("iapSettings", &GameSettings::iapSettings);
    m.Map("offlineEarningsVideoRewardButton", &GameSettings::offlineEarningsVideoRewardButton);
}

bool GameSettings::IsNewer(const VTServer::ServerObjectBase* other) const
{
    if (gameID != GAME_ID) return false;
    return ServerObjectDocument::IsNewer(other);
}

} // namespace VTGameSettings
