/*
 * Checks how answers become ResponseObjectHandler objects and what these do with the cache they
 * share. An answer given as JSON text is sorted into hits and helpers, its documents go into the
 * cache, and the tests read them back by id, by index or by type. A hit is looked up in the cache
 * when it is asked for, so a later answer can change what an earlier handler returns. Further
 * tests cover searching the cache, dropping deleted or vanished hits, the table form, and
 * malformed answers, which must leave no trace.
 */
#include "CacheTestSupport.h"

#include "server/documents/Player.h"
#include "server/response/ResponseEnvelope.h"
#include "server/response/ResponseObjectHandler.h"
#include "settings/sections/GameSettings.h"

namespace
{

using cachetest::Json;
using cachetest::SpecialBank;
using VTCore::Variant;
using VTCore::VariantTable;
using VTGameSettings::GameSettings;
using VTServer::Bank;
using VTServer::CacheSearchCriteria;
using VTServer::Player;
using VTServer::ResponseObjectHandler;

// TEST_F takes the suite name from the fixture class, so this empty subclass gives the tests their
// own suite while the cache, the host and Answer come from the base.
class ResponseHandlerTest : public cachetest::CacheTest
{
};

TEST_F(ResponseHandlerTest, ASingleObjectAnswerBecomesItsOneHit)
{
    // In this short form "object_id" names the key under which the object sits. "p1" therefore
    // becomes the handler's object id, the key of the hit and the single entry of the order.
    auto handler =
        Answer(R"({"object_id":"p1","p1":{"object_type":"player","object_id":"p1","country":"NZ"}})");
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetObjectId(), "p1");
    EXPECT_EQ(handler->GetOrder(), (std::vector<std::optional<std::string>>{"p1"}));
    auto player = handler->GetHit<Player>("p1");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->country, "NZ");
    // The id string moved to the helpers is no object.
    EXPECT_EQ(handler->GetHelperObjects<VTServer::ServerObjectDocument>().size(), 0u);
    EXPECT_FALSE(handler->GetHelperObject("object_id"));
    EXPECT_TRUE(cache->GetObject("p1"));
}

TEST_F(ResponseHandlerTest, ASettingsAnswerBecomesTheSettingsHelper)
{
    // The object calls itself "other" with the id "x", yet comes out as "game" and "settings":
    // being under the "settings" key decides both, and its own type and id are overridden.
    auto handler =
        Answer(R"({"settings":{"object_type":"other","object_id":"x","gameID":"tazzaroll","abGroup":"b"}})");
    ASSERT_TRUE(handler);
    // Settings count as a helper only, so neither the order nor the hits gain an entry.
    EXPECT_EQ(handler->GetNumHits(), 0);
    EXPECT_EQ(handler->GetNumHitIDs(), 0);
    auto settings = handler->GetHelperObject<GameSettings>("settings");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->objectType, "game");
    EXPECT_EQ(settings->objectID, "settings");
    EXPECT_EQ(settings->abGroup, "b");
    EXPECT_EQ(handler->GetHelperObject<GameSettings>(), settings);
}

// A true result does not mean that the answer will be altered. The complete form with all five
// keys also gives true, and the fix then has to leave it as it is.
TEST_F(ResponseHandlerTest, OnlyShortFormsAreNormalised)
{
    struct Case
    {
        const char* resources;
        bool nonStandard;
    };
    const Case cases[] = {
        {R"({"hits":{},"order":[],"creation_key":"k"})", false},
        {R"({"hits":{},"order":[],"creation_key":"k","helper_objects":{}})", true},
        {R"({"hits":{},"order":[],"helper_objects":{},"creation_key":"k","extra_data":{}})", true},
        {R"({"hits":{}})", true},
        {R"({"order":[]})", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.resources);
        VariantTable table = Json(c.resources);
        EXPECT_EQ(ResponseObjectHandler::CheckForNonStandardObject(table), c.nonStandard);
    }
    // A standard answer with every key goes through the normalisation unchanged.
    VariantTable full = Json(R"({"hits":{"a":{"object_type":"bank"}},"order":["a"],"helper_objects":{},
                                 "creation_key":"k","extra_data":{"x":1}})");
    // The fix works in place, so the comparison needs a copy taken beforehand.
    const VariantTable before = full;
    ResponseObjectHandler::FixNonStandardObject(full);
    EXPECT_EQ(full, before);
    // Missing containers are added, unknown keys become helpers.
    VariantTable partial = Json(R"({"bank":{"object_type":"bank"},"count":3})");
    // No "object_id" names one of the keys as the hit, so both move to the helpers and the hits
    // stay empty. Even the plain number 3 is moved and not dropped.
    ResponseObjectHandler::FixNonStandardObject(partial);
    EXPECT_EQ(partial,
              Json(R"({"hits":{},"order":[],"helper_objects":{"bank":{"object_type":"bank"},"count":3}})"));
}

