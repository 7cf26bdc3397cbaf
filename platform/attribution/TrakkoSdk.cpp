/*
 * Records accepted calls in one main-thread State and answers through jobs on the shared thread
 * pool. InitSdk stores the listener and marks it live, Start opens the gate for events, clicks and
 * impressions, StartRevenueModule the one for revenue reports, and Stop(true) closes both. A job
 * carries copies of what it needs and checks under targetLock that its listener is still live.
 * Reset waits for the jobs before it clears what they use.
 */
#include "platform/attribution/TrakkoSdk.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/threading/ThreadPool.h"

#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <utility>

namespace platform::attribution
{

engine::Event<const TrakkoSdk::RequestResponse&> TrakkoSdk::OnRequestResponse;

namespace
{
// Has no lock, so it belongs to the main thread; worker jobs must be given copies instead of
// reading it. Reset assigns a fresh State, so the defaults here are also what a new engine starts
// with.
struct State
{
    bool initialised = false;
    bool hasDevKey = false;
    std::string appId;
    bool debug = true;
    bool revenueDebug = true;
    bool consentString = false;
    std::string customerUserId;
    int starts = 0;
    bool stopped = false;
    bool revenueModule = false;
    TrakkoSdk::ConversionListener* target = nullptr;
    TrakkoSdk::RequestResponse startResponse{200, "ok"};
    std::optional<std::string> conversionData = std::string("{\"af_status\":\"Organic\"}");
    std::optional<std::string> storeLink;
    std::vector<TrakkoSdk::SentEvent> events;
    std::vector<TrakkoSdk::AdRevenueReport> revenue;
    std::vector<TrakkoSdk::CrossPromotion> clicks;
    std::vector<TrakkoSdk::CrossPromotion> impressions;
    std::vector<std::string> log;
};

// Created on first use, so it is ready even when called during static initialisation.
State& S()
{
    static State state;
    return state;
}

// The worker side: callbacks in flight and the targets they may still reach.
struct Worker
{
    std::mutex lock;
    std::vector<std::future<void>> inFlight;
    // Held while a callback runs on a target, so that forgetting a target waits for it.
    std::mutex targetLock;
    // Listeners given to InitSdk and not forgotten since, guarded by targetLock. The set only
    // compares addresses; the call itself goes through the pointer the job captured.
    std::set<const TrakkoSdk::ConversionListener*> liveTargets;
};

Worker& W()
{
    static Worker worker;
    return worker;
}

const bool s_resetRegistered = (engine::Engine::AddResetHook(&TrakkoSdk::Reset), true);

// Runs the callback on the SDK's worker with the target, unless the target has gone meanwhile.
void OnWorker(TrakkoSdk::ConversionListener* target, std::function<void(TrakkoSdk::ConversionListener*)> call)
{
    auto future = engine::ThreadPool::Shared().RunAsync(
        [target, call = std::move(call)]
        {
            // Held through the call, so callbacks run one at a time. The mutex is not recursive: a
            // callback must not call InitSdk or ForgetCallbackTarget itself.
            std::lock_guard lock(W().targetLock);
            // A null target passes, so that Start can raise its event without a listener; the
            // callback then has to check for null. A target that InitSdk never got is not in the
            // set and hears nothing.
            if (target && !W().liveTargets.contains(target)) return;
            call(target);
        });
    // A different lock from targetLock, so a callback that is running can queue another job.
    std::lock_guard lock(W().lock);
    W().inFlight.push_back(std::move(future));
}
} // namespace

std::string_view TrakkoSdk::MediationNetworkName(MediationNetwork network)
{
    switch (network)
    {
    case MediationNetwork::AdMediation:
        return "admediation";
    case MediationNetwork::WaterfallExchange:
        return "waterfall_exchange";
    case MediationNetwork::HouseAuction:
        return "house_auction";
    case MediationNetwork::DirectMonetisation:
        return "direct_monetisation";
    case MediationNetwork::Custom:
        break;
    }
    // Custom and values outside the enum end here, so the name is never empty. With no default
    // label, a compiler can warn about an enumerator left out above.
    return "custom_mediation";
}

const std::vector<TrakkoSdk::MediationNetwork>& TrakkoSdk::MediationNetworks()
{
    static const std::vector<MediationNetwork> networks = {
        MediationNetwork::AdMediation, MediationNetwork::WaterfallExchange, MediationNetwork::HouseAuction,
        MediationNetwork::DirectMonetisation, MediationNetwork::Custom};
    return networks;
}

void TrakkoSdk::SetIsDebug(bool debug)
{
    (void)s_resetRegistered;
    S().debug = debug;
}

void TrakkoSdk::SetRevenueModuleDebug(bool debug)
{
    S().revenueDebug = debug;
}

void TrakkoSdk::InitSdk(const std::string& devKey, const std::string& appId,
                        ConversionListener* callbackTarget)
{
    S().initialised = true;
    // Only whether a key was given is kept, not the key itself.
    S().hasDevKey = !devKey.empty();
    S().appId = appId;
    S().target = callbackTarget;
    std::lock_guard lock(W().targetLock);
    // A null target is allowed and means that nobody listens. A second InitSdk replaces the
    // target, but the earlier one stays live until it is forgotten.
    if (callbackTarget) W().liveTargets.insert(callbackTarget);
}

void TrakkoSdk::EnableConsentStringCollection(bool enable)
{
    S().consentString = enable;
}

void TrakkoSdk::SetCustomerUserId(std::string customerUserId)
{
    S().customerUserId = std::move(customerUserId);
}

void TrakkoSdk::Start()
{
    // Before InitSdk nothing is counted or answered. After it, each call counts and answers again.
    if (!S().initialised) return;
    ++S().starts;
    // Copied on the main thread, so a later SetStartResponse or SetConversionData does not change
    // an answer already under way.
    const RequestResponse response = S().startResponse;
    const std::optional<std::string> data = S().conversionData;
    const bool succeeded = response.statusCode == 200;
    OnWorker(S().target,
             [response, data, succeeded](ConversionListener* target)
             {
                 // The event goes out for any status, but the listener hears only after a 200.
                 // With status 500 it gets nothing; with 200 and no data it gets
                 // onConversionDataFail.
                 OnRequestResponse.Raise(response);
                 if (!target || !succeeded) return;
                 if (data)
                     target->onConversionDataSuccess(*data);
                 else
                     target->onConversionDataFail("no conversion data");
             });
}

void TrakkoSdk::Stop(bool stopped)
{
    S().stopped = stopped;
}

bool TrakkoSdk::IsStopped()
{
    return S().stopped;
}

void TrakkoSdk::SendEvent(const std::string& name, const Parameters& parameters)
{
    // The count stays up while stopped, so after Stop(true) has dropped events, Stop(false) lets
    // them through again without another Start.
    if (S().starts == 0 || S().stopped) return;
    S().events.push_back({name, parameters});
}

void TrakkoSdk::StartRevenueModule()
{
    S().revenueModule = true;
}

void TrakkoSdk::LogAdRevenue(AdRevenueReport report)
{
    // The gate is the module's own start: a report is kept even while the count of starts is 0.
    if (!S().revenueModule || S().stopped) return;
    S().revenue.push_back(std::move(report));
}

void TrakkoSdk::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                      const Parameters& parameters, ConversionListener* callbackTarget)
{
    // A dropped click brings no callback either, so a caller must not wait for one.
    if (S().starts == 0 || S().stopped) return;
    S().clicks.push_back({appId, campaign, parameters});
    // The link is captured at the click; a later SetStoreLink counts for the next click.
    OnWorker(callbackTarget,
             [link = S().storeLink](ConversionListener* target)
             {
                 if (target) target->onOpenStoreLinkGenerated(link);
             });
}

