#pragma once

#include "platform/iap/PurchaseService.h"

#include <string>
#include <vector>

namespace VTMarket::Market
{

// The thin link to the platform's purchase service: registers the store-sold ids by type,
// initialises the service, starts purchases and forwards the service's answers.
class AppStore : public platform::iap::IStoreListener
{
public:
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        virtual void OnFetchedAppStoreProducts(const platform::iap::ProductCollection& products) = 0;
        virtual void OnAppStorePurchasedComplete(const platform::iap::Product& product) = 0;
        virtual void OnAppStorePurchasedFailed(const std::string& reason) = 0;
    };

    AppStore() = default;
    ~AppStore() override;
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;

    void Initialise(IDelegate* del) { m_delegate = del; }
    // Delivers the product collection at once when the service is up; otherwise registers the
    // ids and starts an initialisation, which answers later.
    void FetchProducts(const std::vector<std::string>& nonConsumables,
                       const std::vector<std::string>& consumables,
                       const std::vector<std::string>& subscriptions);
    static bool IsInitialized();
    static const platform::iap::Product* GetProduct(const std::string& id);
    // Starts the purchase when the service is up and offers the product; otherwise nothing.
    void BuyProductID(const std::string& id);

    void OnInitializeFailed(platform::iap::InitializationFailureReason reason) override;
    void OnInitializeFailed(platform::iap::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::iap::PurchaseProcessingResult
    ProcessPurchase(const platform::iap::PurchaseEventArgs& purchase) override;
    void OnPurchaseFailed(const platform::iap::Product& product,
                          platform::iap::PurchaseFailureReason reason) override;
    void OnInitialized(platform::iap::IStoreController* controller,
                       platform::iap::IExtensionProvider* extensions) override;

    // Forgets the process-wide service (for a new engine).
    static void Reset();

private:
    static inline platform::iap::IStoreController* s_storeController = nullptr;
    static inline platform::iap::IExtensionProvider* s_extensionProvider = nullptr;
    IDelegate* m_delegate = nullptr;
};

} // namespace VTMarket::Market
