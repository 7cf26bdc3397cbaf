/*
 * Checks that backend documents map their wire keys to the right fields, in both directions.
 * Sample builds a table for a document type; a test parses it into an object, then looks at the
 * fields or writes the object back and compares the tables. The object factory turns type names
 * into objects, so the fixture registers the framework types before the first test runs.
 * GenerateHashTable(false) is used for the full table form and GenerateHashTable(true) for the
 * part that is uploaded. Later tests cover the newer-than rule, the product and inventory helpers,
 * and a document read from JSON text.
 */
#include "server/documents/Bank.h"
#include "server/documents/ConsumptionOperations.h"
#include "server/documents/CrossPromotionAd.h"
#include "server/documents/CrossPromotionLocationInfo.h"
#include "server/documents/Currency.h"
#include "server/documents/FrameworkObjectTypes.h"
#include "server/documents/GDPRConsentRecord.h"
#include "server/documents/Inventory.h"
#include "server/documents/InventoryCategory.h"
#include "server/documents/InventoryExtensions.h"
#include "server/documents/InventoryGroup.h"
#include "server/documents/InventoryItem.h"
#include "server/documents/ItemRarity.h"
#include "server/documents/MutationHistoryData.h"
#include "server/documents/Operation.h"
#include "server/documents/Player.h"
#include "server/documents/Product.h"
#include "server/documents/ProductCategory.h"
#include "server/documents/ProductExtensions.h"
#include "server/documents/ProductSpecialOffer.h"
#include "server/documents/PurchaseRule.h"
#include "server/json/JSON.h"
#include "services/crosspromotion/documents/XPromoCreative.h"
#include "services/crosspromotion/documents/XPromoPredict.h"
#include "services/crosspromotion/documents/XPromoStruct.h"
#include "settings/model/ServerObjectFactory.h"
#include "settings/sections/GameSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace
{
using namespace VTServer;
using VTCore::Variant;
using VTCore::VariantTable;

// A table with one distinct value per key, of the key's wire type, keys in the order given.
class Sample
{
public:
    // The key is part of the value, so a mismatch shows which key the text came from: with the
    // counter at 6, Str("code") stores "code-7".
    Sample& Str(const char* key)
    {
        return Put(key, Variant(std::string(key) + "-" + std::to_string(Next())));
    }
    Sample& Int(const char* key) { return Put(key, Variant(static_cast<std::int32_t>(100 + Next()))); }
    // The base is far above the 32-bit range, so a time that was cut to 32 bits on the way would
    // not compare equal.
    Sample& Long(const char* key) { return Put(key, Variant(std::int64_t{1700000000000} + Next())); }
    // A small whole number plus one half is exact in a float, so the round trip can be compared
    // for equality without a tolerance.
    Sample& Float(const char* key) { return Put(key, Variant(0.5f + static_cast<float>(Next()))); }
    // Takes no number from the counter, as a bool has only two values.
    Sample& Bool(const char* key) { return Put(key, Variant(true)); }
    // Returns the sample itself, so calls can be chained. The order of the calls becomes the key
    // order of the table, which the round-trip test compares with the mapping order.
    Sample& Put(const char* key, Variant value)
    {
        m_table.Set(key, std::move(value));
        return *this;
    }
    // The five keys that most document samples start with. Nested records such as purchase rules,
    // costs and acquisitions are built without them.
    Sample& Header()
    {
        return Str("object_id").Str("object_type").Long("deleted_on").Long("created_on").Long("updated_on");
    }

    const VariantTable& table() const { return m_table; }
    // The key must have been put in before: the result of Find is dereferenced without a check.
    std::string Text(const char* key) const { return std::string(m_table.Find(key)->AsString()); }
    // Lets a sample be passed straight to Put as a nested table, as ProductSample does for
    // extra_data and descriptions.
    operator Variant() const { return Variant(m_table); }

private:
    int Next() { return ++s_counter; }
    // Shared by all samples and never reset, so two samples of the same shape still differ in
    // their numbers and texts. The values depend on which samples were built earlier, so tests
    // read them back from the sample instead of writing them out.
    static inline int s_counter = 0;
    VariantTable m_table;
};

// Each sample's table is copied into the list, so temporaries can be passed in.
Variant ListOf(std::initializer_list<Sample> items)
{
    Variant::List list;
    for (const Sample& item : items)
        list.emplace_back(item.table());
    return Variant(std::move(list));
}

// Has no header, because the mappings of a purchase rule do not include those keys. Adding one
// here would break the key comparison in the round-trip test.
Sample PurchaseRuleSample()
{
    return Sample().Str("product_code").Int("multiplier").Int("quantity");
}

Sample AcquisitionSample()
{
    return Sample().Str("status").Str("source").Str("source_hash").Str("campaign").Str("campaign_hash");
}

// The two acquisitions have the same keys but different numbers, so swapping them or reading the
// first one twice would change the written table.
Sample PlayerSample()
{
    return Sample()
        .Header()
        .Str("country")
        .Str("push_notification_token")
        .Str("status")
        .Long("last_active")
        .Str("player_type")
        .Put("acquisition", ListOf({AcquisitionSample(), AcquisitionSample()}))
        .Bool("record_analytics")
        .Str("advertising_id")
        .Str("vendor_id")
        .Bool("pristine_player")
        .Str("social_business_token")
        .Str("attribution_id")
        .Bool("is_reinstall");
}

// Covers both kinds of nesting: costs and side_effects are lists of records, while extra_data and
// descriptions are single tables. The key description_2 occurs at the top level and again inside
// descriptions with another number, so a value taken from the wrong level would show.
Sample ProductSample()
{
    const Sample cost = Sample().Int("value").Str("related_object_type").Str("related_code").Str("id");
    const Sample effect =
        Sample().Int("quantity").Str("related_object_type").Str("related_code").Str("related_object_id");
    const Sample extra = Sample()
                             .Str("cost_url")
                             .Bool("cost_social_share")
                             .Bool("cost_social_invite")
                             .Bool("cost_social_like")
                             .Bool("cost_social_follow")
                             .Int("cost_challenge_count")
                             .Int("cost_point_count")
                             .Int("cost_star_count")
                             .Int("rewardVideoRequirement")
                             .Int("levelUnlockRequirement");
    const Sample descriptions = Sample()
                                    .Str("description_1")
                                    .Str("description_2")
                                    .Str("description_3")
                                    .Str("description_4")
                                    .Str("banner_text_1")
                                    .Str("banner_text_2")
                                    .Str("rosette_text_1")
                                    .Str("rosette_text_2");
    return Sample()
        .Header()
        .Str("client_id")
        .Bool("requires_store_receipt")
        .Bool("consumable")
        .Bool("active")
        .Str("code")
        .Str("name")
        .Str("image_url")
        .Str("currencyCode")
        .Str("priceCountry")
        .Str("description")
        .Str("description_2")
        .Str("description_3")
        .Str("category_id")
        .Str("sub_category")
        .Str("product_type")
        .Int("order")
        .Put("costs", ListOf({cost}))
        .Put("side_effects", ListOf({effect}))
        .Put("extra_data", extra)
        .Put("descriptions", descriptions)
        .Bool("show_in_shop");
}

// Here locations is a list of plain strings and triggers a list of records, so both kinds of list
// element go through the round trip.
Sample SpecialOfferSample()
{
    const Sample trigger = Sample().Str("condition_type").Long("value");
    return Sample()
        .Header()
        .Str("product_code")
        .Str("old_product_code")
        .Str("category_id")
        .Str("image_url")
        .Str("title")
        .Str("subtitle")
        .Str("body")
        .Str("current_pricing_descriptor")
        .Str("previous_pricing_descriptor")
        .Put("locations", Variant(Variant::List{"shop", "map"}))
        .Put("triggers", ListOf({trigger, Sample().Str("condition_type").Long("value")}))
        .Int("repeat_count")
        .Long("cooldown_timer")
        .Int("cooldown_sessions")
        .Int("cooldown_boots");
}

// The keys are data, not mapped names: a balance table can hold whatever codes the backend sends.
// Bank and Inventory both use it.
Variant Balances()
{
    return Variant(VariantTable{{"coins", 250}, {"gems", 3}});
}

Sample InventoryItemSample()
{
    return Sample()
        .Header()
        .Str("name")
        .Str("description")
        .Bool("consumable")
        .Str("client_id")
        .Str("item_category_id")
        .Str("inventory_group_id")
        .Str("image_url")
        .Str("code")
        .Put("purchase_rules", ListOf({PurchaseRuleSample(), PurchaseRuleSample()}))
        .Int("max_quantity")
        .Str("item_rarity_id");
}

Sample TransactionSample()
{
    return Sample().Header().Str("resource_code").Int("new_quantity").Int("original_quantity");
}

// Its transactions carry a header of their own, unlike purchase rules. Inside the
// consume_response_operation case this makes three levels: document, operation, transaction.
Sample ConsumptionOperationSample()
{
    return Sample()
        .Header()
        .Str("item_code")
        .Int("consume")
        .Bool("consumption_successful")
        .Put("transactions", ListOf({TransactionSample()}));
}

Sample CrossPromotionAdSample()
{
    return Sample()
        .Header()
        .Str("location_id")
        .Str("name")
        .Int("ad_index")
        .Str("video_url")
        .Int("loop_count")
        .Str("status")
        .Str("actioned_url")
        .Str("backup_image_url")
        .Long("timer_ms");
}

Sample ConsentElementSample()
{
    return Sample().Str("consent_id").Str("status").Long("device_time");
}

// Builds the type directly, for cases that do not go through the factory by name. Returning the
// base pointer gives it the same signature as the factory-based makers.
template <typename T> std::unique_ptr<ServerObjectBase> Make()
{
    return std::make_unique<T>();
}

// Keeps the table's own order, so comparing two results checks the order of the keys as well as
// their names.
std::vector<std::string> KeysOf(const VariantTable& table)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : table)
        keys.push_back(key);
    return keys;
}

