/*
 * Builds the four ad systems, feeds them the providers their waterfalls name, and relays game
 * calls to them. Initialise must come first: it creates the systems and puts an entry in the
 * start-up queue, and InitialiseAdSystems runs when that entry gets its turn. The checker owns the
 * provider instances; m_providersToUse holds plain pointers to those taken into use, and consent,
 * pause and the frame tick go through that list, so they reach no provider until it is filled.
 * Game calls made before the systems exist get a neutral answer or an immediate callback.
 */
#include "ads/AdsManager.h"

#include "ads/AdsProviderChecker.h"
#include "ads/popups/AdsInterface.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/systems/AdSystemBanners.h"
#include "ads/systems/AdSystemInterstitials.h"
#include "ads/systems/AdSystemNative.h"
#include "ads/systems/AdSystemRewardVideos.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/facade/CoreAccess.h"
#include "core/queue/EventsQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "market/MarketEvents.h"
#include "services/consent/GDPREvents.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>
#include <exception>

namespace VTAds
{

namespace
{
using VTMarket::Events::MarketEvents;

// Builds both the entry to subscribe and the one that removes it. The manager and the operation
// name are what the two share, so they must stay the same in each. Inside the callback the raw
// manager pointer serves only as that key; whether the object still lives is asked of the Ref.
VTCore::EventsQueue::Event QueueEntry(AdsManager* manager, VTCore::EventsQueue* queue = nullptr)
{
    engine::Ref<AdsManager> live(manager);
    return VTCore::EventsQueue::Event(
        manager, AdsManager::QUEUE_OPERATION,
        [live, manager, queue]
        {
            if (AdsManager* running = live.Get()) running->InitialiseAdSystems();
            // A manager gone before its turn must not hold the queue.
            else if (queue)
                queue->Unsubscribe(VTCore::EventsQueue::Event(manager, AdsManager::QUEUE_OPERATION, nullptr));
        });
}
} // namespace

AdsManager::AdsManager() = default;

// Repeats the clean-up of OnDestroy for a manager freed without that call; a second pass finds no
// handlers left.
AdsManager::~AdsManager()
{
    Unsubscribe();
}

void AdsManager::Initialise(AdsInterface* adsInterface)
{
    // Stored before CreateAdSystems, because the queue entry made there leads to
    // InitialiseAdSystems, which hands this pointer to each system. The manager does not own it.
    m_adsInterface = adsInterface;
    CreateAdSystems();
    // The handlers capture this, so each also names this as its owner, by which Unsubscribe finds
    // and removes them.
    VTGDPR::GDPREvents::GDPRCanTrackEvent.Add([this](bool canTrack) { SetConsent(canTrack); }, this);
    MarketEvents::ProductsFetched.Add([this] { HandleProductsStateUpdated(); }, this);
    MarketEvents::InventoryFetched.Add([this] { HandleProductsStateUpdated(); }, this);
    MarketEvents::ProductPurchased.Add([this] { HandleProductsStateUpdated(); }, this);
}

void AdsManager::CreateAdSystems()
{
    m_providerChecker = std::make_unique<AdsProviderChecker>();
    m_intsSystem = std::make_unique<AdSystemInterstitials>();
    m_rvsSystem = std::make_unique<AdSystemRewardVideos>();
    m_bannersSystem = std::make_unique<AdSystemBanners>();
    m_nativeSystem = std::make_unique<AdSystemNative>();
    m_adSystems = {m_intsSystem.get(), m_rvsSystem.get(), m_bannersSystem.get(), m_nativeSystem.get()};
    auto* core = VTCore::Zirodadu::Core();
    // Subscribing comes last because the callback uses all four systems without a null check.
    if (auto* queue = core ? core->EventsQueue() : nullptr)
        queue->Subscribe(QueueEntry(this, queue), ADS_QUEUE_PRIORITY);
    else
        engine::Log::Error("AdsManager: no start-up queue; the ad systems do not start");
}

void AdsManager::InitialiseAdSystems()
{
    if (!m_adSystemsInitialised)
    {
        // Set before the work, so that a nested call cannot initialise the systems twice.
        m_adSystemsInitialised = true;
        // The argument is evaluated first: a system's providers are chosen, initialised and in use
        // before the system itself starts. Without settings or a waterfall it starts with an empty
        // list.
        m_intsSystem->Initialise(GetAdSystemProviders(*m_intsSystem), m_adsInterface);
        m_rvsSystem->Initialise(GetAdSystemProviders(*m_rvsSystem), m_adsInterface);
        m_bannersSystem->Initialise(GetAdSystemProviders(*m_bannersSystem), m_adsInterface);
        m_nativeSystem->Initialise(GetAdSystemProviders(*m_nativeSystem), m_adsInterface);
        SendActiveMediatorsAnalyticsEvent();
    }
    auto* core = VTCore::Zirodadu::Core();
    // Outside the flag test, so that a repeated run also gives up its place in the queue.
    if (auto* queue = core ? core->EventsQueue() : nullptr) queue->Unsubscribe(QueueEntry(this));
}

// Each system gets its full list even when providers are shared. If interstitials name A and B and
// rewarded videos name B and C, the second call returns B and C, while m_providersToUse grows from
// A, B to A, B, C.
std::vector<AdsProviderBase*> AdsManager::GetAdSystemProviders(AdSystemBase& adSystem)
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->adPlacementProviderWaterfall) return {};
    const auto* names =
        adSystem.GetWaterfallFromAdsPlacementProvider(*settings->adPlacementProviderWaterfall);
    if (!names || names->empty()) return {};
    std::vector<AdsProviderBase*> providers = m_providerChecker->GetAvailableProviders(*names);
    SetAvailableProviders(adSystem, providers);
    return providers;
}

