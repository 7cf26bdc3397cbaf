#pragma once

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/simulation/Tutorial.h"
#include "game/tutorial/FTUEScreen.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Animator;
class Button;
class GameObject;
class Transform;
template <typename... Args> class SharedEvent;
} // namespace engine

namespace Tazzaroll
{
class FollowUITarget;
class SkillsController;

// The tutorial's director: one-time steps, each an overlay window, requested by whatever part of
// the game reaches their moment and closed when the player did what they ask. It refuses steps
// already seen (in this run or an earlier one), keeps them in a display queue, shows one at a time
// once the screen is free and remembers each as seen the moment it goes up.
class FTUEController : public engine::Behaviour, public ITutorial
{
    ENGINE_COMPONENT(FTUEController, "Tazzaroll.FTUEController")
public:
    // The steps and their names live with the requests the game makes (game/simulation/Tutorial.h).
    using FTUEType = Tazzaroll::FTUEType;
    static constexpr int FTUE_TYPE_COUNT = Tazzaroll::FTUE_TYPE_COUNT;
    static std::string_view FTUETypeName(FTUEType type) { return Tazzaroll::FTUETypeName(type); }

    // One step: its overlay window and where it stands.
    struct FTUEToShow
    {
        FTUEType FtueType = FTUEType::TapToMoveFTUE;
        // Carries an animator with the bool "FadedOut", which closing the step sets.
        engine::Ref<engine::GameObject> ftueWindow;
        bool ftueUp = false;
        bool shownFTUEBefore = false;
        // The invisible copy that holds the place of the control this step lifted.
        engine::Ref<engine::GameObject> placeholder;
    };

    // What each step does when it goes up and when it comes down, beyond the common part.
    class IFTUESteps
    {
    public:
        virtual void SetUpFTUE(FTUEToShow& step) = 0;
        virtual void CleanUpFTUE(FTUEToShow& step) = 0;

    protected:
        ~IFTUESteps() = default;
    };

    static constexpr const char* KEY_SHOWN_FTUE_PREFIX = Tazzaroll::KEY_SHOWN_FTUE_PREFIX;
    static constexpr const char* ANIM_FADED_OUT = "FadedOut";
    // "Shown FTUE" + the type's name, no separator: 1 once the step went up.
    static std::string ShownKey(FTUEType type) { return ShownFTUEKey(type); }

    static engine::Ref<FTUEController> instance;

    // One entry per step the scene can show; lookups take the first entry of a type.
    std::vector<std::unique_ptr<FTUEToShow>> allFTUEs;
    // The very entries of allFTUEs, waiting or up; closing removes them.
    std::vector<FTUEToShow*> ftuesToShowQueue;
    // The step shown last; it stays set after that step closes.
    FTUEToShow* currentFTUEUp = nullptr;
    float timeBetweenFTUEs = 1.f;
    // While set, a waiting step goes up one frame later.
    bool isBusy = false;
    // The placeholder of the control lifted last.
    engine::Ref<engine::GameObject> placeholderFTUEButton;
    // The café's screen unless a caller installs another (tests, other scenes).
    const IFTUEScreen* screen = nullptr;
    IFTUESteps* steps = nullptr;

    // Scene references of the café's own steps (belts, boosters, machines, cup counter), set by
    // the café's builder.
    engine::Ref<engine::GameObject> upgradeStationButtonForFTUE;
    // The tutorial's own unlock button, over the first machine's in-world one.
    engine::Ref<engine::GameObject> unlockMachineFTUEButton;
    engine::Ref<engine::GameObject> cupCounterFTUE;
    // The counter the cup-counter step lifts; found when the step goes up.
    engine::Ref<engine::GameObject> cupCounterButton;
    engine::Ref<FollowUITarget> tapTargetCupCounter;
    // Set while the cup-counter step is up: a counter tap then opens the free restock.
    bool restockTapFTUEUp = false;

