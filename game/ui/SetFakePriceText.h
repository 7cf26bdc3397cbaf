#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Text;
} // namespace engine

namespace Tazzaroll
{

// The struck-through reference price of a shop pack: its store price times 5.02, after the
// symbol of the store's currency.
class SetFakePriceText : public engine::Behaviour
{
    ENGINE_COMPONENT(SetFakePriceText, "Tazzaroll.SetFakePriceText")
public:
    static constexpr float FAKE_PRICE_MULTIPLIER = 5.02f;

    engine::Ref<engine::Text> fakePriceText;
    // Client id of the pack's catalogue product.
    std::string productID;

    ~SetFakePriceText() override;

    // Writes the label from the catalogue product; runs once the store prices are in. Without
    // such a product the label keeps its text.
    void SetFakePrice();

    // The label for a store price in a currency: the product computed in single precision,
    // rounded to cents with halves to even, written without trailing zeros.
    static std::string FakePriceLabel(double price, const std::string& currencyCode);
};

} // namespace Tazzaroll
