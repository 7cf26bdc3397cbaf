/*
 * Describes one shop product together with its prices and grants. Costs and side effects are lists
 * of small nested objects that name a currency or an item by code, and ProductExtensions does the
 * reading of both. The nested classes derive from plain ServerObject and so include no document
 * mappings, while Product itself does. Two members at the end belong to the store and are filled
 * outside the mappings.
 */
#pragma once

#include "settings/model/ServerObjectDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// A product of the shop: what it costs, what it grants, how the shop shows it.
class Product : public ServerObject<Product, ServerObjectDocument>
{
public:
    static constexpr const char* OBJECT_TYPE = "product";

    // One price of the product, in the currency named by relatedCode.
    class Cost : public ServerObject<Cost>
    {
    public:
        // A whole number, in contrast to the store's fractional price. With value 50 and
        // relatedCode "gems", GetCost gives 50 and GetCostCurrency gives "gems".
        std::int32_t value = 0;
        std::optional<std::string> relatedObjectType;
        std::optional<std::string> relatedCode;
        std::optional<std::string> id;

        static void AddMappings(Mapper& m)
        {
            m.Map("value", &Cost::value);
            m.Map("related_object_type", &Cost::relatedObjectType);
            m.Map("related_code", &Cost::relatedCode);
            m.Map("id", &Cost::id);
        }
    };

    // One grant of the product: quantity of the item or currency named by relatedCode.
    class SideEffect : public ServerObject<SideEffect>
    {
    public:
        std::int32_t quantity = 0;
        // Says what kind of object the code refers to. ProductExtensions matches on relatedCode
        // alone and does not look at this.
        std::optional<std::string> relatedObjectType;
        std::optional<std::string> relatedCode;
        // Refers to the same kind of target by id where relatedCode uses the code; the two have
        // separate keys.
        std::optional<std::string> relatedObjectID;

        static void AddMappings(Mapper& m)
        {
            m.Map("quantity", &SideEffect::quantity);
            m.Map("related_object_type", &SideEffect::relatedObjectType);
            m.Map("related_code", &SideEffect::relatedCode);
            m.Map("related_object_id", &SideEffect::relatedObjectID);
        }
    };

    // Conditions other than a currency price: a link, social actions, counts to reach and unlock
    // requirements. The flags and counts start at false and 0, so an unset one looks the same as
    // one sent with that value.
    class ExtraData : public ServerObject<ExtraData>
    {
    public:
        std::optional<std::string> costUrl;
        bool costSocialShare = false;
        bool costSocialInvite = false;
        bool costSocialLike = false;
        bool costSocialFollow = false;
        std::int32_t costChallengeCount = 0;
        std::int32_t costPointCount = 0;
        std::int32_t costStarCount = 0;
        std::int32_t rewardVideoRequirement = 0;
        std::int32_t levelUnlockRequirement = 0;

        static void AddMappings(Mapper& m)
        {
            m.Map("cost_url", &ExtraData::costUrl);
            m.Map("cost_social_share", &ExtraData::costSocialShare);
            m.Map("cost_social_invite", &ExtraData::costSocialInvite);
            m.Map("cost_social_like", &ExtraData::costSocialLike);
            m.Map("cost_social_follow", &ExtraData::costSocialFollow);
            m.Map("cost_challenge_count", &ExtraData::costChallengeCount);
            m.Map("cost_point_count", &ExtraData::costPointCount);
            m.Map("cost_star_count", &ExtraData::costStarCount);
            // This key and the next are camel case while the rest of the object uses snake case.
            // They must match the wire exactly, so do not bring them into line.
            m.Map("rewardVideoRequirement", &ExtraData::rewardVideoRequirement);
            m.Map("levelUnlockRequirement", &ExtraData::levelUnlockRequirement);
        }
    };

    // Display texts grouped in one nested object. Each is optional on its own, so a shop view has
    // to cope with gaps, such as a second banner text without a first.
    class Descriptions : public ServerObject<Descriptions>
    {
    public:
        std::optional<std::string> description1;
        std::optional<std::string> description2;
        std::optional<std::string> description3;
        std::optional<std::string> description4;
        std::optional<std::string> bannerText1;
        std::optional<std::string> bannerText2;
        std::optional<std::string> rosetteText1;
        std::optional<std::string> rosetteText2;

        static void AddMappings(Mapper& m)
        {
            m.Map("description_1", &Descriptions::description1);
            m.Map("description_2", &Descriptions::description2);
            m.Map("description_3", &Descriptions::description3);
            m.Map("description_4", &Descriptions::description4);
            m.Map("banner_text_1", &Descriptions::bannerText1);
            m.Map("banner_text_2", &Descriptions::bannerText2);
            m.Map("rosette_text_1", &Descriptions::rosetteText1);
            m.Map("rosette_text_2", &Descriptions::rosetteText2);
        }
    };

    std::optional<std::string> clientID;
    // Bought through the platform store (true) or paid with soft currency (false).
    bool requiresStoreReceipt = false;
    bool consumable = false;
    bool active = false;
    std::optional<std::string> code;
    std::optional<std::string> name;
    std::optional<std::string> imageUrl;
    // A plain field of the product, separate from the relatedCode of its costs; GetCostCurrency
    // reads the cost and not this.
    std::optional<std::string> currencyCode;
    std::optional<std::string> priceCountry;
    std::optional<std::string> description;
    // The nested Descriptions has a description2 under the same key, description_2. They do not
    // clash, because one sits in the product and the other inside its descriptions object.
    std::optional<std::string> description2;
    std::optional<std::string> description3;
    std::optional<std::string> category;
    std::optional<std::string> subcategory;
    std::optional<std::string> productType;
    std::int32_t order = 0;
    // The order matters: GetCost and GetCostCurrency read the first entry as the product's cost.
    std::optional<std::vector<Cost>> costs;
    std::optional<std::vector<SideEffect>> sideEffects;
    // Unset when the product carries no such object, so test it before reading a flag from it.
    std::optional<ExtraData> extraData;
    std::optional<Descriptions> descriptions;
    bool showInShop = false;
    // The store's, not on the wire: the shop's price text and the price.
    std::optional<std::string> localizedPrice;
    // Starts at 0.0, so a price that was never filled in cannot be told from a zero price by this
    // member alone.
    double price = 0.0;

    static void AddMappings(Mapper& m)
    {
        m.Include<ServerObjectDocument>();
        m.Map("client_id", &Product::clientID);
        m.Map("requires_store_receipt", &Product::requiresStoreReceipt);
        m.Map("consumable", &Product::consumable);
        m.Map("active", &Product::active);
        m.Map("code", &Product::code);
        m.Map("name", &Product::name);
        m.Map("image_url", &Product::imageUrl);
        // Camel case on the wire, unlike their neighbours.
        m.Map("currencyCode", &Product::currencyCode);
        m.Map("priceCountry", &Product::priceCountry);
        m.Map("description", &Product::description);
        m.Map("description_2", &Product::description2);
        m.Map("description_3", &Product::description3);
        // The member is called category, but its key shows that it holds an id.
        m.Map("category_id", &Product::category);
        m.Map("sub_category", &Product::subcategory);
        m.Map("product_type", &Product::productType);
        m.Map("order", &Product::order);
        m.Map("costs", &Product::costs);
        m.Map("side_effects", &Product::sideEffects);
        m.Map("extra_data", &Product::extraData);
        m.Map("descriptions", &Product::descriptions);
        m.Map("show_in_shop", &Product::showInShop);
    }
};

} // namespace VTServer
