/*
 * Checks how the settings document is read from JSON, what it holds before anything is read, when
 * it replaces a cached one and whether it writes back unchanged. Most tests take one path: text is
 * decoded into a table, the table is parsed into a freshly constructed object, and the fields are
 * compared. Because parsing starts from the constructor's values, whatever the input leaves out or
 * sends in the wrong shape must leave those values standing. The write-back test compares whole
 * documents recursively and reports the path of the first mismatch. The warning test has an engine
 * fixture of its own, since a bad key is reported once per engine.
 */
#include "settings/sections/GameSettings.h"

#include "core/json/JsonSerializer.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using VTCore::JsonSerializer;
using VTCore::Variant;
using VTCore::VariantTable;
using VTGameSettings::GameSettings;

namespace
{

VariantTable Decode(std::string_view json)
{
    bool success = false;
    Variant value = JsonSerializer::JsonDecode(json, success);
    // EXPECT is used because ASSERT would need a function returning void. The test goes on after a
    // failure, and the empty table returned below gives the caller something valid to parse.
    EXPECT_TRUE(success && value.IsTable()) << json;
    return value.IsTable() ? value.AsTable() : VariantTable();
}

// Parses into a new object, so a field the text does not mention shows its constructor default in
// the result.
GameSettings Parse(std::string_view json)
{
    GameSettings settings;
    settings.ParseResponse(Decode(json), true);
    return settings;
}

// The path of the first difference between two documents, empty when they agree: the same keys in
// the same order, and the same values, where a 32- and a 64-bit integer of one value agree (the
// JSON text does not tell them apart).
std::string FirstDifference(const Variant& actual, const Variant& expected, const std::string& path = "")
{
    // Has to come before the type check, which would reject a 32-bit 5 against a 64-bit 5. An
    // integer against a floating-point number falls through and is reported as a type difference.
    if (actual.IsInteger() && expected.IsInteger()) return actual.AsLong() == expected.AsLong() ? "" : path;
    if (actual.GetType() != expected.GetType()) return path + " (type)";
    // The types are known to be equal from here on, so reading the expected value as a table, or
    // as a list further down, is valid.
    if (const VariantTable* table = actual.TryGetTable())
    {
        const VariantTable& other = expected.AsTable();
        // The loop below tests only the first iterator for its end, so unequal sizes must be ruled
        // out before both are advanced together.
        if (table->Size() != other.Size()) return path + " (size)";
        for (auto a = table->begin(), e = other.begin(); a != table->end(); ++a, ++e)
        {
            // Keys are compared position by position: a, b against b, a gives "/a (order)" even
            // though both tables hold the same keys.
            if (a->first != e->first) return path + "/" + a->first + " (order)";
            std::string difference = FirstDifference(a->second, e->second, path + "/" + a->first);
            if (!difference.empty()) return difference;
        }
        return "";
    }
    if (const Variant::List* list = actual.TryGetList())
    {
        // The length check keeps the shared index valid for both lists. Indexes become path parts,
        // so a differing fourth country is reported as "/gdpr/euCountries/3".
        if (list->size() != expected.AsList().size()) return path + " (length)";
        for (std::size_t i = 0; i < list->size(); ++i)
        {
            std::string difference =
                FirstDifference((*list)[i], expected.AsList()[i], path + "/" + std::to_string(i));
            if (!difference.empty()) return difference;
        }
        return "";
    }
    // Remaining values must match exactly; floating-point numbers get no tolerance.
    return actual == expected ? "" : path;
}

// Binary mode keeps line endings as they are in the file. If the file cannot be opened, the
// failure is recorded and an empty string is returned, so the caller must expect to continue
// without a document.
std::string ReadTestFile(const std::string& name)
{
    std::ifstream file(std::string(TAZZAROLL_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(GameSettings, ConstructedDocumentHoldsOnlyTheDefaultSections)
{
    GameSettings settings;
    EXPECT_EQ(settings.abGroup, "default");
    EXPECT_EQ(settings.gameID, std::nullopt);

    // Sections are held by pointers that may be null, hence ASSERT before the first dereference: a
    // missing section ends the test instead of crashing it.
    ASSERT_TRUE(settings.audioSettings);
    EXPECT_FALSE(settings.audioSettings->enableMusic);
    EXPECT_FALSE(settings.audioSettings->enableSFX);

    ASSERT_TRUE(settings.ratingsSettings);
    EXPECT_FALSE(settings.ratingsSettings->enabled);
    EXPECT_EQ(settings.ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_EQ(settings.ratingsSettings->showAfterXGames, 2);

    ASSERT_TRUE(settings.gdpr);
    ASSERT_TRUE(settings.gdpr->euCountries);
    // Later tests use this count of 29 as the sign that the default country list was left in
    // place.
    EXPECT_EQ(settings.gdpr->euCountries->size(), 29u);
    EXPECT_EQ(settings.gdpr->euCountries->front(), "GB");
    EXPECT_EQ(settings.gdpr->euCountries->back(), "AT");

    EXPECT_FALSE(settings.adSettings);
    EXPECT_FALSE(settings.gameCoreSettings);
    EXPECT_FALSE(settings.gameplaySettings);
    EXPECT_FALSE(settings.adRewardSettings);
    EXPECT_FALSE(settings.leaderboardSettings);
    EXPECT_FALSE(settings.pushNotificationInfos);
    EXPECT_EQ(settings.GetAdSettings(), nullptr);
    // With no ad section present the accessor answers 0, so callers need no null check of their
    // own for this value.
    EXPECT_EQ(settings.GetInterstitialGlobalCoolDown(), 0);
    EXPECT_EQ(VTGameSettings::GameSettingsExtensions::GetForceConnectionSettings(settings), nullptr);
}

TEST(GameSettings, EmptySectionsTakeTheirConstructorDefaults)
{
    // An empty object still creates its section, filled with defaults, whereas a key that is not
    // sent leaves the pointer null.
    GameSettings settings = Parse(R"({"adSettings": {}, "gameCoreSettings": {}, "idfaSettings": {},
        "mutationHistorySettings": {}, "xPromoSettings": {}, "ratingsSettings": {"enabled": true}})");
    EXPECT_TRUE(settings.adSettings->regularBannersEnabled);
    EXPECT_FALSE(settings.adSettings->rectangularBannersEnabled);
    EXPECT_EQ(settings.gameCoreSettings->timeoutOnSubsequentBoots, 1000);
    EXPECT_FALSE(settings.idfaSettings->delayGDPRshow);
    EXPECT_TRUE(settings.idfaSettings->enabled && settings.idfaSettings->softForceAccept &&
                settings.idfaSettings->showSoftMessage && settings.idfaSettings->useVantoroStyleOnSoft &&
                settings.idfaSettings->showOnOldOS);
    EXPECT_EQ(settings.mutationHistorySettings->defaultTimeOut, 10);
    EXPECT_EQ(settings.mutationHistorySettings->defaultPositiveMutationsCount, 10);
    EXPECT_EQ(settings.xPromoSettings->privacyURL, "");
    EXPECT_EQ(settings.xPromoSettings->systemVersion, std::nullopt);
    // The section the constructor made is parsed into, so its other defaults stay.
    EXPECT_TRUE(settings.ratingsSettings->enabled);
    EXPECT_EQ(settings.ratingsSettings->ratingReviewThreshold, 4);

    GameSettings::UpgradeSettings upgrade;
    EXPECT_EQ(upgrade.order, -1);
    // Parsed directly rather than through a whole document. The two empty objects create cost and
    // value with their defaults, order changes from -1 to 2, and levelCapSettings stays null
    // because it is not sent.
    upgrade.ParseResponse(Decode(R"({"cost": {}, "value": {}, "order": 2})"), true);
    EXPECT_EQ(upgrade.order, 2);
    EXPECT_EQ(upgrade.cost->freeUpgradeAfterUpgradingChance, 100);
    EXPECT_TRUE(upgrade.cost->forceUpgradeOnHint);
    EXPECT_EQ(upgrade.cost->attemptsWhilstAvailableBeforeUpgradeHint, -1);
    EXPECT_EQ(upgrade.cost->numberOfUpgradesUnaffordableBeforeFreeOffer, -1);
    EXPECT_EQ(upgrade.value->maxValue, -1.0f);
    EXPECT_FALSE(upgrade.levelCapSettings);
}

// Makes a missing string visible as "<null>", so it cannot be confused with one that was sent
// empty.
std::string Text(const std::optional<std::string>& value)
{
    return value.value_or("<null>");
}

struct RenamedKey
{
    std::string key;   // the wire key
    std::string field; // the field's name, which the backend does not send
    std::string json;  // a document with KEY in place of the key
    // Turns the field into text, so that one table can hold flags, numbers, strings and mere
    // presence. It also runs on the document using the field's name, so a section that may be
    // missing there has to be tested before it is dereferenced.
    std::function<std::string(const GameSettings&)> read;
    std::string expected;
};

// Takes the text by value, so the case can be used again with its other key. The text must contain
// KEY: otherwise find returns npos and replace throws std::out_of_range.
std::string WithKey(std::string json, const std::string& key)
{
    return json.replace(json.find("KEY"), 3, key);
}

TEST(GameSettings, EightKeysDifferFromTheirFieldNames)
{
    const std::vector<RenamedKey> cases = {
        {"analyticsSampling", "analitycsSamplingSettings", R"({"KEY": {"orvexMandatoryEvents": ["a"]}})",
         [](const GameSettings& s) { return s.analitycsSamplingSettings ? "present" : "absent"; }, "present"},
        {"crossPromotionGlobalSettings", "crossPromotionSettings", R"({"KEY": {"maxAdDownloadTime": 5}})",
         [](const GameSettings& s) { return s.crossPromotionSettings ? "present" : "absent"; }, "present"},
        {"speedBoostGlobalEnabled", "speedBoostGlobablEnabled", R"({"gameplaySettings": {"KEY": true}})",
         [](const GameSettings& s) { return s.gameplaySettings->speedBoostGlobablEnabled ? "on" : "off"; },
         "on"},
        {"customEventsSettings", "customEventSettings",
         R"({"trakkoAttributionSettings": {"KEY": [{"eventName": "e"}]}})",
         [](const GameSettings& s)
         {
             const auto& events = s.trakkoAttributionSettings->customEventSettings;
             return events ? Text(events->at(0).eventName) : "<null>";
         },
         "e"},
        {"minPromotionRank", "leagueMinPromotionRank", R"({"leagueSetting": {"leagueData": [{"KEY": 3}]}})",
         [](const GameSettings& s)
         { return std::to_string(s.leagueSetting->leagueData->at(0).leagueMinPromotionRank); },
         "3"},
        {"ad_unit", "adUnit",
         R"({"adSettings": {"waterfallDataSettings": {"android": {"banner": [{"KEY": "unit-7"}]}}}})",
         [](const GameSettings& s)
         { return Text(s.adSettings->waterfallDataSettings->android->banner->at(0).adUnit); },
         "unit-7"},
        {"imageBackupDisplayTime", "ambientImageBackupDisplayTime",
         R"({"crossPromotionGlobalSettings": {"KEY": 4000}})",
         [](const GameSettings& s)
         { return std::to_string(s.crossPromotionSettings->ambientImageBackupDisplayTime); },
         "4000"},
        {"noAdsIDForBannerClose", "noAdsCloseBannerClientID",
         R"({"marketSettings": {"KEY": "no_ads_banner"}})",
         [](const GameSettings& s) { return Text(s.marketSettings->noAdsCloseBannerClientID); },
         "no_ads_banner"},
    };
    for (const RenamedKey& c : cases)
    {
        // The expected value must differ from the constructor's default, or the second check below
        // could not tell an ignored key from an accepted one. For example,
        // speedBoostGlobablEnabled reads "on" under its wire key and must not do so under its
        // field name.
        EXPECT_EQ(c.read(Parse(WithKey(c.json, c.key))), c.expected) << c.key;
        // Sent under the field's name the value is not taken (the enclosing section may still come).
        if (c.key == "analyticsSampling" || c.key == "crossPromotionGlobalSettings")
            EXPECT_EQ(c.read(Parse(WithKey(c.json, c.field))), "absent") << c.field;
        else
            EXPECT_NE(c.read(Parse(WithKey(c.json, c.field))), c.expected) << c.field;
    }
}

TEST(GameSettings, BankAndNoAdsSwitchesLiveInTwoSections)
{
    // Each flag has opposite values in the two sections, so reading it from the wrong section
    // would fail the checks.
    GameSettings settings = Parse(R"({"gameplaySettings": {"enableBankAnalytics": true, "showNoAds": false},
        "gameCoreSettings": {"enableBankAnalytics": false, "showNoAds": true}})");
    EXPECT_TRUE(settings.gameplaySettings->enableBankAnalytics);
    EXPECT_FALSE(settings.gameplaySettings->showNoAds);
    EXPECT_FALSE(settings.gameCoreSettings->enableBankAnalytics);
    EXPECT_TRUE(settings.gameCoreSettings->showNoAds);
}

TEST(GameSettings, SectionsParseAsTheBackendSendsThem)
{
    // A list that is sent replaces the 29 default countries instead of extending them, which
    // leaves just "FR". An empty list, checked next, does not clear the default.
    GameSettings countries = Parse(R"({"gdpr": {"euCountries": ["FR"]}})");
    EXPECT_EQ(countries.gdpr->euCountries, std::vector<std::string>{"FR"});
    EXPECT_EQ(Parse(R"({"gdpr": {"euCountries": []}})").gdpr->euCountries->size(), 29u);

    GameSettings prices = Parse(R"({"gameplaySettings": {"economy": {"cupSpawners":
        {"station1cupSpawner1": 150.0, "station1cupSpawner2": "150", "station2cupSpawner1": 150.5}}}})");
    // A reference into prices, which must stay alive while the fields are read.
    const auto& spawners = *prices.gameplaySettings->economy->cupSpawners;
    // A price may arrive as 150.0, as the string "150" or as 150.5, and each ends up as the
    // integer 150.
    EXPECT_EQ(spawners.station1cupSpawner1, 150);
    EXPECT_EQ(spawners.station1cupSpawner2, 150);
    EXPECT_EQ(spawners.station2cupSpawner1, 150); // half to even

