/*
 * Keeps each registered upgrade's level, data asset and hint flag in parallel vectors, found
 * through one map from name to index. Queries resolve the name, replace a negative level by the
 * stored one and leave the price and value formulas to the data asset. Changed levels go to both
 * memory and the save store; a purchase also raises an event and sends analytics. Offline earnings
 * compare a saved time stamp with the clock, at configuration and on each resume after it, and
 * need their upgrade to be registered by then.
 */
#include "toolkit/upgrades/UpgradeManager.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/GenericEvent.h"
#include "core/bank/BaseBank.h"
#include "core/facade/Vantoro.h"
#include "core/gamecore/GameCoreAccess.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "core/time/TimeUtils.h"
#include "core/ui/PopUpBase.h"
#include "toolkit/upgrades/OfflineEarningsPopUp.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace DEZarudiza
{
namespace
{

using Keys = Tazzaroll::BucketGameplaySubmodule;
using VTCore::Vantoro;

// The events are static, so their subscribers would otherwise outlive an engine reset. The comma
// expression registers the hook during static initialisation and yields true.
const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        UpgradeManager::UpgradeUpgraded.Clear();
                                        UpgradeManager::Configured.Clear();
                                    }),
                                true);

// Yields 0 when the game core, its bank access or the bank is absent, so the analytics event can
// still be sent.
std::int64_t Balance(const std::string& currencyId)
{
    const VTCore::Zirodadu::GameCoreAccess* gameCore = VTCore::Zirodadu::GameCore();
    VTGameCore::BaseBank* bank = gameCore && gameCore->Bank() ? gameCore->Bank()->BaseBank() : nullptr;
    return bank ? bank->FetchCurrentMoney(currencyId) : 0;
}

int Now32()
{
    return static_cast<int>(VTCore::TimeUtils::GetEpochTimeSeconds());
}

} // namespace

void UpgradeManager::Register(const std::string& name, std::shared_ptr<UpgradeData> upgradeData,
                              int defaultLevel)
{
    (void)s_resetRegistered;
    // Both checks come before the first change, so a rejected registration leaves the map and the
    // vectors in step.
    if (!upgradeData) throw std::invalid_argument("UpgradeManager: no data for the upgrade '" + name + "'");
    if (m_upgradeIndex.contains(name))
        throw std::invalid_argument("UpgradeManager: the upgrade '" + name + "' is already registered");
    // The size before the push is the new entry's index: with two upgrades present, the third gets
    // 2. Entries are not removed, so an index stays valid, and each vector must grow by one here.
    m_upgradeIndex.emplace(name, m_upgradeData.size());
    // A saved level takes precedence; defaultLevel is the fallback for a name without one.
    m_upgradeLevel.push_back(Vantoro::GetInt(Keys::UPGRADE_MANAGER_UPGRADE, defaultLevel, name));
    m_upgradeData.push_back(std::move(upgradeData));
    m_hintsActive.push_back(false);
    ++m_nUpgrades;
}

