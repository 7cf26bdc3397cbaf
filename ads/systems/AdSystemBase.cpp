/*
 * Shared steps of the ad formats: looking up the provider order in the settings, making ad ids,
 * and building and sending analytics events. SendBriscaAdEvent runs a fixed sequence in which the
 * subclass supplies the schema through GetNewAdSchema and may add an id through
 * SetAdUniqueIDToSchema. GetMediatorName reads the provider in use at the moment of the call, so
 * an event has to go out before a new request replaces that provider. Settings and analytics may
 * be absent: the lookup then gives no order and the event is dropped.
 */
#include "ads/systems/AdSystemBase.h"

#include "ads/AdEvents.h"
#include "ads/providers/AdsProviderBase.h"
#include "ads/providers/AdsProviderWaterfallBase.h"
#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/AdSchemas.h"
#include "core/crypto/Encryption.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Engine.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <random>

namespace VTAds
{

namespace
{
// The comma expression registers the hook as a side effect of initialising this constant and then
// yields true.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { AdSystemBase::s_isAdShowing = false; }), true);

// Zero is the lower bound, so the digits appended to an id never carry a minus sign. The generator
// is shared and has no lock.
int NonNegativeRandom()
{
    // Seeded by the system, so that ids differ between launches as well.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max())(generator);
}
} // namespace

AdSystemBase::AdSystemBase()
{
    (void)s_resetRegistered;
}

AdSystemBase::~AdSystemBase() = default;

void AdSystemBase::SetAdUniqueIDToSchema(bool, VTAnalytics::Analytics::AdSchema&) {}

std::string AdSystemBase::GenerateUniqueAdId(const std::optional<std::string>& adId)
{
    // The parts are joined without separators: id "a", time 1700000000000 and random 42 give
    // "a170000000000042" before hashing.
    const std::string source = adId.value_or("") + std::to_string(VTCore::TimeUtils::GetEpochTimeMills()) +
                               std::to_string(NonNegativeRandom());
    return VTCore::Encryption::CalculateMD5Hash(source);
}

std::optional<std::vector<std::string>> AdSystemBase::GetProvidersWaterfall()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    // Held for the whole call, because names points into these settings until the array is copied
    // on return.
    const auto settings = access ? access->GetGameSettings() : nullptr;
    if (!settings || !settings->adPlacementProviderWaterfall) return std::nullopt;
    const auto* names = GetWaterfallFromAdsPlacementProvider(*settings->adPlacementProviderWaterfall);
    if (!names) return std::nullopt;
    return *names;
}

std::string AdSystemBase::GetMediatorName(bool isXPromoAd) const
{
    if (isXPromoAd) return VANTORO_XPROMO_ANALYTICS_NAME;
    return m_currentProviderInUse ? m_currentProviderInUse->GetProviderName() : std::string();
}

void AdSystemBase::SendBriscaAdEvent(AdInteraction interaction, bool isXPromoAd, int waterfallChosen)
{
    std::unique_ptr<VTAnalytics::Analytics::AdSchema> schema = GetNewAdSchema(isXPromoAd);
    // A format without a schema sends nothing.
    if (!schema) return;
    SetAdUniqueIDToSchema(isXPromoAd, *schema);
    SetIsSimulationMode(isXPromoAd, *schema);
    switch (interaction)
    {
    case AdInteraction::SHOWN:
        schema->SetInteractionShown();
        break;
    case AdInteraction::CLICKED:
        schema->SetInteractionClicked();
        break;
    case AdInteraction::REWARDED:
        schema->SetInteractionRewarded();
        break;
    case AdInteraction::SKIPPED:
        schema->SetInteractionSkipped();
        break;
    case AdInteraction::CLOSED:
        schema->SetInteractionClosed();
        break;
    case AdInteraction::FAILED:
        schema->SetInteractionFailed();
        break;
    }
    schema->SetStackCount(waterfallChosen);
    if (auto* analytics = VTCore::Zirodadu::Analytics()) analytics->AddEvent(*schema);
}

void AdSystemBase::SetIsSimulationMode(bool isXPromoAd, VTAnalytics::Analytics::AdSchema& schema)
{
    // Provider ads keep whatever the schema holds by default.
    if (isXPromoAd) schema.SetSimulated(false);
}

void AdSystemBase::OnAdStarted()
{
    AdEvents::SendAdStartedShowEvent();
}

void AdSystemBase::SendNoFillEvent(const std::string& unitFormat, const std::string& systemCause,
                                   const std::string& mediatorCause, const std::string& xPromoCause)
{
    if (auto* analytics = VTCore::Zirodadu::Analytics())
        analytics->AddEvent(
            VTAnalytics::Analytics::AdNoFillSchema(unitFormat, systemCause, mediatorCause, xPromoCause));
}

void AdSystemBase::AddProviders(const std::vector<AdsProviderBase*>& providers)
{
    // The waterfall must exist by now, so InitialiseProviders creates it before calling this.
    for (AdsProviderBase* provider : providers)
        m_providersWaterfall->AddProviderToTheWaterfall(provider);
}

} // namespace VTAds
