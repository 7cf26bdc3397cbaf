/*
 * A store is played from scripted state. Initialize joins the registered ids with the store's
 * entries, hands the listener a controller and then delivers pending purchases; the controller's
 * InitiatePurchase picks an outcome for one product. Both queue their answer on the UI thread, and
 * the answer first checks that neither a reset nor RemoveListener has come in between. Listeners
 * are kept as raw pointers, so one must be removed before it is destroyed.
 */
#include "platform/iap/PurchaseService.h"

#include "engine/core/Engine.h"
#include "platform/bridge/NativeBridge.h"

#include <algorithm>
#include <set>

namespace platform::iap
{

std::string ToString(PurchaseFailureReason reason)
{
    switch (reason)
    {
    case PurchaseFailureReason::USER_CANCELLED:
        return "USER_CANCELLED";
    case PurchaseFailureReason::PAYMENT_DECLINED:
        return "PAYMENT_DECLINED";
    case PurchaseFailureReason::PRODUCT_UNAVAILABLE:
        return "PRODUCT_UNAVAILABLE";
    case PurchaseFailureReason::SERVICE_UNAVAILABLE:
        return "SERVICE_UNAVAILABLE";
    case PurchaseFailureReason::UNKNOWN:
        // Breaking out here lets a value outside the enumerators end at the same "UNKNOWN" return.
        break;
    }
    return "UNKNOWN";
}

// The pointer leads into the collection's vector, so a later Add may invalidate it. If an id was
// registered twice, the first entry is found.
const Product* ProductCollection::WithID(const std::string& id) const
{
    for (const Product& product : m_products)
        if (product.id == id) return &product;
    return nullptr;
}

std::optional<PurchaseOutcome> PurchaseOutcome::Parse(const std::string& text)
{
    if (text == "complete") return Complete();
    if (text == "cancel") return Fail(PurchaseFailureReason::USER_CANCELLED);
    if (text == "fail") return Fail(PurchaseFailureReason::PAYMENT_DECLINED);
    return std::nullopt;
}

namespace
{

class StandInController;

struct StoreEntry
{
    ProductMetadata metadata;
    bool available = true;
};

// Reset replaces this whole object, so whatever must outlast a reset, such as Epoch and
// RunDefault, is kept outside it.
struct State
{
    std::map<std::string, StoreEntry> store;
    std::optional<InitializationFailureReason> initFailure;
    std::map<std::string, PurchaseOutcome> outcomes;
    PurchaseOutcome defaultOutcome;
    std::vector<std::string> pending;
    std::vector<std::string> started;
    std::vector<ConfigurationBuilder::Entry> configuration;
    int initializations = 0;
    std::set<IStoreListener*> listeners;
    // Each initialisation's controller lives to the end of the run, as the platform's does.
    std::vector<std::unique_ptr<StandInController>> controllers;
};

State& S()
{
    static State state;
    return state;
}

// Grows with every reset, so that answers queued for an earlier store are dropped.
unsigned& Epoch()
{
    static unsigned epoch = 0;
    return epoch;
}

// The set alone is not enough: if a listener initialises again after a reset, it is back in the
// set, yet answers queued under the old epoch must still be dropped. The pointer is only compared,
// not followed, so the check works for a listener that is already gone.
bool Live(unsigned epoch, IStoreListener* listener)
{
    return epoch == Epoch() && S().listeners.count(listener) > 0;
}

PurchaseOutcome& RunDefault()
{
    static PurchaseOutcome outcome;
    return outcome;
}

class StandInExtensions final : public IExtensionProvider
{
};

// Delivers a completed purchase; one that the listener leaves pending stays with the store.
void Deliver(IStoreListener* listener, const Product& product)
{
    std::vector<std::string>& pending = S().pending;
    const auto kept = std::find(pending.begin(), pending.end(), product.id);
    // The id is taken out before the listener is asked and goes back at the end if left pending,
    // so redelivery does not multiply it: with {a, b}, leaving a pending gives {b, a}. Only one
    // entry is erased, so an id added twice is still owed once more.
    if (kept != pending.end()) pending.erase(kept);
    if (listener->ProcessPurchase(PurchaseEventArgs{product}) == PurchaseProcessingResult::Pending)
        pending.push_back(product.id);
}

class StandInController final : public IStoreController
{
public:
    StandInController(IStoreListener* listener, ProductCollection products)
        : m_listener(listener), m_products(std::move(products))
    {
    }
    const ProductCollection& products() const override { return m_products; }
    void InitiatePurchase(const std::string& productId) override
    {
        // The attempt is logged before any check, so ids that turn out unknown or unavailable
        // appear in PurchasesStarted too.
        S().started.push_back(productId);
        const Product* found = m_products.WithID(productId);
        // An unregistered id gets an unavailable placeholder, so that the failure callback still
        // has a product carrying the requested id.
        Product product = found ? *found : Product{productId, ProductType::Consumable, false, {}};
        const auto scripted = S().outcomes.find(productId);
        // An outcome scripted for the id wins over the default, and unavailability below overrides
        // both. The choice is made now, so script changes before the next frame do not affect this
        // purchase.
        PurchaseOutcome outcome = scripted != S().outcomes.end() ? scripted->second : S().defaultOutcome;
        if (!found || !found->availableToPurchase)
            outcome = PurchaseOutcome::Fail(PurchaseFailureReason::PRODUCT_UNAVAILABLE);
        // The lambda takes the listener and copies of the product and outcome, not this, so it
        // does not depend on the controller still existing when it runs.
        IStoreListener* listener = m_listener;
        NativeBridge::RunOnUiThread(
            [listener, product, outcome, epoch = Epoch()]
            {
                if (!Live(epoch, listener)) return;
                if (outcome.failure)
                    listener->OnPurchaseFailed(product, *outcome.failure);
                else
                    Deliver(listener, product);
            });
    }

private:
    IStoreListener* m_listener;
    ProductCollection m_products;
};

StandInExtensions& Extensions()
{
    static StandInExtensions extensions;
    return extensions;
}

const bool s_resetRegistered = (engine::Engine::AddResetHook(&PurchaseService::Reset), true);

} // namespace

void PurchaseService::Initialize(IStoreListener* listener, const ConfigurationBuilder& builder)
{
    (void)s_resetRegistered;
    ++S().initializations;
    // A set keeps one entry however often the same listener initialises, so a single
    // RemoveListener is enough.
    S().listeners.insert(listener);
    S().configuration = builder.entries();
    // The ids are copied now, but the failure setting and the store's products are read when the
    // lambda runs. A SetStoreProduct made after Initialize and before that point therefore still
    // counts.
    NativeBridge::RunOnUiThread(
        [listener, entries = builder.entries(), epoch = Epoch()]
        {
            if (!Live(epoch, listener)) return;
            if (S().initFailure)
            {
                listener->OnInitializeFailed(*S().initFailure, "The stand-in store is set to fail");
                return;
            }
            ProductCollection collection;
            for (const ConfigurationBuilder::Entry& entry : entries)
            {
                // Starts out unavailable and without a price, which is how an id the store does
                // not list stays.
                Product product{entry.id, entry.type, false, {}};
                if (const auto known = S().store.find(entry.id); known != S().store.end())
                {
                    product.availableToPurchase = known->second.available;
                    product.metadata = known->second.metadata;
                }
                collection.Add(std::move(product));
            }
            S().controllers.push_back(std::make_unique<StandInController>(listener, std::move(collection)));
            // The controller is owned through a unique_ptr, so this address holds when later
            // initialisations make the vector grow.
            StandInController* controller = S().controllers.back().get();
            listener->OnInitialized(controller, &Extensions());
            // Deliver edits the live list, so the loop walks a copy. Ids missing from this
            // configuration are skipped and stay pending: with {a, b} pending and only b
            // registered, a waits for a later initialisation.
            const std::vector<std::string> pending = S().pending;
            for (const std::string& id : pending)
                if (const Product* product = controller->products().WithID(id)) Deliver(listener, *product);
        });
}

void PurchaseService::RemoveListener(IStoreListener* listener)
{
    // Answers already queued for the listener stay in the queue but fail the Live check when they
    // run.
    S().listeners.erase(listener);
}

void PurchaseService::SetStoreProduct(const std::string& id, ProductMetadata metadata, bool available)
{
    S().store[id] = StoreEntry{std::move(metadata), available};
}
void PurchaseService::SetInitializationFailure(std::optional<InitializationFailureReason> failure)
{
    S().initFailure = failure;
}
void PurchaseService::SetPurchaseOutcome(const std::string& id, PurchaseOutcome outcome)
{
    S().outcomes[id] = outcome;
}
void PurchaseService::SetDefaultPurchaseOutcome(PurchaseOutcome outcome)
{
    // Lasts until the next reset, which puts the run's default back.
    S().defaultOutcome = outcome;
}
void PurchaseService::SetRunDefaultPurchaseOutcome(PurchaseOutcome outcome)
{
    RunDefault() = outcome;
    // The current state is set as well, so the new default applies at once and not only after the
    // next reset.
    S().defaultOutcome = outcome;
}
void PurchaseService::AddPendingPurchase(const std::string& id)
{
    S().pending.push_back(id);
}
int PurchaseService::InitializationCount()
{
    return S().initializations;
}
std::vector<std::string> PurchaseService::PurchasesStarted()
{
    return S().started;
}
std::vector<std::string> PurchaseService::PendingPurchases()
{
    return S().pending;
}
std::vector<ConfigurationBuilder::Entry> PurchaseService::LastConfiguration()
{
    return S().configuration;
}

void PurchaseService::Reset()
{
    // The counter lives outside State and grows here, so lambdas still queued carry an old number
    // and do nothing.
    ++Epoch();
    // This also destroys the controllers, so a pointer received in OnInitialized must not be used
    // after a reset.
    S() = State();
    // A fresh State would complete purchases by default, so the run's own default has to be copied
    // in afterwards.
    S().defaultOutcome = RunDefault();
}

} // namespace platform::iap
