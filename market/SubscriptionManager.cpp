/*
 * Decides when the full-screen subscription pop-up opens: at start-up, after a number of games, or
 * when the player asks. Initialise puts one boot check into the events queue, and TryShowBootPopUp
 * takes it out again after its single run. The three ways share the switches in CanShowPopupCommon
 * and end in OpenPopUp. Showing counts live in the save and so last across runs, while the games
 * mark is a member that starts at 0 with each new manager.
 */
#include "market/SubscriptionManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/queue/EventsQueue.h"
#include "core/save/buckets/BucketSubscription.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/PopUpBase.h"
#include "market/MarketAccess.h"
#include "market/SubscriptionFullScreenPopUp.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

namespace VTMarket::Market
{
namespace
{

using Bucket = VTCore::BucketSubscription;

const VTGameSettings::SubscriptionSettings* Settings()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    return settings && settings->subscriptionSettings ? &*settings->subscriptionSettings : nullptr;
}

// Subscribe and Unsubscribe each get a freshly built event, so the manager and the operation name
// have to be the same in both for the queue to match them. The callback holds the plain manager
// pointer.
VTCore::EventsQueue::Event QueueEvent(SubscriptionManager* manager)
{
    return VTCore::EventsQueue::Event(manager, SubscriptionManager::QUEUE_OPERATION,
                                      [manager] { manager->TryShowBootPopUp(); });
}

// Without statistics the count is 0, so the games pop-up stays closed for any threshold above 0.
int GamesPlayedThisRun()
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    return stats ? stats->GetNumberOfPlaysThisBoot() : 0;
}

int BootCount()
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    return stats ? stats->GetNumberOfBoots() : 0;
}

} // namespace

SubscriptionManager::~SubscriptionManager()
{
    // The queue must not run a check of a destroyed manager.
    if (!m_queued) return;
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core(); core && core->EventsQueue())
        core->EventsQueue()->Unsubscribe(QueueEvent(this));
}

void SubscriptionManager::Initialise(MarketManager::IDelegate* del)
{
    m_delegate = del;
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core(); core && core->EventsQueue())
    {
        // Set before Subscribe, so that a check run from inside that call could still clear the
        // flag.
        m_queued = true;
        core->EventsQueue()->Subscribe(QueueEvent(this), QUEUE_PRIORITY);
    }
}

// True also guarantees that the delegate and the settings exist. CanShowPopupCommon and the
// methods behind it dereference both without testing again.
bool SubscriptionManager::GetSubscriptionsEnabled() const
{
    const VTGameSettings::SubscriptionSettings* settings = Settings();
    return m_delegate && m_delegate->GetSubscriptionsClientSwitchEnabled() && settings &&
           VTGameSettings::MarketExtension::GetSubscriptionEnabled(*settings);
}

bool SubscriptionManager::CanShowPopupCommon() const
{
    if (!GetSubscriptionsEnabled() || m_delegate->GetSubscriptionFullScreenPrefab().empty()) return false;
    VTCore::Zirodadu::MarketAccess* market = VTCore::Zirodadu::Market();
    // A missing market does not block the pop-up; only a market whose ShowIAPS is false does.
    return !market || market->ShowIAPS();
}

void SubscriptionManager::TryShowBootPopUp()
{
    if (CanShowPopupCommon())
    {
        const VTGameSettings::SubscriptionSettings& settings = *Settings();
        VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
        const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
        const int boots = BootCount();
        // The first showing needs two thresholds, boots in total and boots of the present version.
        // Later ones count boots since the last showing: with a first threshold of 3 and a loop of
        // 5, it opens at boot 3 and again at boot 8.
        if (core && core->GetInt(Bucket::BOOT_POPUP_TIMES_SHOWN, 0) <= 0)
        {
            const int bootsThisVersion = stats ? stats->GetNumberOfBootsThisVersion() : 0;
            if (boots >= settings.firstShowAfterXBoots &&
                bootsThisVersion >= settings.firstShowAfterXBootsThisVersion)
                ShowBootPopup();
        }
        else if (core && boots - core->GetInt(Bucket::BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, 0) >=
                             settings.loopShowAfterXBoots)
            ShowBootPopup();
    }
    // Reached whether or not the pop-up opened, so a check that fails is not repeated in this run.
    // The cleared flag spares the destructor a second Unsubscribe.
    m_queued = false;
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core(); core && core->EventsQueue())
        core->EventsQueue()->Unsubscribe(QueueEvent(this));
}

void SubscriptionManager::ShowBootPopup()
{
    OpenPopUp();
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core())
    {
        core->SetInt(Bucket::BOOT_POPUP_TIMES_SHOWN, core->GetInt(Bucket::BOOT_POPUP_TIMES_SHOWN, 0) + 1);
        core->SetInt(Bucket::BOOT_POPUP_BOOT_COUNT_LAST_SHOWN, BootCount());
    }
}

// Counts games since the last showing in this run. With a first threshold of 3 and a loop of 5 it
// opens after game 3 and then after game 8; in a later run the mark is 0 again but the saved count
// is not, so it waits for game 5.
bool SubscriptionManager::TryShowGamesPlayedPopUp()
{
    if (!CanShowPopupCommon()) return false;
    const VTGameSettings::SubscriptionSettings& settings = *Settings();
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    const bool shownBefore = core && core->GetInt(Bucket::GAME_POPUP_TIMES_SHOWN, 0) > 0;
    const int threshold = shownBefore ? settings.loopShowAfterXGames : settings.firstShowAfterXGames;
    if (GamesPlayedThisRun() - m_gamesPopupLastShowGamePlayed < threshold) return false;
    ShowGamePopUp();
    return true;
}

void SubscriptionManager::ShowGamePopUp()
{
    m_gamesPopupLastShowGamePlayed = GamesPlayedThisRun();
    OpenPopUp();
    if (VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core())
        core->SetInt(Bucket::GAME_POPUP_TIMES_SHOWN, core->GetInt(Bucket::GAME_POPUP_TIMES_SHOWN, 0) + 1);
}

// Moves the games mark as well, so the automatic pop-up does not follow right after a requested
// one. The saved showing counts stay as they are, because they pace only the automatic openings.
bool SubscriptionManager::ShowUserRequestedSubscriptionFullScreenPopUp()
{
    if (!CanShowPopupCommon()) return false;
    m_gamesPopupLastShowGamePlayed = GamesPlayedThisRun();
    OpenPopUp();
    return true;
}

// An empty result means either no subscription settings or no id in them.
std::optional<std::string> SubscriptionManager::GetSubscriptionInventoryItemClientID() const
{
    const VTGameSettings::SubscriptionSettings* settings = Settings();
    if (!settings) return std::nullopt;
    return settings->subscriptionInventoryItemClientID;
}

// Needs a delegate, so callers go through CanShowPopupCommon first.
void SubscriptionManager::OpenPopUp()
{
    VTCore::PopUpBase::ShowPopup<UI::SubscriptionFullScreenPopUp>(
        m_delegate->GetSubscriptionFullScreenPrefab(), nullptr);
}

} // namespace VTMarket::Market
