/*
 * Checks the sources of the opponents' names: the generator that recases a base name and dresses
 * it with a prefix and suffix, the manager that hands out listed names in turn, the parser of the
 * name file and the country lists. Some tests put small arrays in place so that the result is
 * certain, others load the packaged data and hold it to fixed counts. The manager works through
 * static calls and a running index, so the number of calls made before decides which name comes
 * next, and its tests count on starting from index 0.
 */
#include "RaceFixture.h"

#include "game/leaderboard/CountriesFlagsData.h"
#include "game/leaderboard/LeaderboardContent.h"
#include "game/leaderboard/LetterCase.h"
#include "game/leaderboard/RandomAINameManager.h"
#include "toolkit/names/NameLists.h"

#include <set>

namespace
{
using Tazzaroll::NameGenerator;
using Tazzaroll::RandomAINameManager;

class NamesTest : public racetest::RaceTest
{
};

// True as soon as one code point lies between U+3040 and U+D7A3, from hiragana through the common
// ideographs to the Hangul syllables. The name is decoded first, because each of these letters
// takes several bytes in UTF-8. An empty name gives false.
bool IsCjk(const std::string& name)
{
    for (char32_t c : Tazzaroll::LetterCase::Decode(name))
        if (c >= 0x3040 && c <= 0xD7A3) return true;
    return false;
}

TEST_F(NamesTest, CapitalisationPatterns)
{
    // A digit belongs to the character at the same index of the base, dropped characters included;
    // 1 makes it upper case and 0 lower case. In Jo-Jo under 10010 the second J meets the fourth
    // digit, a 1, and stays a capital.
    const struct
    {
        const char* base;
        const char* pattern;
        const char* name;
    } cases[] = {
        {"Jo-Jo", "10010", "JoJo"},    // the hyphen is dropped, its digit with it
        {"Max99", "111111111", "MAX"}, // digits are dropped
        {"Anna", "0000", "anna"},      // all zeros: lower case
        {"élodie", "100000000", "Élodie"},
        {"ΖΩΉ", "100", "Ζωή"},
        {"мирон", "11111", "МИРОН"},
        {"Łukasz", "000000", "łukasz"},
        {"민준", "11", "민준"}, // letters without case pass unchanged
        {"さくら", "000", "さくら"},
        {"AnnaBel", "0000", "annaBel"}, // past the pattern's end the letters keep their case
        {"Anna", "1x0y", "Anna"},       // under a non-digit too
        {"Anna", "", "Anna"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameGenerator::ApplyCapitalization(c.base, c.pattern), c.name)
            << c.base << " / " << c.pattern;
}

TEST_F(NamesTest, GeneratedNameWithoutPairsIsTheRecasedBase)
{
    auto* generator = NameGenerator::Instance();
    // One base and one pattern leave GetName no choice, so whole names can be compared. The
    // pattern has seven digits for seven characters, as the hyphen and the 7 use up theirs.
    generator->m_names.namesArray = {"Bo-7ris"};
    generator->m_nameGeneration.capitalization = {"0000000"};
    generator->m_nameGeneration.prefixSuffixPairs.clear();
    EXPECT_EQ(generator->GetName(), "boris");
    // The pair is added after the recasing: xX and Xx keep their capitals under a pattern of
    // zeros.
    generator->m_nameGeneration.prefixSuffixPairs = {{"xX", "Xx"}};
    EXPECT_EQ(generator->GetName(), "xXborisXx");
    generator->m_names.namesArray.clear();
    EXPECT_EQ(generator->GetName(), "xXXx") << "no base name from an empty array";
}

TEST_F(NamesTest, NamesAreServedInTurnFromTheMainList)
{
    const std::vector<std::string> list = RandomAINameManager::GetNamesArray(false);
    ASSERT_EQ(list.size(), 455u);
    for (std::size_t i = 0; i < list.size(); ++i)
        ASSERT_EQ(RandomAINameManager::GetRandomName(), list[i]) << i;
    // One full round brings the index back to the start, so call 456 gives the first name again.
    EXPECT_EQ(RandomAINameManager::GetRandomName(), list[0]);
}

TEST_F(NamesTest, RestrictedTurnWrapsAndEmptyListsGiveNothing)
{
    const std::vector<std::string> restricted = RandomAINameManager::GetNamesArray(true);
    ASSERT_EQ(restricted.size(), 271u);
    // The shared index stands past the restricted list's end after 300 main names.
    for (int i = 0; i < 300; ++i)
        RandomAINameManager::GetRandomName();
    // 300 is below the 455 main names, so the index has not wrapped yet. The restricted list takes
    // it modulo its own size: 300 − 271 = 29.
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), restricted[300 % 271]);
    RandomAINameManager::ClearNonRestriced();
    RandomAINameManager::ClearRestricted();
    EXPECT_EQ(RandomAINameManager::GetRandomName(), "");
    EXPECT_EQ(RandomAINameManager::GetRandomNameRestricted(), "");
    // The flag picks the restricted list, which was just cleared and so holds these two names
    // alone, in the order given.
    RandomAINameManager::AddNames({"Ada", "Bea"}, true);
    EXPECT_EQ(RandomAINameManager::GetNamesArray(true), (std::vector<std::string>{"Ada", "Bea"}));
}