class BackendDocuments : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each one. Creating a document by
    // name or asking for its type name relies on it.
    static void SetUpTestSuite() { FrameworkObjectTypes::Register(); }
};

// Each case makes an object, checks its class and its key list, parses the sample and writes it
// back. What is written must match the sample in keys, order and values, so a key that is missing
// from the mappings or added to them fails the case.
TEST_F(BackendDocuments, EveryTypeReadsAndWritesItsTableForm)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<ServerObjectBase>()> make;
        std::type_index type;
        VariantTable table;
    };
    // Returns a maker that calls the factory only when the case runs. It keeps just the pointer to
    // the name, which is enough because the names passed in are string literals.
    const auto registered = [](const char* objectType)
    {
        return [objectType]
        { return std::unique_ptr<ServerObjectBase>(ServerObjectFactory::CreateInstance(objectType)); };
    };

    // Each table must list its keys in the same order as the type's mappings. When a mapping is
    // added or moved, change the sample in the same place.
    const std::vector<Case> cases = {
        {"player", registered("player"), typeid(Player), PlayerSample().table()},
        {"product", registered("product"), typeid(Product), ProductSample().table()},
        {"bank", registered("bank"), typeid(Bank), Sample().Header().Put("balances", Balances()).table()},
        {"currency", registered("currency"), typeid(Currency),
         Sample()
             .Header()
             .Put("purchase_rules", ListOf({PurchaseRuleSample()}))
             .Str("name")
             .Str("plural")
             .Str("code")
             .Int("gifted_at_registration")
             .Str("image_url")
             .table()},
        {"product_category", registered("product_category"), typeid(ProductCategory),
         Sample().Header().Str("name").Str("code").table()},
        {"inventory_item", registered("inventory_item"), typeid(InventoryItem),
         InventoryItemSample().table()},
        {"base_inventory", registered("base_inventory"), typeid(Inventory),
         Sample().Header().Put("balances", Balances()).Str("player_id").table()},
        {"inventory_group", registered("inventory_group"), typeid(InventoryGroup),
         Sample().Header().Str("name").Str("description").Str("code").Str("image_url").table()},
        {"inventory_item_category", registered("inventory_item_category"), typeid(InventoryCategory),
         Sample().Header().Str("name").Str("code").table()},
        {"purchase_rule", registered("purchase_rule"), typeid(PurchaseRule), PurchaseRuleSample().table()},
        {"item_rarity", registered("item_rarity"), typeid(ItemRarity),
         Sample().Header().Str("name").Str("description").Str("code").Float("weight").Int("payback").table()},
        {"mutation_history_data", registered("mutation_history_data"), typeid(MutationHistoryData),
         Sample().Header().Int("current_mutation_index").table()},
        {"product_special_offer", registered("product_special_offer"), typeid(ProductSpecialOffer),
         SpecialOfferSample().table()},
        {"consume_response_operation", registered("consume_response_operation"),
         typeid(ConsumptionOperations),
         Sample().Header().Put("operations", ListOf({ConsumptionOperationSample()})).table()},
        {"cross_promotion_ad", registered("cross_promotion_ad"), typeid(CrossPromotionAd),
         CrossPromotionAdSample().table()},
        {"cross_promotion_location", registered("cross_promotion_location"),
         typeid(CrossPromotionLocationInfo),
         Sample()
             .Header()
             .Str("name")
             .Bool("mute")
             .Bool("show_ads")
             .Bool("daily_reset")
             .Put("custom_settings", Variant(VariantTable{{"volume", 0.5f}, {"order", Variant::List{1, 2}}}))
             .table()},
        {"gdpr_consent_record", registered("gdpr_consent_record"), typeid(GDPRConsentRecord),
         Sample().Header().Put("consents", ListOf({ConsentElementSample(), ConsentElementSample()})).table()},
        {"consumption operation", Make<InventoryConsumptionOperation>, typeid(InventoryConsumptionOperation),
         ConsumptionOperationSample().table()},
        {"inventory transaction", Make<Requests::InventoryTransaction>,
         typeid(Requests::InventoryTransaction), TransactionSample().table()},
        {"consumption request item", Make<Operation>, typeid(Operation),
         Sample().Str("item_code").Int("consume").table()},
    };

    for (const Case& c : cases)
    {
        std::unique_ptr<ServerObjectBase> object = c.make();
        // Ends the whole test, not just this case, because the lines below use the object.
        ASSERT_NE(object, nullptr) << c.name;
        // With a reference to a polymorphic object, typeid gives the class that was really made,
        // not ServerObjectBase.
        const ServerObjectBase& made = *object;
        EXPECT_EQ(std::type_index(typeid(made)), c.type) << c.name;
        // The key table, in mapping order.
        EXPECT_EQ(object->GetMappings().Keys(), KeysOf(c.table)) << c.name;
        object->ParseResponse(c.table, true);
        const VariantTable written = object->GenerateHashTable(false);
        // Checked apart from the values, so that a wrong key order gives a readable list of names.
        EXPECT_EQ(KeysOf(written), KeysOf(c.table)) << c.name;
        EXPECT_EQ(Variant(written), Variant(c.table)) << c.name;
        // Only the consent elements upload anything.
        EXPECT_TRUE(object->GenerateHashTable(true).Empty()) << c.name;
    }
}