// The order has four entries but just one leads to an object: "a" has no data, "c" has an unknown
// type and "d" has none.
TEST_F(ResponseHandlerTest, TheOrderKeepsIdsThatNameNoHit)
{
    auto handler = Answer(R"({"hits":{"b":{"object_type":"bank","object_id":"b"},
                                     "c":{"object_type":"no_such_type"},"d":{"country":"x"}},
                              "order":["a","b","c","d"]})");
    ASSERT_TRUE(handler);
    // The first count is that of the order entries, the second that of the ids with a real hit,
    // here "b" alone.
    EXPECT_EQ(handler->GetNumHits(), 4);
    EXPECT_EQ(handler->GetNumHitIDs(), 1);
    EXPECT_FALSE(handler->GetHitFromIndex(0));
    // The index counts places in the order. "b" is the only usable hit and still has index 1,
    // because the empty place of "a" is kept.
    EXPECT_TRUE(handler->GetHitFromIndex<Bank>(1));
    EXPECT_FALSE(handler->GetHitFromIndex(2)) << "unknown object type";
    EXPECT_FALSE(handler->GetHitFromIndex(3)) << "no object type";
    // The order ends at index 3; an index outside it, on either side, gives an empty result.
    EXPECT_FALSE(handler->GetHitFromIndex(4));
    EXPECT_FALSE(handler->GetHitFromIndex(-1));
    EXPECT_FALSE(handler->GetHit("zzz"));
    EXPECT_FALSE(handler->GetHelperObject("b")) << "a hit is not a helper";
}

TEST_F(ResponseHandlerTest, WithoutAnOrderTheHitsGoInTheirOwnOrder)
{
    // An "order" of null counts as none, so it is filled with the ids of the hits. It is no
    // malformed answer, unlike an order that is an object or a text.
    auto handler = Answer(R"({"hits":{"x":{"object_type":"bank"},"y":{"object_type":"bank"}},"order":null})");
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetOrder(), (std::vector<std::optional<std::string>>{"x", "y"}));
}

TEST_F(ResponseHandlerTest, OnlyTheSettingsHelperIsRetyped)
{
    // The "settings" entry has no object type at all and still becomes GameSettings, while the
    // bank, whose key equals its id, keeps the type it states.
    auto handler = Answer(R"({"hits":{},"order":[],"helper_objects":{
        "settings":{"gameID":"tazzaroll"},"bank":{"object_type":"bank","object_id":"bank"},"note":"text","n":[1]}})");
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler->GetHelperObject<GameSettings>("settings"));
    auto bank = handler->GetHelperObject<Bank>("bank");
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->objectType, "bank");
    // Helper values that are not objects cannot be looked up as documents, but they do not make
    // the answer fail either.
    EXPECT_FALSE(handler->GetHelperObject("note"));
    EXPECT_FALSE(handler->GetHelperObject("n"));
}

// What counts is whether the extra data has the key, not whether its value is set: null there
// wipes out "outer", whereas extra data without the key leaves "outer" in force.
TEST_F(ResponseHandlerTest, TheCreationKeyOfTheExtraDataWins)
{
    struct Case
    {
        const char* resources;
        std::optional<std::string> key;
    };
    const Case cases[] = {
        {R"({"hits":{},"order":[],"creation_key":"outer"})", "outer"},
        {R"({"hits":{},"order":[]})", std::nullopt},
        {R"({"hits":{},"order":[],"creation_key":"outer","extra_data":{"creation_key":"inner"}})", "inner"},
        {R"({"hits":{},"order":[],"creation_key":"outer","extra_data":{"creation_key":null}})", std::nullopt},
        {R"({"hits":{},"order":[],"creation_key":"outer","extra_data":{"other":1}})", "outer"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.resources);
        auto handler = Answer(c.resources);
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler->GetCreationKey(), c.key);
    }
}

