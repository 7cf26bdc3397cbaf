#pragma once

#include "engine/scene/Component.h"
#include "market/MarketManager.h"

#include <string>

namespace VTMarket::Market
{

// The store's scene values, handed to the market manager as its delegate: the prefab paths of the
// special-offer and full-screen subscription pop-ups and the client switch of subscriptions.
class MarketInterface : public engine::Behaviour, public MarketManager::IDelegate
{
    ENGINE_COMPONENT(MarketInterface, "VTMarket.Interface.MarketInterface")
public:
    std::string m_prefabSpecialOffer;
    std::string m_prefabSubscriptionFullScreen;
    bool m_subscriptionsClientSwitchEnabled = false;

    std::string GetSpecialOfferPrefab() override { return m_prefabSpecialOffer; }
    std::string GetSubscriptionFullScreenPrefab() override { return m_prefabSubscriptionFullScreen; }
    bool GetSubscriptionsClientSwitchEnabled() override { return m_subscriptionsClientSwitchEnabled; }
};

} // namespace VTMarket::Market