// The round trip cannot see two keys of the same type mapped to each other's fields, since reading
// and writing would swap them alike. This test therefore compares chosen fields with the sample,
// mostly where the key and the field have different names, such as actioned_url and actionUrl.
TEST_F(BackendDocuments, KeysFillTheirNamedFields)
{
    const Sample productSample = ProductSample();
    Product product;
    product.ParseResponse(productSample.table(), true);
    EXPECT_EQ(product.category, productSample.Text("category_id"));
    EXPECT_EQ(product.subcategory, productSample.Text("sub_category"));
    EXPECT_EQ(product.currencyCode, productSample.Text("currencyCode"));
    EXPECT_EQ(product.description3, productSample.Text("description_3"));
    EXPECT_TRUE(product.requiresStoreReceipt);
    // The optional must hold a value before it is dereferenced below, so this is an assertion that
    // ends the test.
    ASSERT_TRUE(product.descriptions.has_value());
    const Variant& descriptions = *productSample.table().Find("descriptions");
    EXPECT_EQ(product.descriptions->rosetteText2, descriptions["rosette_text_2"].AsString());
    // The list has to be present and hold exactly one entry before entry 0 is read. The && keeps
    // size() from being called on an empty optional.
    ASSERT_TRUE(product.sideEffects && product.sideEffects->size() == 1);
    EXPECT_EQ((*product.sideEffects)[0].relatedObjectID,
              (*productSample.table().Find("side_effects"))[0]["related_object_id"].AsString());
    // Not on the wire.
    EXPECT_FALSE(product.localizedPrice.has_value());

    const Sample playerSample = PlayerSample();
    Player player;
    player.ParseResponse(playerSample.table(), true);
    EXPECT_TRUE(player.reinstall);
    EXPECT_EQ(player.advertisingID, playerSample.Text("advertising_id"));
    EXPECT_EQ(player.objectID, playerSample.Text("object_id"));
    EXPECT_EQ(player.updatedOn, playerSample.table().Find("updated_on")->AsLong());

    const Sample itemSample = InventoryItemSample();
    InventoryItem item;
    item.ParseResponse(itemSample.table(), true);
    EXPECT_EQ(item.categoryID, itemSample.Text("item_category_id"));
    EXPECT_EQ(item.groupId, itemSample.Text("inventory_group_id"));

    const Sample adSample = CrossPromotionAdSample();
    CrossPromotionAd ad;
    ad.ParseResponse(adSample.table(), true);
    EXPECT_EQ(ad.actionUrl, adSample.Text("actioned_url"));
    EXPECT_EQ(ad.timer, adSample.table().Find("timer_ms")->AsLong());

    const Sample transactionSample = TransactionSample();
    Requests::InventoryTransaction transaction;
    transaction.ParseResponse(transactionSample.table(), true);
    EXPECT_EQ(transaction.itemCode, transactionSample.Text("resource_code"));

    const Sample operationSample = ConsumptionOperationSample();
    InventoryConsumptionOperation operation;
    operation.ParseResponse(operationSample.table(), true);
    // The field is consumeCount while the key is just consume; the same key is used by Operation
    // below.
    EXPECT_EQ(operation.consumeCount, operationSample.table().Find("consume")->AsInt());

    // This object is filled by its constructor, not by parsing. The full form is requested because
    // the upload form of this type is empty, as the round-trip test shows.
    Operation request("gem", 1);
    EXPECT_EQ(Variant(request.GenerateHashTable(false)),
              Variant(VariantTable{{"item_code", "gem"}, {"consume", 1}}));
}

