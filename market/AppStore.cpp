/*
 * Bridges a delegate to the platform's purchase service, which reports back through the listener
 * methods. FetchProducts starts an initialisation; OnInitialized stores the service's two pointers
 * in static members, and purchases and lookups go through the first of them. Those pointers are
 * shared by all AppStore objects until Reset clears them, while each object has its own delegate.
 */
#include "market/AppStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace VTMarket::Market
{

using namespace platform::iap;

namespace
{
// The comma expression registers the hook while this file's globals are initialised, so Reset is
// hooked up without any AppStore having been created.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AppStore::Reset), true);
} // namespace

AppStore::~AppStore()
{
    PurchaseService::RemoveListener(this);
}

void AppStore::FetchProducts(const std::vector<std::string>& nonConsumables,
                             const std::vector<std::string>& consumables,
                             const std::vector<std::string>& subscriptions)
{
    (void)s_resetRegistered;
    // An already running service answers from its current collection, and the ids passed in are
    // then not registered.
    if (IsInitialized())
    {
        if (m_delegate) m_delegate->OnFetchedAppStoreProducts(s_storeController->products());
        return;
    }
    ConfigurationBuilder builder;
    for (const std::string& id : nonConsumables)
        builder.AddProduct(id, ProductType::NonConsumable);
    for (const std::string& id : consumables)
        builder.AddProduct(id, ProductType::Consumable);
    for (const std::string& id : subscriptions)
        builder.AddProduct(id, ProductType::Subscription);
    PurchaseService::Initialize(this, builder);
}

bool AppStore::IsInitialized()
{
    return s_storeController && s_extensionProvider;
}

const Product* AppStore::GetProduct(const std::string& id)
{
    return s_storeController ? s_storeController->products().WithID(id) : nullptr;
}

void AppStore::BuyProductID(const std::string& id)
{
    // Covers the time before OnInitialized and after Reset, when s_storeController is null and
    // must not be dereferenced.
    if (!IsInitialized()) return;
    const Product* product = s_storeController->products().WithID(id);
    if (product && product->availableToPurchase) s_storeController->InitiatePurchase(id);
}

// Neither failure overload touches the service pointers, so while these are null a later
// FetchProducts initialises again.
void AppStore::OnInitializeFailed(InitializationFailureReason) {}
void AppStore::OnInitializeFailed(InitializationFailureReason, const std::string& message)
{
    engine::Log::Warning("AppStore: the purchase service did not initialise: ", message);
}

PurchaseProcessingResult AppStore::ProcessPurchase(const PurchaseEventArgs& purchase)
{
    // The delegate runs before Complete is returned, so its handling of the product comes ahead of
    // the service's answer.
    if (m_delegate) m_delegate->OnAppStorePurchasedComplete(purchase.purchasedProduct);
    return PurchaseProcessingResult::Complete;
}

void AppStore::OnPurchaseFailed(const Product&, PurchaseFailureReason reason)
{
    if (m_delegate) m_delegate->OnAppStorePurchasedFailed(ToString(reason));
}

void AppStore::OnInitialized(IStoreController* controller, IExtensionProvider* extensions)
{
    // Both pointers are stored before the delegate is called, so it can already use GetProduct or
    // BuyProductID from inside its callback.
    s_storeController = controller;
    s_extensionProvider = extensions;
    if (m_delegate) m_delegate->OnFetchedAppStoreProducts(controller->products());
}

void AppStore::Reset()
{
    s_storeController = nullptr;
    s_extensionProvider = nullptr;
}

} // namespace VTMarket::Market
