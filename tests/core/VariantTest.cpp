/*
 * Exercises the dynamically typed Variant and its insertion-ordered Table through their public
 * calls. The parameterised test puts one table through insertion, lookup, overwriting, erasing and
 * copying in sequence, so its later checks rest on the state the earlier steps left behind. The
 * remaining tests build their own values and share nothing. They separate two ways of reading: the
 * As calls convert or return a fallback, while the TryGet calls report a type mismatch through
 * nullopt or a null pointer.
 */
#include "core/variant/Variant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using VTCore::Variant;

// A std::vector moves its elements while growing if their move cannot throw; otherwise it copies
// copyable ones. Losing noexcept would therefore turn list growth into deep copies of whole trees
// without any compile error elsewhere.
static_assert(std::is_nothrow_move_constructible_v<Variant>);
static_assert(std::is_nothrow_move_assignable_v<Variant>);
static_assert(std::is_nothrow_move_constructible_v<Variant::Table>);

namespace
{

std::vector<std::string> Keys(const Variant::Table& table)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : table)
        keys.push_back(key);
    return keys;
}

} // namespace

// Sizes on both sides of the switch from linear scan to hash index.
class VariantTableSizes : public testing::TestWithParam<int>
{
};

TEST_P(VariantTableSizes, KeepsInsertionOrderAndFindsEveryKey)
{
    const int count = GetParam();
    std::vector<std::string> keys;
    // The keys must differ, or the size check below would fail. 10007 is prime and does not divide
    // 7919, so different i below 10007 give different remainders: i = 1 gives 7919, and i = 2
    // gives 15838 - 10007 = 5831.
    for (int i = 0; i < count; ++i)
        keys.push_back("key_" + std::to_string(i * 7919 % 10007));
    // The fixed seed makes runs repeatable. Shuffling keeps insertion order apart from numeric
    // order, so a table that sorted its keys would fail at the larger sizes.
    std::shuffle(keys.begin(), keys.end(), std::mt19937(42));

    Variant::Table table;
    for (int i = 0; i < count; ++i)
        table[keys[i]] = i;
    ASSERT_EQ(table.Size(), static_cast<std::size_t>(count));
    EXPECT_EQ(Keys(table), keys);
    for (int i = 0; i < count; ++i)
    {
        const Variant* found = table.Find(keys[i]);
        ASSERT_NE(found, nullptr) << keys[i];
        EXPECT_EQ(found->AsInt(-1), i);
    }
    EXPECT_EQ(table.Find("absent"), nullptr);
    // This is a prefix of the stored keys, so a lookup that compared only the beginning would
    // wrongly find something.
    EXPECT_EQ(table.Find("key_"), nullptr);

    // Re-setting an existing key keeps its place; a new key goes last.
    table.Set(keys[0], "again");
    table.Set("late", true);
    EXPECT_EQ(Keys(table).front(), keys[0]);
    EXPECT_EQ(Keys(table).back(), "late");
    EXPECT_EQ(table.Find(keys[0])->AsString(), "again");
    EXPECT_EQ(table.Size(), static_cast<std::size_t>(count) + 1);

    // Erasing every other key keeps the others in order and findable.
    std::vector<std::string> kept;
    // Even positions go and odd ones stay. With count 1 nothing but "late" remains; with count 9
    // five keys go and four stay, followed by "late".
    for (int i = 0; i < count; ++i)
    {
        if (i % 2 == 0)
            EXPECT_TRUE(table.Erase(keys[i]));
        else
            kept.push_back(keys[i]);
    }
    kept.push_back("late");
    // Position 0 was erased in the loop, so a second erase must report that nothing was there.
    EXPECT_FALSE(table.Erase(keys[0]));
    EXPECT_EQ(Keys(table), kept);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(table.Contains(keys[i]), i % 2 == 1) << keys[i];

    // Copies carry the lookup structure with them.
    const Variant::Table copy = table;
    for (const std::string& key : kept)
        EXPECT_NE(copy.Find(key), nullptr) << key;
    EXPECT_EQ(copy, table);
}

INSTANTIATE_TEST_SUITE_P(Sizes, VariantTableSizes, testing::Values(1, 8, 9, 40, 5000));

