#pragma once

#include "server/QueueCallbacks.h"
#include "server/requests/BaseOptions.h"

#include <string>
#include <vector>

namespace VTServer
{

// "player_id" = the authenticated player id.
class LootboxPurchaseOptions : public BaseOptions
{
public:
    static constexpr const char* KEY_PLAYER_ID = "player_id";
    // The code is not kept: it goes into the path.
    explicit LootboxPurchaseOptions(const std::string& /*productCode*/ = {}) {}
    void UpdateArgs(VTCore::Variant::Table& args) const override;
};

// "operations" (one {"item_code", "consume": 1} per code, in order), "player_id", "is_reward_type".
class LootboxConsumeOptions : public BaseOptions
{
public:
    static constexpr const char* KEY_PLAYER_ID = "player_id";
    static constexpr const char* KEY_IS_REWARD_TYPE = "is_reward_type";
    static constexpr const char* KEY_OPERATIONS = "operations";
    LootboxConsumeOptions(std::vector<std::string> productCode, bool isReward)
        : m_productCode(std::move(productCode)), m_isReward(isReward)
    {
    }
    void UpdateArgs(VTCore::Variant::Table& args) const override;
    std::vector<std::string> m_productCode;
    bool m_isReward = false;
};

// The request builders of lootbox purchase and consumption.
class LootboxRequest
{
public:
    // {0} is the product code.
    static constexpr const char* ENDPOINT_PURCHASE = "products/{0}/purchase";
    static constexpr const char* ENDPOINT_CONSUME = "inventory/consume";

    static std::string Purchase(const LootboxPurchaseOptions& options, const std::string& productCode,
                                QueueCallbacks::ErrorCallback error, QueueCallbacks::HandlerCallback finished,
                                QueueCallbacks::HandlerCallback cache);
    static std::string Consume(const LootboxConsumeOptions& options, QueueCallbacks::ErrorCallback error,
                               QueueCallbacks::HandlerCallback finished,
                               QueueCallbacks::HandlerCallback cache);
};

} // namespace VTServer
