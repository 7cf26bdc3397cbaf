#pragma once

namespace Tazzaroll
{

// What the tutorial queue must know of the rest of the screen before it puts a step up.
struct FTUEScreenState
{
    bool gameLoading = false;
    bool vanDecorationOpen = false;
    bool sleeveShopUp = false;
    bool vipScreenUp = false;
    bool introCamRunning = false;
    bool offlineEarningsUp = false;
    bool loyaltyCardUp = false;
    bool restockMenuOpen = false;
    bool swiping = false;
    bool brewLadderUp = false;
    bool machineUpgradePanelUp = false;
    bool rewardPopUpUp = false;
    // The finished-café pop-up or the map is up: a step over them would take the player's
    // presses (and the café's HUD) away from the way on to the next café.
    bool mapScreenUp = false;
    // The trackID of the selected station, -1 without one.
    int selectedTrackID = -1;
    // The marketing-capture switches ask for no tutorial at all.
    bool tutorialDisabled = false;
};

// Answers the queue's questions about the screen; the café answers from its in-game manager,
// its central interface and the capture switches.
class IFTUEScreen
{
public:
    virtual FTUEScreenState Read() const = 0;

protected:
    ~IFTUEScreen() = default;
};

// The café's answer: every flag read from the live scene singletons; an absent one blocks nothing.
class CafeFTUEScreen final : public IFTUEScreen
{
public:
    FTUEScreenState Read() const override;
};

} // namespace Tazzaroll
