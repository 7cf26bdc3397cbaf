/*
 * Builds an inflated reference price from a catalogue product and writes it into a label; a
 * missing market, product or label leaves everything as it is.
 */
#include "game/ui/SetFakePriceText.h"

#include "core/facade/Zirodadu.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/ui/Text.h"
#include "game/ui/CurrencyExtensions.h"
#include "market/MarketAccess.h"
#include "server/documents/Product.h"

namespace Tazzaroll
{

SetFakePriceText::~SetFakePriceText() = default;

std::string SetFakePriceText::FakePriceLabel(double price, const std::string& currencyCode)
{
    const float inflated = static_cast<float>(price) * FAKE_PRICE_MULTIPLIER;
    // A price of 1.99 becomes about 9.9898 and shows as 9.99; a price of 5 becomes 25.1, with no
    // second decimal.
    const double rounded = engine::Rounding::ToHundredths(static_cast<double>(inflated));
    return CurrencyExtensions::ConvertISOToSymbol(currencyCode) + engine::NumberFormat::General(rounded);
}

void SetFakePriceText::SetFakePrice()
{
    auto* market = VTCore::Zirodadu::Market();
    const auto product = market ? market->GetProductWithClientID(productID) : nullptr;
    if (!product || !fakePriceText) return;
    fakePriceText->SetText(FakePriceLabel(product->price, product->currencyCode.value_or(std::string())));
}

} // namespace Tazzaroll
