/*
 * Covers text lookup from the language file up to the label on screen. LocalisationManager reads
 * versioned JSON files and resolves dotted keys, TextManager adds the device language, string
 * arrays and random picks, and UITextLookup writes the result to a text component through the
 * Zirodadu facade. The first fixture writes small language files into its own folder to test
 * fallback, versions and broken input. The second reads the shipped files, so its expected strings
 * follow their content.
 */
#include "core/device/DeviceSettingsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/json/JsonSerializer.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/glue/LocalisationKeys.h"
#include "platform/device/DeviceProfile.h"
#include "platform/plugins/CorePlugins.h"
#include "services/localisation/LocalisationAccess.h"
#include "services/localisation/LocalisationManager.h"
#include "services/localisation/TextExtensions.h"
#include "services/localisation/TextManager.h"
#include "services/localisation/UITextLookup.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using VTCore::Zirodadu;
using VTLocalisation::LocalisationManager;
using VTLocalisation::TextManager;
using VTLocalisation::UITextLookup;

namespace
{

// What a failed lookup returns in place of a text, so callers get a visible string and not an
// empty one.
constexpr const char* NOT_FOUND = "-KEY NOT FOUND-";

// `text` is inserted as it is and must already be valid JSON. Locale and version come before it,
// so a fault inside the text is met only after both have been read; the broken file test depends
// on this order.
std::string LanguageFile(const std::string& locale, int version, const std::string& text)
{
    return R"({"locale": ")" + locale + R"(", "version": )" + std::to_string(version) + R"(, "text": )" +
           text + "}";
}

// Language files of the test's own making, in a resources folder of their own.
class LocalisationFilesTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Points the resource lookup at the test's own folder. This has to follow the base SetUp
        // and precede the first language read, or the shipped files would answer.
        Engine().Assets().SetRoot(m_resources.path());
    }

    void Write(const std::string& id, const std::string& content)
    {
        // The path comes from the manager's own FilePath, so the writer and the reader cannot
        // disagree about the location.
        const auto file = m_resources.path() / (LocalisationManager::FilePath(id) + ".txt");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the content is on
        // disk before a test reads it. Truncating lets a test rewrite the same file with a new
        // version.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    }
    // The id serves as both file name and declared locale, which is the normal case. Tests that
    // need the two to differ call Write directly.
    void WriteLanguage(const std::string& id, const std::string& greeting, int version = 1)
    {
        Write(id, LanguageFile(id, version, R"({"Menu": {"Hello": ")" + greeting + R"("}})"));
    }

    // GoogleTest builds a new fixture object for each test, so each one gets its own TempDir.
    testsupport::TempDir m_resources{"tazzaroll-localisation"};
};

TEST_F(LocalisationFilesTest, LanguageIsTheDeviceCodeElseItsBaseElseEnglish)
{
    WriteLanguage("en", "Hello");
    WriteLanguage("pt", "Olá");
    WriteLanguage("pt_BR", "Oi");
    WriteLanguage("fr_CA", "Allô");
    struct Case
    {
        const char* device;
        const char* id;
        const char* text;
    };
    // The fallback cuts the code at the underscore: pt_PT has no file and becomes pt. It never
    // moves to a sibling or a more specific file, so fr ends at English although fr_CA exists. An
    // empty base, as in _GB, and an id containing a path also end at English.
    const std::vector<Case> cases = {
        {"pt_BR", "pt_BR", "Oi"},   {"pt_PT", "pt", "Olá"},   {"pt", "pt", "Olá"}, {"en_GB", "en", "Hello"},
        {"zh_Hans", "en", "Hello"}, {"_GB", "en", "Hello"},   {"", "en", "Hello"}, {"fr_CA", "fr_CA", "Allô"},
        {"fr", "en", "Hello"},      {"../en", "en", "Hello"},
    };
    for (const auto& c : cases)
    {
        // A new manager for each case keeps languages registered by an earlier case from answering
        // a later one.
        LocalisationManager manager;
        manager.SetLanguage(c.device);
        EXPECT_EQ(manager.GetCurrentLanguage(), c.id) << c.device;
        EXPECT_EQ(manager.GetString("Menu.Hello"), c.text) << c.device;
    }
}

