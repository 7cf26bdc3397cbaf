/*
 * Checks the lookup from currency code to symbol and the inflated price label that is built on it.
 * The first two tests call static functions and need no engine, while the last creates scene
 * objects and so runs on the engine fixture.
 */
#include "game/ui/CurrencyExtensions.h"
#include "game/ui/SetFakePriceText.h"
#include "support/EngineTest.h"

#include "core/facade/Zirodadu.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace gametest
{
namespace
{
using Tazzaroll::CurrencyExtensions;
using Tazzaroll::SetFakePriceText;

TEST(CurrencyExtensionsTest, ConvertsExactCodesOnly)
{
    // The lookup is case sensitive, so "usd" finds nothing. An unknown code gives an empty string,
    // whereas a currency without a sign of its own, such as CHF, gives its code.
    const struct
    {
        const char* code;
        const char* symbol;
    } cases[] = {
        {"USD", "$"},
        {"EUR", "\xE2\x82\xAC"},
        // The rupee sign U+20A8, not the Indian rupee sign.
        {"INR", "\xE2\x82\xA8"},
        {"GBP", "\xC2\xA3"},
        {"AED", "\xD8\xAF.\xD8\xA5"},
        {"CZK", "K\xC4\x8D"},
        {"TJS", "\xD0\x85\xD0\x9C"},
        {"CHF", "CHF"},
        {"ZWL", "Z$"},
        {"usd", ""},
        {"", ""},
        {"XXX", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyExtensions::ConvertISOToSymbol(c.code), c.symbol) << c.code;
    const auto& map = CurrencyExtensions::currencySymbolMap();
    // The size is pinned, so adding or removing a currency means changing this number too.
    EXPECT_EQ(map.size(), 154u);
    // No entry may have an empty symbol, or it could not be told from an unknown code.
    for (const auto& [code, symbol] : map)
    {
        EXPECT_EQ(code.size(), 3u);
        EXPECT_FALSE(symbol.empty()) << code;
    }
}

TEST(FakePriceTest, StorePriceTimesFiveOhTwoRoundedToCents)
{
    // For example 0.99 x 5.02 = 4.9698, shown as 4.97, and 19.99 x 5.02 = 100.3498, shown as
    // 100.35. Whole results such as 5020 carry no decimals.
    const struct
    {
        double price;
        const char* label;
    } cases[] = {
        {0.99, "$4.97"},    {1.99, "$9.99"},    {4.99, "$25.05"}, {2.99, "$15.01"}, {9.99, "$50.15"},
        {19.99, "$100.35"}, {49.99, "$250.95"}, {0.0, "$0"},      {1.0, "$5.02"},   {1000.0, "$5020"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetFakePriceText::FakePriceLabel(c.price, "USD"), c.label) << c.price;
    // A code the table does not know shows the number alone.
    EXPECT_EQ(SetFakePriceText::FakePriceLabel(0.99, "QQQ"), "4.97");
    // The literal is split because a hex escape takes every hex digit that follows, so the 4 would
    // become part of \xAC.
    EXPECT_EQ(SetFakePriceText::FakePriceLabel(0.99, "EUR"), "\xE2\x82\xAC"
                                                             "4.97");
}

class FakePriceLabelTest : public testsupport::EngineTest
{
};

TEST_F(FakePriceLabelTest, WithoutTheProductTheLabelKeepsItsText)
{
    auto* object = engine::GameObject::Create("Fake Price");
    auto* label = object->AddComponent<engine::Text>();
    label->SetText("$9.99");
    auto* fake = object->AddComponent<SetFakePriceText>();
    fake->fakePriceText = label;
    fake->productID = "tazzaroll_tall_01";
    // The store is not started: the market access answers no product.
    fake->SetFakePrice();
    EXPECT_EQ(label->text(), "$9.99");
}

} // namespace
} // namespace gametest