TEST_F(ResponseHandlerTest, TheExtraDataIsHandedOnWhole)
{
    // The null matters: an entry with a null value must reach the host and not be filtered out on
    // the way.
    Answer(R"({"hits":{},"order":[],"extra_data":{"freeze_requests":null,"segment":"s2"}})");
    ASSERT_EQ(host.extraDataEvents.size(), 1u);
    EXPECT_EQ(host.extraDataEvents[0], Json(R"({"freeze_requests":null,"segment":"s2"})"));
    Answer(R"({"hits":{},"order":[]})");
    // Still the single event of the first answer.
    EXPECT_EQ(host.extraDataEvents.size(), 1u) << "no extra data, no event";
}

// An update time has to be strictly greater to replace the cached object: against 100, both 100
// and 50 lose and 200 wins. Each answer keeps its own version as the fallback object, whether or
// not it entered the cache.
TEST_F(ResponseHandlerTest, OnlyANewerObjectReplacesTheCachedOne)
{
    auto first =
        Answer(R"({"hits":{"p1":{"object_type":"player","updated_on":100,"country":"NZ"}},"order":["p1"]})");
    auto same =
        Answer(R"({"hits":{"p1":{"object_type":"player","updated_on":100,"country":"FR"}},"order":["p1"]})");
    auto older =
        Answer(R"({"hits":{"p1":{"object_type":"player","updated_on":50,"country":"DE"}},"order":["p1"]})");
    // The second answer brought "FR" but reads "NZ" from the cache, since its time equals that of
    // the cached object.
    EXPECT_EQ(same->GetHit<Player>("p1")->country, "NZ");
    EXPECT_EQ(same->GetCacheFallbackObject("p1")->updatedOn, 100);
    // The fallback is the document this answer itself delivered.
    EXPECT_EQ(std::dynamic_pointer_cast<Player>(same->GetCacheFallbackObject("p1"))->country, "FR");
    EXPECT_EQ(older->GetHit<Player>("p1")->country, "NZ");
    EXPECT_EQ(std::dynamic_pointer_cast<Player>(older->GetCacheFallbackObject("p1"))->country, "DE");

    auto newer =
        Answer(R"({"hits":{"p1":{"object_type":"player","updated_on":200,"country":"JP"}},"order":["p1"]})");
    // Handlers made before the newest answer are included, since they read through the cache and
    // not from a copy of their own.
    for (const auto& handler : {first, same, older, newer})
        EXPECT_EQ(handler->GetHit<Player>("p1")->country, "JP") << "every answer reads the newest object";
    // The fallback of the first answer stays "NZ" although the cache now holds "JP" under the same
    // id.
    EXPECT_EQ(std::dynamic_pointer_cast<Player>(first->GetCacheFallbackObject("p1"))->country, "NZ");
}

// SpecialBank also counts as a Bank in GetHelperObjects, hence two results there. The dictionary
// form goes by the exact class and so files each of the two under its own type.
TEST_F(ResponseHandlerTest, TypedHelperLookupsTellExactFromDerivedClasses)
{
    auto handler = Answer(R"({"hits":{},"order":[],"helper_objects":{
        "plain":{"object_type":"bank","object_id":"plain"},
        "special":{"object_type":"test_special_bank","object_id":"special","tier":2},
        "p":{"object_type":"player","object_id":"p"}}})");
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetHelperObjects<Bank>().size(), 2u);
    auto exact = handler->GetHelperObjectsDictionary<Bank>();
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_TRUE(exact.contains("plain"));
    EXPECT_EQ(handler->GetHelperObjectsDictionary<SpecialBank>().size(), 1u);
    EXPECT_EQ(handler->GetHelperObject<Bank>()->objectID, "plain") << "first in answer order";
    EXPECT_EQ(handler->GetHelperObject<SpecialBank>()->tier, 2);
    // The id exists, but its object is a plain Bank; a lookup with the wrong type gives an empty
    // result and not the object.
    EXPECT_FALSE(handler->GetHelperObject<SpecialBank>("plain"));
    EXPECT_TRUE(handler->GetHelperObject<Player>("p"));
}

