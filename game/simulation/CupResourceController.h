#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine
{
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tazzaroll
{

class Skill;
class TimerController;
class TrackSystem;
class TrackUpgradesController;

// One station's stock of empty cups (plates, bowls): the spawners fill only while it has cups,
// it refills one cup per timer fill on the café clock and regains cups for the time away.
class CupResourceController : public engine::Behaviour
{
    ENGINE_COMPONENT(CupResourceController, "Tazzaroll.CupResourceController")
public:
    static constexpr const char* KEY_SHOWN_RESTOCK_TAP = "ShownRestockTapFTUE";
    static constexpr const char* KEY_FINISHED_RESTOCK = "FinishedRestockFTUE";
    static constexpr float DEFAULT_TRIGGER_THRESHOLD = 0.1f;
    static constexpr int DEFAULT_INFINITE_MINUTES = 3;

    int maxResourceCount = 0;
    int resourceCount = 0;
    engine::Ref<engine::Text> resourceText;
    float amountCupsSpawnedPerSecond = 1.f;
    engine::Ref<TrackUpgradesController> trackUpgradesController;
    engine::Ref<engine::Image> dishIcon;
    std::shared_ptr<const engine::Sprite> hotCupIcon;
    std::shared_ptr<const engine::Sprite> iceCupIcon;
    std::shared_ptr<const engine::Sprite> plateIcon;
    std::shared_ptr<const engine::Sprite> bowlIcon;
    bool alreadyAskedResourceLow = false;
    bool infiniteCups = false;
    engine::Ref<engine::Image> timerFill;
    float timerSpeed = 0.f;
    bool timerActive = false;
    engine::Ref<TimerController> infiniteBoostTimer;
    engine::Ref<engine::GameObject> infiniteSymbol;
    // Gets "Pulsing" while the stock is low.
    engine::Ref<engine::Animator> anim;
    std::shared_ptr<Skill> cupResourceCountSkill;
    std::string playerPrefsForCupCount;

    // "Level " + levelNo + " Track No " + trackID + " Cup Resource Count".
    static std::string CountKey(int levelNo, int trackID);

    void UpdateCupResourceCount();
    void DecreaseResourceByOne();
    void CupTaken();
    void AddResources(int resourceAmount);
    void FullyRestock();
    int GetAmountToFillUp() const { return maxResourceCount - resourceCount; }
    void UpdateText();
    void OpenRestockMenuLow(int trackID);
    void OpenRestockMenuClicked();
    void CheckPermanentInfiniteCupsUnlocked();
    void StartInfiniteCupBooster();
    void StartInfiniteCupBoosterRVReward();
    void StopInfiniteCupBooster();

    TrackSystem* GetTrackSystem() const;
    // The first-frame setup, run at most once: the bars of unselected stations stay hidden, yet
    // their spawners read the stock from the start.
    void Initialise();
    // The station's dish on the counter, once the station is known.
    void ShowDishIcon();
    // Starts the refill a stock short of cups waits for: its station could not run one while it
    // was disabled (not bought yet).
    void ResumeRefill();

protected:
    void Start() override;

private:
    // Starts the refill unless one already runs: a second routine would raise the same fill and
    // double the rate. It runs on the station, which stays active while its bar is hidden; a
    // station not bought is disabled and runs none.
    void StartTimer();
    engine::Behaviour* TimerHost();
    bool m_initialised = false;
    void ShowInfinite(bool shown);
    void SetPulsing(bool pulsing);
    void Punch();
    static engine::Routine Timer(engine::Ref<CupResourceController> self);
};

// The video button of the restock menu: a restock, or infinite cups where the remote switch
// offers them.
class SetRestockCupsButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SetRestockCupsButton, "Tazzaroll.SetRestockCupsButton")
public:
    static constexpr int DEFAULT_INFINITE_MS = 180000;

    engine::Ref<engine::GameObject> restockCupRVButton;
    engine::Ref<engine::GameObject> infiniteCupRVButton;
    engine::Ref<engine::Text> minutesCountText;

    void SetRVType();
    void WatchRestockRV();
    void WatchInfiniteCupsRV();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Tazzaroll
