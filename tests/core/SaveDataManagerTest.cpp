/*
 * Runs SaveDataManager over a preference store and checks three views of the same data: the values
 * its getters answer, the entries in a bucket's table, and the text kept in the preferences. A
 * value set in memory marks its bucket as changed, a save writes the marked buckets, and Restart()
 * carries pending changes over into a newly loaded manager. Tests that plant stored text do so
 * between ShutDown() and Boot(), because buckets are read while the manager initialises. The later
 * tests cover damaged, oversized and server-supplied data, and end with the facade in front of the
 * store.
 */
#include "SaveStoreFixture.h"

#include "core/facade/CoreAccess.h"
#include "core/save/buckets/BucketAds.h"
#include "core/save/buckets/BucketAttribution.h"
#include "core/save/buckets/BucketAudio.h"
#include "core/save/buckets/BucketCore.h"
#include "core/save/buckets/BucketDevice.h"
#include "core/save/buckets/BucketGDPR.h"
#include "core/save/buckets/BucketGameCore.h"
#include "core/save/buckets/BucketUseStats.h"
#include "core/save/buckets/BucketXPromo.h"
#include "core/save/project/BucketGameplay.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "core/save/project/BucketTournaments.h"
#include "core/utils/Application.h"
#include "engine/core/Application.h"
#include "support/LogCapture.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{

using savetest::SaveStoreTest;
using Tazzaroll::BucketGameplay;
using Tazzaroll::BucketGameplaySubmodule;
using VTCore::BucketAds;
using VTCore::BucketAudio;
using VTCore::BucketBase;
using VTCore::BucketCore;
using VTCore::BucketGameCore;
using VTCore::BucketGDPR;
using VTCore::BucketUseStats;
using VTCore::SaveDataManager;
using VTCore::Variant;
using VTCore::VariantTable;
using VTCore::Zirodadu;

// Keeps the order of GetBuckets(), so comparing the result with a list checks the creation order
// as well as the set of buckets.
std::vector<std::string> StorageKeys(const SaveDataManager& save)
{
    std::vector<std::string> keys;
    for (const auto& bucket : save.GetBuckets())
        keys.push_back(bucket->GetBucketKey());
    return keys;
}

// The order matters here: the server bucket test inserts at index 10, the place of "Audio", so an
// entry added before it shifts that index. The count is also used for the expected number of
// buckets after a replacement.
const std::vector<std::string> FRAMEWORK_BUCKETS = {
    "BUCKET_DEVICE",
    "BUCKET_USE_STATS",
    "BUCKET_DEBUG",
    "BUCKET_GAME_CORE",
    "BUCKET_CORE",
    "BUCKET_ADS",
    "GDPR",
    "BUCKET_PRODUCTS",
    "BUCKET_SPECIAL_OFFER",
    "BUCKET_SUBSCRIPTIONS",
    "Audio",
    "BUCKET_RATING",
    "BUCKET_HAPTIC_MANAGER",
    "BUCKET_CLIENT_AB",
    "BUCKET_ANALYTICS_PROVIDER_LOCAL_STORAGE",
    "BUCKET_ANALYTICS",
    "BUCKET_ATTRIBUTION",
};

TEST_F(SaveStoreTest, CreatesTheBucketsInOrderAndRoutesEveryKeyToOneBucket)
{
    std::vector<std::string> expected = FRAMEWORK_BUCKETS;
    // The project's buckets come after the framework's, in this order.
    for (const char* game : {"BUCKET_LEADERBOARD", "BUCKET_GAMEPLAYSUBMODULE", "BUCKET_GAMEPLAY"})
        expected.push_back(game);
    EXPECT_EQ(StorageKeys(*m_save), expected);

    EXPECT_EQ(m_save->GetBucketForKey(BucketUseStats::STATS_BOOT_COUNT)->GetBucketKey(), "BUCKET_USE_STATS");
    EXPECT_EQ(m_save->GetBucketForKey("progress_manager_level")->GetBucketKey(), "BUCKET_GAMEPLAYSUBMODULE");
    EXPECT_EQ(m_save->GetBucketForKey("first_boot")->GetBucketKey(), "BUCKET_GAMEPLAY");
    // Buckets that are never created register nothing; their values are never kept.
    for (const char* key : {VTCore::BucketXPromo::IMPRESSIONS_COUNT,
                            Tazzaroll::BucketTournaments::CURRENT_TOURNAMENT_INDEX, "bank_currency_ammount"})
    {
        EXPECT_FALSE(m_save->KeyExists(key)) << key;
        m_save->SetInt(key, "", 5);
        EXPECT_EQ(m_save->GetInt(key, "", -1), -1) << key;
    }
}

TEST_F(SaveStoreTest, TheServerBucketComesBetweenSubscriptionsAndAudio)
{
    // The smallest useful bucket: a storage key, and one registered key that lets the test see
    // that AddKeys ran.
    class ServerBucket : public BucketBase
    {
    public:
        std::string GetBucketKey() const override { return "BUCKET_SERVER"; }
        void AddKeys(KeyBucketDictionary& dict) override { RegisterKey(dict, "game_segment_id"); }
    };
    // The factory is static and must be set before Initialise() builds the buckets. It is cleared
    // straight after, ahead of the expectations, so that managers made by later tests do not get
    // this bucket.
    SaveDataManager::SetServerBucketFactory([] { return std::make_unique<ServerBucket>(); });
    SaveDataManager save;
    save.Initialise(nullptr);
    SaveDataManager::SetServerBucketFactory(nullptr);

    std::vector<std::string> expected = FRAMEWORK_BUCKETS;
    // Index 9 is "BUCKET_SUBSCRIPTIONS" and index 10 is "Audio", so the insertion moves "Audio" to
    // 11.
    expected.insert(expected.begin() + 10, "BUCKET_SERVER");
    EXPECT_EQ(StorageKeys(save), expected);
    EXPECT_TRUE(save.KeyExists("game_segment_id"));
}

