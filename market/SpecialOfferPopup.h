#pragma once

#include "core/ui/PopUpBase.h"
#include "market/ProductManager.h"

#include <memory>

namespace engine
{
class Image;
class Text;
class Texture2D;
} // namespace engine

namespace VTServer
{
class ProductSpecialOffer;
} // namespace VTServer

namespace VTMarket::UI
{

// One special offer: its texts, the old product's struck-out price, the buy button with the
// offer product's price, and its picture. Opening it records the showing for the offer's pacing.
class SpecialOfferPopup : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(SpecialOfferPopup, "VTMarket.UI.SpecialOfferPopup")
public:
    engine::Text* m_titleText = nullptr;
    engine::Text* m_subtitleText = nullptr;
    engine::Text* m_bodyText = nullptr;
    engine::Text* m_offerText = nullptr;
    engine::Text* m_offerDescriptorText = nullptr;
    engine::Text* m_cbaButtonText = nullptr;
    engine::Image* m_mainImage = nullptr;
    std::shared_ptr<VTServer::ProductSpecialOffer> m_specialOffer;

    void Initialise(std::shared_ptr<VTServer::ProductSpecialOffer> offer,
                    std::shared_ptr<engine::Texture2D> picture);
    void OnCTAPressed();
    void ProductPurchased(const Market::ProductManager::ProductPtr& product,
                          Market::ProductManager::PurchaseResult result);
};

} // namespace VTMarket::UI