TEST_F(LocalisationFilesTest, InitialiseTakesTheLanguageFromTheDevicePlugin)
{
    WriteLanguage("en", "Hello");
    WriteLanguage("pt_BR", "Oi");
    platform::RegisterCorePlugins();
    auto* device = engine::GameObject::Create(VTCore::DeviceSettingsManager::OBJECT_NAME)
                       ->AddComponent<VTCore::DeviceSettingsManager>();
    // Only the device settings are supplied, since the language code is all this test needs from
    // the core facade.
    Zirodadu::InitialiseCoreZirodadu(nullptr, nullptr, nullptr, device, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
    TextManager texts;
    EXPECT_EQ(texts.Get("Menu.Hello"), NOT_FOUND) << "nothing before Initialise";

    // The device reports its code with a hyphen, while file ids use an underscore; pt-BR has to be
    // converted before pt_BR can be found.
    platform::DeviceProfile::Current().languageCode = "pt-BR";
    texts.Initialise();
    EXPECT_EQ(texts.GetCurrentLanguage(), "pt_BR");
    EXPECT_EQ(texts.Get("Menu.Hello"), "Oi");

    platform::DeviceProfile::Current().languageCode = "de-DE";
    // InitializeInGame reads the device code again, so a language changed since Initialise is
    // picked up.
    texts.InitializeInGame();
    EXPECT_EQ(texts.GetCurrentLanguage(), "en") << "no German file: English";
    EXPECT_EQ(texts.Get("Menu.Hello"), "Hello");
}

TEST_F(LocalisationFilesTest, NoFileAtAllLeavesEveryLookupAtTheFallback)
{
    TextManager texts;
    texts.Initialise(); // no core access: no device code
    // English is recorded as the current language even though no file backs it, so the id alone
    // does not prove that texts are loaded.
    EXPECT_EQ(texts.GetCurrentLanguage(), "en");
    EXPECT_EQ(texts.Get("Menu.Hello"), NOT_FOUND);
    EXPECT_EQ(texts.Get(".Lines", 0), NOT_FOUND);
    EXPECT_EQ(texts.Count(".Lines"), 0);
    EXPECT_TRUE(texts.GetAll(".Lines").empty());
    EXPECT_FALSE(texts.Contains("Menu"));
}

TEST_F(LocalisationFilesTest, FileDeclaringAnotherLocaleRegistersUnderItsDeclaredId)
{
    // The file name says fr while the content declares fr_FR. The language is registered as fr_FR
    // but the current id stays fr, so the current language resolves to null and lookups fail.
    Write("fr", LanguageFile("fr_FR", 1, R"({"Menu": {"Hello": "Bonjour"}})"));
    LocalisationManager manager;
    manager.SetLanguage("fr");
    EXPECT_EQ(manager.GetCurrentLanguage(), "fr");
    EXPECT_TRUE(manager.DoLanguageExist("fr_FR"));
    EXPECT_FALSE(manager.DoLanguageExist("fr"));
    EXPECT_EQ(manager.CurrentLanguage(), nullptr);
    EXPECT_EQ(manager.GetString("Menu.Hello"), NOT_FOUND);
}

TEST_F(LocalisationFilesTest, ARegisteredLanguageIsOnlyReplacedByAHigherVersion)
{
    WriteLanguage("en", "Hello", 3);
    LocalisationManager manager;
    EXPECT_TRUE(manager.ReadLanguageFile("en"));
    EXPECT_FALSE(manager.ReadLanguageFile("en")) << "same version: the first stays";
    manager.SetLanguage("en");
    WriteLanguage("en", "Hi", 2);
    // Setting the current language again reads its file again. Version 2 is lower than the
    // registered 3 and is ignored; version 4 below replaces it.
    manager.SetLanguage("en");
    EXPECT_EQ(manager.GetString("Menu.Hello"), "Hello");
    WriteLanguage("en", "Hey", 4);
    manager.SetLanguage("en");
    EXPECT_EQ(manager.GetString("Menu.Hello"), "Hey");
    EXPECT_EQ(manager.GetCurrentVersion(), 4);
}

TEST_F(LocalisationFilesTest, KeysWalkGroupsAndEndAtATextOnly)
{
    Write("en", LanguageFile("en", 1, R"({"A": "text of A", "G": {"B": "text of B", "H": {"C": "deep"}}})"));
    LocalisationManager manager;
    manager.SetLanguage("en");
    // A key has to pass through groups and end exactly at a text. "A.B" tries to descend into a
    // text, "G" stops at a group, and "G..B" and "G.B." contain an empty part, so all of these
    // fail.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A", "text of A"}, {"G.B", "text of B"}, {"G.H.C", "deep"}, {"A.B", NOT_FOUND},  {"G", NOT_FOUND},
        {"G.H", NOT_FOUND}, {"G.X", NOT_FOUND},   {"", NOT_FOUND},   {"G..B", NOT_FOUND}, {"G.B.", NOT_FOUND},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(manager.GetString(key), text) << key;
    EXPECT_TRUE(manager.ContainsKey("A"));
    // Groups count as well as texts, because ContainsKey only asks whether the name exists at the
    // top level.
    EXPECT_TRUE(manager.ContainsKey("G"));
    EXPECT_FALSE(manager.ContainsKey("G.B")) << "a dotted key is not walked";
}

TEST_F(LocalisationFilesTest, StringArraysAreKeyedByTheirGroupPath)
{
    // An array's key is its group path, a dot and its name. The root's path is empty, which gives
    // ".Lines", while nested groups give "Tips.Lines" and "Tips.More.Lines".
    Write("en", LanguageFile("en", 1,
                             R"({"Lines": ["r0", "r1"], "Tips": {"Lines": ["t0", "t1", "t2"],
                                 "More": {"Lines": ["m0"]}}})"));
    TextManager texts;
    texts.SetCurrentLanguage("en");
    EXPECT_EQ(texts.Count(".Lines"), 2) << "an array under the root keeps its leading dot";
    EXPECT_EQ(texts.Count("Lines"), 0);
    EXPECT_EQ(texts.GetAll("Tips.Lines"), (std::vector<std::string>{"t0", "t1", "t2"}));
    EXPECT_EQ(texts.Get("Tips.More.Lines", 0), "m0");
    // Valid indexes run from 0 to 2 here. One past the end and a negative index both give the
    // fallback instead of reading outside the array.
    EXPECT_EQ(texts.Get("Tips.Lines", 3), NOT_FOUND);
    EXPECT_EQ(texts.Get("Tips.Lines", -1), NOT_FOUND);
    EXPECT_EQ(texts.Get("Tips.Lines"), NOT_FOUND) << "an array is not a text";
    EXPECT_EQ(texts.GetRandom("Nope"), NOT_FOUND);
    std::set<std::string> drawn;
    // If the three lines are equally likely, 60 draws miss one of them with a chance below one in
    // ten billion, so the full set can be expected without fixing a seed.
    for (int i = 0; i < 60; ++i)
        drawn.insert(texts.GetRandom("Tips.Lines"));
    EXPECT_EQ(drawn, (std::set<std::string>{"t0", "t1", "t2"}));

    TextManager::DEBUG_TEST_MISSING_STRINGS = true;
    // With the flag on, lookups return the marker whether or not the key exists, so a text that
    // bypasses the lookup stands out on screen.
    EXPECT_EQ(texts.Get("Tips.Lines", 0), "_0_");
    EXPECT_EQ(texts.GetRandom("Tips.Lines"), "_0_");
    EXPECT_EQ(texts.Get("Anything"), "_0_");
    EXPECT_EQ(texts.Count("Tips.Lines"), 3) << "counts still answer from the language";
    EXPECT_EQ(texts.GetAll(".Lines").size(), 2u);
}

