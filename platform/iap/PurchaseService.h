#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::iap
{

enum class ProductType
{
    Consumable,
    NonConsumable,
    Subscription,
};

enum class InitializationFailureReason
{
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
};

enum class PurchaseFailureReason
{
    USER_CANCELLED,
    PAYMENT_DECLINED,
    PRODUCT_UNAVAILABLE,
    SERVICE_UNAVAILABLE,
    UNKNOWN,
};

// The reason as the store names it ("USER_CANCELLED" ...).
std::string ToString(PurchaseFailureReason reason);

// What the store says about a product's price in the player's storefront.
struct ProductMetadata
{
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

struct Product
{
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    ProductMetadata metadata;
};

// The products registered at initialisation, in registration order.
class ProductCollection
{
public:
    const std::vector<Product>& all() const { return m_products; }
    const Product* WithID(const std::string& id) const;
    void Add(Product product) { m_products.push_back(std::move(product)); }

private:
    std::vector<Product> m_products;
};

// The ids to register, each with its type, in the order they were added.
class ConfigurationBuilder
{
public:
    struct Entry
    {
        std::string id;
        ProductType type;
    };
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type)
    {
        m_entries.push_back({id, type});
        return *this;
    }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

struct PurchaseEventArgs
{
    Product purchasedProduct;
};

enum class PurchaseProcessingResult
{
    Complete,
    // The store keeps the purchase and delivers it again at the next initialisation.
    Pending,
};

class IStoreController;
class IExtensionProvider
{
public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
};

class IStoreController
{
public:
    virtual ~IStoreController() = default;
    virtual const ProductCollection& products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

// The outcome the stand-in store gives a purchase: completed, or failed for a reason.
struct PurchaseOutcome
{
    std::optional<PurchaseFailureReason> failure;
    static PurchaseOutcome Complete() { return {}; }
    static PurchaseOutcome Fail(PurchaseFailureReason reason) { return {reason}; }
    // "complete", "cancel" or "fail"; none for any other text.
    static std::optional<PurchaseOutcome> Parse(const std::string& text);
};

// The stand-in of the platform's purchase service. Nothing reaches a real store: the store's
// products (price text, currency, price, availability), whether initialisation succeeds and how
// each purchase ends are scripted. Every answer comes later, on the main thread's next frame.
// A registered id that the store does not list comes back unavailable, without a price. Every
// new engine starts with an empty store that initialises, and purchases that end as the run's
// default (complete unless told otherwise).
class PurchaseService
{
public:
    static void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder);
    // A listener going away: nothing queued for it is delivered.
    static void RemoveListener(IStoreListener* listener);

    // Scripting.
    static void SetStoreProduct(const std::string& id, ProductMetadata metadata, bool available = true);
    static void SetInitializationFailure(std::optional<InitializationFailureReason> failure);
    static void SetPurchaseOutcome(const std::string& id, PurchaseOutcome outcome);
    static void SetDefaultPurchaseOutcome(PurchaseOutcome outcome);
    // The default of the whole run: kept when a new engine resets the rest.
    static void SetRunDefaultPurchaseOutcome(PurchaseOutcome outcome);
    // A purchase completed outside the app (or before a restart) that the next initialisation
    // delivers.
    static void AddPendingPurchase(const std::string& id);

    // What happened.
    static int InitializationCount();
    static std::vector<std::string> PurchasesStarted();
    static std::vector<std::string> PendingPurchases();
    static std::vector<ConfigurationBuilder::Entry> LastConfiguration();

    static void Reset();
};

} // namespace platform::iap