// Checks the registry both ways: from class to name, and from name to an object of exactly that
// class. The game and xpromo types have no table case above, so here only their registration is
// checked.
TEST_F(BackendDocuments, RegistryKnowsEveryFrameworkName)
{
    const std::vector<std::pair<const char*, std::type_index>> names = {
        {"player", typeid(Player)},
        {"game", typeid(VTGameSettings::GameSettings)},
        {"product", typeid(Product)},
        {"bank", typeid(Bank)},
        {"currency", typeid(Currency)},
        {"product_category", typeid(ProductCategory)},
        {"inventory_item", typeid(InventoryItem)},
        {"base_inventory", typeid(Inventory)},
        {"inventory_group", typeid(InventoryGroup)},
        {"inventory_item_category", typeid(InventoryCategory)},
        {"purchase_rule", typeid(PurchaseRule)},
        {"item_rarity", typeid(ItemRarity)},
        {"mutation_history_data", typeid(MutationHistoryData)},
        {"product_special_offer", typeid(ProductSpecialOffer)},
        {"consume_response_operation", typeid(ConsumptionOperations)},
        {"cross_promotion_ad", typeid(CrossPromotionAd)},
        {"cross_promotion_location", typeid(CrossPromotionLocationInfo)},
        {"xpromo_struct", typeid(VTCrossPromotion::XPromoStruct)},
        {"xpromo_creative", typeid(VTCrossPromotion::XPromoCreative)},
        {"xpromo_predict_creative", typeid(VTCrossPromotion::XPromoPredict)},
        {"gdpr_consent_record", typeid(GDPRConsentRecord)},
    };
    for (const auto& [name, type] : names)
    {
        EXPECT_EQ(ServerObjectFactory::GetObjectType(type), std::optional<std::string>(name));
        const auto document = ServerObjectFactory::CreateInstance(name);
        ASSERT_NE(document, nullptr) << name;
        const auto& made = *document;
        EXPECT_EQ(std::type_index(typeid(made)), type) << name;
    }
    // A class that was not registered gives an empty optional, so callers have to allow for having
    // no name.
    EXPECT_FALSE(ServerObjectFactory::GetObjectType(typeid(Requests::InventoryTransaction)).has_value());

    // A locally made document takes its registered name.
    Player local;
    // No table is parsed here, so the type name does not come from backend data.
    local.Initialise("temp-1");
    EXPECT_EQ(local.objectType, std::optional<std::string>("player"));
    EXPECT_TRUE(local.isTempObject);
}