    // Scene references of the steps of the screens around the café (tip meter, quests, skills,
    // van, shop, sleeve shop, brew ladder, race), set by the café's builder.
    engine::Ref<engine::GameObject> tipScreenFTUE, claimQuestFTUEScreen, skillScreenFTUE,
        purchaseSkillFTUEOne, purchaseSkillFTUETwo, vanFTUEWindow, shopButtonUnlockedFTUE, sleeveShopFTUE,
        brewLadderFTUE;
    engine::Ref<engine::GameObject> questButtonForFTUE, baseBeltSpeedButtonFTUE, skillScreenButtonForFTUE,
        purchaseSkillUpgradeWindowFTUE, brewLadderButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::GameObject> shopPopUpFTUEAdPerkIcon;
    engine::Ref<FollowUITarget> tapIndicatorQuestFTUE, tapIndicatorQuestClaimButton, tapIndicatorBrewLadder;
    engine::Ref<engine::GameObject> tapIndicatorPurchaseSkillUpgradeWindowFTUE;
    std::vector<engine::Ref<engine::Button>> skillScreenButtonsToDisableFTUE;
    engine::Ref<SkillsController> _skillsController;
    std::shared_ptr<engine::SharedEvent<>> showQuestButtonFTUE;
    // The HUD's corner-button group, with the bool "Open".
    engine::Ref<engine::Animator> cornerButtonContainer;
    // Set while the sleeve-shop step is up.
    bool sleeveShopFTUEUp = false;

    FTUEController() = default;
    FTUEController(const FTUEController&) = delete;

    // Adds a step the scene can show; the entry keeps the window given.
    FTUEToShow& AddFTUE(FTUEType type, engine::GameObject* window);

    void TryShowFTUE(FTUEType ftueType) override;
    // The same request without the seen-before test; queues at the head when nextInQueue is set,
    // and queues nothing otherwise.
    void TryShowFTUE(FTUEType ftueType, bool nextInQueue) override;
    void TryCloseFTUE(FTUEType ftueType) override;
    bool IsFTUEUp(FTUEType ftueType) const override;
    bool CheckShownFTUE(FTUEType ftueType) const override;
    bool IsFTUEQueued(FTUEType ftueType) const override { return Queued(ftueType); }
    void RemoveFTUEFromQueue(FTUEType ftueType) override;
    void ForgetShownFTUE(FTUEType ftueType) override;
    bool RestockTapFTUEUp() const override { return restockTapFTUEUp; }
    // The first entry of that type, null when the scene has none.
    FTUEToShow* GetFTUE(FTUEType ftueType) const;
    void AddFTUEToQueue(FTUEToShow& ftueToShow, bool setToTopOfQueue);
    void ShowFTUE(FTUEToShow& ftueToShow);
    void CloseFTUE(FTUEToShow& ftueClosed);
    void CheckNextFTUE();

    engine::Routine WaitAndShowNextFTUE();
    engine::Routine WaitAndShowFTUE(FTUEType ftueType);
    engine::Routine WaitAndCloseFTUE(float waitTime);

    // Lifting a HUD control above a step's window: the control moves into the window and follows
    // an invisible copy of itself left in its place, so the HUD's layout does not move. The lift
    // belongs to the step being set up (currentFTUEUp) and is dropped if that step has closed by
    // the time it comes due.
    engine::Routine WaitAndCreatePlaceholder(engine::GameObject* originalGO, engine::Transform* parent);
    engine::Routine WaitAndCreatePlaceholderWithDelay(engine::Transform* parent,
                                                      engine::GameObject* originalGO, float delay);
    void CreatePlaceholderForFTUE(engine::Transform* ftueWindow, engine::GameObject* originalGO);
    // Puts the control back where the placeholder stands and destroys the placeholder; nothing
    // without a control or a placeholder.
    void ReplacePlaceholderWithOriginal(engine::GameObject* placeholder, engine::GameObject* original);
    // The same with the placeholder of that step's own lift.
    void PutBackLiftedControl(FTUEToShow& step, engine::GameObject* original);
    // Destroys that step's placeholder without putting its control back.
    void DestroyPlaceholder(FTUEToShow& step);

    // Test hooks: plain requests.
    void TestShowRVSpeedBoostFTUE();
    void TestSkillFTUE();
    void TestUpgradeMachineFTUE();
    void TestRestockCupFTUE();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FTUEScreenState Screen() const;
    bool AnyUp() const;
    bool Queued(FTUEType type) const;
    engine::Routine LiftAtEndOfFrame(engine::GameObject* originalGO, engine::Transform* parent,
                                     FTUEToShow* owner);
    engine::Routine LiftAfterDelay(engine::Transform* parent, engine::GameObject* originalGO, float delay,
                                   FTUEToShow* owner);
    void Lift(engine::GameObject* original, engine::Transform* window, FTUEToShow* owner);
};

} // namespace Tazzaroll