TEST_F(LocalisationFilesTest, BrokenFilesAreLoggedAndKeepWhatWasReadBeforeTheFault)
{
    struct Case
    {
        const char* name;
        std::string content;
        bool registered;
    };
    // Registration needs a readable version and locale. The rejected objects put "text" first, so
    // having read a text does not help them. The last two cases carry both values ahead of the
    // fault and are therefore registered with what came before it.
    const std::vector<Case> cases = {
        {"not json", "this is not json", false},
        {"version with a point", R"({"text": {"A": "a"}, "version": 1.0, "locale": "xx"})", false},
        {"version missing", R"({"text": {"A": "a"}, "locale": "xx"})", false},
        {"version too large", R"({"text": {"A": "a"}, "version": 4294967296, "locale": "xx"})", false},
        {"locale missing", R"({"text": {"A": "a"}, "version": 1})", false},
        {"root is a list", R"(["A"])", false},
        {"number in the tree", LanguageFile("xx", 1, R"({"A": "a", "N": 5, "Z": "z"})"), true},
        {"number in a list", LanguageFile("xx", 1, R"({"A": "a", "L": ["x", 1], "Z": "z"})"), true},
    };
    for (const auto& c : cases)
    {
        Write("xx", c.content);
        testsupport::LogCapture log;
        LocalisationManager manager;
        EXPECT_EQ(manager.ReadLanguageFile("xx"), c.registered) << c.name;
        if (c.registered)
        {
            manager.SetLanguage("xx");
            EXPECT_EQ(manager.GetString("A"), "a") << c.name;
            EXPECT_EQ(manager.GetString("Z"), NOT_FOUND) << c.name << ": the parse stopped before it";
            // A list that breaks part way is not stored at all: "x" was valid, yet the count stays
            // 0.
            EXPECT_EQ(manager.GetArrayCount(".L"), 0) << c.name;
        }
        // A missing locale still leaves well-formed JSON, so that file is refused without the
        // format message.
        const bool malformed = std::string(c.name) != "locale missing";
        EXPECT_EQ(log.Contains("The text file is not in JSON format, "), malformed) << c.name;
    }
}