    GameSettings noEconomy = Parse(R"({"gameplaySettings": {"conveyorBelt": {"tapConveyorSpeed": 3}}})");
    // The enclosing section is created by its other content, so each nested section needs a null
    // check of its own before use.
    EXPECT_FALSE(noEconomy.gameplaySettings->economy);
    EXPECT_EQ(noEconomy.gameplaySettings->conveyorBelt->tapConveyorSpeed, 3);

    GameSettings emptyArrays = Parse(R"({"gameplaySettings": {"tournamentSettings": {"tournaments": []}},
        "adSettings": {"interstitialLocationSettings": [], "regularBannersEnabled": false},
        "trakkoAttributionSettings": {"customEventsSettings": [], "conversionTable": [1, 5, 10]}})");
    // Lists without a default stay null when an empty array is sent, so here "empty" and "not
    // sent" look the same to a reader. The other keys of the same section are still taken:
    // regularBannersEnabled changes from its default true to false.
    EXPECT_FALSE(emptyArrays.gameplaySettings->tournamentSettings->tournaments);
    EXPECT_FALSE(emptyArrays.adSettings->interstitialLocationSettings);
    EXPECT_FALSE(emptyArrays.adSettings->regularBannersEnabled);
    EXPECT_FALSE(emptyArrays.trakkoAttributionSettings->customEventSettings);
    // The JSON integers 1, 5 and 10 are converted to the field's float elements.
    EXPECT_EQ(emptyArrays.trakkoAttributionSettings->conversionTable,
              (std::vector<float>{1.0f, 5.0f, 10.0f}));

    GameSettings rewards = Parse(R"({"adRewardSettings": {"rvAutoCups": {"durationAutoCups": 90000},
        "rvRestockCups": {"triggerThreshold": 0, "canShow": true}, "rvCashBooster": {"canShow": true,
        "location": "cash_booster"}}, "adSettings": {"interstitialGlobalCoolDown": 45000},
        "adSettingsSorvia": {"bannerRefreshTimeInMS": 2999, "appIdAndroid": "app-7"}})");
    EXPECT_FALSE(rewards.adRewardSettings->rvLoopSpeed);
    EXPECT_EQ(rewards.adRewardSettings->rvAutoCups->durationAutoCups, 90000);
    // A threshold of 0 is a value that was sent and is kept, unlike rvLoopSpeed above, whose whole
    // section is missing.
    EXPECT_EQ(rewards.adRewardSettings->rvRestockCups->triggerThreshold, 0.0f);
    EXPECT_TRUE(rewards.adRewardSettings->rvRestockCups->canShow);
    EXPECT_EQ(rewards.adRewardSettings->rvCashBooster->location, "cash_booster");
    EXPECT_EQ(rewards.GetInterstitialGlobalCoolDown(), 45000);
    // Milliseconds are cut to whole seconds, not rounded: 2999 gives 2, where rounding would give
    // 3.
    EXPECT_EQ(rewards.adSettingsSorvia->GetBannerRefreshTimeInSeconds(), 2);
    EXPECT_EQ(rewards.adSettingsSorvia->GetAppKey(), "app-7");
}

