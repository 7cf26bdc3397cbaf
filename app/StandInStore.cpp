/*
 * Reads the packaged product listing and passes its usable entries one by one to the purchase
 * service. A bad listing ends the work with a warning, while a bad entry costs only itself.
 */
#include "app/StandInStore.h"

#include "core/json/JsonSerializer.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/iap/PurchaseService.h"

#include <string>

namespace tazzaroll::app
{

void ServeStandInStore()
{
    const auto text = engine::Resources::LoadText(kStandInStorePath);
    bool parsed = false;
    const VTCore::Variant listing =
        text ? VTCore::JsonSerializer::JsonDecode(*text, parsed) : VTCore::Variant();
    // `parsed` stays false when there was no text to decode, so this one test covers a missing
    // file, malformed JSON and a listing without a product list.
    if (!parsed || !listing["products"].IsList())
    {
        engine::Log::Warning("The stand-in store has no listing: ", kStandInStorePath,
                             text ? " holds no product list" : " is missing");
        return;
    }
    for (const VTCore::Variant& entry : listing["products"].AsList())
    {
        const std::string id(entry["id"].AsString());
        // A price of 0 is still a number and passes; the price text and currency are not checked.
        if (id.empty() || !entry["price"].IsNumber())
        {
            engine::Log::Warning("The stand-in store skips an entry without id or price in ",
                                 kStandInStorePath);
            continue;
        }
        platform::iap::PurchaseService::SetStoreProduct(id, {std::string(entry["priceText"].AsString()),
                                                             std::string(entry["currency"].AsString()),
                                                             entry["price"].AsDouble()});
    }
}

} // namespace tazzaroll::app
