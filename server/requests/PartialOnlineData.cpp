/*
 * Serialises the mutation log into one argument table and POSTs it through RequestQueueing. The
 * options turn each mutation into a nested table, in the order of m_data, and the send method
 * passes no cache callback.
 */
#include "server/requests/PartialOnlineData.h"

#include "server/requests/RequestQueueing.h"

namespace VTServer
{

using VTCore::Variant;

void PartialOnlineData::PartialOnlineDataOptions::UpdateArgs(Variant::Table& args) const
{
    BaseOptions::UpdateArgs(args);
    Variant::List queue;
    for (const Mutation& mutation : m_data)
    {
        // The kind decides the object type and the name of the key field together: an inventory
        // mutation with key "sword" gives "base_inventory" and "item_code": "sword", a bank one
        // with key "gold" gives "bank" and "currency_code": "gold".
        const bool inventory = mutation.kind == Mutation::Kind::Inventory;
        Variant::Table parameters;
        parameters.Set("type", Variant(mutation.type));
        parameters.Set("amount", Variant(mutation.amount));
        parameters.Set("description", Variant(mutation.description));
        parameters.Set(inventory ? "item_code" : "currency_code", Variant(mutation.key));
        Variant::Table entry;
        entry.Set("mutation_index", Variant(mutation.mutationIndex));
        entry.Set("object_type", Variant(inventory ? INVENTORY_OBJECT : BANK_OBJECT));
        entry.Set("parameters", Variant(std::move(parameters)));
        queue.emplace_back(std::move(entry));
    }
    AddArg(args, KEY_QUEUE, Variant(std::move(queue)));
    // Unset and empty differ: without a value the key is left out, while an empty vector still
    // hands an empty list to AddArg.
    if (m_returnedTypes)
    {
        Variant::List types;
        for (const std::string& type : *m_returnedTypes)
            types.emplace_back(type);
        AddArg(args, KEY_RETURNED_OBJECT_TYPES, Variant(std::move(types)));
    }
}

std::string PartialOnlineData::SendPartialOnlineData(const PartialOnlineDataOptions& options,
                                                     QueueCallbacks::ErrorCallback error,
                                                     QueueCallbacks::HandlerCallback finished)
{
    Server::Request request;
    request.method = "POST";
    request.endpoint = ENDPOINT;
    request.cacheToDisk = false;
    options.UpdateArgs(request.requestData.args);
    return RequestQueueing::Queue(std::move(request), options, std::move(error), std::move(finished),
                                  nullptr);
}

} // namespace VTServer