TEST_F(NamesTest, PackagedNameListsAndDressing)
{
    std::string error;
    const auto lists = DEZarudiza::NameLists::Load(DEZarudiza::NameLists::DEFAULT_PATH, error);
    ASSERT_TRUE(error.empty()) << error;
    // The set removes repeats, so 386 counts different names. The CJK count below runs over the
    // list itself, repeats included.
    const std::set<std::string> distinct(lists.names.begin(), lists.names.end());
    EXPECT_EQ(distinct.size(), 386u);
    std::size_t cjk = 0, longest = 0;
    for (const auto& name : lists.names)
    {
        cjk += IsCjk(name) ? 1 : 0;
        const std::size_t length = Tazzaroll::LetterCase::Decode(name).size();
        EXPECT_TRUE(length >= 2 && length <= 9) << name;
        longest = std::max(longest, length);
    }
    EXPECT_EQ(cjk, 82u);
    std::size_t shared = 0;
    // Looking a name up in a set counts 0 or 1, so the sum is the number of different names found
    // in both lists.
    for (const auto& name : std::set<std::string>(lists.restricted.begin(), lists.restricted.end()))
        shared += distinct.count(name);
    EXPECT_EQ(shared, 171u);
    const auto content = Tazzaroll::LeaderboardContent::Get();
    ASSERT_NE(content, nullptr);
    for (const auto& pattern : content->nameGeneration.capitalization)
    {
        // A pattern shorter than the longest name would leave that name's last letters in their
        // own case.
        EXPECT_GE(pattern.size(), longest) << pattern;
        EXPECT_EQ(pattern.find_first_not_of("01"), std::string::npos) << pattern;
    }
    EXPECT_EQ(content->PrizeForPlace(1), 100);
    EXPECT_EQ(content->PrizeForPlace(2), 40);
    EXPECT_EQ(content->PrizeForPlace(3), 20);
    EXPECT_EQ(content->PrizeForPlace(4), 0);
}

TEST_F(NamesTest, BrokenNameFilesAreRefused)
{
    // In turn: a wrong root, a missing list, an entry that is no string, and JSON that breaks off.
    // After an error both lists must be empty, so no half-read file is passed on.
    for (const char* json : {"[]", "{\"names\": [\"A\"]}", "{\"names\": [1], \"restricted\": []}", "{"})
    {
        std::string error;
        const auto lists = DEZarudiza::NameLists::Parse(json, error);
        EXPECT_FALSE(error.empty()) << json;
        EXPECT_TRUE(lists.names.empty() && lists.restricted.empty()) << json;
    }
}

TEST_F(NamesTest, CountryNameListGivesOneOfItsNames)
{
    Tazzaroll::CountriesFlagsData countries;
    // The pair of single spaces adds nothing and gives the bare name, just like the empty pair.
    // Two names and three pairs thus make four different results.
    countries.nameGenerationScriptable.prefixSuffixPairs = {{"", ""}, {"Dr", "7"}, {" ", " "}};
    std::set<std::string> seen;
    // With six combinations of name and pair, 200 draws make it all but certain that each result
    // turns up.
    for (int i = 0; i < 200; ++i)
        seen.insert(countries.GetName("Anna, Boris"));
    EXPECT_EQ(seen, (std::set<std::string>{"Anna", "Boris", "DrAnna7", "DrBoris7"}));
}

} // namespace