void TrakkoSdk::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                             const Parameters& parameters)
{
    if (S().starts == 0 || S().stopped) return;
    S().impressions.push_back({appId, campaign, parameters});
}

void TrakkoSdk::Log(const std::string& tag, const std::string& message)
{
    S().log.push_back(tag + ": " + message);
}

std::string TrakkoSdk::GetDeviceId()
{
    return engine::Application::deviceUniqueIdentifier();
}

void TrakkoSdk::ForgetCallbackTarget(const ConversionListener* callbackTarget)
{
    {
        // Taking this lock waits out a running callback; one still queued will find the target
        // gone and return. Must be called before the listener is destroyed.
        std::lock_guard lock(W().targetLock);
        W().liveTargets.erase(callbackTarget);
    }
    // A forgotten target left here would make the job of the next Start return early and skip
    // OnRequestResponse as well; null lets the event through.
    if (S().target == callbackTarget) S().target = nullptr;
}

void TrakkoSdk::SetStartResponse(RequestResponse response)
{
    S().startResponse = std::move(response);
}
void TrakkoSdk::SetConversionData(std::optional<std::string> data)
{
    S().conversionData = std::move(data);
}
void TrakkoSdk::SetStoreLink(std::optional<std::string> link)
{
    S().storeLink = std::move(link);
}

bool TrakkoSdk::initialised()
{
    return S().initialised;
}
bool TrakkoSdk::hasDevKey()
{
    return S().hasDevKey;
}
const std::string& TrakkoSdk::appId()
{
    return S().appId;
}
bool TrakkoSdk::debug()
{
    return S().debug;
}
bool TrakkoSdk::revenueModuleDebug()
{
    return S().revenueDebug;
}
bool TrakkoSdk::consentStringCollection()
{
    return S().consentString;
}
const std::string& TrakkoSdk::customerUserId()
{
    return S().customerUserId;
}
int TrakkoSdk::starts()
{
    return S().starts;
}
bool TrakkoSdk::revenueModuleStarted()
{
    return S().revenueModule;
}
// Refers into State: later events are added to it and Reset empties it, so copy what must last.
const std::vector<TrakkoSdk::SentEvent>& TrakkoSdk::events()
{
    return S().events;
}
const std::vector<TrakkoSdk::AdRevenueReport>& TrakkoSdk::revenueReports()
{
    return S().revenue;
}
const std::vector<TrakkoSdk::CrossPromotion>& TrakkoSdk::clicks()
{
    return S().clicks;
}
const std::vector<TrakkoSdk::CrossPromotion>& TrakkoSdk::impressions()
{
    return S().impressions;
}
const std::vector<std::string>& TrakkoSdk::logLines()
{
    return S().log;
}

void TrakkoSdk::WaitForCallbacks()
{
    for (;;)
    {
        std::vector<std::future<void>> pending;
        {
            std::lock_guard lock(W().lock);
            // Taken out under the lock but waited for without it, since a callback may queue
            // another job and needs the lock for that. The loop then picks up the new job and ends
            // when a pass finds none.
            pending.swap(W().inFlight);
        }
        if (pending.empty()) return;
        for (auto& future : pending)
            future.wait();
    }
}

void TrakkoSdk::Reset()
{
    // Has to come first, as running jobs use the live set and the event cleared below. Called from
    // a callback, it would wait for itself.
    WaitForCallbacks();
    {
        std::lock_guard lock(W().targetLock);
        W().liveTargets.clear();
    }
    S() = State();
    OnRequestResponse.Clear();
}

} // namespace platform::attribution
