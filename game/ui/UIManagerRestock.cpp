// The central UI's restock menus: paid, low-stock and the free first restock of a station's cups.
#include "ads/AdsAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "game/progression/RVManager.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/ui/UIManager.h"

#include <initializer_list>

namespace Tazzaroll
{

namespace
{
constexpr const char* PRICE_FORMAT = "F2";

// Null until a GameManagerInGame instance is set, so the helpers and methods below test the result
// before they use it.
GameManagerInGame* RestockManager()
{
    return GameManagerInGame::instance.Get();
}

// Gives null for a missing manager, for an index outside the track list and for an empty slot, so
// callers may pass -1 for "no station" and need just one null test.
TrackSystem* StationAt(int trackID)
{
    const GameManagerInGame* manager = RestockManager();
    if (!manager || trackID < 0 || trackID >= static_cast<int>(manager->tracks.size())) return nullptr;
    return manager->tracks[trackID].Get();
}

void SetRestockControls(bool active)
{
    if (GameManagerInGame* manager = RestockManager()) manager->controlsActive = active;
}

void ShowMenu(const engine::Ref<engine::GameObject>& menu, bool shown)
{
    if (menu) menu->SetActive(shown);
}
} // namespace

// Yields -1 when neither the menu's station nor a selected track can be found. GetRestockPrice and
// TryPayToRestockCups check for that value before they count on a station.
int UIManager::RestockStationID() const
{
    // A menu always names the station it was opened for; before any, the selected one stands in,
    // so that a restock video from elsewhere still has a station.
    if (StationAt(restockMenuStationID)) return restockMenuStationID;
    const GameManagerInGame* manager = RestockManager();
    const TrackSystem* selected = manager ? manager->GetSelectedTrack() : nullptr;
    return selected ? selected->trackID : -1;
}

void UIManager::OpenRestockCupMenuLow(int trackID)
{
    const GameManagerInGame* manager = RestockManager();
    // This test comes before restockMenuStationID is written, so a refused low-stock prompt leaves
    // the station of a menu that is already open as it was.
    if (offlineEarningsUp || loyaltyCardWindowIsUp || (manager && manager->loadingGame)) return;
    restockMenuStationID = trackID;
    engine::Log::Info("Open restock menu low");
    SetRestockIconsAndInfo();
    // No text is written on this path. Setting the flag lets RefreshRestockTexts, which runs from
    // Update, write the price and count as soon as either the count or the station differs from
    // what was last written.
    restockMenuOpen = true;
    ShowMenu(restockCupMenuLow, true);
    SetRestockControls(false);
}

void UIManager::OpenRestockCupMenuClicked(int trackID)
{
    if (GameManagerInGame* manager = RestockManager()) manager->tappingUIButtons = true;
    restockMenuStationID = trackID;
    // Must follow the assignment above, because the icons are picked from restockMenuStationID and
    // would otherwise show the dish of the previous station.
    SetRestockIconsAndInfo();
    restockMenuOpen = true;
    // Storing the count that is about to be written keeps the next RefreshRestockTexts from
    // writing the same texts again.
    lastCupCount = GetRestockCupCount();
    WriteRestockTexts(lastCupCount);
    ShowMenu(restockCupMenuClicked, true);
    SetRestockControls(false);
}

void UIManager::OpenFreeRestockMenu(int trackID)
{
    restockMenuStationID = trackID;
    SetRestockIconsAndInfo();
    restockMenuOpen = true;
    lastCupCount = GetRestockCupCount();
    WriteRestockTexts(lastCupCount);
    ShowMenu(restockCupMenuFree, true);
    SetRestockControls(false);
}

void UIManager::SetRestockIconsAndInfo()
{
    // Both icon sets are cleared first, as only the matching pair is switched on below. Without
    // this the icon of the last station would stay beside the new one, and for an unknown station
    // no icon is left showing.
    for (const auto* icon : {&iceCupRestock, &hotCupRestock, &plateRestock, &bowlRestock, &iceCupRestockLow,
                             &hotCupRestockLow, &plateRestockLow, &bowlRestockLow})
        ShowMenu(*icon, false);
    const TrackSystem* track = StationAt(restockMenuStationID);
    if (!track) return;
    switch (track->dishType)
    {
    case TrackSystem::DishType::HotCup:
        ShowMenu(hotCupRestock, true);
        ShowMenu(hotCupRestockLow, true);
        break;
    case TrackSystem::DishType::IceCup:
        ShowMenu(iceCupRestock, true);
        ShowMenu(iceCupRestockLow, true);
        break;
    case TrackSystem::DishType::Plate:
        ShowMenu(plateRestock, true);
        ShowMenu(plateRestockLow, true);
        break;
    case TrackSystem::DishType::Bowl:
        ShowMenu(bowlRestock, true);
        ShowMenu(bowlRestockLow, true);
        break;
    }
}

// Asks the station's cup counter how much is needed to fill it up. A missing station or counter
// gives 0, which also makes the price 0.
int UIManager::GetRestockCupCount() const
{
    TrackSystem* track = StationAt(RestockStationID());
    const CupResourceController* stock = track ? track->GetCupCounter() : nullptr;
    return stock ? stock->GetAmountToFillUp() : 0;
}

float UIManager::GetRestockPrice() const
{
    const GameManagerInGame* manager = RestockManager();
    const int trackID = RestockStationID();
    if (!manager || trackID < 0) return 0.f;
    const int count = GetRestockCupCount();
    // The price grows with the cups needed and with the station's position; adding 1 keeps station
    // 0 from being free. For example, a base of 0.5, 10 cups, track 2 and a multiplier of 1.5 give
    // (0.5 * 10) * (3 * 1.5) = 22.5.
    return (manager->basePricePerCupToRestock * static_cast<float>(count)) *
           (static_cast<float>(trackID + 1) * manager->multiplierForPriceBasedOnTrackStationID);
}

void UIManager::WriteRestockTexts(int count)
{
    // Records whose price is on display, so that RefreshRestockTexts can tell when the texts
    // belong to another station.
    m_restockTextsStationID = RestockStationID();
    if (priceToRestockText)
        priceToRestockText->SetText(engine::NumberFormat::Format(GetRestockPrice(), PRICE_FORMAT));
    if (restockTextWithCupCount)
        restockTextWithCupCount->SetText(RESTOCK_TEXT_PREFIX + std::to_string(count));
}

// Runs every frame from Update, so the texts are rewritten only on a change: if the amount to fill
// goes from 7 to 8 while a menu is open, price and count are both written anew.
void UIManager::RefreshRestockTexts()
{
    if (!restockMenuOpen) return;
    const int count = GetRestockCupCount();
    // Another station's menu with the same count would otherwise keep the last station's price.
    if (count != lastCupCount || RestockStationID() != m_restockTextsStationID) WriteRestockTexts(count);
    lastCupCount = count;
}

// Closes all three menus without asking which one was open, and gives the controls back.
// restockMenuStationID is kept, so RestockStationID goes on naming the last menu's station while
// that station exists.
void UIManager::CloseRestockCupMenus()
{
    restockMenuOpen = false;
    ShowMenu(restockCupMenuClicked, false);
    ShowMenu(restockCupMenuLow, false);
    ShowMenu(restockCupMenuFree, false);
    SetRestockControls(true);
}

void UIManager::DeclineRestockCup()
{
    if (auto* ads = VTCore::Zirodadu::Ads())
        ads->ShowInterstitialAd(AdsLocation::InterstitialLocation::AFTER_RESTOCK_CUPS, nullptr);
    CloseRestockCupMenus();
}

void UIManager::TryPayToRestockCups()
{
    GameManagerInGame* manager = RestockManager();
    const int trackID = RestockStationID();
    if (!manager || !manager->money || trackID < 0) return;
    // Taken once, so the amount checked, deducted and logged is the same. When the cash does not
    // suffice, the method returns with the money untouched and the menu still open.
    const float price = GetRestockPrice();
    // Strictly more cash than the price, as the offer has always asked.
    if (!(manager->money->Value() > price)) return;
    // Read before RefillCups, since a refill changes the amount left to fill and the log would
    // then report the wrong count.
    const int count = GetRestockCupCount();
    manager->money->SetValue(manager->money->Value() - price);
    engine::Log::Info("Paid ", engine::NumberFormat::Format(price, PRICE_FORMAT), " to restock ", count,
                      " cups of station ", trackID);
    manager->RefillCups(trackID);
    CloseRestockCupMenus();
    if (InterstitialManager* gate = InterstitialManager::instance.Get()) gate->ShowPostRestockCupAds();
}

void UIManager::WatchRestockCupRV()
{
    if (RVManager* rv = RVManager::instance.Get()) rv->RVRestockClicked();
}

void UIManager::RestockRVSuccessful()
{
    if (GameManagerInGame* manager = RestockManager()) manager->RefillCups(RestockStationID());
    CloseRestockCupMenus();
}

void UIManager::FreeRestockCupsClaim()
{
    if (GameManagerInGame* manager = RestockManager()) manager->RefillCups(RestockStationID());
    CloseRestockCupMenus();
    // Stored on the claim and not in OpenFreeRestockMenu, so merely opening the free menu does not
    // mark the restock as finished.
    engine::Engine::Instance().Prefs().SetInt(CupResourceController::KEY_FINISHED_RESTOCK, 1);
}

} // namespace Tazzaroll
