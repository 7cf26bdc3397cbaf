#include "settings/model/ServerObjectDocument.h"
#include "settings/model/ServerObjectFactory.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using VTCore::Variant;
using VTCore::VariantTable;
using VTServer::ServerObject;
using VTServer::ServerObjectBase;
using VTServer::ServerObjectDocument;
using VTServer::ServerObjectFactory;
using VTServer::ServerObjectMappings;

namespace
{

template <typename V> using Dict = std::map<std::string, V, std::less<>>;

class Inner : public ServerObject<Inner>
{
public:
    std::int32_t number = 7;
    std::optional<std::string> label;

    static void AddMappings(Mapper& m)
    {
        m.Map("number", &Inner::number);
        m.Map("label", &Inner::label);
    }
};

class Probe : public ServerObject<Probe>
{
public:
    bool flag = false;
    std::int32_t number = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    std::optional<std::string> text;
    std::string plain;
    std::optional<Inner> inner;
    std::optional<Inner> presetInner = Inner();
    std::optional<std::vector<std::int32_t>> numbers;
    std::optional<std::vector<std::int32_t>> preset = std::vector<std::int32_t>{1, 2, 3};
    std::optional<std::vector<std::string>> names;
    std::optional<std::vector<bool>> flags;
    std::optional<std::vector<Inner>> inners;
    std::optional<std::vector<std::optional<std::vector<std::int32_t>>>> grid;
    std::optional<Dict<std::int32_t>> balances;
    std::optional<Dict<Inner>> innerByName;
    std::optional<Dict<std::optional<std::vector<std::int32_t>>>> listsByName;
    std::optional<VariantTable> free;

    Probe() { presetInner->label = "preset"; }