TEST_F(SaveStoreTest, AFreshInstallAnswersDefaultsAndWritesNothing)
{
    // The defaults differ from the zero value of their type, so a getter that answered 0, false or
    // an empty text instead of the caller's default would fail.
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", 7), 7);
    EXPECT_EQ(m_save->GetLong(BucketUseStats::STATS_INSTALL_TIME, "", 9), 9);
    EXPECT_EQ(m_save->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", "x"), "x");
    EXPECT_TRUE(m_save->GetBool(BucketGameplay::FIRST_BOOT, "", true));
    EXPECT_FLOAT_EQ(m_save->GetFloat(BucketAds::TOTAL_INT_IMPRESSIONS_REVENUE, "", 1.5f), 1.5f);
    // Reading does not mark a bucket as changed, so this save leaves no entry behind, not even an
    // empty bucket.
    m_save->Save();
    EXPECT_TRUE(Prefs().Keys().empty());
}

TEST_F(SaveStoreTest, WritesTheExactPersistedForm)
{
    m_save->SetBool(BucketAudio::MUSIC_ENABLED, "", true);
    m_save->SetFloat(BucketAudio::SFX_ENABLED, "", 0.1f);
    m_save->SaveToDisk();

    // A bool is stored as the number 1. The float 0.1f is widened to double and written with 15
    // significant digits, which shows its rounding error: 0.100000001490116.
    const std::string inner = R"({"MUSIC_ENABLED":1, "SFX_ENABLED":0.100000001490116})";
    // The comparison is exact to the character, so a change of field order, spacing or version
    // text fails here even if the result could still be read.
    EXPECT_EQ(Prefs().GetString("Audio"), R"({"version":"1.9.1.1120", "compressed":true, "data":")" +
                                              VTCore::Compression::CompressStringGZip(inner) + "\"}");
    // Reads the entry back in two steps, outer JSON first and then the packed text, to show that
    // the inner text comes out unchanged.
    bool parsed = false;
    const Variant outer = VTCore::JsonSerializer::JsonDecode(Prefs().GetString("Audio"), parsed);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(VTCore::Compression::DecompressStringGZip(outer["data"].AsString()), inner);
}

TEST_F(SaveStoreTest, EveryTypeSurvivesARestart)
{
    using VTCore::BucketAttribution;
    // 2^53 + 1 = 9007199254740993 is the first positive integer a double cannot hold. A long that
    // passed through a double on its way would come back as 9007199254740992.
    const std::int64_t aboveDoublePrecision = (std::int64_t(1) << 53) + 1;
    // Mixes what JSON has to escape (quotes, a backslash, a line break) with UTF-8 sequences of
    // two and four bytes.
    const std::string text = "caf\xC3\xA9 \"quoted\" \\ line\nbreak \xF0\x9F\x98\x80";
    m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT, "", std::numeric_limits<int>::min());
    m_save->SetInt(BucketUseStats::STATS_SESSION_COUNT, "", std::numeric_limits<int>::max());
    m_save->SetBool(BucketAudio::MUSIC_ENABLED, "", true);
    m_save->SetBool(BucketAudio::SFX_ENABLED, "", false);
    m_save->SetFloat(BucketAttribution::ATTR_TOTAL_REVENUE, "", 2.0f);
    m_save->SetFloat(BucketAttribution::REVENUE_SINCE_LAST_CV_UPDATE, "", 0.1f);
    m_save->SetLong(BucketUseStats::STATS_INSTALL_TIME, "", aboveDoublePrecision);
    m_save->SetLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME, "", std::numeric_limits<std::int64_t>::min());
    m_save->SetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", text);
    Restart();

    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_SESSION_COUNT, "", 0), std::numeric_limits<int>::max());
    EXPECT_TRUE(m_save->GetBool(BucketAudio::MUSIC_ENABLED, "", false));
    EXPECT_FALSE(m_save->GetBool(BucketAudio::SFX_ENABLED, "", true));
    EXPECT_EQ(m_save->GetFloat(BucketAttribution::ATTR_TOTAL_REVENUE, "", 0.f), 2.0f);
    // Compared exactly and not within a tolerance: 15 written digits are more than the 9 a float
    // needs to come back as the same value.
    EXPECT_EQ(m_save->GetFloat(BucketAttribution::REVENUE_SINCE_LAST_CV_UPDATE, "", 0.f), 0.1f);
    EXPECT_EQ(m_save->GetLong(BucketUseStats::STATS_INSTALL_TIME, "", 0), aboveDoublePrecision);
    EXPECT_EQ(m_save->GetLong(BucketUseStats::ACCUMULATIVE_SESSION_TIME, "", 0),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(m_save->GetString(BucketUseStats::ORIGINAL_INSTALL_VERSION, "", ""), text);

    // The reader types numbers by their text: an integral float comes back as an integer, the lowest
    // int needs 64 bits, a long is text.
    EXPECT_TRUE(Stored(BucketAttribution::ATTR_TOTAL_REVENUE, "attr_total_revenue")->IsInt32());
    EXPECT_TRUE(
        Stored(BucketAttribution::REVENUE_SINCE_LAST_CV_UPDATE, "revenue_since_last_cv_update")->IsFloat());
    EXPECT_TRUE(Stored(BucketUseStats::STATS_BOOT_COUNT, "stats_boot_count")->IsInt64());
    EXPECT_TRUE(Stored(BucketUseStats::STATS_INSTALL_TIME, "stats_install_time")->IsString());
}

