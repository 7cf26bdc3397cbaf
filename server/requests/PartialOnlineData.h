#pragma once

#include "server/QueueCallbacks.h"
#include "server/requests/BaseOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VTServer
{

// The upload of the store's bank and inventory mutation log.
class PartialOnlineData
{
public:
    static constexpr const char* ENDPOINT = "partial-online-data";
    static constexpr const char* INVENTORY_OBJECT = "base_inventory";
    static constexpr const char* BANK_OBJECT = "bank";

    // One entry of the mutation log as it is uploaded.
    struct Mutation
    {
        enum class Kind
        {
            Inventory,
            Bank,
        };
        std::int32_t mutationIndex = 0;
        Kind kind = Kind::Bank;
        std::string type;
        std::int32_t amount = 0;
        std::string description;
        // The item code of an inventory mutation, the currency code of a bank mutation.
        std::string key;
    };

    class PartialOnlineDataOptions : public BaseOptions
    {
    public:
        static constexpr const char* KEY_QUEUE = "queue";
        static constexpr const char* KEY_RETURNED_OBJECT_TYPES = "returned_object_types";
        PartialOnlineDataOptions(std::vector<Mutation> data,
                                 std::optional<std::vector<std::string>> returnedTypes)
            : m_data(std::move(data)), m_returnedTypes(std::move(returnedTypes))
        {
        }
        // "queue": per mutation {"mutation_index", "object_type", "parameters": {"type", "amount",
        // "description", "item_code" or "currency_code"}}; then "returned_object_types" when set.
        void UpdateArgs(VTCore::Variant::Table& args) const override;
        std::vector<Mutation> m_data;
        std::optional<std::vector<std::string>> m_returnedTypes;
    };

    // POST "partial-online-data", not kept on disk.
    static std::string SendPartialOnlineData(const PartialOnlineDataOptions& options,
                                             QueueCallbacks::ErrorCallback error,
                                             QueueCallbacks::HandlerCallback finished);
};

} // namespace VTServer
