#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The store's pop-up templates, registered as prefabs by resource path: the special offer and the
// full-screen subscription offer.
class MarketPopUpPrefabs
{
public:
    static constexpr const char* SPECIAL_OFFER_PATH = "Market/SpecialOfferPopup";
    static constexpr const char* SUBSCRIPTION_FULL_SCREEN_PATH = "Market/SubscriptionFullScreenPopUp";

    static void Register();

    static void BuildSpecialOfferPopup(engine::GameObject& root);
    static void BuildSubscriptionFullScreenPopUp(engine::GameObject& root);
};

} // namespace Tazzaroll