TEST_F(SaveStoreTest, ReadsOfAnotherTypeAnswerTheirRule)
{
    // Registration ties a key to a bucket but not to a type, so one key can take each of the
    // variants below in turn.
    const std::string key = BucketUseStats::ORIGINAL_INSTALL_VERSION;
    // One stored value and what each getter answers for it. The loop passes the defaults -1, -3,
    // "d" and -2, so a column holding its default means that the getter did not accept the stored
    // type.
    struct Case
    {
        Variant stored;
        int asInt;
        float asFloat;
        std::string asString;
        std::int64_t asLong;
    };
    // An int is answered when the value is whole and fits: 4.0 gives 4, while 2.5 and
    // 5,000,000,000 give the default. A long is read from text alone, which is how SetLong stores
    // it, so even a stored 64-bit number gives -2. Text without a number reads as the long 0 and
    // not as the default, as "forty" shows, and " 42 " is parsed despite its spaces by the float
    // and long getters but not by the int getter.
    const Case cases[] = {
        {Variant(std::int64_t(5'000'000'000)), -1, 5e9f, "d", -2},
        {Variant(true), 1, -3.f, "d", -2},
        {Variant(2.5f), -1, 2.5f, "d", -2},
        {Variant(4.0), 4, 4.f, "d", -2},
        {Variant(" 42 "), -1, 42.f, " 42 ", 42},
        {Variant("forty"), -1, -3.f, "forty", 0},
        {Variant(), -1, -3.f, "d", -2},
    };
    for (const Case& c : cases)
    {
        m_save->SetValue(key, "", c.stored);
        EXPECT_EQ(m_save->GetInt(key, "", -1), c.asInt);
        EXPECT_EQ(m_save->GetFloat(key, "", -3.f), c.asFloat);
        EXPECT_EQ(m_save->GetString(key, "", "d"), c.asString);
        EXPECT_EQ(m_save->GetLong(key, "", -2), c.asLong);
    }
    m_save->SetInt(key, "", 2);
    // The default is true, so the answer false has to come from the stored 2 and not from a
    // fallback.
    EXPECT_FALSE(m_save->GetBool(key, "", true)); // only 1 is true
}

TEST_F(SaveStoreTest, SubKeysAreStoredUnderTheirKeysBucket)
{
    // The entry name is the key followed directly by the sub-key, here LEVEL_ATTEMPT_COUNT7, and
    // the bucket is the one that registered the key without the sub-key.
    m_save->SetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, "7", 3);
    EXPECT_EQ(m_save->GetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, "7", -1), 3);
    EXPECT_EQ(m_save->GetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, "", -1), -1);
    // The concatenation is not a registered key of its own.
    EXPECT_EQ(m_save->GetInt("LEVEL_ATTEMPT_COUNT7", "", -1), -1);
    // The entry does exist under the joined name in the bucket's table. The read above failed
    // because the manager looks up the bucket by registered key first.
    ASSERT_NE(Stored(BucketGameCore::LEVEL_ATTEMPT_COUNT, "LEVEL_ATTEMPT_COUNT7"), nullptr);
    Restart();
    EXPECT_EQ(m_save->GetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, "7", -1), 3);
}

TEST_F(SaveStoreTest, FallsBackToBarePreferenceEntries)
{
    // These entries are written after the manager has loaded, so the answers below show that the
    // fallback looks into the preferences at the time of the read.
    Prefs().SetInt(BucketCore::PUSH_NOTIFICATION_COUNT, 5);
    Prefs().SetFloat(BucketAds::TOTAL_INT_IMPRESSIONS_REVENUE, 1.25f);
    Prefs().SetString(BucketUseStats::CURRENT_INSTALL_VERSION, "1.0");
    Prefs().SetString(BucketUseStats::STATS_INSTALL_TIME, "123");
    Prefs().SetInt("not_registered", 8);

    EXPECT_EQ(m_save->GetInt(BucketCore::PUSH_NOTIFICATION_COUNT, "", 0), 5);
    // The fallback ignores the sub-key, so a sub-key with nothing stored answers the 5 that
    // belongs to the plain key.
    EXPECT_EQ(m_save->GetInt(BucketCore::PUSH_NOTIFICATION_COUNT, "sub", 0),
              5); // the bare name, also with a sub-key
    EXPECT_EQ(m_save->GetFloat(BucketAds::TOTAL_INT_IMPRESSIONS_REVENUE, "", 0.f), 1.25f);
    EXPECT_EQ(m_save->GetString(BucketUseStats::CURRENT_INSTALL_VERSION, "", ""), "1.0");
    EXPECT_EQ(m_save->GetLong(BucketUseStats::STATS_INSTALL_TIME, "", -1), -1); // longs have no fallback
    // The entry holds 8, yet the default comes back: a key has to be registered before the
    // preferences are consulted.
    EXPECT_EQ(m_save->GetInt("not_registered", "", -1), -1);
    // An entry of another kind answers the default; a stored value wins over the entry.
    EXPECT_EQ(m_save->GetInt(BucketUseStats::CURRENT_INSTALL_VERSION, "", -1), -1);
    m_save->SetInt(BucketCore::PUSH_NOTIFICATION_COUNT, "", 6);
    EXPECT_EQ(m_save->GetInt(BucketCore::PUSH_NOTIFICATION_COUNT, "", 0), 6);
}

