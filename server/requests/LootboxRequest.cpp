/*
 * Builds the POSTs that buy a lootbox product and consume inventory items, then hands them to
 * RequestQueueing with the options' group and time-out. Each options class writes the base
 * arguments first and then adds its own. The player id among them is read from the facade's server
 * access at that moment, so it is the one current when the request is built.
 */
#include "server/requests/LootboxRequest.h"

#include "core/facade/Zirodadu.h"
#include "server/ServerAccess.h"
#include "server/documents/Operation.h"
#include "server/requests/RequestQueueing.h"

#include <string_view>

namespace VTServer
{

using VTCore::Variant;

namespace
{
std::string AuthPlayerId()
{
    // Without server access the id is empty; Queue checks the same access afterwards and then
    // sends nothing.
    const VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server();
    return server ? server->GetPlayerID() : std::string();
}
} // namespace

void LootboxPurchaseOptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    AddArg(args, KEY_PLAYER_ID, Variant(AuthPlayerId()));
}

void LootboxConsumeOptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    Variant::List operations;
    for (const std::string& code : m_productCode)
    {
        // One operation with count 1 per list entry, so repeats are not merged: {"a", "a", "b"}
        // gives three operations, two of them for "a".
        Operation operation(code, 1);
        operations.emplace_back(operation.GenerateHashTable(false));
    }
    AddArg(args, KEY_PLAYER_ID, Variant(AuthPlayerId()));
    AddArg(args, KEY_IS_REWARD_TYPE, Variant(m_isReward));
    AddArg(args, KEY_OPERATIONS, Variant(std::move(operations)));
}

std::string LootboxRequest::Purchase(const LootboxPurchaseOptions& options, const std::string& productCode,
                                     QueueCallbacks::ErrorCallback error,
                                     QueueCallbacks::HandlerCallback finished,
                                     QueueCallbacks::HandlerCallback cache)
{
    Server::Request request;
    request.method = "POST";
    std::string endpoint = ENDPOINT_PURCHASE;
    constexpr std::string_view placeholder = "{0}";
    // find returns 9 and three characters are replaced, so the code "box1" gives
    // "products/box1/purchase". A template without {0} would make replace throw std::out_of_range.
    endpoint.replace(endpoint.find(placeholder), placeholder.size(), productCode);
    request.endpoint = std::move(endpoint);
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  std::move(cache));
}

std::string LootboxRequest::Consume(const LootboxConsumeOptions& options, QueueCallbacks::ErrorCallback error,
                                    QueueCallbacks::HandlerCallback finished,
                                    QueueCallbacks::HandlerCallback cache)
{
    Server::Request request;
    request.method = "POST";
    request.endpoint = ENDPOINT_CONSUME;
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  std::move(cache));
}

} // namespace VTServer
