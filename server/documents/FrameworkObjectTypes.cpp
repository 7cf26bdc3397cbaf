/*
 * Ties each framework document class to the object type string it is known by, so that
 * ServerObjectFactory can go from a name to a class. The strings come from the classes' own
 * OBJECT_TYPE constants, so a renamed type needs no change here. Each registered class needs its
 * full header above.
 */
#include "server/documents/FrameworkObjectTypes.h"

#include "server/documents/Bank.h"
#include "server/documents/ConsumptionOperations.h"
#include "server/documents/CrossPromotionAd.h"
#include "server/documents/CrossPromotionLocationInfo.h"
#include "server/documents/Currency.h"
#include "server/documents/GDPRConsentRecord.h"
#include "server/documents/Inventory.h"
#include "server/documents/InventoryCategory.h"
#include "server/documents/InventoryGroup.h"
#include "server/documents/InventoryItem.h"
#include "server/documents/ItemRarity.h"
#include "server/documents/MutationHistoryData.h"
#include "server/documents/Player.h"
#include "server/documents/Product.h"
#include "server/documents/ProductCategory.h"
#include "server/documents/ProductSpecialOffer.h"
#include "server/documents/PurchaseRule.h"
#include "services/crosspromotion/documents/XPromoCreative.h"
#include "services/crosspromotion/documents/XPromoPredict.h"
#include "services/crosspromotion/documents/XPromoStruct.h"
#include "settings/model/ServerObjectFactory.h"
#include "settings/sections/GameSettings.h"

namespace VTServer
{

// Has to run after the game has registered its own types: a name that is already taken keeps its
// first class, so running this earlier would give the framework's class precedence over the
// game's. A new framework document type needs a line here as well as its OBJECT_TYPE.
void FrameworkObjectTypes::Register()
{
    ServerObjectFactory::RegisterType<Player>(Player::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<VTGameSettings::GameSettings>(
        VTGameSettings::GameSettings::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<Product>(Product::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<Bank>(Bank::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<Currency>(Currency::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<ProductCategory>(ProductCategory::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<InventoryItem>(InventoryItem::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<Inventory>(Inventory::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<InventoryGroup>(InventoryGroup::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<InventoryCategory>(InventoryCategory::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<PurchaseRule>(PurchaseRule::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<ItemRarity>(ItemRarity::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<MutationHistoryData>(MutationHistoryData::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<ProductSpecialOffer>(ProductSpecialOffer::OBJECT_TYPE);
    // Only the outer answer is registered. The operations and transactions nested in it have no
    // OBJECT_TYPE, and their classes follow from the element types of the vectors that hold them.
    ServerObjectFactory::RegisterType<ConsumptionOperations>(ConsumptionOperations::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<CrossPromotionAd>(CrossPromotionAd::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<CrossPromotionLocationInfo>(CrossPromotionLocationInfo::OBJECT_TYPE);
    // The cross-promotion documents live in another namespace but share the one set of names, so
    // their type strings must differ from the ones above.
    ServerObjectFactory::RegisterType<VTCrossPromotion::XPromoStruct>(
        VTCrossPromotion::XPromoStruct::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<VTCrossPromotion::XPromoCreative>(
        VTCrossPromotion::XPromoCreative::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<VTCrossPromotion::XPromoPredict>(
        VTCrossPromotion::XPromoPredict::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<GDPRConsentRecord>(GDPRConsentRecord::OBJECT_TYPE);
}

} // namespace VTServer