// The rule gets two header keys that its mappings do not know. They must be ignored: objectID
// stays empty and updatedOn stays 0 instead of becoming 1700000000999, while product_code is still
// read.
TEST_F(BackendDocuments, NestedPurchaseRulesReadOnlyTheirOwnKeys)
{
    VariantTable rule = PurchaseRuleSample().table();
    rule.Set("object_id", "should-not-apply");
    rule.Set("updated_on", std::int64_t{1700000000999});
    Currency currency;
    // The currency table holds only two of its keys; a partial table can be parsed too.
    currency.ParseResponse(VariantTable{{"code", "coins"}, {"purchase_rules", Variant::List{Variant(rule)}}},
                           true);
    ASSERT_TRUE(currency.purchaseRules && currency.purchaseRules->size() == 1);
    const PurchaseRule& parsed = (*currency.purchaseRules)[0];
    EXPECT_FALSE(parsed.objectID.has_value());
    EXPECT_EQ(parsed.updatedOn, 0);
    EXPECT_EQ(parsed.productCode,
              std::optional<std::string>(std::string(rule.Find("product_code")->AsString())));
}

// Writing the record for upload gives an empty table even though its consents are filled. The
// elements have to be asked one by one, and each then gives its three keys in mapping order.
TEST_F(BackendDocuments, OnlyConsentElementsUpload)
{
    GDPRConsentRecord record;
    record.ParseResponse(
        VariantTable{{"object_id", "consent-1"}, {"consents", ListOf({ConsentElementSample()})}}, true);
    EXPECT_TRUE(record.GenerateHashTable(true).Empty());
    ASSERT_TRUE(record.consents && record.consents->size() == 1);
    const VariantTable uploaded = (*record.consents)[0].GenerateHashTable(true);
    EXPECT_EQ(KeysOf(uploaded), (std::vector<std::string>{"consent_id", "status", "device_time"}));
}

