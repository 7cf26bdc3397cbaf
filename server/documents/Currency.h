/*
 * Describes one currency: its names, its code, its starting gift and the rules for purchasing it.
 * The rules are nested by value, which is why the full PurchaseRule header is included.
 */
#pragma once

#include "server/documents/PurchaseRule.h"
#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// A currency of the bank.
class Currency : public ServerObject<Currency, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "currency";

    std::optional<std::vector<PurchaseRule>> purchaseRules;
    std::optional<std::string> name;
    std::optional<std::string> plural;
    // Bank::balances uses currency codes as its keys, so this code, not the name, leads to a
    // balance.
    std::optional<std::string> code;
    std::int32_t giftedAtRegistration = 0;
    std::optional<std::string> imageUrl;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("purchase_rules", &Currency::purchaseRules);
        m.Map("name", &Currency::name);
        m.Map("plural", &Currency::plural);
        m.Map("code", &Currency::code);
        m.Map("gifted_at_registration", &Currency::giftedAtRegistration);
        m.Map("image_url", &Currency::imageUrl);
    }
};

} // namespace VTServer