TEST_F(SaveStoreTest, OnlyChangedBucketsAreWritten)
{
    const std::string key = BucketUseStats::STATS_BOOT_COUNT;
    // This reference belongs to the present manager. After Restart() the bucket has to be fetched
    // again, as the check further down does.
    BucketBase& bucket = *m_save->GetBucketForKey(key);
    m_save->SetInt("not_registered", "", 1);
    m_save->DeleteKey(key); // not stored: nothing changes
    EXPECT_FALSE(bucket.NeedsSaveToDisk());
    // No bucket is marked at this point, so the save must not create the storage key.
    m_save->SaveToDisk();
    EXPECT_FALSE(Prefs().HasKey("BUCKET_USE_STATS"));

    m_save->SetInt(key, "", 1);
    m_save->DeleteKey(BucketUseStats::STATS_SESSION_COUNT); // not stored: the pending change stays
    EXPECT_TRUE(bucket.NeedsSaveToDisk());
    m_save->SaveToDisk();
    EXPECT_FALSE(bucket.NeedsSaveToDisk());
    EXPECT_EQ(Persisted("BUCKET_USE_STATS")->Find(key)->AsInt(), 1);

    // An unchanged value still marks the bucket, and a load does not.
    m_save->SetInt(key, "", 1);
    // The setter does not compare old and new values, so setting the same number again costs
    // another write of the bucket.
    EXPECT_TRUE(bucket.NeedsSaveToDisk());
    Restart();
    EXPECT_FALSE(m_save->GetBucketForKey(key)->NeedsSaveToDisk());
    const std::string before = Prefs().GetString("BUCKET_USE_STATS");
    Prefs().SetString("BUCKET_USE_STATS", before + " "); // a rewrite would drop the space
    m_save->SaveToDisk();
    EXPECT_EQ(Prefs().GetString("BUCKET_USE_STATS"), before + " ");
}

TEST_F(SaveStoreTest, ReadsTheOlderPlainFormAndKeepsItUntilAChange)
{
    // The manager is shut down before the text is planted and started afterwards, so that loading
    // meets the older form.
    ShutDown();
    // Two variants of the older form: one has no "compressed" field, the other has it set to
    // false. In both the values sit at the top level and not inside a "data" text.
    Prefs().SetString("Audio", R"({"MUSIC_ENABLED":1})");
    Prefs().SetString("BUCKET_CORE", R"({"compressed":false, "PUSH_NOTIFICATION_COUNT":4})");
    Boot();
    EXPECT_TRUE(m_save->GetBool(BucketAudio::MUSIC_ENABLED, "", false));
    EXPECT_EQ(m_save->GetInt(BucketCore::PUSH_NOTIFICATION_COUNT, "", 0), 4);
    m_save->SaveToDisk();
    EXPECT_EQ(Prefs().GetString("Audio"), R"({"MUSIC_ENABLED":1})");

    // One change rewrites the bucket as a whole, so the music value read from the older text must
    // turn up in the packed form too.
    m_save->SetBool(BucketAudio::SFX_ENABLED, "", true);
    Restart();
    // Only the head is compared. Whether the packed part is right follows from the two values read
    // after it.
    EXPECT_TRUE(Prefs().GetString("Audio").starts_with(
        R"({"version":"1.9.1.1120", "compressed":true, "data":"H4sI)"));
    EXPECT_TRUE(m_save->GetBool(BucketAudio::MUSIC_ENABLED, "", false));
    EXPECT_TRUE(m_save->GetBool(BucketAudio::SFX_ENABLED, "", false));
}

TEST_F(SaveStoreTest, DeletesAKeyAndItsSubKeysButNoKeyRegisteredInItsOwnRight)
{
    m_save->SetBool(BucketGDPR::AGREED, "", true);
    m_save->SetBool(BucketGDPR::AGREED, "1.0", true);
    m_save->SetBool(BucketGDPR::AGREED, "2.0", true);
    m_save->SetLong(BucketGDPR::TIME_AGREED, "1.0", 77);
    m_save->DeleteKeyAndSubkeys(BucketGDPR::AGREED);
    // Of the four entries, the three under AGREED are gone: the plain one, "1.0" and "2.0". The
    // one left is TIME_AGREED with its sub-key.
    EXPECT_TRUE(m_save->GetBucketForKey(BucketGDPR::AGREED)->GetData().Size() == 1);
    EXPECT_EQ(m_save->GetLong(BucketGDPR::TIME_AGREED, "1.0", 0), 77);

    // "stats_boot_count" is a prefix of "stats_boot_count_this_version", registered in the same bucket.
    m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT, "", 3);
    m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT, "_old", 2);
    m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, "", 1);
    // The entry stats_boot_count_this_version_old also starts with "stats_boot_count". It belongs
    // to the longer registered key and has to stay, while stats_boot_count_old goes as a sub-key
    // of the shorter one. Deleting by prefix alone would lose both.
    m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, "_old", 4);
    m_save->DeleteKeyAndSubkeys(BucketUseStats::STATS_BOOT_COUNT);
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", -1), -1);
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "_old", -1), -1);
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, "", -1), 1);
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT_THIS_VERSION, "_old", -1), 4);
}