// Only updatedOn is set, so it alone decides here. An equal time of 1700000000000 does not count
// as newer, one millisecond more does, and with no cached object to compare with the answer is
// true.
TEST_F(BackendDocuments, CachedCopyStaysUnlessStrictlyNewer)
{
    Player cached;
    cached.updatedOn = 1700000000000;
    Player same;
    same.updatedOn = cached.updatedOn;
    Player newer;
    newer.updatedOn = cached.updatedOn + 1;
    EXPECT_FALSE(same.IsNewer(&cached));
    EXPECT_TRUE(newer.IsNewer(&cached));
    EXPECT_FALSE(cached.IsNewer(&newer));
    EXPECT_TRUE(same.IsNewer(nullptr));
}

// Goes from a product without costs to one with several, then to inventories with and without
// balances. A missing cost gives -1 and a missing currency an empty string, which keeps "no cost"
// apart from a cost of 0.
TEST_F(BackendDocuments, ProductAndInventoryHelpers)
{
    Product empty;
    // The costs list is present but empty, and side_effects is absent altogether; the helpers must
    // cope with both.
    empty.ParseResponse(VariantTable{{"costs", Variant::MakeList()}}, true);
    EXPECT_EQ(ProductExtensions::GetCost(empty), -1);
    EXPECT_EQ(ProductExtensions::GetCostCurrency(empty), "");
    EXPECT_EQ(ProductExtensions::GetCostAtIndex(empty, 0), -1);
    EXPECT_TRUE(ProductExtensions::GetInventoryItemCodes(empty).empty());
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(empty, "coins"), 0);
    // No extra_data key: no record.
    EXPECT_FALSE(empty.extraData.has_value());

    Product pack;
    pack.ParseResponse(
        VariantTable{
            {"costs", Variant::List{VariantTable{{"value", 99}, {"related_code", "gems"}},
                                    VariantTable{{"value", 500}, {"related_code", "coins"}}}},
            {"side_effects", Variant::List{VariantTable{{"quantity", 100}, {"related_code", "coins"}},
                                           VariantTable{{"quantity", 1}},
                                           VariantTable{{"quantity", 50}, {"related_code", "coins"}},
                                           VariantTable{{"quantity", 2}, {"related_code", "Coins"}}}},
            {"extra_data", VariantTable{{"levelUnlockRequirement", 4}}},
        },
        true);
    // Without an index the first cost counts, here 99 gems. Valid indexes are 0 and 1, so both 2
    // and -1 fall outside the list and give the same "no cost" results.
    EXPECT_EQ(ProductExtensions::GetCost(pack), 99);
    EXPECT_EQ(ProductExtensions::GetCostCurrency(pack), "gems");
    EXPECT_EQ(ProductExtensions::GetCostAtIndex(pack, 1), 500);
    EXPECT_EQ(ProductExtensions::GetCostCurrencyAtIndex(pack, 1), "coins");
    EXPECT_EQ(ProductExtensions::GetCostAtIndex(pack, 2), -1);
    EXPECT_EQ(ProductExtensions::GetCostAtIndex(pack, -1), -1);
    EXPECT_EQ(ProductExtensions::GetCostCurrencyAtIndex(pack, -1), "");
    // Four side effects give three codes: the one without related_code is left out, and the
    // repeated "coins" is kept twice, in list order.
    EXPECT_EQ(ProductExtensions::GetInventoryItemCodes(pack),
              (std::vector<std::string>{"coins", "coins", "Coins"}));
    // Adds up the matching effects: 100 + 50 = 150. The match is case-sensitive, or the 2 of
    // "Coins" would make it 152.
    EXPECT_EQ(ProductExtensions::GetCurrencyQuantity(pack, "coins"), 150);
    ASSERT_TRUE(pack.extraData.has_value());
    EXPECT_EQ(pack.extraData->levelUnlockRequirement, 4);

    // A missing balances table and a code that is not in the table both give 0, so callers need
    // not tell them apart.
    Inventory none;
    none.ParseResponse(VariantTable{{"player_id", "p1"}}, true);
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(none, "gem"), 0);
    Inventory held;
    held.ParseResponse(VariantTable{{"balances", VariantTable{{"gem", 3}}}}, true);
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(held, "gem"), 3);
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(held, "coin"), 0);
}