// Wrong types in the parts of an answer end it as an error; nothing of it reaches the cache.
TEST_F(ResponseHandlerTest, MalformedAnswersGiveAnErrorAndChangeNothing)
{
    // Each answer has one part of the wrong type. Some also hold a good bank named "ok", so an
    // answer applied piece by piece before the bad part was noticed would leave that bank in the
    // cache.
    const char* cases[] = {
        R"({"hits":[],"order":[]})",
        R"({"hits":{},"order":{}})",
        R"({"hits":{},"order":["a",3]})",
        R"({"hits":{},"order":"a"})",
        R"({"hits":{"a":{"object_type":7}},"order":["a"]})",
        R"({"hits":{"ok":{"object_type":"bank"}},"order":["ok"],"helper_objects":[1]})",
        R"({"hits":{},"order":[],"helper_objects":{"b":{"object_type":["bank"]}}})",
        R"({"hits":{},"order":[],"creation_key":12})",
        R"({"hits":{"ok":{"object_type":"bank"}},"order":["ok"],"extra_data":"freeze"})",
        R"({"hits":{},"order":[],"extra_data":{"creation_key":false}})",
        R"({"object_id":5,"5":{"object_type":"player"}})",
        R"({"object_id":"p","p":{"object_type":1.5}})",
        R"({"mystery":{"object_type":true}})",
    };
    for (const char* resources : cases)
    {
        SCOPED_TRACE(resources);
        // Called directly and not through Answer, because the test needs the error of the result.
        // The key "k" lets it check below that no request was stored.
        VTServer::ObjectHandlerResult result =
            cache->BuildObjectHandler(Json(resources), cachetest::Request("k"));
        EXPECT_FALSE(result.handler);
        ASSERT_TRUE(result.error);
        EXPECT_EQ((*result.error)["code"], Variant(VTServer::ResponseEnvelope::MALFORMED_RESPONSE));
        // Only the type of the text is checked, so its wording may change freely.
        EXPECT_TRUE((*result.error)["status"].IsString());
        // The same cache serves all the cases, so something left behind by one of them is noticed
        // at once.
        EXPECT_EQ(cache->CachedObjects().Size(), 0u);
        EXPECT_FALSE(cache->GetRequest("k"));
        EXPECT_TRUE(host.extraDataEvents.empty());
    }
}

// "b1" enters the cache before the answer and "b3" after it, so the expected order b3, b1, b2
// shows both rules: new matches go ahead of the existing hits, and among them the latest comes
// first.
TEST_F(ResponseHandlerTest, ACacheSearchAddsNewMatchesFirstMostRecentFirst)
{
    cache->SetObject("b1", std::make_shared<Bank>());
    cache->GetObject("b1")->objectData->objectID = "b1";
    auto answer = Answer(R"({"hits":{"b2":{"object_type":"bank","object_id":"b2"}},"order":["b2"]})");
    cache->SetObject("b3", std::make_shared<Bank>());
    cache->GetObject("b3")->objectData->objectID = "b3";
    cache->SetObject("p", std::make_shared<Player>());
    cache->GetObject("p")->objectData->objectID = "p";

    // The first criterion finds hits and the list finds helpers, so the player must not end up in
    // the order.
    const auto search = CacheSearchCriteria::Of<Bank>();
    const std::vector<std::shared_ptr<const CacheSearchCriteria>> helpers = {
        std::make_shared<const CacheSearchCriteria>(CacheSearchCriteria::Of<Player>())};
    answer->SearchCache(&search, &helpers);
    EXPECT_EQ(answer->GetOrder(), (std::vector<std::optional<std::string>>{"b3", "b1", "b2"}));
    EXPECT_EQ(answer->GetNumHitIDs(), 3);
    // The player was found by the helper search and is not among the three hits counted above.
    EXPECT_TRUE(answer->GetHelperObject<Player>("p"));

    // The same search again, now without helper criteria, which may be null.
    answer->SearchCache(&search, nullptr);
    EXPECT_EQ(answer->GetNumHits(), 3) << "matches already among the hits add nothing";
}