void UpgradeManager::Register(const std::string& name, std::shared_ptr<UpgradeData> data,
                              const UpgradeSettings& upgradeData, int defaultLevel)
{
    // A null asset is passed on, so that the other overload reports it with its exception.
    if (data) data->ApplySettings(upgradeData);
    Register(name, std::move(data), defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> data,
                                             const UpgradeSettings& upgradeData,
                                             const VideoRewardButtonSettings& videoRewardButtonSettings,
                                             int defaultLevel)
{
    // There is one set of offline-earnings fields, so a later call for another name replaces the
    // key, the limits and the button settings, while both upgrades stay registered.
    m_offlineEarningsButtonSettings = videoRewardButtonSettings;
    // The limits are kept in seconds to match the epoch seconds they are compared with: 90000
    // becomes 90.
    m_minTimeAway = static_cast<float>(upgradeData.minTimeAway / 1000);
    m_maxTimeAway = static_cast<float>(upgradeData.maxTimeAway / 1000);
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    Register(name, std::move(data), upgradeData, defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name,
                                             std::shared_ptr<UpgradeData> upgradeData, int defaultLevel)
{
    m_minTimeAway = static_cast<float>(MIN_TIME_AWAY);
    m_maxTimeAway = static_cast<float>(MAX_TIME_AWAY);
    // Drops button settings from an earlier call; the pop-up then receives a null pointer for
    // them.
    m_offlineEarningsButtonSettings.reset();
    m_hasOfflineEarnings = true;
    m_offlineEarningsKey = name;
    Register(name, std::move(upgradeData), defaultLevel);
}

void UpgradeManager::UpdateUpgrade(const std::string& name, const UpgradeSettings& upgradeData)
{
    // Only the asset changes; the current level and its saved copy stay.
    m_upgradeData[IndexOf(name)]->ApplySettings(upgradeData);
}

void UpgradeManager::Configure()
{
    // Until this is set, pausing does nothing, so an early pause cannot overwrite the saved time
    // stamp before the check below has read it.
    m_initialised = true;
    if (m_hasOfflineEarnings) CheckOfflineEarnings();
    SendUpgradesConfigured();
}

size_t UpgradeManager::IndexOf(const std::string& upgradeName) const
{
    const auto found = m_upgradeIndex.find(upgradeName);
    if (found == m_upgradeIndex.end())
        throw std::out_of_range("UpgradeManager: no upgrade is registered as '" + upgradeName + "'");
    return found->second;
}

const UpgradeData& UpgradeManager::Data(const std::string& upgradeName) const
{
    return *m_upgradeData[IndexOf(upgradeName)];
}

// Zero is a real level, so only negatives stand for the current one: with level 4 stored, -1 gives
// 4 and 0 gives 0.
int UpgradeManager::ResolveLevel(const std::string& upgradeName, int level) const
{
    return level < 0 ? GetLevel(upgradeName) : level;
}

int UpgradeManager::GetLevel(const std::string& upgradeName) const
{
    return m_upgradeLevel[IndexOf(upgradeName)];
}

std::int64_t UpgradeManager::GetCost(const std::string& upgradeName, int level, float multiplier) const
{
    return Data(upgradeName).GetCost(ResolveLevel(upgradeName, level), multiplier);
}

std::string UpgradeManager::GetCostFormatted(const std::string& upgradeName, int level,
                                             float multiplier) const
{
    return Data(upgradeName).GetFormattedCost(ResolveLevel(upgradeName, level), m_isLocalised, multiplier);
}

// The stored decay is subtracted and the result held between the decay bounds: a value of 20 with
// bounds 5 and 18 gives 17 after a decay of 3, 18 after 1 and 5 after 16. An upgrade that cannot
// decay skips the bounds as well.
float UpgradeManager::GetValue(const std::string& upgradeName, int level) const
{
    const UpgradeData& data = Data(upgradeName);
    const float value = data.GetValue(ResolveLevel(upgradeName, level), true);
    if (!data.CanDecay()) return value;
    const float decayed = value - Vantoro::GetFloat(Keys::UPGRADE_DECAY, 0.f, upgradeName);
    if (decayed < data.GetDecayMin()) return data.GetDecayMin();
    if (decayed > data.GetDecayMax()) return data.GetDecayMax();
    return decayed;
}

// The text is made from the asset's value alone, without the stored decay that GetValue subtracts.
std::string UpgradeManager::GetValueFormatted(const std::string& upgradeName, int level) const
{
    return Data(upgradeName).GetFormattedValue(ResolveLevel(upgradeName, level), m_isLocalised);
}

std::string UpgradeManager::GetName(const std::string& upgradeName) const
{
    return Data(upgradeName).GetName(m_isLocalised);
}

int UpgradeManager::GetOrder(const std::string& upgradeName) const
{
    return Data(upgradeName).GetOrder();
}
std::string UpgradeManager::GetCostAdLocation(const std::string& upgradeName) const
{
    return Data(upgradeName).GetCostAdLocation();
}
int UpgradeManager::GetGamesPlayedThisBootForVideoReward(const std::string& upgradeName) const
{
    return Data(upgradeName).GetGamesPlayedThisBootForVideoReward();
}
int UpgradeManager::GetCantAffordVideoRewardTarget(const std::string& upgradeName) const
{
    return Data(upgradeName).GetCantAffordVideoRewardTarget();
}
bool UpgradeManager::GetAdPersists(const std::string& upgradeName) const
{
    return Data(upgradeName).GetAdPersists();
}
int UpgradeManager::GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& upgradeName) const
{
    return Data(upgradeName).GetAttemptsWhilstAvailableBeforeUpgradeHint();
}
int UpgradeManager::GetFreeUpgradeAfterUpgradingChance(const std::string& upgradeName) const
{
    return Data(upgradeName).GetFreeUpgradeAfterUpgradingChance();
}
bool UpgradeManager::GetForceUpdateOnHint(const std::string& upgradeName) const
{
    return Data(upgradeName).GetForceUpdateOnHint();
}
bool UpgradeManager::GetFreeUpgradeAfterUpgrading(const std::string& upgradeName) const
{
    return Data(upgradeName).GetFreeUpgradeAfterUpgrading();
}
bool UpgradeManager::IsAtLevelCap(const std::string& upgradeName) const
{
    return Data(upgradeName).IsAtLevelCap(GetLevel(upgradeName));
}
// The caller shares ownership of the live asset, so edits made through the pointer show in later
// prices and values.
std::shared_ptr<UpgradeData> UpgradeManager::GetUpgradeData(const std::string& upgradeName) const
{
    return m_upgradeData[IndexOf(upgradeName)];
}

void UpgradeManager::Upgrade(const std::string& upgradeName, bool videoReward, const std::string& currencyId,
                             float multiplier)
{
    const size_t index = IndexOf(upgradeName);
    const int level = m_upgradeLevel[index];
    // Priced at the old level, before the increment: going from level 3 to 4 costs the level 3
    // price. The amount is only reported to analytics; the payment is the caller's task.
    const int cost = videoReward ? 0 : static_cast<int>(m_upgradeData[index]->GetCost(level, multiplier));
    // Memory and store are updated before the event is raised, so its listeners already read the
    // new level.
    m_upgradeLevel[index] = level + 1;
    Vantoro::SetInt(Keys::UPGRADE_MANAGER_UPGRADE, level + 1, upgradeName);
    SendUpgradeUpgraded(upgradeName);
    SendBriscaEvents(upgradeName, videoReward, level + 1, cost, currencyId);
    // Set last, so a listener running inside the event still sees the previously bought upgrade's
    // name.
    m_lastUpgrade = upgradeName;
}

void UpgradeManager::SendBriscaEvents(const std::string& upgradeName, bool videoReward, int newLevel,
                                      int cost, const std::string& currencyId)
{
    VTCore::Zirodadu::AnalyticsAccess* analytics = VTCore::Zirodadu::Analytics();
    if (!analytics) return;
    VTAnalytics::Analytics::GenericEvent event;
    event.SetEventName(UPGRADES_EVENT);
    event.SetStringParam(0, upgradeName);
    event.SetStringParam(1, upgradeName);
    event.SetBoolParam(0, videoReward);
    event.SetIntParam(0, newLevel);
    event.SetIntParam(1, cost);
    // The balance is read while the event is being filled, so it includes the payment only if the
    // money was taken before this point.
    event.SetIntParam(2, static_cast<int>(Balance(currencyId)));
    const int key = analytics->AddEventWithKey(std::move(event));
    analytics->CloseEventWithKey<VTAnalytics::Analytics::GenericEvent>(key);
}

// Raises no event and sends no analytics, so a display that relies on UpgradeUpgraded must be
// refreshed separately. The level is stored as given, without a cap check.
void UpgradeManager::OverrideLevel(const std::string& upgradeName, int level)
{
    const auto found = m_upgradeIndex.find(upgradeName);
    if (found == m_upgradeIndex.end()) return;
    m_upgradeLevel[found->second] = level;
    Vantoro::SetInt(Keys::UPGRADE_MANAGER_UPGRADE, level, upgradeName);
}

// Zeros are written instead of removing the entries, so a later registration reads 0 even if its
// default level is higher. No event is raised.
void UpgradeManager::ResetAll()
{
    for (const auto& [name, index] : m_upgradeIndex)
        Vantoro::SetInt(Keys::UPGRADE_MANAGER_UPGRADE, 0, name);
    std::fill(m_upgradeLevel.begin(), m_upgradeLevel.end(), 0);
}

void UpgradeManager::TryDecay(const std::string& upgradeName)
{
    const UpgradeData& data = Data(upgradeName);
    if (!data.CanDecay()) return;
    const float value = data.GetValue(GetLevel(upgradeName), true);
    const float decay = Vantoro::GetFloat(Keys::UPGRADE_DECAY, 0.f, upgradeName);
    // Stepping stops once the decayed value reaches the minimum. With a value of 20, a minimum of
    // 5 and a step of 4, the stored decay grows to 16 and then stays; the resulting 4 is below the
    // minimum, and GetValue lifts it to 5.
    if (value - decay <= data.GetDecayMin()) return;
    Vantoro::SetFloat(Keys::UPGRADE_DECAY, decay + data.GetDecayValue(), upgradeName);
    Vantoro::Save();
}

void UpgradeManager::SetUpgradeHintActive(const std::string& upgradeName, bool active)
{
    m_hintsActive[IndexOf(upgradeName)] = active;
}

bool UpgradeManager::AreAllHintsActive() const
{
    // With no upgrades registered this is true, since all_of holds for an empty range.
    return std::all_of(m_hintsActive.begin(), m_hintsActive.end(), [](bool active) { return active; });
}

void UpgradeManager::LastUpgradePurchasedForVideo(const std::string& type)
{
    // Clears the name only if that upgrade was the last one bought; a more recent purchase of
    // another upgrade stays recorded.
    if (m_lastUpgrade == type) m_lastUpgrade.clear();
}

void UpgradeManager::ResetOfflineTime()
{
    Vantoro::SetInt(Keys::WHILE_AWAY_TIME_STAMP, Now32());
}

// Reads the time stamp without renewing it, so repeated checks measure from the same moment until
// ResetOfflineTime runs.
void UpgradeManager::CheckOfflineEarnings()
{
    const int now = Now32();
    // Without a saved stamp the fallback is the current time, which makes the time away 0.
    const int stamp = Vantoro::GetInt(Keys::WHILE_AWAY_TIME_STAMP, now);
    // In 64 bits: a stamp from a far past or future must not wrap the difference around.
    std::int64_t away = static_cast<std::int64_t>(now) - stamp;
    // The minimum is exclusive: with 60, an absence of 60 s earns nothing and 61 s does. A stamp
    // in the future gives a negative time and also ends here.
    if (!(static_cast<float>(away) > m_minTimeAway)) return;
    // Longer absences count as the maximum: 10000 s with a limit of 7200 pays for 7200 s.
    if (static_cast<float>(away) > m_maxTimeAway) away = static_cast<std::int64_t>(m_maxTimeAway);
    // A resume while the pop-up is still open must not stack a second one.
    if (OfflineEarningsPopUp::IsShowing()) return;
    auto* popup = VTCore::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OfflineEarningsPopUp::PREFAB_NAME, {});
    if (!popup) return;
    // Points into this manager's own optional, so it is only valid until the settings are
    // registered anew or the manager is destroyed.
    const VideoRewardButtonSettings* settings =
        m_offlineEarningsButtonSettings ? &*m_offlineEarningsButtonSettings : nullptr;
    popup->Configure(static_cast<int>(away), GetValue(m_offlineEarningsKey, -1), settings);
}

void UpgradeManager::OnApplicationPause(bool paused)
{
    // Switching offline earnings off stops both the stamping and the check; before Configure the
    // upgrade may not be registered yet.
    if (!m_hasOfflineEarnings || !m_initialised) return;
    if (paused)
        ResetOfflineTime();
    else
        CheckOfflineEarnings();
}

// Static like the event, so it can be raised without a manager instance.
void UpgradeManager::SendUpgradeUpgraded(const std::string& upgradeName)
{
    if (!UpgradeUpgraded.Empty()) UpgradeUpgraded.Raise(upgradeName);
}

void UpgradeManager::SendUpgradesConfigured()
{
    if (!Configured.Empty()) Configured.Raise();
}

} // namespace DEZarudiza
