#pragma once

namespace VTMarket::Market
{

// The store's currency codes.
struct Currencies
{
    static constexpr const char* CURRENCY_COINS = "coin";
};

} // namespace VTMarket::Market
