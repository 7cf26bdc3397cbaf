#pragma once

#include "market/MarketManager.h"

#include <optional>
#include <string>

namespace VTMarket::Market
{

// When the full-screen subscription pop-up opens by itself: once per start through the start-up
// pop-up queue (after a number of boots) and after a number of games in the run when the project
// asks; and on the player's request.
class SubscriptionManager
{
public:
    static constexpr int QUEUE_PRIORITY = 5;
    static constexpr const char* QUEUE_OPERATION = "SubscriptionBootPopUp";

    SubscriptionManager() = default;
    ~SubscriptionManager();
    SubscriptionManager(const SubscriptionManager&) = delete;
    SubscriptionManager& operator=(const SubscriptionManager&) = delete;

    // Keeps the delegate (may be null: then nothing opens) and queues the boot pop-up check.
    void Initialise(MarketManager::IDelegate* del);
    // Both the scene's switch and the settings' switch are on.
    bool GetSubscriptionsEnabled() const;
    bool CanShowPopupCommon() const;
    void TryShowBootPopUp();
    void ShowBootPopup();
    bool TryShowGamesPlayedPopUp();
    void ShowGamePopUp();
    bool ShowUserRequestedSubscriptionFullScreenPopUp();
    std::optional<std::string> GetSubscriptionInventoryItemClientID() const;

private:
    void OpenPopUp();

    MarketManager::IDelegate* m_delegate = nullptr;
    int m_gamesPopupLastShowGamePlayed = 0;
    bool m_queued = false;
};

} // namespace VTMarket::Market