// A bucket the game could add: an older bank key beside another key it starts with.
class OldBankBucket : public BucketBase
{
public:
    std::string GetBucketKey() const override { return "BUCKET_OLD_BANK"; }
    void AddKeys(KeyBucketDictionary& dict) override
    {
        // "money" is the beginning of "money_extra", so moving "money" with its sub-keys has to
        // tell a sub-key from a separate registered key.
        RegisterKey(dict, "money");
        RegisterKey(dict, "money_extra");
    }
    // Answers the key without its prefix, so "legacy_money" becomes "money". An empty optional
    // means that this bucket does not recognise the key, and the manager then hands the key back
    // unchanged.
    std::optional<std::string> CutLegacyKey(const std::string& fullKey) override
    {
        // 7 is the length of "legacy_" and has to change together with that text.
        if (fullKey.starts_with("legacy_")) return fullKey.substr(7);
        return std::nullopt;
    }
};

// Supplies the project's buckets when the manager initialises. The list ends with a bucket whose
// storage key clashes with one of the framework's, to show which of the two is kept.
class TestSaveDataInterface : public VTCore::SaveDataInterface
{
    ENGINE_COMPONENT(TestSaveDataInterface, "Test.SaveDataInterface")
public:
    void CreateProjectBuckets(std::vector<std::unique_ptr<BucketBase>>& bucketsToAdd) override
    {
        bucketsToAdd.push_back(std::make_unique<OldBankBucket>());
        bucketsToAdd.push_back(std::make_unique<BucketGameplay>());
        // A second bucket under a storage key already taken is ignored with its keys.
        class Duplicate : public BucketAudio
        {
            // Registers a key found nowhere else, so KeyExists() on it reveals whether the keys of
            // a rejected bucket were taken in.
            void AddKeys(KeyBucketDictionary& dict) override { RegisterKey(dict, "duplicate_only"); }
        };
        bucketsToAdd.push_back(std::make_unique<Duplicate>());
    }
};

// Replaces the start of the fixture so that the manager gets the buckets of TestSaveDataInterface.
// The checks on storing and reading work on m_save as in the other tests.
class SaveTransferTest : public SaveStoreTest
{
protected:
    void Boot() override
    {
        auto* interface = engine::GameObject::Create("SaveData")->AddComponent<TestSaveDataInterface>();
        m_save = std::make_unique<SaveDataManager>();
        m_save->Initialise(interface);
    }
};

TEST_F(SaveTransferTest, MovesAKeyAndItsSubKeysToAnotherBucket)
{
    const std::string target = BucketGameCore::SIMPLE_BANK_MONEY_CORE;
    m_save->SetLong("money", "", 10);
    m_save->SetLong("money", "USD", 20);
    // The full entry name is "moneyXmoney". Only the leading "money" may be exchanged for the
    // target key. Replacing each occurrence would alter the sub-key, and the value 30 would not be
    // found under "Xmoney".
    m_save->SetLong("money", "Xmoney", 30); // the old key's text inside a sub-key stays
    m_save->SetLong("money_extra", "", 99);
    // Saving clears the change marks, so the marks checked below can only come from the transfer.
    m_save->SaveToDisk();
    m_save->TransferBucketKeyAndSubkeys("money", target);

    EXPECT_EQ(m_save->GetLong(target, "", 0), 10);
    EXPECT_EQ(m_save->GetLong(target, "USD", 0), 20);
    EXPECT_EQ(m_save->GetLong(target, "Xmoney", 0), 30);
    const VariantTable& source = m_save->GetBucketForKey("money")->GetData();
    // The three "money" entries have left the source table. "money_extra" stays because it is
    // registered as a key of its own.
    EXPECT_EQ(source.Size(), 1u);
    EXPECT_TRUE(source.Contains("money_extra"));
    EXPECT_TRUE(m_save->GetBucketForKey("money")->NeedsSaveToDisk());
    EXPECT_TRUE(m_save->GetBucketForKey(target)->NeedsSaveToDisk());

    // Within one bucket, and with an unregistered side, as well.
    m_save->TransferBucketKeyAndSubkeys("money_extra", "money");
    EXPECT_EQ(m_save->GetLong("money", "", 0), 99);
    EXPECT_FALSE(m_save->GetBucketForKey("money")->GetData().Contains("money_extra"));
    // With no bucket to receive the value, nothing is moved and nothing removed, so the 99 is
    // still there afterwards.
    m_save->TransferBucketKeyAndSubkeys("money", "not_registered");
    EXPECT_EQ(m_save->GetLong("money", "", 0), 99);
}

TEST_F(SaveTransferTest, TheFirstBucketOfAStorageKeyWinsAndLegacyKeysAreCut)
{
    EXPECT_FALSE(m_save->KeyExists("duplicate_only"));
    EXPECT_EQ(m_save->GetBucketForKey(BucketAudio::MUSIC_ENABLED)->GetBucketKey(), "Audio");
    EXPECT_EQ(m_save->CutLegacyKey("legacy_money"), "money");
    EXPECT_EQ(m_save->CutLegacyKey("other"), "other");

    auto replacement = std::make_unique<BucketAudio>();
    // The raw pointer is taken before ownership moves into the manager, and serves to recognise
    // the bucket in the list.
    BucketAudio* added = replacement.get();
    m_save->AddBucket(std::move(replacement), true);
    // The new bucket goes to the end of the list and does not take the place of the one it
    // replaces.
    EXPECT_EQ(m_save->GetBuckets().back().get(), added);
    // 17 framework buckets plus OldBankBucket and BucketGameplay make 19. A count of 20 would mean
    // that the old "Audio" bucket had remained beside its replacement.
    EXPECT_EQ(m_save->GetBuckets().size(), FRAMEWORK_BUCKETS.size() + 2);
}

