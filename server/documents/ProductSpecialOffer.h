/*
 * Describes one offer: the product it promotes, the product it stands against, the texts and image
 * to show, and the rules for showing it. Products are named by code, so an offer holds no price or
 * grant itself and the Product has to be found separately. Locations and triggers are lists, and
 * the repeat and cooldown numbers limit how often it appears.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// A special offer of the shop: which product replaces which, where and when it shows.
class ProductSpecialOffer : public ServerObject<ProductSpecialOffer, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "product_special_offer";

    // One showing condition, a kind and the number that goes with it. The kind is free text, so an
    // unfamiliar one can arrive and the code that evaluates triggers has to handle it.
    class Trigger : public ServerObject<Trigger>
    {
    public:
        std::optional<std::string> conditionType;
        std::int64_t value = 0;

        static void AddMappings(Mapper& m)
        {
            m.Map("condition_type", &Trigger::conditionType);
            m.Map("value", &Trigger::value);
        }
    };

    std::optional<std::string> productCode;
    std::optional<std::string> oldProductCode;
    std::optional<std::string> categoryID;
    std::optional<std::string> imageURL;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> body;
    // Pricing texts for display, kept apart from the costs in the product itself.
    std::optional<std::string> currentPricingDescriptor;
    std::optional<std::string> previousPricingDescriptor;
    std::optional<std::vector<std::string>> locations;
    std::optional<std::vector<Trigger>> triggers;
    // The repeat count and the three cooldowns are plain numbers starting at 0, so an unset limit
    // looks the same as a sent 0. The cooldowns are measured separately, by timer, by sessions and
    // by boots, and only the timer is 64 bits wide.
    std::int32_t repeatCount = 0;
    std::int64_t cooldownTimer = 0;
    std::int32_t cooldownSessions = 0;
    std::int32_t cooldownBoots = 0;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("product_code", &ProductSpecialOffer::productCode);
        m.Map("old_product_code", &ProductSpecialOffer::oldProductCode);
        m.Map("category_id", &ProductSpecialOffer::categoryID);
        m.Map("image_url", &ProductSpecialOffer::imageURL);
        m.Map("title", &ProductSpecialOffer::title);
        m.Map("subtitle", &ProductSpecialOffer::subtitle);
        m.Map("body", &ProductSpecialOffer::body);
        m.Map("current_pricing_descriptor", &ProductSpecialOffer::currentPricingDescriptor);
        m.Map("previous_pricing_descriptor", &ProductSpecialOffer::previousPricingDescriptor);
        m.Map("locations", &ProductSpecialOffer::locations);
        m.Map("triggers", &ProductSpecialOffer::triggers);
        m.Map("repeat_count", &ProductSpecialOffer::repeatCount);
        m.Map("cooldown_timer", &ProductSpecialOffer::cooldownTimer);
        m.Map("cooldown_sessions", &ProductSpecialOffer::cooldownSessions);
        m.Map("cooldown_boots", &ProductSpecialOffer::cooldownBoots);
    }
};

} // namespace VTServer