// The client's own path: JSON text from the backend, read by its codec, into a document.
TEST_F(BackendDocuments, DocumentsReadFromBackendJson)
{
    const Variant table = JSON::JsonDecode(
        R"({"object_id":"p1", "object_type":"player", "deleted_on":0, "created_on":1700000000000,)"
        R"( "updated_on":1.7000000001E+12, "country":"GB", "record_analytics":true,)"
        R"( "acquisition":[{"source":"ads", "campaign_hash":"c\u00e9"}]})");
    ASSERT_TRUE(table.IsTable());
    // The class is chosen by the object_type in the data itself, so the name must be in the
    // registry.
    const auto document = ServerObjectFactory::CreateInstance(std::string(table["object_type"].AsString()));
    ASSERT_NE(document, nullptr);
    document->ParseResponse(table.AsTable(), true);
    // The factory gives a base pointer, so the cast also checks that the name "player" led to a
    // Player. The pointer does not own the object; document must outlive it.
    const auto* player = dynamic_cast<const Player*>(document.get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->objectID, std::optional<std::string>("p1"));
    EXPECT_EQ(player->deletedOn, 0);
    EXPECT_EQ(player->createdOn, 1700000000000);
    EXPECT_EQ(player->updatedOn, 1700000000100);
    EXPECT_TRUE(player->recordAnalytics);
    ASSERT_TRUE(player->acquisition && player->acquisition->size() == 1);
    // U+00E9 takes two bytes in UTF-8, C3 A9, so the decoded text is three bytes long.
    EXPECT_EQ((*player->acquisition)[0].campaignHash, std::optional<std::string>("c\xC3\xA9"));
}

} // namespace