TEST_F(SaveStoreTest, MovesTheOlderProgressKeysOnce)
{
    ShutDown();
    // The level is planted inside a plain bucket text and the stage as a bare preference entry, so
    // the move has to find a value in either place.
    VariantTable old;
    old.Set(BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, Variant(4));
    Prefs().SetString("BUCKET_GAMEPLAYSUBMODULE", *VTCore::JsonSerializer::JsonEncode(Variant(old)));
    Prefs().SetInt(BucketGameplaySubmodule::PROGRESS_MANAGER_STAGE, 2); // a bare entry of an older build
    Boot();
    EXPECT_EQ(m_save->GetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, "", 0), 4);
    EXPECT_EQ(m_save->GetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, "", 0), 2);
    EXPECT_EQ(m_save->GetInt(BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, "", -1), -1);
    // A bare entry left in the preferences would be answered here through the fallback, so the
    // move has to remove that one as well.
    EXPECT_EQ(m_save->GetInt(BucketGameplaySubmodule::PROGRESS_MANAGER_STAGE, "", -1), -1);

    // The new keys get values unlike the old ones, and the stage gets 0. A second move at the next
    // start would bring back 4 and 2, and so would a move that took 0 for "not set yet".
    m_save->SetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, "", 9);
    m_save->SetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, "", 0);
    Restart();
    EXPECT_EQ(m_save->GetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, "", 0), 9);
    EXPECT_EQ(m_save->GetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, "", -1), 0);
}

// A number that is not finite would be written NaN or Infinity, which no reader takes back: the
// whole bucket would load empty. Such a value is refused and the stored one kept.
TEST_F(SaveStoreTest, NumbersThatAreNotFiniteNeverReachTheStoredText)
{
    using VTCore::BucketAttribution;
    const std::string revenue = BucketAttribution::ATTR_TOTAL_REVENUE;
    const std::string items = BucketGameplaySubmodule::UNLOCKED_ITEMS;
    const std::string seen = BucketGameplaySubmodule::SEEN_COSMETICS;
    // Finite values go in first, so the test can tell a refused write, which keeps them, from one
    // that clears the entry.
    m_save->SetFloat(revenue, "", 2.5f);
    m_save->SetList<float>(items, "", {1.5f});
    m_save->SetDictionary<std::string, double>(seen, "", {{"a", 0.5}});
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()})
    {
        m_save->SetFloat(revenue, "", bad);
        // Nothing was stored under this sub-key before, so refusing the value has to leave the
        // entry absent.
        m_save->SetFloat(revenue, "day", bad);
        // The bad number sits inside a list next to a good one, so checking the outer variant's
        // own type would not be enough.
        m_save->SetValue(revenue, "nested",
                         VTCore::Variant(VTCore::Variant::List{VTCore::Variant(1), VTCore::Variant(bad)}));
        // One bad element refuses the whole list. The stored list stays {1.5} and is not replaced
        // by the part that could be written.
        m_save->SetList<float>(items, "", {1.5f, bad});
        m_save->SetDictionary<std::string, double>(seen, "", {{"a", 0.5}, {"b", bad}});
    }
    Restart();

    EXPECT_EQ(m_save->GetFloat(revenue, "", 0.f), 2.5f);
    EXPECT_EQ(Stored(revenue, revenue + "day"), nullptr);
    EXPECT_EQ(Stored(revenue, revenue + "nested"), nullptr);
    EXPECT_EQ(m_save->GetList<float>(items, ""), (std::vector<float>{1.5f}));
    EXPECT_EQ((m_save->GetDictionary<std::string, double>(seen, "")),
              (std::map<std::string, double>{{"a", 0.5}}));
    // Looks at the stored text itself: the getters above could answer correctly for one key, while
    // this requires each bucket to be readable as a whole. The dictionary key comes from the same
    // bucket class as the list key.
    for (const std::string& key : {revenue, items})
    {
        const VTCore::BucketBase* bucket = m_save->GetBucketForKey(key);
        ASSERT_NE(bucket, nullptr);
        EXPECT_TRUE(Persisted(bucket->GetBucketKey()).has_value()) << key;
    }
}