TEST_F(ResponseHandlerTest, DeletedAndVanishedTemporaryHitsLeaveTheOrder)
{
    auto temporary = cache->CreateServerObject<Bank>();
    const std::string tempId = *temporary->objectID;
    auto kept = cache->CreateServerObject<Bank>();
    // Built from documents straight away, without an answer.
    auto handler = std::make_shared<ResponseObjectHandler>(ResponseObjectHandler::Documents{temporary, kept},
                                                           nullptr, *cache);
    // The first check runs while both objects are still cached and must drop neither; only after
    // the removal does the next check shorten the order.
    handler->CheckForRemovedObjects();
    EXPECT_EQ(handler->GetNumHits(), 2);
    cache->RemoveObject(tempId);
    handler->CheckForRemovedObjects();
    EXPECT_EQ(handler->GetOrder(), (std::vector<std::optional<std::string>>{kept->objectID}));

    // A "deleted_on" of 0 means not deleted, so "a" stays; 9 marks "b" as deleted.
    auto answer = Answer(
        R"({"hits":{"a":{"object_type":"bank","deleted_on":0},"b":{"object_type":"bank","deleted_on":9}},
                             "order":["a","b"]})");
    answer->RemoveDeletedHits();
    EXPECT_EQ(answer->GetOrder(), (std::vector<std::optional<std::string>>{"a"}));
    EXPECT_FALSE(answer->GetHit("b"));
}

// "gone" stands in the order without a hit and has to survive the round trip, because the copy's
// order is compared with the original's.
TEST_F(ResponseHandlerTest, TheTableFormReadsBackAndToleratesOlderShapes)
{
    auto answer = Answer(R"({"hits":{"a":{"object_type":"bank"}},"order":["a","gone"],"creation_key":"ck",
                             "helper_objects":{"h":{"object_type":"player"}}})");
    VariantTable table = answer->GenerateHashTable();
    // Bound to the same cache as the original handler, in which the documents of the answer
    // already are.
    ResponseObjectHandler copy(*cache);
    copy.LoadFromHashtable(table);
    EXPECT_EQ(copy.GetCreationTime(), answer->GetCreationTime());
    EXPECT_EQ(copy.GetCreationKey(), "ck");
    EXPECT_EQ(copy.GetOrder(), answer->GetOrder());
    EXPECT_TRUE(copy.GetHit<Bank>("a"));
    EXPECT_TRUE(copy.GetHelperObject<Player>("h"));

    ResponseObjectHandler old(*cache);
    // A table without a creation key or hit ids still loads. The number 5 and the null in the
    // order become empty entries and are not skipped, so the places of the others do not shift.
    old.LoadFromHashtable(Json(R"({"creation_time":1234,"order":["a",5,null]})"));
    EXPECT_EQ(old.GetCreationTime(), 1234);
    EXPECT_FALSE(old.GetCreationKey());
    EXPECT_EQ(old.GetOrder(), (std::vector<std::optional<std::string>>{"a", std::nullopt, std::nullopt}));
    // Without hit ids the "a" in the order stays an entry with no object behind it.
    EXPECT_EQ(old.GetNumHitIDs(), 0);
    EXPECT_FALSE(old.GetHit("a"));
}

TEST_F(ResponseHandlerTest, DebugText)
{
    auto answer = Answer(R"({"hits":{"a":{"object_type":"bank"}},"order":["a"],"creation_key":"ck"})");
    // The text shows the counts of hits and helpers, not their ids. The creation time is taken
    // from the handler because it differs from run to run.
    EXPECT_EQ(
        answer->ToString(),
        "\n\t\t\t\tm_creationTime " + std::to_string(answer->GetCreationTime()) +
            "\n\t\t\t\tm_creationKey ck\n\t\t\t\tm_hitObjectIDs 1\n\t\t\t\tm_helperObjectIDs 0\n\t\t\t");
}

} // namespace
