/*
 * Runs the restock menus from opening to refill. Opening one records the station, switches the
 * dish icons and turns the game's controls off; closing hides all three menus and turns the
 * controls on again. Count and price are worked out on demand from the station's cup counter, and
 * the texts are rewritten when the count or the station differs from the last ones. Paying, the
 * video reward and the free claim each refill the cups and then close the menus.
 */
#include "game/ui/RestockMenus.h"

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
#include <utility>

namespace Tazzaroll
{

namespace
{
constexpr const char* PRICE_FORMAT = "F2";

GameManagerInGame* RestockManager()
{
    return GameManagerInGame::instance.Get();
}

// An id outside the track list, -1 included, gives null, so callers need a single test for a
// missing manager, a bad id and an empty slot.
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

int RestockMenus::RestockStationID() const
{
    // A menu always names the station it was opened for; before any, the selected one stands in,
    // so that a restock video from elsewhere still has a station.
    if (StationAt(m_stationID)) return m_stationID;
    const GameManagerInGame* manager = RestockManager();
    const TrackSystem* selected = manager ? manager->GetSelectedTrack() : nullptr;
    // With -1 the count and the price come out as 0, and TryPayToRestockCups stops before it takes
    // any money.
    return selected ? selected->trackID : -1;
}

void RestockMenus::Attach(Views views)
{
    m_views = std::move(views);
}

void RestockMenus::OpenRestockCupMenuLow(int trackID)
{
    const GameManagerInGame* manager = RestockManager();
    // While the game loads the request is dropped, not delayed, and the station stored before
    // stays.
    if (manager && manager->loadingGame) return;
    // Stored before the icons are set, because SetRestockIconsAndInfo reads m_stationID.
    m_stationID = trackID;
    engine::Log::Info("Open restock menu low");
    SetRestockIconsAndInfo();
    // No texts are written here; once m_open is set, RefreshRestockTexts writes them if the count
    // or the station differs from the last ones.
    m_open = true;
    ShowMenu(m_views.restockCupMenuLow, true);
    SetRestockControls(false);
}

void RestockMenus::OpenRestockCupMenuClicked(int trackID)
{
    if (GameManagerInGame* manager = RestockManager()) manager->tappingUIButtons = true;
    m_stationID = trackID;
    SetRestockIconsAndInfo();
    m_open = true;
    // RefreshRestockTexts compares with this count, so it rewrites nothing until the stock or the
    // station changes.
    m_lastCupCount = GetRestockCupCount();
    WriteRestockTexts(m_lastCupCount);
    ShowMenu(m_views.restockCupMenuClicked, true);
    SetRestockControls(false);
}

void RestockMenus::OpenFreeRestockMenu(int trackID)
{
    m_stationID = trackID;
    SetRestockIconsAndInfo();
    m_open = true;
    m_lastCupCount = GetRestockCupCount();
    WriteRestockTexts(m_lastCupCount);
    ShowMenu(m_views.restockCupMenuFree, true);
    SetRestockControls(false);
}

void RestockMenus::SetRestockIconsAndInfo()
{
    // Every icon is hidden first, so the last station's dish cannot stay beside the new one, and
    // an unknown station shows none. The list holds pointers because an initializer list would
    // copy each Ref.
    for (const auto* icon : {&m_views.iceCupRestock, &m_views.hotCupRestock, &m_views.plateRestock,
                             &m_views.bowlRestock, &m_views.iceCupRestockLow, &m_views.hotCupRestockLow,
                             &m_views.plateRestockLow, &m_views.bowlRestockLow})
        ShowMenu(*icon, false);
    const TrackSystem* track = StationAt(m_stationID);
    if (!track) return;
    switch (track->dishType)
    {
    case TrackSystem::DishType::HotCup:
        ShowMenu(m_views.hotCupRestock, true);
        ShowMenu(m_views.hotCupRestockLow, true);
        break;
    case TrackSystem::DishType::IceCup:
        ShowMenu(m_views.iceCupRestock, true);
        ShowMenu(m_views.iceCupRestockLow, true);
        break;
    case TrackSystem::DishType::Plate:
        ShowMenu(m_views.plateRestock, true);
        ShowMenu(m_views.plateRestockLow, true);
        break;
    case TrackSystem::DishType::Bowl:
        ShowMenu(m_views.bowlRestock, true);
        ShowMenu(m_views.bowlRestockLow, true);
        break;
    }
}

int RestockMenus::GetRestockCupCount() const
{
    TrackSystem* track = StationAt(RestockStationID());
    const CupResourceController* stock = track ? track->GetCupCounter() : nullptr;
    return stock ? stock->GetAmountToFillUp() : 0;
}

float RestockMenus::GetRestockPrice() const
{
    const GameManagerInGame* manager = RestockManager();
    const int trackID = RestockStationID();
    if (!manager || trackID < 0) return 0.f;
    const int count = GetRestockCupCount();
    // Station ids count from 0, hence the + 1, without which the first station would restock for
    // nothing. With a base price of 0.5, a multiplier of 2 and 10 cups missing, station 0 costs 5
    // * (1 * 2) = 10 and station 2 costs 5 * (3 * 2) = 30.
    return (manager->basePricePerCupToRestock() * static_cast<float>(count)) *
           (static_cast<float>(trackID + 1) * manager->multiplierForPriceBasedOnTrackStationID());
}

void RestockMenus::WriteRestockTexts(int count)
{
    // Remembers whose price the texts show, so that RefreshRestockTexts notices a change of
    // station even when the count is the same.
    m_textsStationID = RestockStationID();
    // The price comes from a fresh count, not from the parameter. Callers pass what
    // GetRestockCupCount has just returned, so the two texts agree.
    if (m_views.priceToRestockText)
        m_views.priceToRestockText->SetText(engine::NumberFormat::Format(GetRestockPrice(), PRICE_FORMAT));
    if (m_views.restockTextWithCupCount)
        m_views.restockTextWithCupCount->SetText(RESTOCK_TEXT_PREFIX + std::to_string(count));
}

void RestockMenus::RefreshRestockTexts()
{
    if (!m_open) return;
    const int count = GetRestockCupCount();
    // Another station's menu with the same count would otherwise keep the last station's price.
    if (count != m_lastCupCount || RestockStationID() != m_textsStationID) WriteRestockTexts(count);
    m_lastCupCount = count;
}

void RestockMenus::CloseRestockCupMenus()
{
    m_open = false;
    ShowMenu(m_views.restockCupMenuClicked, false);
    ShowMenu(m_views.restockCupMenuLow, false);
    ShowMenu(m_views.restockCupMenuFree, false);
    // Runs even when no menu was up, so a stray close also turns the controls on.
    SetRestockControls(true);
}

void RestockMenus::DeclineRestockCup()
{
    if (auto* ads = VTCore::Zirodadu::Ads())
        ads->ShowInterstitialAd(AdsLocation::InterstitialLocation::AFTER_RESTOCK_CUPS, nullptr);
    CloseRestockCupMenus();
}

void RestockMenus::TryPayToRestockCups()
{
    GameManagerInGame* manager = RestockManager();
    const int trackID = RestockStationID();
    if (!manager || !manager->money || trackID < 0) return;
    // Worked out once, so the price that is tested, taken and logged is the same. A balance of
    // exactly 10 does not buy a restock priced at 10.
    const float price = GetRestockPrice();
    // Strictly more cash than the price, as the offer has always asked.
    if (!(manager->money->Value() > price)) return;
    // Read before the refill, since afterwards the counter would no longer tell how many cups were
    // paid for.
    const int count = GetRestockCupCount();
    manager->money->SetValue(manager->money->Value() - price);
    engine::Log::Info("Paid ", engine::NumberFormat::Format(price, PRICE_FORMAT), " to restock ", count,
                      " cups of station ", trackID);
    manager->RefillCups(trackID);
    CloseRestockCupMenus();
    if (InterstitialManager* gate = InterstitialManager::instance.Get()) gate->ShowPostRestockCupAds();
}

void RestockMenus::WatchRestockCupRV()
{
    if (RVManager* rv = RVManager::instance.Get()) rv->RVRestockClicked();
}

void RestockMenus::RestockRVSuccessful()
{
    // The station is resolved when the reward arrives, not when the video was started, so it is
    // the one whose menu was opened last by then.
    if (GameManagerInGame* manager = RestockManager()) manager->RefillCups(RestockStationID());
    CloseRestockCupMenus();
}

void RestockMenus::FreeRestockCupsClaim()
{
    if (GameManagerInGame* manager = RestockManager()) manager->RefillCups(RestockStationID());
    CloseRestockCupMenus();
    // Written after the refill, so an interruption before this line leaves the restock unrecorded.
    engine::Engine::Instance().Prefs().SetInt(CupResourceController::KEY_FINISHED_RESTOCK, 1);
}

} // namespace Tazzaroll

namespace Tazzaroll
{

void UIManager::OpenRestockCupMenuLow(int trackID)
{
    // A refused request is not kept; the menu appears only if it is asked for again once the
    // window has gone.
    if (AnyBlockingWindowUp()) return;
    m_restockMenus.OpenRestockCupMenuLow(trackID);
}

} // namespace Tazzaroll