struct NewerCase
{
    // No value stands for a received document that names no game.
    std::optional<std::string> gameID;
    std::int64_t received;
    std::int64_t cached;
    bool newer;
};

TEST(GameSettings, OnlyThisGamesNewerDocumentReplacesTheCachedOne)
{
    // The time stamp must be strictly greater, so 1 against 1 is not newer. The game name must
    // match exactly: "Tazzaroll" with a capital letter, another game or no name at all is refused
    // even at 2 against 1.
    const std::vector<NewerCase> cases = {
        {"tazzaroll", 2, 1, true},   {"tazzaroll", 1, 1, false}, {"tazzaroll", 1, 2, false},
        {"other_game", 2, 1, false}, {"Tazzaroll", 2, 1, false}, {std::nullopt, 2, 1, false},
    };
    for (const NewerCase& c : cases)
    {
        GameSettings received;
        received.gameID = c.gameID;
        received.updatedOn = c.received;
        // Gets a time stamp but no gameID, so the verdict depends on the received document's name,
        // not on the cached one's.
        GameSettings cached;
        cached.updatedOn = c.cached;
        EXPECT_EQ(received.IsNewer(&cached), c.newer) << c.gameID.value_or("<none>") << " " << c.received;
    }
    // With nothing cached there is no time to compare, so updatedOn is left unset here and the
    // matching name is enough.
    GameSettings received;
    received.gameID = "tazzaroll";
    EXPECT_TRUE(received.IsNewer(nullptr));
}