TEST_F(SaveStoreTest, KeepsListsAndDictionariesAsHolderText)
{
    const std::string items = BucketGameplaySubmodule::UNLOCKED_ITEMS;
    m_save->SetList<std::string>(items, "", {"cup", "lid", "straw"});
    m_save->SetDictionary<std::string, int>(BucketGameplaySubmodule::SEEN_COSMETICS, "",
                                            {{"a", 1}, {"b", 2}});
    // A list is kept as one text value holding a small JSON object, so GetString() shows the raw
    // holder and other types of entries in the bucket are not affected.
    EXPECT_EQ(m_save->GetString(items, "", ""), R"({"savedList":["cup", "lid", "straw"]})");
    Restart();
    EXPECT_EQ(m_save->GetList<std::string>(items, ""), (std::vector<std::string>{"cup", "lid", "straw"}));
    EXPECT_EQ((m_save->GetDictionary<std::string, int>(BucketGameplaySubmodule::SEEN_COSMETICS, "")),
              (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    // Unreadable or uneven holders read as far as they go, never past the shorter list.
    const std::string skipped = BucketGameplaySubmodule::SKIPPED_ITEMS;
    // A dictionary holder has two parallel lists, "key" and "value", paired by index up to the
    // shorter one: three keys with one value give just a = 1. A repeated key takes the later
    // value, so "a" ends as 2. A "key" that is not a list gives an empty result.
    const std::pair<std::string, std::map<std::string, int>> dictionaries[] = {
        {"", {}},
        {"not json", {}},
        {R"({"key":["a","b","c"], "value":[1]})", {{"a", 1}}},
        {R"({"key":["a"], "value":[1, 2]})", {{"a", 1}}},
        {R"({"key":["a","a"], "value":[1, 2]})", {{"a", 2}}},
        {R"({"key":"a", "value":[1]})", {}},
    };
    for (const auto& [text, expected] : dictionaries)
    {
        m_save->SetString(skipped, "", text);
        EXPECT_EQ((m_save->GetDictionary<std::string, int>(skipped, "")), expected) << text;
    }
    // Valid JSON, but a bare list and not an object with "savedList", so it reads as empty.
    m_save->SetString(skipped, "", "[1, 2]");
    EXPECT_TRUE(m_save->GetList<int>(skipped, "").empty());
    m_save->SetString(skipped, "", R"({"savedList":[1, 2.5, "x"]})");
    // Elements are converted one by one and keep their positions: 2.5 is cut to 2 and the text "x"
    // becomes 0. This is looser than GetInt(), which answers its default for a stored 2.5.
    EXPECT_EQ(m_save->GetList<int>(skipped, ""), (std::vector<int>{1, 2, 0}));
}

TEST_F(SaveStoreTest, DeleteAllLeavesEmptyBucketsForTheNextSave)
{
    m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT, "", 3);
    m_save->SetBool(BucketAudio::MUSIC_ENABLED, "", true);
    // Brings the buckets to disk first, so that DeleteAll() has stored entries to remove as well
    // as values in memory.
    m_save->Save();
    Prefs().SetInt("LoadEventLevel", 1);
    m_save->DeleteAll();
    EXPECT_FALSE(Prefs().HasKey("BUCKET_USE_STATS"));
    EXPECT_TRUE(Prefs().HasKey("LoadEventLevel")); // only the buckets go
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", -1), -1);
    // DeleteAll() leaves the buckets marked as changed, so this save writes them back with no
    // values.
    m_save->SaveToDisk();
    // Goes through the manager's whole bucket list, including buckets this test never set a value
    // in.
    for (const std::string& storageKey : StorageKeys(*m_save))
    {
        ASSERT_TRUE(Persisted(storageKey)) << storageKey;
        EXPECT_TRUE(Persisted(storageKey)->Empty()) << storageKey;
    }
}

TEST_F(SaveStoreTest, ServerDataFillsOnlyWhatIsMissing)
{
    BucketBase& bucket = *m_save->GetBucketForKey(BucketUseStats::STATS_BOOT_COUNT);
    m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT, "", 3);
    m_save->SetInt(BucketUseStats::STATS_SESSION_COUNT, "", 5);
    // Clears the change mark, so the mark checked after HandleServerData() is due to the server's
    // values.
    m_save->SaveToDisk();
    VariantTable server;
    server.Set("stats_boot_count", Variant(9));
    server.Set("stats_session_count", Variant(2));
    server.Set("total_number_of_plays", Variant(4));
    bucket.HandleServerData(server);
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", 0), 3); // local wins
    EXPECT_EQ(m_save->GetInt(BucketUseStats::TOTAL_NUMBER_OF_PLAYS, "", 0), 4);
    EXPECT_TRUE(bucket.NeedsSaveToDisk());

    // The last two arguments together match the key stats_boot_count. The server's 9 is greater
    // than the local 3 and replaces it. In the next call the server's 2 is below the local 5,
    // which stays.
    bucket.CompareKeysGreater(server, "stats_boot", "_count");
    bucket.CompareKeysGreater(server, "stats_session", "_count");
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", 0), 9);
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_SESSION_COUNT, "", 0), 5);

    // The server's packed form unpacks like a persisted bucket.
    VariantTable packed = bucket.BuildCompressedData();
    BucketBase& other = *m_save->GetBucketForKey(BucketAudio::MUSIC_ENABLED);
    other.HandleServerData(packed);
    // The key is not registered for the audio bucket, so it is looked up in the table directly.
    // HandleServerData() takes in entries without checking their registration.
    EXPECT_EQ(other.GetData().Find("total_number_of_plays")->AsInt(), 4);
}