void AdsManager::SetAvailableProviders(AdSystemBase&, const std::vector<AdsProviderBase*>& providers)
{
    for (AdsProviderBase* provider : providers)
        if (provider) AddProvidersToUse(provider);
}

void AdsManager::AddProvidersToUse(AdsProviderBase* provider)
{
    // The name is the identity here; the test keeps a provider named by several waterfalls from
    // getting more than one tick per frame.
    if (!provider || CheckIfProviderNamesMatch(provider->GetProviderName())) return;
    m_providersToUse.push_back(provider);
    // Init has already run without a host in the checker's GetAvailableProviders; this call
    // supplies the game object, once per provider.
    provider->Init(gameObject());
}

bool AdsManager::CheckIfProviderNamesMatch(const std::string& providerName) const
{
    return std::any_of(m_providersToUse.begin(), m_providersToUse.end(),
                       [&](const AdsProviderBase* p) { return p->GetProviderName() == providerName; });
}

void AdsManager::SendActiveMediatorsAnalyticsEvent()
{
    std::vector<std::pair<std::string, bool>> table;
    for (const auto& provider : AdsProviderBase::GetAllProjectProviders())
    {
        const std::string name = provider->GetProviderName();
        // GetAllProjectProviders hands over a set of its own, apart from the checker's, so use is
        // decided by name and not by pointer.
        table.emplace_back(name, CheckIfProviderNamesMatch(name));
    }
    if (auto* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(VTAnalytics::Analytics::ActiveMediatorsSchema(table));
}

void AdsManager::CoreInitialisationCompleted()
{
    for (AdSystemBase* system : m_adSystems)
        system->CoreInitialisationCompleted();
}

void AdsManager::SetAdsEnabled(bool enabled)
{
    // Does nothing before CreateAdSystems has filled m_adSystems, so Start may come before
    // Initialise.
    for (AdSystemBase* system : m_adSystems)
        system->SetAdsEnabled(enabled);
}

void AdsManager::ConfigureAdsEnabled()
{
    SetAdsEnabled(true);
}

void AdsManager::HandleProductsStateUpdated()
{
    SetAdsEnabled(true);
    for (AdSystemBase* system : m_adSystems)
        system->ProductsStateUpdated();
}

void AdsManager::SetConsent(bool canTrack)
{
    for (AdsProviderBase* provider : m_providersToUse)
    {
        try
        {
            provider->SetConsent(canTrack);
        }
        catch (...)
        {
            // One provider's fault must not keep consent from the others.
        }
    }
}

void AdsManager::DoOnApplicationPause(bool isPaused)
{
    for (AdsProviderBase* provider : m_providersToUse)
        provider->OnApplicationPause(isPaused);
}

bool AdsManager::CanShowInterstitial(const std::string& location, bool skipCoolDown)
{
    return m_intsSystem && m_intsSystem->CanShowInterstitial(location, skipCoolDown);
}

void AdsManager::TryToShowInterstitial(const std::string& location, std::function<void()> onFinish,
                                       bool skipCoolDown)
{
    if (m_intsSystem)
        m_intsSystem->TryToShowInterstitial(location, std::move(onFinish), skipCoolDown);
    else if (onFinish)
        onFinish();
}

void AdsManager::ShowRewardAdAd(const std::string& location, std::function<void(VideoResult)> onFinish)
{
    // Without the system the caller still gets a result, Failed, before this method returns.
    if (m_rvsSystem)
        m_rvsSystem->ShowRewardAd(location, std::move(onFinish));
    else if (onFinish)
        onFinish(VideoResult::Failed);
}

void AdsManager::ShowNativeAd(const std::string& location, const std::any& view,
                              std::function<void()> onAdShowCompleted)
{
    if (m_nativeSystem)
        m_nativeSystem->ShowNativeAd(location, view, std::move(onAdShowCompleted));
    else if (onAdShowCompleted)
        onAdShowCompleted();
}

void AdsManager::EnableBannerAds(bool enabled)
{
    if (m_bannersSystem) m_bannersSystem->EnableBannerAds(enabled);
}

bool AdsManager::GetBannerAdsEnabled() const
{
    return m_bannersSystem && m_bannersSystem->AdsEnabled();
}

float AdsManager::GetBannersHeight() const
{
    return m_bannersSystem ? m_bannersSystem->GetBannerHeight() : 0.f;
}

void AdsManager::SetBannerSizeToRegular()
{
    SetBannerSize(BannerSize::REGULAR);
}

void AdsManager::SetBannerSizeToRectangular()
{
    SetBannerSize(BannerSize::RECTANGULAR);
}

void AdsManager::SetBannerSize(BannerSize size)
{
    if (m_bannersSystem) m_bannersSystem->SetBannerSize(size);
}

void AdsManager::SetBannerPosition(BannerPosition position)
{
    if (m_bannersSystem) m_bannersSystem->SetBannerPosition(position);
}

void AdsManager::SetBannerBackgroundColor(const engine::Color& colour)
{
    if (m_bannersSystem) m_bannersSystem->SetBannerBackgroundColor(colour);
}

void AdsManager::Start()
{
    SetAdsEnabled(true);
}

void AdsManager::Update()
{
    // Unscaled time keeps the providers' ticks from slowing or stopping with the game's time
    // scale.
    const float dt = engine::Time::unscaledDeltaTime();
    for (AdsProviderBase* provider : m_providersToUse)
        provider->Update(dt);
}

void AdsManager::OnEnable()
{
    // Reaches the providers in use now; one taken into use later gets Init but no OnEnable for
    // this enabling.
    for (AdsProviderBase* provider : m_providersToUse)
        provider->OnEnable();
}

void AdsManager::OnDisable()
{
    for (AdsProviderBase* provider : m_providersToUse)
        provider->OnDisable();
}

void AdsManager::OnDestroy()
{
    Unsubscribe();
}

void AdsManager::Unsubscribe()
{
    // Consent goes with the market subscriptions: a destroyed manager must not be called.
    VTGDPR::GDPREvents::GDPRCanTrackEvent.RemoveOwner(this);
    MarketEvents::ProductsFetched.RemoveOwner(this);
    MarketEvents::InventoryFetched.RemoveOwner(this);
    MarketEvents::ProductPurchased.RemoveOwner(this);
}

} // namespace VTAds