TEST(GameSettings, FullDocumentWritesBackAsItCame)
{
    const std::string text = ReadTestFile("game_settings.json");
    // Kept for the whole test, because the parsed object, its copy and its clone are each compared
    // with this same table.
    const VariantTable decoded = Decode(text);
    GameSettings settings;
    settings.ParseResponse(decoded, true);

    // Every key is declared, in its order and with its type, so the written table is the document.
    EXPECT_EQ(FirstDifference(Variant(settings.GenerateHashTable(false)), Variant(decoded)), "");

    // A value stored in the wrong field and written back from there would pass the round trip, so
    // samples are also read through the fields themselves.
    EXPECT_EQ(settings.objectID, "settings");
    EXPECT_EQ(settings.updatedOn, 1718000000000);
    EXPECT_EQ(settings.gameID, "tazzaroll");
    EXPECT_EQ(settings.gameplaySettings->economy->machineCosts->station4machine5, 13500);
    EXPECT_EQ(settings.gameplaySettings->economy->stations->station6, 9000000);
    EXPECT_EQ(settings.gameplaySettings->brewLadder->paidMilestoneCoins, 10);
    EXPECT_TRUE(settings.gameplaySettings->speedBoostGlobablEnabled);
    // Larger than 2147483647, so the value survives only in a field wider than a signed 32-bit
    // integer.
    EXPECT_EQ(settings.adSettings->mediatorJsonMaxCount, 2500000000);
    // Compared with 0.1f because a float holding 0.1 is not equal to the double 0.1.
    EXPECT_EQ(settings.adRewardSettings->rvRestockCups->triggerThreshold, 0.1f);
    EXPECT_EQ(settings.leaderboardSettings->normalFinishString, "Well brewed!");
    EXPECT_EQ(settings.pushNotificationInfos->size(), 32u);
    EXPECT_EQ(settings.pushNotificationInfos->at(1).title, "Fresh beans arrived");
    EXPECT_EQ(settings.gdpr->euCountries->size(), 29u);
    EXPECT_EQ(settings.adSettings->waterfallDataSettings->ios->reward->size(), 24u);

    // A copy and a clone are the same document.
    GameSettings copy = settings;
    EXPECT_EQ(FirstDifference(Variant(copy.GenerateHashTable(false)), Variant(decoded)), "");
    GameSettings cloned;
    // Clone fills an object that already has its constructor defaults, so these must give way to
    // the source's values for the tables to agree.
    cloned.Clone(settings);
    EXPECT_EQ(FirstDifference(Variant(cloned.GenerateHashTable(false)), Variant(decoded)), "");
}