    static void AddMappings(Mapper& m)
    {
        m.Map("flag", &Probe::flag);
        m.Map("number", &Probe::number);
        m.Map("big", &Probe::big);
        m.Map("ratio", &Probe::ratio);
        m.Map("text", &Probe::text);
        m.Map("plain", &Probe::plain);
        m.Map("inner", &Probe::inner);
        m.Map("presetInner", &Probe::presetInner);
        m.Map("numbers", &Probe::numbers);
        m.Map("preset", &Probe::preset);
        m.Map("names", &Probe::names);
        m.Map("flags", &Probe::flags);
        m.Map("inners", &Probe::inners);
        m.Map("grid", &Probe::grid);
        m.Map("balances", &Probe::balances);
        m.Map("innerByName", &Probe::innerByName);
        m.Map("listsByName", &Probe::listsByName);
        m.Map("free", &Probe::free);
    }
};

Probe Parsed(VariantTable table)
{
    Probe probe;
    probe.ParseResponse(std::move(table), true);
    return probe;
}

Variant::List Ints(std::initializer_list<std::int32_t> values)
{
    Variant::List list;
    for (std::int32_t value : values)
        list.emplace_back(value);
    return list;
}

struct CastCase
{
    const char* key;
    Variant input;
    Variant expected; // the field written back after the parse, type included
};

TEST(ServerObjectParse, ConvertsScalarsLikeTheBackend)
{
    const std::vector<CastCase> cases = {
        {"flag", true, true},
        {"flag", "true", false}, // a text never becomes a bool
        {"flag", 1, false},      // nor a number
        {"number", 2.5f, 2},
        {"number", 3.5f, 4},
        {"number", -2.5f, -2},
        {"number", 0.5f, 0},
        {"number", 1.5f, 2},
        {"number", 2.4f, 2},
        {"number", 2.5, 2}, // a double rounds the same way
        {"number", "15", 15},
        {"number", " -7 ", -7},
        {"number", "+8", 8},
        {"number", "abc", 0},
        {"number", "1.5", 0},
        {"number", "", 0},
        {"number", "99999999999", 0},
        {"number", std::int64_t{-5}, -5},
        {"number", std::int64_t{3000000000}, 0}, // long outside the int range
        {"number", 3.0e9f, 0},                   // float outside the int range
        {"number", true, 0},
        {"number", Variant::MakeTable(), 0},
        {"number", Variant::MakeList(), 0},
        {"big", 7, std::int64_t{7}},
        {"big", 2.5f, std::int64_t{2}},
        {"big", "9007199254740993", std::int64_t{9007199254740993}},
        {"big", 1.0e19f, std::int64_t{0}},
        {"big", false, std::int64_t{0}},
        {"ratio", 7, 7.0f},
        {"ratio", std::int64_t{1} << 40, static_cast<float>(std::int64_t{1} << 40)},
        {"ratio", 0.1, 0.1f},
        {"ratio", "2.25", 2.25f},
        {"ratio", "1e3", 1000.0f},
        {"ratio", "inf", 0.0f},
        {"ratio", "nan", 0.0f},
        {"ratio", "1e60", 0.0f},
        {"ratio", 1.0e300, 0.0f},
        {"ratio", true, 0.0f},
        {"text", 12, "12"},
        {"text", 2.5f, "2.5"},
        {"text", std::int64_t{1234567890123}, "1234567890123"},
        {"text", "word", "word"},
        {"text", true, Variant()},
        {"text", Variant::MakeTable(), Variant()},
        {"plain", 12, "12"},
        {"plain", false, ""},
    };
    for (const CastCase& c : cases)
    {
        Probe probe = Parsed(VariantTable{{c.key, c.input}});
        EXPECT_EQ(probe.GenerateHashTable(false)[c.key], c.expected)
            << c.key << " <- " << VTServer::detail::VariantTypeName(c.input);
    }
}

TEST(ServerObjectParse, TryToCastFailsForTheExpectedTypeItselfAndKeepsTheTarget)
{
    std::int32_t number = 42;
    EXPECT_FALSE(ServerObjectBase::TryToCast(Variant(5), number));
    EXPECT_FALSE(ServerObjectBase::TryToCast(Variant("x"), number));
    EXPECT_EQ(number, 42);
    EXPECT_TRUE(ServerObjectBase::TryToCast(Variant(std::int64_t{5}), number));
    EXPECT_EQ(number, 5);
}

TEST(ServerObjectParse, AbsentAndNullKeysLeaveFieldsAlone)
{
    Probe probe = Parsed(VariantTable{{"number", Variant()}, {"inner", Variant()}, {"numbers", Variant()}});
    EXPECT_EQ(probe.number, 0);
    EXPECT_FALSE(probe.inner);
    EXPECT_FALSE(probe.numbers);
    EXPECT_EQ(probe.preset, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(probe.IsPopulated());
}

TEST(ServerObjectParse, ArraysConvertTheirEntries)
{
    Variant::List mixed = {1, 2.5f, "3", "x", Variant(), true, std::int64_t{3000000000}};
    Variant::List names = {"a", 5, Variant(), true};
    Variant::List flags = {true, 1, false};
    Variant::List inners = {VariantTable{{"number", 1}}, 5, VariantTable{}};
    Variant::List grid = {Ints({1, 2}), Variant::MakeList(), 5, Variant()};
    Probe probe = Parsed(VariantTable{
        {"numbers", mixed}, {"names", names}, {"flags", flags}, {"inners", inners}, {"grid", grid}});

    EXPECT_EQ(probe.numbers, (std::vector<std::int32_t>{1, 2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(probe.names, (std::vector<std::string>{"a", "5", "", ""}));
    EXPECT_EQ(probe.flags, (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(probe.inners);
    ASSERT_EQ(probe.inners->size(), 3u);
    EXPECT_EQ((*probe.inners)[0].number, 1);
    EXPECT_EQ((*probe.inners)[1].number, 7); // not a table: a default element
    EXPECT_EQ((*probe.inners)[2].number, 7);
    EXPECT_TRUE((*probe.inners)[1].IsPopulated());
    ASSERT_TRUE(probe.grid);
    ASSERT_EQ(probe.grid->size(), 4u);
    EXPECT_EQ((*probe.grid)[0], (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE((*probe.grid)[1]); // an empty inner list stays null
    EXPECT_FALSE((*probe.grid)[2]);
    EXPECT_FALSE((*probe.grid)[3]);
}

TEST(ServerObjectParse, EmptyOrMisshapenArraysKeepTheConstructorValue)
{
    const std::vector<std::int32_t> original = {1, 2, 3};
    for (const Variant& value : {Variant::MakeList(), Variant(5), Variant("1,2"), Variant::MakeTable()})
    {
        Probe probe = Parsed(VariantTable{{"preset", value}, {"numbers", value}});
        EXPECT_EQ(probe.preset, original) << VTServer::detail::VariantTypeName(value);
        EXPECT_FALSE(probe.numbers);
    }
    Probe replaced = Parsed(VariantTable{{"preset", Ints({9})}});
    EXPECT_EQ(replaced.preset, (std::vector<std::int32_t>{9}));
}

TEST(ServerObjectParse, HugeArraysAreIgnored)
{
    Variant::List huge(ServerObjectBase::MAX_COLLECTION_SIZE + 1, Variant(1));
    Probe probe = Parsed(VariantTable{{"preset", huge}, {"numbers", huge}});
    EXPECT_EQ(probe.preset, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(probe.numbers);

    huge.pop_back();
    EXPECT_EQ(Parsed(VariantTable{{"numbers", huge}}).numbers->size(), ServerObjectBase::MAX_COLLECTION_SIZE);
}

TEST(ServerObjectParse, NestedObjects)
{
    Probe absent = Parsed(VariantTable{});
    EXPECT_FALSE(absent.inner);

    Probe empty = Parsed(VariantTable{{"inner", Variant::MakeTable()}});
    ASSERT_TRUE(empty.inner);
    EXPECT_EQ(empty.inner->number, 7);
    EXPECT_TRUE(empty.inner->IsPopulated());

    for (const Variant& wrong : {Variant(5), Variant("{}"), Variant(Ints({1}))})
    {
        Probe probe = Parsed(VariantTable{{"inner", wrong}, {"presetInner", wrong}});
        EXPECT_FALSE(probe.inner);
        ASSERT_TRUE(probe.presetInner);
        EXPECT_EQ(probe.presetInner->label, "preset");
    }

    // The object a field already holds is parsed into, so its other values stay.
    Probe reused = Parsed(VariantTable{{"presetInner", VariantTable{{"number", 3}}}});
    EXPECT_EQ(reused.presetInner->number, 3);
    EXPECT_EQ(reused.presetInner->label, "preset");
}

TEST(ServerObjectParse, Dictionaries)
{
    Probe probe = Parsed(VariantTable{
        {"balances", VariantTable{{"a", 1}, {"b", "2"}, {"c", "x"}, {"d", Variant()}, {"e", 2.5f}}},
        {"innerByName", VariantTable{{"x", VariantTable{{"number", 4}}}, {"y", 3}}},
        {"listsByName", VariantTable{{"l", Ints({1, 2})}, {"e", Variant::MakeList()}, {"n", 5}}},
    });
    EXPECT_EQ(probe.balances, (Dict<std::int32_t>{{"a", 1}, {"b", 2}, {"e", 2}}));
    ASSERT_TRUE(probe.innerByName);
    EXPECT_EQ(probe.innerByName->at("x").number, 4);
    EXPECT_EQ(probe.innerByName->at("y").number, 7);
    ASSERT_TRUE(probe.listsByName);
    EXPECT_EQ(probe.listsByName->at("l"), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(probe.listsByName->at("e"), std::vector<std::int32_t>{}); // made even when empty
    EXPECT_EQ(probe.listsByName->at("n"), std::vector<std::int32_t>{});

    // A second parse replaces entries under the same key and keeps the others.
    probe.ParseResponse(VariantTable{{"balances", VariantTable{{"a", 5}}}}, true);
    EXPECT_EQ(probe.balances, (Dict<std::int32_t>{{"a", 5}, {"b", 2}, {"e", 2}}));

    EXPECT_FALSE(Parsed(VariantTable{{"balances", 5}}).balances);
    EXPECT_FALSE(Parsed(VariantTable{{"balances", Ints({1})}}).balances);
}

TEST(ServerObjectParse, FreeTablesAreKeptAsTheyCame)
{
    VariantTable custom{{"k", Ints({1})}, {"s", "v"}};
    EXPECT_EQ(Parsed(VariantTable{{"free", custom}}).free, custom);
    EXPECT_FALSE(Parsed(VariantTable{{"free", 5}}).free);
}

TEST(ServerObjectWrite, WritesEveryKeyInDeclarationOrder)
{
    Probe probe;
    VariantTable table = probe.GenerateHashTable(false);

    std::vector<std::string> keys;
    for (const auto& entry : table)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, ServerObjectMappings::GetKeys<Probe>());

    EXPECT_EQ(table["inner"], Variant::MakeTable()); // a null object as {}
    EXPECT_EQ(table["numbers"], Variant());          // a null array as null
    EXPECT_EQ(table["text"], Variant());             // a null string as null
    EXPECT_EQ(table["balances"], Variant::MakeTable());
    EXPECT_EQ(table["free"], Variant());
    EXPECT_EQ(table["preset"], Variant(Ints({1, 2, 3})));
    EXPECT_EQ(table["presetInner"], Variant(VariantTable{{"number", 7}, {"label", "preset"}}));
}

TEST(ServerObjectWrite, ParseOfWriteGivesTheSameObject)
{
    Probe source = Parsed(VariantTable{
        {"flag", true},
        {"number", 5},
        {"big", std::int64_t{1} << 40},
        {"ratio", 0.25f},
        {"text", "t"},
        {"inner", VariantTable{{"number", 9}}},
        {"inners", Variant::List{VariantTable{{"label", "a"}}}},
        {"grid", Variant::List{Ints({4})}},
        {"balances", VariantTable{{"gold", 3}}},
        {"innerByName", VariantTable{{"x", VariantTable{{"number", 1}}}}},
        {"free", VariantTable{{"k", 1}}},
    });
    VariantTable written = source.GenerateHashTable(false);
    EXPECT_EQ(Parsed(written).GenerateHashTable(false), written);
}

TEST(ServerObjectWrite, CloneTakesEmptyArraysThatAParseIgnores)
{
    Probe source;
    source.preset = std::vector<std::int32_t>{};
    source.number = 4;

    Probe parsed = Parsed(source.GenerateHashTable(false));
    EXPECT_EQ(parsed.preset, (std::vector<std::int32_t>{1, 2, 3}));

    Probe cloned;
    cloned.Clone(source);
    EXPECT_EQ(cloned.preset, std::vector<std::int32_t>{});
    EXPECT_EQ(cloned.number, 4);
    EXPECT_TRUE(cloned.inner); // written as {}, so taken back as a default object
}

class Twice : public ServerObject<Twice>
{
public:
    std::int32_t first = 0;
    std::int32_t second = 0;

    static void AddMappings(Mapper& m)
    {
        m.Map("a", &Twice::first);
        m.Map("a", &Twice::second);
        m.Map("b", &Twice::second);
    }
};

TEST(ServerObjectMappings, FirstDeclarationOfAKeyWins)
{
    EXPECT_EQ(ServerObjectMappings::GetKeys<Twice>(), (std::vector<std::string>{"a", "b"}));
    Twice twice;
    twice.ParseResponse(VariantTable{{"a", 1}, {"b", 2}}, true);
    EXPECT_EQ(twice.first, 1);
    EXPECT_EQ(twice.second, 2);
    EXPECT_EQ(ServerObjectMappings::GetValue<Twice>("a")->field->Kind(), VTServer::ValueKind::Int);
    EXPECT_EQ(ServerObjectMappings::GetValue<Twice>("c"), nullptr);
}

class Leaf : public ServerObject<Leaf>
{
public:
    static inline std::atomic<int> s_declarations{0};
    std::int32_t value = 0;

    static void AddMappings(Mapper& m)
    {
        ++s_declarations;
        m.Map("value", &Leaf::value);
    }
};

class Branch : public ServerObject<Branch>
{
public:
    std::optional<Dict<std::optional<std::vector<Leaf>>>> leaves;

    static void AddMappings(Mapper& m) { m.Map("leaves", &Branch::leaves); }
};

class Tree : public ServerObject<Tree, ServerObjectDocument>
{
public:
    std::optional<Branch> branch;
    std::optional<std::string> secret;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("branch", &Tree::branch);
        m.Map("secret", &Tree::secret);
    }
};

TEST(ServerObjectMappings, RegisteringAClassDeclaresEveryClassItHoldsOnce)
{
    // Key maps live as long as the process: only its first run of this test sees Leaf undeclared.
    static bool s_ranBefore = false;
    EXPECT_EQ(Leaf::s_declarations, s_ranBefore ? 1 : 0);
    s_ranBefore = true;
    ServerObjectFactory::RegisterType<Tree>("test_tree");
    EXPECT_EQ(Leaf::s_declarations, 1);
    Leaf a, b;
    EXPECT_EQ(Leaf::s_declarations, 1);
    EXPECT_EQ(ServerObjectMappings::GetKeys<Tree>(),
              (std::vector<std::string>{"object_id", "object_type", "deleted_on", "created_on", "updated_on",
                                        "branch", "secret"}));
}

class Race : public ServerObject<Race>
{
public:
    std::optional<std::vector<Inner>> items;

    static void AddMappings(Mapper& m) { m.Map("items", &Race::items); }
};

TEST(ServerObjectMappings, ThreadsRacingForAFirstDeclarationAllParseAlike)
{
    VariantTable source{{"items", Variant::List{VariantTable{{"number", 1}}, VariantTable{{"number", "2"}}}}};
    std::vector<VariantTable> results(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back(
            [&, i]
            {
                Race race;
                race.ParseResponse(source, true);
                results[i] = race.GenerateHashTable(false);
            });
    for (std::thread& thread : threads)
        thread.join();
    for (const VariantTable& result : results)
        EXPECT_EQ(result, (VariantTable{
                              {"items", Variant::List{VariantTable{{"number", 1}, {"label", Variant()}},
                                                      VariantTable{{"number", 2}, {"label", Variant()}}}}}));
}

class Upload : public ServerObject<Upload>
{
public:
    std::optional<std::string> id;
    std::int64_t time = 0;
    std::optional<std::string> local;
    std::optional<std::vector<Upload>> children;

    static void AddMappings(Mapper& m)
    {
        m.Map("id", &Upload::id, true);
        m.Map("local", &Upload::local);
        m.Map("time", &Upload::time, true);
        m.Map("children", &Upload::children, true);
    }
};

TEST(ServerObjectWrite, OnlyUploadableKeysWhenAsked)
{
    Upload upload;
    upload.ParseResponse(
        VariantTable{{"id", "c1"},
                     {"local", "x"},
                     {"time", 5},
                     {"children", Variant::List{VariantTable{{"id", "c2"}, {"local", "y"}}}}},
        true);
    EXPECT_EQ(
        upload.GenerateHashTable(true),
        (VariantTable{{"id", "c1"},
                      {"time", std::int64_t{5}},
                      {"children", Variant::List{VariantTable{
                                       {"id", "c2"}, {"time", std::int64_t{0}}, {"children", Variant()}}}}}));
    EXPECT_TRUE(ServerObjectMappings::GetUploadable<Upload>("id"));
    EXPECT_FALSE(ServerObjectMappings::GetUploadable<Upload>("local"));
    EXPECT_EQ(upload.GenerateHashTable(false).Size(), 4u);
}

class Doc : public ServerObject<Doc, ServerObjectDocument>
{
public:
    std::int32_t score = 0;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("score", &Doc::score);
    }
};

class StickyDoc : public ServerObject<StickyDoc, ServerObjectDocument>
{
public:
    static void AddMappings(Mapper& m) { m.Include<ServerObjectDocument>(); }
    bool DisableOverwriteCache() const override { return true; }
};

class OtherDoc : public ServerObject<OtherDoc, ServerObjectDocument>
{
public:
    static void AddMappings(Mapper& m) { m.Include<ServerObjectDocument>(); }
};

TEST(ServerObjectDocument, ParsesTheHeaderAloneUntilPopulated)
{
    Doc doc;
    doc.ParseResponse(VariantTable{{"object_id", "d1"},
                                   {"object_type", "doc"},
                                   {"updated_on", std::int64_t{1} << 41},
                                   {"created_on", 3},
                                   {"score", 9}},
                      false);
    EXPECT_EQ(doc.objectID, "d1");
    EXPECT_EQ(doc.GetObjectID(), "d1");
    EXPECT_EQ(doc.objectType, "doc");
    EXPECT_EQ(doc.updatedOn, std::int64_t{1} << 41);
    EXPECT_EQ(doc.createdOn, 3);
    EXPECT_EQ(doc.score, 0);
    EXPECT_FALSE(doc.IsPopulated());

    EXPECT_EQ(doc.GetCacheDependecies(), std::nullopt);
    EXPECT_EQ(doc.score, 9);
    EXPECT_TRUE(doc.IsPopulated());
}

TEST(ServerObjectDocument, IsNewerOnlyForAStrictlyLaterUpdate)
{
    auto stamped = [](auto document, std::int64_t updatedOn)
    {
        document.updatedOn = updatedOn;
        return document;
    };
    Doc received = stamped(Doc(), 200);
    Probe notADocument;
    EXPECT_TRUE(received.IsNewer(nullptr));
    EXPECT_TRUE(received.IsNewer(&notADocument));

    struct Case
    {
        std::int64_t cached;
        bool newer;
    };
    for (Case c : {Case{100, true}, Case{200, false}, Case{300, false}, Case{-1, true}})
    {
        Doc cached = stamped(Doc(), c.cached);
        EXPECT_EQ(received.IsNewer(&cached), c.newer) << c.cached;
    }
    StickyDoc sticky = stamped(StickyDoc(), 0);
    EXPECT_FALSE(received.IsNewer(&sticky));
}

TEST(ServerObjectFactory, FirstRegistrationOfANameWins)
{
    ServerObjectFactory::RegisterType<Doc>("test_doc");
    ServerObjectFactory::RegisterType<OtherDoc>("test_doc");
    ServerObjectFactory::RegisterType<Doc>("test_doc_alias");

    auto created = ServerObjectFactory::CreateInstance("test_doc");
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<Doc*>(created.get()), nullptr);
    EXPECT_NE(dynamic_cast<Doc*>(ServerObjectFactory::CreateInstance("test_doc_alias").get()), nullptr);

    EXPECT_EQ(ServerObjectFactory::CreateInstance("test_never_registered"), nullptr);
    EXPECT_EQ(ServerObjectFactory::CreateInstance(std::nullopt), nullptr);

    EXPECT_EQ(ServerObjectFactory::GetObjectType<Doc>(), "test_doc"); // the first of its names
    EXPECT_EQ(ServerObjectFactory::GetObjectType<OtherDoc>(), std::nullopt);
    EXPECT_EQ(ServerObjectFactory::GetObjectType<ServerObjectDocument>(), std::nullopt);
}

TEST(ServerObjectDocument, InitialiseStampsALocalDocument)
{
    ServerObjectFactory::RegisterType<Doc>("test_doc");
    Doc doc;
    doc.Initialise("local-1");
    EXPECT_EQ(doc.objectID, "local-1");
    EXPECT_TRUE(doc.isTempObject);
    EXPECT_EQ(doc.objectType, "test_doc");

    OtherDoc unregistered;
    unregistered.Initialise("local-2");
    EXPECT_EQ(unregistered.objectID, "local-2");
    EXPECT_EQ(unregistered.objectType, std::nullopt);
}

class Hostile : public ServerObject<Hostile>
{
public:
    bool enabled = false;
    std::optional<Inner> section;
    std::optional<std::vector<std::int32_t>> values;
    std::optional<std::vector<Inner>> items;
    std::int32_t fine = 0;

    static void AddMappings(Mapper& m)
    {
        m.Map("enabled", &Hostile::enabled);
        m.Map("section", &Hostile::section);
        m.Map("values", &Hostile::values);
        m.Map("items", &Hostile::items);
        m.Map("fine", &Hostile::fine);
    }
};

// A key warns once per engine, so the test runs in an engine of its own: a repeat of it in the
// same process then warns again.
class ServerObjectParseWarnings : public testsupport::EngineTest
{
};

TEST_F(ServerObjectParseWarnings, BadInputIsLoggedOncePerKey)
{
    testsupport::LogCapture log;
    Variant::List badValues(1000, Variant("x"));
    Variant::List badItems(1000, Variant(5));
    VariantTable hostile{
        {"enabled", "true"}, {"section", 5}, {"values", badValues}, {"items", badItems}, {"fine", 3}};
    for (int i = 0; i < 3; ++i)
    {
        Hostile object;
        object.ParseResponse(hostile, true);
        EXPECT_FALSE(object.enabled);
        EXPECT_FALSE(object.section);
        EXPECT_EQ(object.fine, 3);
    }
    auto warningsFor = [&](const std::string& key)
    {
        int count = 0;
        for (const auto& line : log.lines())
            count += line.level == engine::LogLevel::Warning &&
                     line.text.find("\"" + key + "\"") != std::string::npos;
        return count;
    };
    EXPECT_EQ(warningsFor("enabled"), 1);
    EXPECT_EQ(warningsFor("section"), 1);
    EXPECT_EQ(warningsFor("values"), 1);
    EXPECT_EQ(warningsFor("items"), 1);
    EXPECT_EQ(warningsFor("fine"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
}

} // namespace