TEST_F(LocalisationFilesTest, SavedLanguageFilesAreReadBackAndIdsCannotNameOtherPaths)
{
    LocalisationManager manager;
    // The content comes first and the id second. The file lands where SetLanguage looks for that
    // id, so it can be read back at once.
    EXPECT_TRUE(manager.SaveLanguageToFile(LanguageFile("zz", 1, R"({"A": "saved"})"), "zz"));
    manager.SetLanguage("zz");
    EXPECT_EQ(manager.GetString("A"), "saved");
    testsupport::LogCapture log;
    EXPECT_FALSE(manager.SaveLanguageToFile("{}", "../../escape"));
    EXPECT_FALSE(std::filesystem::exists(m_resources.path() / "escape"));
}

// The language files the game ships.
class ShippedLocalisationTest : public testsupport::EngineTest
{
protected:
    // Every key of the framework's key catalogue, read from its header so that a key added
    // there without a text fails here.
    static std::vector<std::string> CatalogueKeys()
    {
        // The header is found relative to the resources folder, so the source tree has to be
        // present when the test runs. If it cannot be opened, the text is empty and no keys are
        // returned.
        std::ifstream in(std::filesystem::path(TAZZAROLL_RESOURCES_DIR) / ".." / "game" / "glue" /
                         "LocalisationKeys.h");
        std::stringstream source;
        source << in.rdbuf();
        const std::string text = source.str();
        std::vector<std::string> keys;
        // Matches assignments such as = "Menu.Title"; and captures the quoted key, which must have
        // exactly one dot between letters or digits. The `re` delimiter is needed because the
        // pattern itself contains )" and would otherwise end the raw string early.
        const std::regex constant(R"re(=\s*"([A-Za-z0-9]+\.[A-Za-z0-9]+)";)re");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator();
             ++it)
            keys.push_back((*it)[1]);
        return keys;
    }

    // Sorting lets translations reorder their placeholders: "{1} of {0}" and "{0}: {1}" give the
    // same list. Repeats are kept, so using {0} twice in only one language is a mismatch.
    static std::vector<std::string> Placeholders(const std::string& text)
    {
        std::vector<std::string> found;
        const std::regex placeholder(R"(\{\d+\})");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            found.push_back(it->str());
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(ShippedLocalisationTest, EnglishAndFrenchHaveATextForEveryKeyWithTheSamePlaceholders)
{
    auto keys = CatalogueKeys();
    // Guards against a loop over nothing: a header that was not found, or a changed declaration
    // style, would leave no keys and let the checks below pass.
    ASSERT_GT(keys.size(), 100u);
    keys.push_back("Generic.MoneyFormat");
    EXPECT_EQ(keys.front(), Tazzaroll::LocalisationKeys::AdBreakPopup_CollectButton);

    LocalisationManager english, french;
    english.SetLanguage("en");
    french.SetLanguage("fr");
    // A missing French file would fall back to English, and the comparison would then set English
    // against itself. Stopping here prevents that false pass.
    ASSERT_EQ(english.GetCurrentLanguage(), "en");
    ASSERT_EQ(french.GetCurrentLanguage(), "fr");
    for (const auto& key : keys)
    {
        const std::string en = english.GetString(key), fr = french.GetString(key);
        EXPECT_NE(en, NOT_FOUND) << key;
        EXPECT_NE(fr, NOT_FOUND) << key;
        EXPECT_FALSE(en.empty()) << key;
        EXPECT_EQ(Placeholders(en), Placeholders(fr)) << key;
    }
}

TEST_F(ShippedLocalisationTest, SwitchingLanguageThroughTheFacadeChangesTheTexts)
{
    TextManager texts;
    texts.Initialise();
    Zirodadu::InitialiseLocalisationZirodadu(&texts);
    auto* localisation = Zirodadu::Localisation();
    const std::string key = Tazzaroll::LocalisationKeys::PopUpSettings_Title;
    // No core facade is set up in this test, so Initialise has no device code and settles on
    // English.
    EXPECT_EQ(localisation->GetCurrentLanguage(), "en");
    EXPECT_EQ(localisation->GetLocalisedString(key), "Settings");

    localisation->SetCurrentLanguage("fr_FR");
    EXPECT_EQ(localisation->GetCurrentLanguage(), "fr") << "no fr_FR file: its base";
    EXPECT_EQ(localisation->GetLocalisedString(key), "Paramètres");
    EXPECT_EQ(localisation->GetLocalisedString("PopUpSettings.Missing"), NOT_FOUND);

    localisation->SetCurrentLanguage("ja_JP");
    EXPECT_EQ(localisation->GetCurrentLanguage(), "en") << "a missing language file falls back to English";
    EXPECT_EQ(localisation->GetLocalisedString(key), "Settings");
}

TEST_F(ShippedLocalisationTest, NumberedPlaceholdersReachTheCallerUnformatted)
{
    TextManager texts;
    texts.SetCurrentLanguage("fr");
    const std::string title = texts.Get(Tazzaroll::LocalisationKeys::RatingWidget_Title);
    EXPECT_EQ(title, "Vous aimez {0} ?");
    // What a caller does after the lookup.
    std::string formatted = title;
    // 3 is the length of "{0}". The placeholder must be present, because replace throws
    // std::out_of_range when find returns npos.
    formatted.replace(formatted.find("{0}"), 3, texts.Get(Tazzaroll::LocalisationKeys::Generic_GameName));
    EXPECT_EQ(formatted, "Vous aimez Tazzaroll ?");
    EXPECT_EQ(Placeholders(texts.Get(Tazzaroll::LocalisationKeys::SettingsScreen_EmailBody)),
              std::vector<std::string>{"{0}"});
}

// Counts notifications, so the tests can tell a skipped lookup from one that wrote the same text
// again.
class Listener : public UITextLookup::IDelegate
{
public:
    int told = 0;
    void OnTextLocalised() override { ++told; }
};

TEST_F(ShippedLocalisationTest, TextLookupLocalisesItsObjectOncePerKey)
{
    TextManager texts;
    texts.SetCurrentLanguage("en");
    // The facade has to be set before the lookup component is created, because creation already
    // fetches the text through it. The label is added first for the same reason: it has to exist
    // to receive that text.
    Zirodadu::InitialiseLocalisationZirodadu(&texts);

    auto* object = engine::GameObject::Create("label");
    auto* label = object->AddComponent<engine::Text>();
    auto* lookup = object->AddComponent<UITextLookup>(Tazzaroll::LocalisationKeys::LoadingScreen_Loading);
    EXPECT_EQ(label->text(), "Loading...") << "looked up at creation";

    Listener listener;
    lookup->SetDelegate(&listener);
    // Overwriting the label directly makes a repeated lookup detectable, since it would bring back
    // "Loading...".
    label->SetText("changed elsewhere");
    lookup->SetText(Tazzaroll::LocalisationKeys::LoadingScreen_Loading);
    EXPECT_EQ(label->text(), "changed elsewhere") << "the same key is not looked up again";
    EXPECT_EQ(listener.told, 0);

    lookup->SetText(Tazzaroll::LocalisationKeys::GDPR_OK);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(listener.told, 1);

    auto* bare = engine::GameObject::Create("no text")->AddComponent<UITextLookup>();
    bare->SetDelegate(&listener);
    bare->SetText(Tazzaroll::LocalisationKeys::GDPR_OK);
    EXPECT_EQ(listener.told, 2) << "told even without a text component, which nothing writes to";
}

TEST_F(ShippedLocalisationTest, TextAlphaIsCappedAtOneAndKeepsTheColour)
{
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    // Three different colour channels would reveal one that was lost or swapped while the alpha
    // changes.
    label->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.f));
    VTLocalisation::TextExtensions::SetTextAlpha(*label, 0.25f);
    EXPECT_EQ(label->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    VTLocalisation::TextExtensions::SetTextAlpha(*label, 3.f);
    EXPECT_FLOAT_EQ(label->color().a, 1.f);
}

} // namespace