// Each bad key warns once per engine, so a run of its own shows every warning however the tests
// of the process are ordered.
class GameSettingsWarnings : public testsupport::EngineTest
{
};

TEST_F(GameSettingsWarnings, MisshapenSectionsKeepTheirConstructorValues)
{
    // Must exist before the first parse, because each key warns only then.
    testsupport::LogCapture log;
    std::string hugeList = "[";
    // The loop runs up to and including the limit, which makes the list one element too long: a
    // limit of 3 would give 4 entries. Every entry but the first brings its own comma.
    for (std::size_t i = 0; i <= VTServer::ServerObjectBase::MAX_COLLECTION_SIZE; ++i)
        hugeList += i == 0 ? "\"GB\"" : ",\"GB\"";
    hugeList += "]";
    const std::string json = R"({"adSettings": 5, "gdpr": "x", "pushNotificationInfos": {"a": 1},
        "gameplaySettings": [], "ratingsSettings": 3, "abGroup": {}, "leagueSetting": {"leagueData": 7},
        "geoSettings": {"geoCountries": )" +
                             hugeList + R"(}, "gameID": "tazzaroll"})";
    // Bad keys do not stop the parse: gameID comes last in the text and is still read.
    GameSettings settings = Parse(json);
    EXPECT_FALSE(settings.adSettings);
    ASSERT_TRUE(settings.gdpr);
    // The section made by the constructor survives the string sent in its place, with its default
    // list intact. adSettings, which has no default, simply stays null.
    EXPECT_EQ(settings.gdpr->euCountries->size(), 29u);
    EXPECT_FALSE(settings.pushNotificationInfos);
    EXPECT_FALSE(settings.gameplaySettings);
    EXPECT_EQ(settings.ratingsSettings->ratingReviewThreshold, 4);
    EXPECT_EQ(settings.abGroup, "default");
    // Only the bad member is refused; leagueSetting itself is created, or this dereference would
    // fail.
    EXPECT_FALSE(settings.leagueSetting->leagueData);
    // A list over the limit is dropped as a whole, not shortened to the permitted size.
    EXPECT_FALSE(settings.geoSettings->geoCountries);
    EXPECT_EQ(settings.gameID, "tazzaroll");

    // The quotation marks are part of the search text, so a key is not found merely as a piece of
    // a longer name.
    for (const char* key : {"\"adSettings\"", "\"gdpr\"", "\"pushNotificationInfos\"", "\"gameplaySettings\"",
                            "\"ratingsSettings\"", "\"abGroup\"", "\"leagueData\"", "\"geoCountries\""})
        EXPECT_TRUE(log.Contains(key, engine::LogLevel::Warning)) << key;
    // Exactly one warning for each of the eight bad keys: neither gameID nor the valid enclosing
    // sections add any.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 8u);

    // This parse fills a new settings object, yet the count stays at 8 instead of reaching 16, so
    // the record of reported keys is kept outside the object.
    Parse(json);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 8u); // once per key
}

} // namespace