TEST(Variant, ConversionsAndFallbacks)
{
    // Each row holds a value and what the four As calls must return for it. The integer and double
    // calls pass -1 as fallback, so -1 in a column means that the value was not converted.
    struct Case
    {
        Variant value;
        std::int32_t asInt;
        std::int64_t asLong;
        double asDouble;
        bool asBool;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Out-of-range numbers stop at the nearest limit, so 5'000'000'000 read as a 32-bit integer
    // gives 2'147'483'647. Fractions are cut towards zero: -3.9 becomes -3, not -4. NaN has no
    // integer counterpart and takes the fallback, yet it passes through AsDouble unchanged.
    // Strings and booleans are not converted to numbers, so "12" does not become 12.
    const Case cases[] = {
        {Variant(7), 7, 7, 7.0, true},
        {Variant(std::int64_t{5'000'000'000}), std::numeric_limits<std::int32_t>::max(), 5'000'000'000, 5e9,
         true},
        {Variant(std::int64_t{-5'000'000'000}), std::numeric_limits<std::int32_t>::min(), -5'000'000'000,
         -5e9, true},
        {Variant(3.9f), 3, 3, static_cast<double>(3.9f), true},
        {Variant(-3.9), -3, -3, -3.9, true},
        {Variant(1e30), std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::max(),
         1e30, true},
        {Variant(0.0), 0, 0, 0.0, false},
        {Variant(nan), -1, -1, nan, true},
        {Variant(true), -1, -1, -1.0, true},
        {Variant("12"), -1, -1, -1.0, true},
        {Variant(), -1, -1, -1.0, true},
        {Variant::MakeTable(), -1, -1, -1.0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.value.GetType()));
        EXPECT_EQ(c.value.AsInt(-1), c.asInt);
        EXPECT_EQ(c.value.AsLong(-1), c.asLong);
        // NaN is unequal even to itself, so EXPECT_EQ could not confirm that row.
        if (std::isnan(c.asDouble))
            EXPECT_TRUE(std::isnan(c.value.AsDouble(-1)));
        else
            EXPECT_EQ(c.value.AsDouble(-1), c.asDouble);
        // Fallback true shows which types are not read as a boolean at all.
        EXPECT_EQ(c.value.AsBool(true), c.asBool);
    }
    // Narrowing to float overflows to infinity, unlike the integer conversions, which stop at the
    // largest value.
    EXPECT_EQ(Variant(1e300).AsFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Variant(7).AsString("none"), "none");
    EXPECT_EQ(Variant("text").AsString("none"), "text");
    EXPECT_TRUE(Variant(7).AsList().empty());
    EXPECT_TRUE(Variant("x").AsTable().Empty());
}

TEST(Variant, TryGetAnswersOnlyMatchingTypes)
{
    EXPECT_EQ(Variant(std::int64_t{1} << 40).TryGetInteger(), std::int64_t{1} << 40);
    EXPECT_EQ(Variant(5).TryGetInteger(), 5);
    // The stored type decides, not the value: 5.0 is a whole number but still no integer.
    EXPECT_EQ(Variant(5.0).TryGetInteger(), std::nullopt);
    // 2.5 has an exact binary form, so widening the float to double leaves it equal to the
    // literal.
    EXPECT_EQ(Variant(2.5f).TryGetNumber(), 2.5);
    EXPECT_EQ(Variant("5").TryGetNumber(), std::nullopt);
    EXPECT_EQ(Variant(false).TryGetBool(), false);
    EXPECT_EQ(Variant(0).TryGetBool(), std::nullopt);
    EXPECT_EQ(Variant(1).TryGetString(), nullptr);
    EXPECT_EQ(Variant("a").TryGetTable(), nullptr);
    ASSERT_NE(Variant("a").TryGetString(), nullptr);
    // The temporary Variant lives until the end of the full expression, so the pointer is read
    // while its owner still exists.
    EXPECT_EQ(*Variant("a").TryGetString(), "a");
}

TEST(Variant, IntegerConstructorsPickTheWidth)
{
    EXPECT_TRUE(Variant(static_cast<short>(1)).IsInt32());
    EXPECT_TRUE(Variant(1).IsInt32());
    // Unsigned values take the 64-bit type even when small, because the choice follows the
    // argument's type. The upper half of the unsigned range, such as 4'000'000'000, would not fit
    // a signed 32-bit integer.
    EXPECT_TRUE(Variant(1u).IsInt64());
    // long is 32 bits wide on some platforms and 64 on others; it must give the same Variant type
    // on both.
    EXPECT_TRUE(Variant(1L).IsInt64());
    EXPECT_TRUE(Variant(1LL).IsInt64());
    EXPECT_EQ(Variant(4'000'000'000u).AsLong(), 4'000'000'000);
    EXPECT_TRUE(Variant(true).IsBool());
}

TEST(Variant, TableAndListAccess)
{
    // A null value turns into a table at the first string index and into a list at the first
    // PushBack, so nested structures need no setup.
    Variant root;
    root["player"]["name"] = "Ada";
    root["player"]["coins"] = 12;
    root["tags"].PushBack("new");
    root["tags"].PushBack(3);
    EXPECT_TRUE(root.IsTable());
    EXPECT_EQ(root.Size(), 2u);
    EXPECT_EQ(root["player"]["name"].AsString(), "Ada");
    EXPECT_EQ(root["tags"][1].AsInt(), 3);

    // The const reference selects the const index operator, which answers a missing key, an index
    // past the end or the wrong container kind with null. That null can be indexed again, which
    // makes chained reads possible.
    const Variant& view = root;
    EXPECT_TRUE(view["missing"]["deeper"].IsNull());
    EXPECT_TRUE(view["tags"][5].IsNull());
    EXPECT_TRUE(view["player"][0].IsNull());
    EXPECT_EQ(view.Size(), 2u); // const reads insert nothing
    EXPECT_EQ(view.Find("missing"), nullptr);
    ASSERT_NE(view.Find("player"), nullptr);

    // Writable access throws where const access returns null: a number is not replaced by a table,
    // a table is not turned into a list, and index 2 of a two-element list does not extend it.
    EXPECT_THROW(root["player"]["coins"]["x"], std::logic_error);
    EXPECT_THROW(root["player"].PushBack(1), std::logic_error);
    EXPECT_THROW(root["tags"][2], std::out_of_range);
    EXPECT_TRUE(root.Erase("tags"));
    EXPECT_FALSE(root.Erase("tags"));
    EXPECT_FALSE(Variant(3).Erase("tags"));
}

TEST(Variant, CopiesAreDeepAndMovesEmptyTheSource)
{
    Variant original = Variant::Table{{"list", Variant::List{1, "two", Variant::Table{{"three", 3.0}}}}};
    Variant copy = original;
    copy["list"][2]["three"] = 4.0;
    EXPECT_EQ(original["list"][2]["three"].AsDouble(), 3.0);

    Variant moved = std::move(copy);
    EXPECT_TRUE(copy.IsNull()); // NOLINT(bugprone-use-after-move): the moved-from state is specified
    EXPECT_EQ(moved["list"][2]["three"].AsDouble(), 4.0);

    // Assigning a value's own child to it, by copy and by move.
    Variant parent = Variant::Table{{"child", Variant::Table{{"leaf", "x"}}}};
    // The source lives inside the value being overwritten. Assignment has to secure the child
    // before it releases the old contents, or it would read destroyed data.
    parent = parent["child"];
    EXPECT_EQ(parent["leaf"].AsString(), "x");
    parent = std::move(parent["leaf"]);
    EXPECT_EQ(parent.AsString(), "x");
}

TEST(Variant, Equality)
{
    // Order is ignored between table keys but counts between list elements. The number's type also
    // counts, so a 32-bit 1 differs from a 64-bit 1.
    const Variant a = Variant::Table{{"x", 1}, {"y", Variant::List{true, nullptr}}};
    const Variant reordered = Variant::Table{{"y", Variant::List{true, nullptr}}, {"x", 1}};
    EXPECT_EQ(a, reordered);
    // The extra parentheses are needed because the preprocessor would split the macro argument at
    // the commas inside the braces.
    EXPECT_NE(a, (Variant::Table{{"x", 1}}));
    EXPECT_NE(a, (Variant::Table{{"x", 2}, {"y", Variant::List{true, nullptr}}}));
    EXPECT_NE(Variant(1), Variant(std::int64_t{1}));
    EXPECT_NE(Variant(1.0f), Variant(1.0));
    EXPECT_NE(Variant(std::nan("")), Variant(std::nan("")));
    EXPECT_EQ(Variant("s"), Variant(std::string("s")));
    EXPECT_NE(Variant(Variant::List{1, 2}), Variant(Variant::List{2, 1}));
    EXPECT_EQ(Variant(), Variant(nullptr));
}