// Bucket strings that cannot be read: what a torn write, a bad tool or a hostile edit leaves.
TEST_F(SaveStoreTest, AnUnreadableBucketStartsEmptyAndItsTextIsKeptAside)
{
    // Twelve characters of a real packed text plus four more keep the length a multiple of four,
    // so the base64 step succeeds and the failure comes from unpacking the gzip data.
    const std::string notGzip = VTCore::Compression::CompressStringGZip("x").substr(0, 12) + "AAAA";
    // The texts fail one stage after another: the outer JSON, its type, the missing "data",
    // base64, gzip, then the unpacked JSON and its type. The last one is well-formed throughout
    // but unpacks to 8 characters more than MAX_DECOMPRESSED_SIZE, 6 before the filler and 2 after
    // it.
    const std::string texts[] = {
        "not json at all",
        "[1, 2, 3]",
        "42",
        R"({"version":"1.0", "compressed":true})",
        R"({"version":"1.0", "compressed":true, "data":"!!not base64!!"})",
        R"({"version":"1.0", "compressed":true, "data":"aGVsbG8="})",
        R"({"version":"1.0", "compressed":true, "data":")" + notGzip + "\"}",
        R"({"version":"1.0", "compressed":true, "data":")" +
            VTCore::Compression::CompressStringGZip("{broken") + "\"}",
        R"({"version":"1.0", "compressed":true, "data":")" + VTCore::Compression::CompressStringGZip("[1]") +
            "\"}",
        // A few kilobytes that would inflate past any bucket the game can use.
        R"({"version":"1.0", "compressed":true, "data":")" +
            VTCore::Compression::CompressStringGZip(
                "{\"a\":\"" + std::string(VTCore::Compression::MAX_DECOMPRESSED_SIZE, 'x') + "\"}") +
            "\"}",
    };
    for (const std::string& text : texts)
    {
        SCOPED_TRACE(text);
        ShutDown();
        // Also removes the copy set aside for the previous text, so that the count of one further
        // down refers to this text alone.
        for (const std::string& key : Prefs().Keys())
            Prefs().DeleteKey(key);
        Prefs().SetString("BUCKET_USE_STATS", text);
        // Has to exist before Boot(), since the error is logged while the buckets are loaded.
        testsupport::LogCapture log;
        Boot();
        EXPECT_TRUE(log.Contains("BUCKET_USE_STATS cannot be read", engine::LogLevel::Error));
        EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", -1), -1);
        // The copy's name has a part after "corrupt-" that the test does not fix, so the copy is
        // searched for by its beginning.
        std::vector<std::string> backups;
        for (const std::string& key : Prefs().Keys())
            if (key.starts_with("BUCKET_USE_STATS.corrupt-")) backups.push_back(key);
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(Prefs().GetString(backups[0]), text);

        // Nothing changed: the text stays. A change writes a sound bucket; the copy stays beside it.
        m_save->SaveToDisk();
        EXPECT_EQ(Prefs().GetString("BUCKET_USE_STATS"), text);
        Restart();
        m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT, "", 1);
        Restart();
        EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", -1), 1);
        EXPECT_EQ(Prefs().GetString(backups[0]), text);
        // The first Restart() above loaded the same unreadable text a second time. That must not
        // produce another copy, or the preferences would grow with each start.
        size_t copies = 0;
        for (const std::string& key : Prefs().Keys())
            copies += key.starts_with("BUCKET_USE_STATS.corrupt-");
        EXPECT_EQ(copies, 1u);
    }
}

TEST_F(SaveStoreTest, ABucketTextLargerThanAnyBucketLeavesTheStoreUnreadAndTheOthersStay)
{
    // A value in another bucket, saved by the restart, shows later that one oversized entry does
    // not cost the rest of the store.
    m_save->SetInt(BucketUseStats::STATS_BOOT_COUNT, "", 7);
    Restart();
    ShutDown();
    // One character over the limit is the smallest size that has to be refused.
    const std::string huge(BucketBase::MAX_STORED_TEXT_SIZE + 1, '{');
    Prefs().SetString("BUCKET_GAME_CORE", huge);
    testsupport::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("moved unread to", engine::LogLevel::Error));
    EXPECT_FALSE(Prefs().HasKey("BUCKET_GAME_CORE")) << "no later start reads it again";
    EXPECT_EQ(m_save->GetInt(BucketUseStats::STATS_BOOT_COUNT, "", -1), 7);
    // The text is moved to a file in the data directory and not to another preference entry, which
    // would have to be loaded again with the store.
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Application::persistentDataPath()))
        if (entry.path().filename().string().starts_with("BUCKET_GAME_CORE.oversized-"))
            aside.push_back(entry);
    ASSERT_EQ(aside.size(), 1u);
    // The sizes match, so the text was moved in full and not cut at the limit.
    EXPECT_EQ(std::filesystem::file_size(aside[0]), huge.size());
    // The file holds player data, so the owner alone may read and write it. The mask limits the
    // comparison to the permission bits.
    EXPECT_EQ(std::filesystem::status(aside[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SaveStoreTest, TheFacadeForwardsToTheStore)
{
    // Only the save manager is supplied and the other parts are null, so the test keeps to calls
    // that work on saved data. The facade gets a plain pointer, and m_save keeps the ownership.
    Zirodadu::InitialiseCoreZirodadu(m_save.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr);
    Zirodadu::CoreAccess& core = *Zirodadu::Core();
    core.SetInt(BucketUseStats::STATS_BOOT_COUNT, 2);
    EXPECT_FALSE(core.GetBool(BucketUseStats::STATS_BOOT_COUNT, true));
    core.SetBool(BucketAudio::MUSIC_ENABLED, true);
    EXPECT_EQ(m_save->GetInt(BucketAudio::MUSIC_ENABLED, "", 0), 1);
    core.SetLong(BucketUseStats::STATS_INSTALL_TIME, -5);
    // Reading the long as a string shows the text form that SetLong() stores, now reached through
    // the facade.
    EXPECT_EQ(m_save->GetString(BucketUseStats::STATS_INSTALL_TIME, "", ""), "-5");
    EXPECT_EQ(core.GetLong(BucketUseStats::STATS_INSTALL_TIME, 0), -5);
    // The facade takes the sub-key last, after the value or the default, whereas the manager takes
    // it second. Swapping the two forms is easy to miss when both arguments are strings.
    core.SetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, 4, "L1");
    EXPECT_EQ(core.GetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, 0, "L1"), 4);
    core.SetList<int>(BucketGameplaySubmodule::SKIPPED_ITEMS, {1, 2});
    EXPECT_EQ(core.GetList<int>(BucketGameplaySubmodule::SKIPPED_ITEMS), (std::vector<int>{1, 2}));
    EXPECT_TRUE(core.BucketKeyExists(BucketAudio::MUSIC_ENABLED));
    EXPECT_FALSE(core.BucketKeyExists("not_registered"));
    core.SaveBucketData();
    EXPECT_TRUE(Prefs().HasKey("BUCKET_USE_STATS"));
    core.DeleteKey(BucketGameCore::LEVEL_ATTEMPT_COUNT, "L1");
    EXPECT_EQ(core.GetInt(BucketGameCore::LEVEL_ATTEMPT_COUNT, -1, "L1"), -1);
}

} // namespace
