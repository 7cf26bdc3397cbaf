#pragma once

#include "engine/core/Object.h"

namespace engine
{
class GameObject;
class Text;
} // namespace engine

namespace Tazzaroll
{

// The café's three restock menus: the paid one (from the cup counter), the low-stock one and the
// free first restock. It alone shows and hides them and knows whether one is up; count, price and
// refill concern the station the menu was opened for.
class RestockMenus
{
public:
    static constexpr const char* RESTOCK_TEXT_PREFIX = "Restock ";

    // The menus' scene objects, handed over by the scene builder.
    struct Views
    {
        engine::Ref<engine::GameObject> restockCupMenuClicked;
        engine::Ref<engine::GameObject> restockCupMenuLow;
        engine::Ref<engine::GameObject> restockCupMenuFree;
        engine::Ref<engine::Text> restockTextWithCupCount;
        engine::Ref<engine::Text> priceToRestockText;
        engine::Ref<engine::GameObject> iceCupRestock, hotCupRestock, plateRestock, bowlRestock;
        engine::Ref<engine::GameObject> iceCupRestockLow, hotCupRestockLow, plateRestockLow, bowlRestockLow;
    };

    void Attach(Views views);
    const Views& views() const { return m_views; }

    // One of the menus is up.
    bool restockMenuOpen() const { return m_open; }
    // The station whose counter opened the menu last; -1 before any.
    int restockMenuStationID() const { return m_stationID; }
    // The count at the last text refresh, kept across openings.
    int lastCupCount() const { return m_lastCupCount; }

    // The low menu; the caller refuses it while a window that owns the screen is up.
    void OpenRestockCupMenuLow(int trackID);
    void OpenRestockCupMenuClicked(int trackID);
    void OpenFreeRestockMenu(int trackID);
    void SetRestockIconsAndInfo();
    int GetRestockCupCount() const;
    float GetRestockPrice() const;
    void CloseRestockCupMenus();
    void DeclineRestockCup();
    void TryPayToRestockCups();
    void WatchRestockCupRV();
    void RestockRVSuccessful();
    void FreeRestockCupsClaim();
    // Each frame while a menu is up: rewrites its texts when the count or the station changed.
    void RefreshRestockTexts();

private:
    void WriteRestockTexts(int count);
    int RestockStationID() const;

    Views m_views;
    bool m_open = false;
    int m_stationID = -1;
    int m_lastCupCount = 0;
    int m_textsStationID = -1;
};

} // namespace Tazzaroll
