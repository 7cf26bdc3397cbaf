#pragma once

namespace Tazzaroll
{

class GameManagerInGame;
class TrackSystem;

// The in-game manager's side of the cup stock: refilling a station's stock (after a restock paid
// for, watched for or given), a single cup bought, the infinite-cups booster on every station, and
// the restock price's tuning.
class CafeCupStock
{
public:
    explicit CafeCupStock(const GameManagerInGame& manager) : m_manager(manager) {}
    CafeCupStock(const CafeCupStock&) = delete;

    // The restock price's tuning: cash per missing cup, and the factor by station index.
    void SetRestockPricing(float basePricePerCupToRestock, float multiplierForPriceBasedOnTrackStationID);
    float basePricePerCupToRestock() const { return m_basePricePerCupToRestock; }
    float multiplierForPriceBasedOnTrackStationID() const
    {
        return m_multiplierForPriceBasedOnTrackStationID;
    }

    void RefillCups();
    // The restock menus name the station they were opened for; the selected one when it is none.
    void RefillCups(int trackID);
    void PurchasedCupResource();
    void ApplyInfiniteCupBoost(bool wasRVReward);
    void SetInfiniteCups();
    // The shop's permanent infinite cups reach every stock that is up.
    void UnlockInfiniteCupsPermanentUpgrade();

private:
    const GameManagerInGame& m_manager;
    float m_basePricePerCupToRestock = 0.f;
    float m_multiplierForPriceBasedOnTrackStationID = 0.f;
};

} // namespace Tazzaroll
