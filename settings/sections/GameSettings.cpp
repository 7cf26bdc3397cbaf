/*
 * Builds the key table of the whole settings document and decides whether a document may replace
 * another. GameSettings::AddMappings starts with the base document class, adds its own sections,
 * then passes the same mapper to two helpers for the rest. The nested classes repeat the pattern
 * for their own keys, one level down or deeper. IsNewer makes sense only on a filled object,
 * because it tests the mapped gameID before it hands over to the base rule.
 */
#include "settings/sections/GameSettings.h"

namespace VTGameSettings
{

// The two helper calls at the end add to the same mapper, so their keys sit on the top level
// beside these and should stay distinct from them. Key text and member name are independent:
// renaming a member leaves the document format alone, but a changed key no longer matches
// documents that carry the old one.
void GameSettings::AddMappings(Mapper& m)
{
    // Names the same base class that GameSettings passes to ServerObject; change both together.
    m.Include<VTServer::ServerObjectDocument>();
    m.Map("adPlacementProviderWaterfall", &GameSettings::adPlacementProviderWaterfall);
    m.Map("adSettings", &GameSettings::adSettings);
    m.Map("audioSettings", &GameSettings::audioSettings);
    m.Map("abGroup", &GameSettings::abGroup);
    // Key and member differ here and in the next line: analyticsSampling fills
    // analitycsSamplingSettings, and crossPromotionGlobalSettings fills crossPromotionSettings.
    // Search for both spellings when tracing a value.
    m.Map("analyticsSampling", &GameSettings::analitycsSamplingSettings);
    m.Map("crossPromotionGlobalSettings", &GameSettings::crossPromotionSettings);
    m.Map("streamUploadSettings", &GameSettings::streamUploadSettings);
    m.Map("forceConnectionSettings", &GameSettings::forceConnectionSettings);
    m.Map("gameCoreSettings", &GameSettings::gameCoreSettings);
    m.Map("gdpr", &GameSettings::gdpr);
    // IsNewer compares this value with GAME_ID; without this line gameID would stay empty after
    // mapping and the document would be refused.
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

// gameplaySettings opens a deep branch: a cup spawner price is reached through gameplaySettings,
// economy, cupSpawners and station1cupSpawner1, four keys down, with a separate AddMappings for
// each level.
void GameSettings::ProjectAddMappings(Mapper& m)
{
    m.Map("leagueSetting", &GameSettings::leagueSetting);
    m.Map("adRewardSettings", &GameSettings::adRewardSettings);
    m.Map("gameplaySettings", &GameSettings::gameplaySettings);
    m.Map("iapSettings", &GameSettings::iapSettings);
    m.Map("offlineEarningsVideoRewardButton", &GameSettings::offlineEarningsVideoRewardButton);
}

void GameSettings::Tournament::AddMappings(Mapper& m)
{
    m.Map("tournamentClientID", &Tournament::tournamentClientID);
    m.Map("playersEliminatedPerRound", &Tournament::playersEliminatedPerRound);
    m.Map("playerStartAmount", &Tournament::playerStartAmount);
    m.Map("numberOfRounds", &Tournament::numberOfRounds);
}

void GameSettings::TournamentSettings::AddMappings(Mapper& m)
{
    m.Map("tournamentIsActive", &TournamentSettings::tournamentIsActive);
    m.Map("tournamentResetIndex", &TournamentSettings::tournamentResetIndex);
    // A list of Tournament objects, whose keys come from Tournament::AddMappings; the optional
    // keeps an absent list distinct from an empty one.
    m.Map("tournaments", &TournamentSettings::tournaments);
}

// enableBankAnalytics and showNoAds also exist in GameCoreSettings under the same key names. The
// two pairs are separate values in separate sections, and nothing here copies one to the other.
void GameSettings::GameplaySettings::AddMappings(Mapper& m)
{
    m.Map("enableBankAnalytics", &GameplaySettings::enableBankAnalytics);
    m.Map("showNoAds", &GameplaySettings::showNoAds);
    m.Map("repeatLastXLevels", &GameplaySettings::repeatLastXLevels);
    m.Map("startChunk", &GameplaySettings::startChunk);
    m.Map("endChunk", &GameplaySettings::endChunk);
    m.Map("tournamentSettings", &GameplaySettings::tournamentSettings);
    GameplayAddMappings(m);
}

void GameSettings::GameplaySettings::GameplayAddMappings(Mapper& m)
{
    m.Map("brewLadder", &GameplaySettings::brewLadder);
    m.Map("conveyorBelt", &GameplaySettings::conveyorBelt);
    m.Map("economy", &GameplaySettings::economy);
    m.Map("haptics", &GameplaySettings::haptics);
    m.Map("levelOrder", &GameplaySettings::levelOrder);
    m.Map("restockCupsFeatureEnabled", &GameplaySettings::restockCupsFeatureEnabled);
    m.Map("spinWheel", &GameplaySettings::spinWheel);
    m.Map("goldenCup", &GameplaySettings::goldenCup);
    m.Map("goldenCupsRVEnabled", &GameplaySettings::goldenCupsRVEnabled);
    m.Map("percentageGoldenCupRvIncrease", &GameplaySettings::percentageGoldenCupRvIncrease);
    m.Map("goldenCupsRVTime", &GameplaySettings::goldenCupsRVTime);
    m.Map("autoCupsGlobalEnabled", &GameplaySettings::autoCupsGlobalEnabled);
    // The key says Global and the member Globabl; documents must use the spelling of the key.
    m.Map("speedBoostGlobalEnabled", &GameplaySettings::speedBoostGlobablEnabled);
    m.Map("permanentRvBoostVisibility", &GameplaySettings::permanentRvBoostVisibility);
    m.Map("infinityCafeSettings", &GameplaySettings::infinityCafeSettings);
}

void GameSettings::VideoRewardButtonSettings::AddMappings(Mapper& m)
{
    m.Map("adLocationDouble", &VideoRewardButtonSettings::adLocationDouble);
    m.Map("adLocationTriple", &VideoRewardButtonSettings::adLocationTriple);
    m.Map("earningsType", &VideoRewardButtonSettings::earningsType);
    m.Map("ignoreDoubleTargetShowTriple", &VideoRewardButtonSettings::ignoreDoubleTargetShowTriple);
    // Both delays are whole milliseconds, so 1500 stands for one and a half seconds.
    m.Map("collectButtonDelayTime", &VideoRewardButtonSettings::collectButtonDelayTime);
    m.Map("doubleTripleButtonDelayTime", &VideoRewardButtonSettings::doubleTripleButtonDelayTime);
    m.Map("resetDoubleIgnoreCount", &VideoRewardButtonSettings::resetDoubleIgnoreCount);
}

void GameSettings::UpgradeSettings::Cost::AddMappings(Mapper& m)
{
    m.Map("exponential", &Cost::exponential);
    m.Map("quadratic", &Cost::quadratic);
    m.Map("initialValue", &Cost::initialValue);
    m.Map("increaseValue", &Cost::increaseValue);
    m.Map("numberOfUpgradesUnaffordableBeforeFreeOffer", &Cost::numberOfUpgradesUnaffordableBeforeFreeOffer);
    m.Map("videoRewardAdLocation", &Cost::videoRewardAdLocation);
    m.Map("gamesPlayedThisBootBeforeAdsOffered", &Cost::gamesPlayedThisBootBeforeAdsOffered);
    m.Map("adPersistsWhenIgnored", &Cost::adPersistsWhenIgnored);
    m.Map("attemptsWhilstAvailableBeforeUpgradeHint", &Cost::attemptsWhilstAvailableBeforeUpgradeHint);
    m.Map("forceUpgradeOnHint", &Cost::forceUpgradeOnHint);
    m.Map("freeUpgradeAfterUpgradingChance", &Cost::freeUpgradeAfterUpgradingChance);
}

void GameSettings::UpgradeSettings::Value::AddMappings(Mapper& m)
{
    m.Map("exponential", &Value::exponential);
    m.Map("quadratic", &Value::quadratic);
    m.Map("initialValue", &Value::initialValue);
    m.Map("increaseValue", &Value::increaseValue);
    m.Map("maxValue", &Value::maxValue);
    m.Map("decay", &Value::decay);
}

void GameSettings::UpgradeSettings::LevelCapSettings::AddMappings(Mapper& m)
{
    m.Map("isCapped", &LevelCapSettings::isCapped);
    m.Map("cappedInternal", &LevelCapSettings::cappedInternal);
    m.Map("maxLevel", &LevelCapSettings::maxLevel);
}

void GameSettings::UpgradeSettings::DecaySettings::AddMappings(Mapper& m)
{
    m.Map("minValue", &DecaySettings::minValue);
    m.Map("maxValue", &DecaySettings::maxValue);
    m.Map("decay", &DecaySettings::decay);
    m.Map("enabled", &DecaySettings::enabled);
}

// cost, value, levelCapSettings and decaySettings are nested objects with tables of their own; the
// other keys are plain values. Cost and Value share the key names exponential, quadratic,
// initialValue and increaseValue without a clash, because each class registers them for its own
// object.
void GameSettings::UpgradeSettings::AddMappings(Mapper& m)
{
    m.Map("cost", &UpgradeSettings::cost);
    m.Map("value", &UpgradeSettings::value);
    m.Map("levelCapSettings", &UpgradeSettings::levelCapSettings);
    m.Map("minTimeAway", &UpgradeSettings::minTimeAway);
    m.Map("maxTimeAway", &UpgradeSettings::maxTimeAway);
    m.Map("freeUpgradeAfterUpgrading", &UpgradeSettings::freeUpgradeAfterUpgrading);
    m.Map("order", &UpgradeSettings::order);
    m.Map("decaySettings", &UpgradeSettings::decaySettings);
}

void GameSettings::TrakkoAttributionSettings::AddMappings(Mapper& m)
{
    m.Map("systemDisableAfterHours", &TrakkoAttributionSettings::systemDisableAfterHours);
    m.Map("attributionWindow", &TrakkoAttributionSettings::attributionWindow);
    m.Map("conversionMethod", &TrakkoAttributionSettings::conversionMethod);
    // The conversion table has a numeric and a text form, in two keys with two members; filling
    // one does not fill the other.
    m.Map("conversionTable", &TrakkoAttributionSettings::conversionTable);
    m.Map("conversionTableWithStrings", &TrakkoAttributionSettings::conversionTableWithStrings);
    m.Map("averageRVAdRevenue", &TrakkoAttributionSettings::averageRVAdRevenue);
    m.Map("averageIntAdRevenue", &TrakkoAttributionSettings::averageIntAdRevenue);
    m.Map("sendDataToTrakko", &TrakkoAttributionSettings::sendDataToTrakko);
    m.Map("customEventsSettings", &TrakkoAttributionSettings::customEventSettings);
    m.Map("sendRevenueToTrakko", &TrakkoAttributionSettings::sendRevenueToTrakko);
    m.Map("idleThresholdSeconds", &TrakkoAttributionSettings::idleThresholdSeconds);
}

// All five key names also occur in TrakkoAttributionSettings, but the values are stored apart, so
// changing one section leaves the other as it was.
void GameSettings::CohortAttributionSettings::AddMappings(Mapper& m)
{
    m.Map("attributionWindow", &CohortAttributionSettings::attributionWindow);
    m.Map("conversionMethod", &CohortAttributionSettings::conversionMethod);
    m.Map("conversionTable", &CohortAttributionSettings::conversionTable);
    m.Map("averageRVAdRevenue", &CohortAttributionSettings::averageRVAdRevenue);
    m.Map("averageIntAdRevenue", &CohortAttributionSettings::averageIntAdRevenue);
}

// Checks the game first, then the base rule. An empty optional compares unequal to any text, so a
// document without gameID is refused as well. With gameID "tazzaroll" the call goes on to
// ServerObjectDocument::IsNewer; with "other" or no value it returns false at once, without
// looking at the argument.
bool GameSettings::IsNewer(const VTServer::ServerObjectBase* other) const
{
    if (gameID != GAME_ID) return false;
    // The qualified name calls the base version directly; a plain IsNewer(other) would call this
    // override again without end.
    return ServerObjectDocument::IsNewer(other);
}

} // namespace VTGameSettings
