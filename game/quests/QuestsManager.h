#pragma once

#include "engine/core/Object.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/scene/Component.h"
#include "game/quests/Quest.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/QuestProgress.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class GameObject;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class QuestBundle;
class QuestSlot;
class TrackSystem;

// The café's quests: a daily and a weekly set drawn from the packaged pools, kept across starts
// while their day and week last, shown as rows of the quest screen's two pages and advanced by
// the progress hooks that the café, the upgrades and the van call.
class QuestsManager : public engine::Behaviour, public IQuestPages, public IQuestProgress
{
    ENGINE_COMPONENT(QuestsManager, "Tazzaroll.QuestsManager")
public:
    enum class CurrentScreen
    {
        Daily = 0,
        Weekly = 1,
    };

    static constexpr const char* KEY_DAILY_QUEST = "Daily Quest ";
    static constexpr const char* KEY_WEEKLY_QUEST = "Weekly Quest ";
    static constexpr const char* KEY_LAST_DATE_QUESTS = "LastDateQuests";
    // The local day the stored daily set was drawn.
    static constexpr const char* KEY_DAILY_QUESTS_DRAWN = "DailyQuestsDrawnDate";
    static constexpr const char* KEY_SHOWED_QUEST_FTUE = "Showed Quest FTUE";
    static constexpr const char* KEY_SHOWN_UNLOCKED_MACHINE_QUEST_FTUE = "Shown FTUEUnlockedMachineQuestFTUE";
    static constexpr const char* KEY_SHOWN_SHOW_VAN_FTUE = "Shown FTUEShowVanFTUE";
    static constexpr const char* DAILY_HEADER = "Daily Quests";
    static constexpr const char* WEEKLY_HEADER = "Weekly Quests";
    static constexpr const char* ANIM_OPEN = "Open";
    static constexpr const char* ANIM_FADED_OUT = "FadedOut";
    static constexpr float CONFIRM_POPUP_SECONDS = 2.f;

    static engine::Ref<QuestsManager> instance;
    // The manager, unless the event café is loaded, where only some hooks count.
    static QuestsManager* InNormalCafe();

    std::vector<std::shared_ptr<Quest>> dailyQuests;
    std::vector<std::shared_ptr<Quest>> weeklyQuests;
    std::int32_t amountOfQuestsInDailyQuests = 10;
    std::int32_t amountOfQuestsInWeeklyQuests = 20;

    // Makes one row under the given page container; without it a bare row is made.
    std::function<QuestSlot*(engine::Transform* container)> slotTemplate;
    std::vector<engine::Ref<engine::GameObject>> placeholderQuestSlots;
    engine::Ref<engine::Transform> dailyQuestSlotContainer;
    engine::Ref<engine::Transform> weeklyQuestSlotContainer;
    engine::Ref<engine::ScrollRect> dailyQuestScrollView;
    engine::Ref<engine::ScrollRect> weeklyQuestScrollView;
    engine::Ref<engine::Text> header;
    engine::Ref<engine::GameObject> dailyTab;
    engine::Ref<engine::GameObject> weeklyTab;
    engine::Ref<engine::Animator> dailyTabAnim;
    engine::Ref<engine::Animator> weeklyTabAnim;

    std::vector<engine::Ref<QuestSlot>> questSlots;
    std::vector<engine::Ref<QuestSlot>> dailyQuestSlots;
    std::vector<engine::Ref<QuestSlot>> weeklyQuestSlots;

    std::vector<engine::Ref<engine::GameObject>> finishedQuestIconNotis;
    engine::Ref<engine::GameObject> finishedQuestIconNotiDailyTab;
    engine::Ref<engine::GameObject> finishedQuestIconNotiWeeklyTab;

    std::shared_ptr<Quest> unlockFirstStationFTUEQuest;
    std::shared_ptr<Quest> unlockOneMachineFTUEQuest;

    engine::Ref<engine::GameObject> resetDailyQuestsPopup;
    engine::Ref<engine::GameObject> resetWeeklyQuestsPopup;
    engine::Ref<engine::GameObject> confirmResetDailyQuestsPopup;
    engine::Ref<engine::GameObject> confirmResetWeeklyQuestsPopup;
    engine::Ref<engine::Animator> confirmResetDailyQuestsPopupAnim;
    engine::Ref<engine::Animator> confirmResetWeeklyQuestsPopupAnim;

    CurrentScreen currentScreen = CurrentScreen::Daily;
    std::int32_t currentLargestUpgradeMachineLevel = 0;

    QuestsManager() = default;
    QuestsManager(const QuestsManager&) = delete;

    // Roll-over tests.
    engine::DateTime GetLastLoggedInDate();
    static int GetDaysDifference(engine::DateTime lastLoggedIn);
    // Same week of the week-based year (weeks from Monday, week 1 holding four days of the year).
    static bool IsSameWeek(engine::DateTime date1, engine::DateTime date2);

    // Sets.
    void GenerateDailyQuests();
    void GenerateWeeklyQuests();
    // Rebuild the stored set; false (with a warning) when a stored index lies outside the pool.
    bool LoadDailyQuestsFromToday();
    bool LoadWeeklyQuestsFromThisWeek();
    void PopulateDailyQuests(bool resetAmount);
    void PopulateWeeklyQuests(bool resetAmount);

    // Pages.
    void SetToDailyScreen();
    void SetToWeeklyScreen();
    void OpenCurrentPage() override;

    // The paid redraw.
    void OpenResetDailyQuestsWindow();
    void OpenResetWeeklyQuestsWindow();
    void ResetDailyQuests();
    void ResetWeeklyQuests();

    // Progress hooks.
    void DeliveredOrder() override;
    void SpentCash(float cashSpent) override;
    void EarnedCash(float cashEarned) override;
    void UpgradeMachine() override;
    void SetVanDecoration() override;
    void PurchaseStation(Recipe::RecipeType recipeType) override;
    void CompleteCafe() override;
    void AddTimeHeld(float deltaTime) override;
    void UpgradeStationLevel(Recipe::RecipeType recipeType) override;
    void UnlockMachine(const TrackSystem& machineTrackSystem, Machine::MachineType machineType) override;

    // Ordering, dots and the machine-level maximum.
    void SortQuests();
    void CheckQuestsClaimable();
    void CheckCurrentLargestUpgradeMachineLevel();

    // The tutorial's lookups.
    QuestSlot* GetFTUEQuestSlot() const;
    QuestSlot* GetUnlockMachineFTUEQuestSlot() const;
    // After a claim: once both tutorial quests are paid, they are marked as done for good.
    void CheckTutorialQuestsClaimed();

    // The live slots that still exist.
    std::vector<QuestSlot*> LiveSlots() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Kind
    {
        Daily,
        Weekly,
    };
    struct Page;
    Page PageOf(Kind kind);

    void Generate(Kind kind);
    bool LoadStored(Kind kind);
    void Populate(Kind kind, bool resetAmount);
    void SetToScreen(Kind kind);
    void Reset(Kind kind);
    // Adds `amount` to every live quest of the action (within `matches`, when given) and
    // refreshes its slot.
    void Advance(Quest::ActionType action, float amount,
                 const std::function<bool(const Quest&)>& matches = {});
    static bool QuestTutorialShown();

    engine::Routine WaitAndCheckQuestsCanClaim();
    engine::Routine DeactivatePopupAfterTime(engine::Ref<engine::Animator> popup);
    engine::Routine ClearNullQuests();

    bool m_leftCafe = false;
};

} // namespace Tazzaroll
