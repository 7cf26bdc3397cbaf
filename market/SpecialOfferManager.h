#pragma once

#include "market/MarketManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Texture2D;
} // namespace engine

namespace VTServer
{
class ProductSpecialOffer;
} // namespace VTServer

namespace VTMarket::Market
{

class ProductManager;

// The special offers of the latest catalogue answer and their pictures. On request it finds the
// first offer due at a location (locations, picture, repeats, cool-downs, triggers) and opens it
// in the delegate's special-offer pop-up.
class SpecialOfferManager
{
public:
    using OfferPtr = std::shared_ptr<VTServer::ProductSpecialOffer>;
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    static constexpr const char* TRIGGER_TYPE_SESSION_COUNT = "session_count";
    static constexpr const char* TRIGGER_TYPE_BOOT_COUNT = "boot_count";
    static constexpr const char* TRIGGER_INTERSTITIALS_WATCHED = "interstitials_watched";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_INSTALL = "time_since_install";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_SESSION_START = "time_since_session_start";
    static constexpr const char* TRIGGER_TYPE_TIME_SINCE_LAST_OFFER = "time_since_last_offer";
    static constexpr const char* IMAGE_CANCEL_KEY = "SpecialOfferManager";

    SpecialOfferManager() = default;
    ~SpecialOfferManager();
    SpecialOfferManager(const SpecialOfferManager&) = delete;
    SpecialOfferManager& operator=(const SpecialOfferManager&) = delete;

    // The delegate may be null: then no offer is ever shown.
    void Initialise(ProductManager* productManager, MarketManager::IDelegate* del);
    // Replaces the offers and starts the downloads of their pictures.
    void SetSpecialOffers(std::vector<OfferPtr> offers);
    void LoadImages();
    void LoadImage(const OfferPtr& offer);
    void AddImageForID(const std::string& id, TexturePtr picture);

    OfferPtr FindValidSpecialOfferAtLocation(const std::string& location) const;
    bool TryShowSpecialOfferAtLocation(const std::string& location, bool allowOverOtherPopup);
    void PopupClosed() {}

    const std::vector<OfferPtr>& GetSpecialOffers() const { return m_specialOffers; }

private:
    bool IsValid(const VTServer::ProductSpecialOffer& offer, const std::string& location) const;
    // The quantity a trigger of that type compares; known is false for another type.
    std::int64_t Measure(const std::string& conditionType, bool& known) const;

    std::vector<OfferPtr> m_specialOffers;
    std::map<std::string, TexturePtr> m_specialOfferTextures;
    ProductManager* m_productManager = nullptr;
    MarketManager::IDelegate* m_delegate = nullptr;
};

} // namespace VTMarket::Market
