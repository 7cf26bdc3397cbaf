#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// The store's pop-up templates, registered as prefabs by resource path: the special offer.
class MarketPopUpPrefabs
{
public:
    static constexpr const char* SPECIAL_OFFER_PATH = "Market/SpecialOfferPopup";

    static void Register();

    static void BuildSpecialOfferPopup(engine::GameObject& root);
};

} // namespace Tazzaroll
