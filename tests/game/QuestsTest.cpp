/*
 * Checks how quest sets are drawn, stored and replaced, and how play events move and pay them. The
 * first fixture runs the quest manager alone on a controlled clock; a restart saves the
 * preferences, builds a new engine and sets the date, so whatever survives has come through the
 * store. The second runs the full café and adds rows with known quests to the manager's list, then
 * calls the event hooks or changes the cash balance. Progress and claim flags are stored under
 * keys made from a prefix, the kind of set and the row's number.
 */
#include "CafeFixture.h"

#include "app/CafeScene.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/quests/ProgressionContent.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestSlot.h"
#include "game/quests/QuestsManager.h"
#include "game/simulation/LocalDates.h"
#include "game/simulation/Machine.h"
#include "game/simulation/TrackSystem.h"
#include "game/ui/UIManager.h"
#include "support/EngineTest.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using Tazzaroll::Quest;
using Tazzaroll::QuestSlot;
using Tazzaroll::QuestsManager;
using Action = Quest::ActionType;

// Days are added as plain milliseconds. Because the base time is noon, a clock change of an hour
// on the way still leaves the result on the intended date.
constexpr int64_t DAY_MS = 86'400'000;
// Tuesday 10 March 2026, noon: week 11 of 2026.
constexpr int64_t TUESDAY_NOON = 1'773'144'000'000;

std::string Key(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

// The quest manager alone, started on a chosen day.
class QuestsModelTest : public testsupport::EngineTest
{
protected:
    // The base class has to set up first; the date is then fixed before a manager can read it.
    void SetUp() override
    {
        EngineTest::SetUp();
        m_clock.SetNow(TUESDAY_NOON);
    }

    engine::PreferenceStore& Prefs() { return Engine().Prefs(); }

    // A daily size of 0 means the size from the game's own data. Other values replace it, so a
    // test can ask for more quests than the pool holds.
    QuestsManager& Start(int dailySize = 0)
    {
        const auto data = Tazzaroll::ProgressionContent::Load();
        engine::GameObject* object = engine::GameObject::Create("Quests");
        // The object stays inactive until its fields are filled, since the manager draws or loads
        // its sets when it starts up. The frame stepped after activation lets that start-up
        // finish.
        object->SetActive(false);
        auto* quests = object->AddComponent<QuestsManager>();
        quests->amountOfQuestsInDailyQuests = dailySize ? dailySize : data->amountOfQuestsInDailyQuests;
        quests->amountOfQuestsInWeeklyQuests = data->amountOfQuestsInWeeklyQuests;
        // Copies the tutorial quest, so progress made in this start is not written into the loaded
        // content.
        quests->unlockFirstStationFTUEQuest = std::make_shared<Quest>(data->unlockFirstStationFTUEQuest);
        quests->unlockOneMachineFTUEQuest = std::make_shared<Quest>(data->unlockOneMachineFTUEQuest);
        object->SetActive(true);
        Step(1);
        return *quests;
    }

    // The next start, at `nowMs`.
    QuestsManager& RestartAt(int64_t nowMs, int dailySize = 0)
    {
        // The order matters: save first, because the new engine reads the saved store; set the
        // clock after the restart but before the manager starts. References to rows or managers
        // from the earlier start must not be used afterwards.
        Prefs().Save();
        RestartEngine();
        m_clock.SetNow(nowMs);
        return Start(dailySize);
    }

    // A missing key shows up as -1, which no drawn quest can have as its index.
    std::vector<int> Stored(const char* prefix, int count)
    {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i)
            indices.push_back(Prefs().GetInt(Key(prefix, i), -1));
        return indices;
    }
};

TEST_F(QuestsModelTest, AFreshInstallDrawsBothSetsWithTheTutorialQuestsLast)
{
    QuestsManager& quests = Start();
    ASSERT_EQ(quests.weeklyQuestSlots.size(), 20u);
    // Ten drawn quests and the two tutorial quests, under the slot keys 10 and 11.
    ASSERT_EQ(quests.dailyQuestSlots.size(), 12u);
    // Compares pointers, so the row must hold the manager's own quest object and not an equal
    // copy.
    EXPECT_EQ(quests.dailyQuestSlots[10]->quest, quests.unlockFirstStationFTUEQuest);
    EXPECT_EQ(quests.dailyQuestSlots[11]->quest, quests.unlockOneMachineFTUEQuest);
    EXPECT_EQ(quests.dailyQuestSlots[11]->AmountKey(), "Quest Amount Done So Fardaily11");
    EXPECT_EQ(quests.dailyQuestSlots[11]->CompleteKey(), "Quest Complete daily11");
    // The weekly rows come first.
    ASSERT_EQ(quests.questSlots.size(), 32u);
    EXPECT_EQ(quests.questSlots.front()->dailyOrWeekly, "weekly");
    EXPECT_EQ(quests.questSlots.back()->dailyOrWeekly, "daily");

    // Each entry gives the prefix, the size of the set and the size of the pool: 10 of 12 daily
    // quests and 20 of 22 weekly ones. Duplicates would shrink the set below its count, and the
    // two bounds catch missing keys and indices outside the pool.
    for (auto [prefix, count, pool] : {std::tuple{QuestsManager::KEY_DAILY_QUEST, 10, 12},
                                       std::tuple{QuestsManager::KEY_WEEKLY_QUEST, 20, 22}})
    {
        const auto indices = Stored(prefix, count);
        const std::set<int> distinct(indices.begin(), indices.end());
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(count)) << prefix;
        EXPECT_GE(*distinct.begin(), 0);
        EXPECT_LT(*distinct.rbegin(), pool);
    }
    for (const auto& slot : quests.questSlots)
    {
        // The default of -1 tells a stored zero from a key that was not written at all.
        EXPECT_EQ(Prefs().GetFloat(slot->AmountKey(), -1.f), 0.f);
        EXPECT_EQ(Prefs().GetInt(slot->CompleteKey(), -1), 0);
        EXPECT_TRUE(slot->gameObject()->activeSelf());
    }
    const auto last =
        engine::DateRules::ParseDateTime(Prefs().GetString(QuestsManager::KEY_LAST_DATE_QUESTS));
    ASSERT_TRUE(last);
    // What is stored is the midnight of the day, not the moment of the draw, so later starts
    // compare whole days.
    EXPECT_EQ(Tazzaroll::LocalDates::Milliseconds(*last), engine::DateRules::TodayLocalMidnight());

    // Once the tutorial step has been shown the daily page holds the drawn quests alone.
    Prefs().SetInt(QuestsManager::KEY_SHOWN_UNLOCKED_MACHINE_QUEST_FTUE, 1);
    // An hour later is still the same day, so the drawn set is kept and just the two tutorial rows
    // drop out, 12 to 10.
    EXPECT_EQ(RestartAt(TUESDAY_NOON + 3'600'000).dailyQuestSlots.size(), 10u);
}

TEST_F(QuestsModelTest, TheDailySetLastsForTheDayItWasDrawnOn)
{
    struct Case
    {
        const char* name;
        int64_t nextStart;
        bool kept;
    };
    // A date earlier than the stored one does not count as a new day, so setting the clock back
    // neither redraws the set nor loses progress.
    for (const Case& c : {Case{"same day", TUESDAY_NOON + 5 * 3'600'000, true},
                          Case{"next day", TUESDAY_NOON + DAY_MS, false},
                          Case{"clock set back a day", TUESDAY_NOON - DAY_MS, true},
                          Case{"two days later", TUESDAY_NOON + 2 * DAY_MS, false}})
    {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        m_clock.SetNow(TUESDAY_NOON);
        Start();
        const auto before = Stored(QuestsManager::KEY_DAILY_QUEST, 10);
        // Progress written straight into the store serves as a marker: 3 after the restart means
        // the set was kept, 0 means it was drawn again.
        Prefs().SetFloat(std::string(QuestSlot::KEY_AMOUNT_DONE) + "daily0", 3.f);
        QuestsManager& next = RestartAt(c.nextStart);
        EXPECT_EQ(next.dailyQuestSlots[0]->quest->amountDoneSoFar, c.kept ? 3.f : 0.f);
        // The indices are compared for kept sets only. A new draw may pick the same quests by
        // chance, so a difference could not be demanded there.
        if (c.kept)
        {
            EXPECT_EQ(Stored(QuestsManager::KEY_DAILY_QUEST, 10), before);
        }
    }

    // A player who starts every day gets a new set every day.
    Prefs().DeleteAll();
    m_clock.SetNow(TUESDAY_NOON);
    Start();
    // Each round relies on the date stored by the round before. If a redraw did not move that date
    // on, the marker would not show it until a later day, hence the loop over three days.
    for (int day = 1; day <= 3; ++day)
    {
        Prefs().SetFloat(std::string(QuestSlot::KEY_AMOUNT_DONE) + "daily0", 3.f);
        EXPECT_EQ(RestartAt(TUESDAY_NOON + day * DAY_MS).dailyQuestSlots[0]->quest->amountDoneSoFar, 0.f)
            << day;
    }
}

TEST_F(QuestsModelTest, TheWeeklySetLastsForItsWeekOfItsYear)
{
    // The same day of the week 52 or 53 weeks on, whichever has the same week number.
    int64_t yearLater = 0;
    const auto week = engine::DateRules::LocalWeekOf(TUESDAY_NOON);
    for (int weeks : {52, 53})
    {
        const int64_t at = TUESDAY_NOON + weeks * 7 * DAY_MS;
        const auto later = engine::DateRules::LocalWeekOf(at);
        // The week number alone is not enough: the year must also be exactly one later, or the
        // case would not test what its name says.
        if (later.week == week.week && later.year == week.year + 1) yearLater = at;
    }
    // Zero means neither distance led to the same week number, and the last case below would then
    // run at a meaningless time.
    ASSERT_NE(yearLater, 0);

    struct Case
    {
        const char* name;
        int64_t nextStart;
        bool kept;
    };
    // Monday is six days after the Tuesday, so fewer than seven days have passed and the set is
    // still replaced. What counts is the calendar week. The last case has an equal week number and
    // differs by its year alone.
    for (const Case& c : {Case{"next day, same week", TUESDAY_NOON + DAY_MS, true},
                          Case{"next Monday", TUESDAY_NOON + 6 * DAY_MS, false},
                          Case{"same week number a year later", yearLater, false}})
    {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        m_clock.SetNow(TUESDAY_NOON);
        Start();
        Prefs().SetFloat(std::string(QuestSlot::KEY_AMOUNT_DONE) + "weekly0", 5.f);
        QuestsManager& next = RestartAt(c.nextStart);
        EXPECT_EQ(next.weeklyQuestSlots[0]->quest->amountDoneSoFar, c.kept ? 5.f : 0.f);
    }
}

TEST_F(QuestsModelTest, StoredStateThatDoesNotFitDrawsANewSet)
{
    Start();
    // An index past the end of the pool, as after the pool was shortened.
    Prefs().SetInt(Key(QuestsManager::KEY_DAILY_QUEST, 3), 99);
    Prefs().SetFloat(std::string(QuestSlot::KEY_AMOUNT_DONE) + "daily0", 3.f);
    // One minute later is the same day, so the date cannot be what causes the redraw.
    QuestsManager& next = RestartAt(TUESDAY_NOON + 60'000);
    EXPECT_EQ(next.dailyQuestSlots[0]->quest->amountDoneSoFar, 0.f);
    EXPECT_LT(Prefs().GetInt(Key(QuestsManager::KEY_DAILY_QUEST, 3)), 12);

    // A last date that does not read back counts as none and is written anew.
    Prefs().SetString(QuestsManager::KEY_LAST_DATE_QUESTS, "10/03/2026 00:00:00");
    RestartAt(TUESDAY_NOON + 120'000);
    EXPECT_TRUE(engine::DateRules::ParseDateTime(Prefs().GetString(QuestsManager::KEY_LAST_DATE_QUESTS)));

    // A pool shorter than its set gives a set of the whole pool.
    Prefs().DeleteAll();
    // The 15 requested quests are cut to the 12 there are, and the two tutorial quests are added
    // on top, giving 14.
    EXPECT_EQ(RestartAt(TUESDAY_NOON, 15).dailyQuestSlots.size(), 12u + 2u);
}

TEST_F(QuestsModelTest, ANewSetStartsEveryRowUnclaimed)
{
    Start();
    // Marks row 0 as claimed in the store alone; the row learns of it when the next start loads
    // the set.
    Prefs().SetInt(std::string(QuestSlot::KEY_QUEST_COMPLETE) + "daily0", 1);
    // The claimed row stays hidden while its set lasts.
    QuestsManager& sameDay = RestartAt(TUESDAY_NOON + 60'000);
    EXPECT_TRUE(sameDay.dailyQuestSlots[0]->questComplete);
    EXPECT_FALSE(sameDay.dailyQuestSlots[0]->gameObject()->activeSelf());
    QuestsManager& nextDay = RestartAt(TUESDAY_NOON + DAY_MS);
    EXPECT_FALSE(nextDay.dailyQuestSlots[0]->questComplete);
    EXPECT_TRUE(nextDay.dailyQuestSlots[0]->gameObject()->activeSelf());
    // The stored flag has to be cleared along with the row. Otherwise the following start would
    // hide a quest of the new set that was never claimed.
    EXPECT_EQ(Prefs().GetInt(std::string(QuestSlot::KEY_QUEST_COMPLETE) + "daily0"), 0);
}

TEST_F(QuestsModelTest, ARowShowsWholeProgressAndStoresTheExactValue)
{
    struct Case
    {
        float progress;
        const char* shown;
        float fill;
        bool claimable;
    };
    // The text rounds halves to the even number, 2.5 to 2 and 3.5 to 4, while the bar uses the
    // exact share, 2.5 / 10 = 0.25. Progress of 12.5 is capped at 10/10 and a full bar on screen,
    // yet it is stored as 12.5.
    for (const Case& c : {Case{12.5f, "10/10", 1.f, true}, Case{2.5f, "2/10", 0.25f, false},
                          Case{3.5f, "4/10", 0.35f, false}, Case{10.f, "10/10", 1.f, true}})
    {
        SCOPED_TRACE(c.progress);
        engine::GameObject* row = engine::GameObject::Create("Row");
        auto* slot = row->AddComponent<QuestSlot>();
        // The row gets just the two parts this test reads, the text and the bar.
        slot->amountToComplete =
            engine::GameObject::Create("Progress", row->transform())->AddComponent<engine::Text>();
        slot->questProgressFillBar =
            engine::GameObject::Create("Fill", row->transform())->AddComponent<engine::Image>();
        auto quest = std::make_shared<Quest>();
        quest->name = "Serve 10 Orders";
        quest->amountTotalRequiredToComplete = 10;
        slot->PopulateReward(quest, 4, QuestSlot::WEEKLY, true);
        EXPECT_EQ(slot->amountToComplete->text(), "0/10");
        quest->amountDoneSoFar = c.progress;
        slot->UpdateUIAndSaveValues();
        EXPECT_EQ(slot->amountToComplete->text(), c.shown);
        EXPECT_FLOAT_EQ(slot->questProgressFillBar->fillAmount(), c.fill);
        // The full key is spelled out here, so a change in how prefix, kind and number are joined,
        // which would orphan saved progress, fails the test.
        EXPECT_FLOAT_EQ(Prefs().GetFloat("Quest Amount Done So Farweekly4"), c.progress);
        EXPECT_EQ(slot->canClaim, c.claimable);
    }
}

// The quests inside the café scene, with rows of chosen quests added to the live ones.
class QuestsCafeTest : public gametest::CafeTest
{
protected:
    QuestsManager& Quests() { return *QuestsManager::instance; }

    // Adds a quest to the manager's live list and returns its row. The default target of 1000 is
    // far above what the tests add, so rows do not complete by accident. The scope function can
    // narrow the quest to a station or machine, and runs before the row is filled.
    QuestSlot& AddRow(Action action, int target = 1000, const char* kind = QuestSlot::DAILY,
                      std::function<void(Quest&)> scope = {})
    {
        auto quest = std::make_shared<Quest>();
        quest->name = std::string(Quest::NameOf(action));
        quest->actionType = action;
        quest->amountTotalRequiredToComplete = target;
        quest->rewardType = Quest::RewardType::Cash;
        quest->rewardAmount = 300;
        if (scope) scope(*quest);
        auto* slot = engine::GameObject::Create("Test Row")->AddComponent<QuestSlot>();
        // Numbers start at 90 plus the length of the list, away from the drawn rows' 0 to 19. Each
        // added row lengthens the list, so the next one gets another key and does not share stored
        // progress.
        slot->PopulateReward(quest, 90 + static_cast<int>(Quests().questSlots.size()), kind, true);
        // Rows in this list receive the events. The new row is not put into the daily or weekly
        // list, so the sizes of those sets stay as drawn.
        Quests().questSlots.emplace_back(slot);
        return *slot;
    }

    static float Progress(const QuestSlot& slot) { return slot.quest->amountDoneSoFar; }
    float Cash() { return Tazzaroll::GameManagerInGame::instance->money->Value(); }
};

TEST_F(QuestsCafeTest, BeforeTheQuestTutorialOnlyStationsAndMachineUnlocksCount)
{
    StartCafePastIntro();
    Tazzaroll::TrackSystem& track = Track(0);
    struct Case
    {
        Action action;
        std::function<void(QuestsManager&)> hook;
        // Set for the actions that count only once the quest tutorial has been shown.
        bool gated;
        float advance;
    };
    // The hooks are called directly, without playing the event. The machine upgrade has 0 as its
    // advance because its progress depends on the machine levels in the scene; the check below
    // asks only whether it moved.
    const Case cases[] = {
        {Action::DeliverXOrders, [](QuestsManager& q) { q.DeliveredOrder(); }, true, 1.f},
        {Action::SpendXCash, [](QuestsManager& q) { q.SpentCash(10.f); }, true, 10.f},
        {Action::EarnXCash, [](QuestsManager& q) { q.EarnedCash(10.f); }, true, 10.f},
        {Action::DecorateXItems, [](QuestsManager& q) { q.SetVanDecoration(); }, true, 1.f},
        {Action::UpgradeMachineToLevelX, [](QuestsManager& q) { q.UpgradeMachine(); }, true, 0.f},
        {Action::CompleteXStores, [](QuestsManager& q) { q.CompleteCafe(); }, true, 1.f},
        {Action::UnlockXStations, [&track](QuestsManager& q) { q.PurchaseStation(track.recipeType); }, false,
         1.f},
        {Action::UnlockMachine,
         [&track](QuestsManager& q) { q.UnlockMachine(track, Tazzaroll::Machine::MachineType::IceMachine); },
         false, 1.f},
    };
    // After first: leaving the café ends the counting of spent cash.
    for (bool tutorialShown : {true, false})
    {
        // The flag changes while the café is running, so the gate has to follow the stored value
        // at each event.
        Prefs().SetInt(QuestsManager::KEY_SHOWED_QUEST_FTUE, tutorialShown ? 1 : 0);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(Quest::NameOf(c.action)) + (tutorialShown ? " after" : " before"));
            // A new row for each case starts at zero. Rows from earlier cases stay in the list and
            // may move as well, but they are not looked at again.
            QuestSlot& row = AddRow(c.action);
            c.hook(Quests());
            const bool counts = tutorialShown || !c.gated;
            if (c.action == Action::UpgradeMachineToLevelX)
                EXPECT_EQ(Progress(row) > 0.f, counts);
            else
                EXPECT_FLOAT_EQ(Progress(row), counts ? c.advance : 0.f);
        }
    }
}

TEST_F(QuestsCafeTest, SalesRoundHalfToEvenAndOnlyFallsOfTheBalanceAreSpent)
{
    StartCafePastIntro();
    // With the tutorial flag missing, neither earning nor spending would count, and the sums below
    // would stay at zero.
    ASSERT_EQ(Prefs().GetInt(QuestsManager::KEY_SHOWED_QUEST_FTUE), 1);
    QuestSlot& earn = AddRow(Action::EarnXCash);
    // Each sale is rounded before it is added: 2.5 counts as 2, then 3.5 as 4, which makes 6.
    Quests().EarnedCash(2.5f);
    EXPECT_FLOAT_EQ(Progress(earn), 2.f);
    Quests().EarnedCash(3.5f);
    EXPECT_FLOAT_EQ(Progress(earn), 6.f);

    // The scene's watcher of the cash balance.
    QuestSlot& spend = AddRow(Action::SpendXCash);
    auto& money = *Tazzaroll::GameManagerInGame::instance->money;
    // From here the balance goes 250, 150, 400. Only the fall of 100 counts, and the later rise of
    // 250 neither adds to it nor takes it back.
    money.SetValue(250.f);
    money.SetValue(150.f);
    EXPECT_FLOAT_EQ(Progress(spend), 100.f);
    money.SetValue(400.f);
    EXPECT_FLOAT_EQ(Progress(spend), 100.f);
}

TEST_F(QuestsCafeTest, StationAndMachineQuestsCountWithinTheirScope)
{
    StartCafePastIntro();
    Tazzaroll::TrackSystem& track = Track(0);
    // The other station must differ from the track's own recipe, whichever that is, or the first
    // row below would rightly count.
    const auto other = track.recipeType == Tazzaroll::Recipe::RecipeType::Latte
                           ? Tazzaroll::Recipe::RecipeType::BubbleTea
                           : Tazzaroll::Recipe::RecipeType::Latte;
    // A constant enum value, so the lambda further down can use it without capturing it. The other
    // recipe is chosen at run time and has to be captured.
    const auto machine = Tazzaroll::Machine::MachineType::IceMachine;
    QuestSlot& otherStation = AddRow(Action::UnlockMachine, 1000, QuestSlot::DAILY,
                                     [other](Quest& q)
                                     {
                                         q.anyStation = false;
                                         q.stationRecipeType = other;
                                     });
    // Without a scope function the quest keeps its default of accepting any station and any
    // machine.
    QuestSlot& anyStation = AddRow(Action::UnlockMachine);
    QuestSlot& otherMachine = AddRow(Action::UnlockMachine, 1000, QuestSlot::DAILY,
                                     [](Quest& q)
                                     {
                                         q.anyMachine = false;
                                         q.machineType = Tazzaroll::Machine::MachineType::Blender;
                                     });
    // Both limits are set here, and both match the event, so the row counts.
    QuestSlot& thisMachine = AddRow(Action::UnlockMachine, 1000, QuestSlot::DAILY,
                                    [&track](Quest& q)
                                    {
                                        q.anyStation = false;
                                        q.stationRecipeType = track.recipeType;
                                        q.anyMachine = false;
                                        q.machineType = machine;
                                    });
    Quests().UnlockMachine(track, machine);
    EXPECT_EQ(Progress(otherStation), 0.f);
    EXPECT_EQ(Progress(anyStation), 1.f);
    EXPECT_EQ(Progress(otherMachine), 0.f);
    EXPECT_EQ(Progress(thisMachine), 1.f);

    // These rows are weekly while the unscoped one is daily, which shows that one event reaches
    // both kinds.
    const auto scoped = [this](Tazzaroll::Recipe::RecipeType recipe) -> QuestSlot&
    {
        return AddRow(Action::UnlockXStations, 1000, QuestSlot::WEEKLY,
                      [recipe](Quest& q)
                      {
                          q.anyStation = false;
                          q.stationRecipeType = recipe;
                      });
    };
    QuestSlot& any = AddRow(Action::UnlockXStations);
    QuestSlot& latte = scoped(Tazzaroll::Recipe::RecipeType::Latte);
    QuestSlot& bubbleTea = scoped(Tazzaroll::Recipe::RecipeType::BubbleTea);
    Quests().PurchaseStation(Tazzaroll::Recipe::RecipeType::Latte);
    EXPECT_EQ(Progress(any), 1.f);
    EXPECT_EQ(Progress(latte), 1.f);
    EXPECT_EQ(Progress(bubbleTea), 0.f);
}

TEST_F(QuestsCafeTest, AMachineUpgradeSetsTheQuestsOneAboveTheHighestLevelSeen)
{
    StartCafePastIntro();
    QuestSlot& row = AddRow(Action::UpgradeMachineToLevelX, 10);
    auto machines = engine::FindObjectsOfType<Tazzaroll::Machine>(true);
    ASSERT_FALSE(machines.empty());
    // The raised machine must end up as the highest one, so the others have to be below level 3.
    // If one were higher, the expected 4 would be wrong.
    for (auto* machine : machines)
        ASSERT_LT(machine->currentMachineLevel, 3);
    machines.front()->currentMachineLevel = 3;
    Quests().UpgradeMachine();
    // The progress is the highest level plus one, 3 + 1 = 4. It is set to that value, not added
    // to.
    EXPECT_EQ(Progress(row), 4.f);
    // The highest level seen in the scene is never lowered.
    machines.front()->currentMachineLevel = 1;
    // The machine is back at level 1, and the maximum remembered from the call before still gives
    // 4.
    Quests().UpgradeMachine();
    EXPECT_EQ(Progress(row), 4.f);
}

TEST_F(QuestsCafeTest, ClaimingPaysOnceAndTheDotsFollowWhatIsLeftToClaim)
{
    StartCafePastIntro();
    QuestsManager& quests = Quests();
    // The helper below returns true for an empty list, so there has to be at least one dot for its
    // answer to mean anything.
    ASSERT_FALSE(quests.finishedQuestIconNotis.empty());
    const auto hudDots = [&quests]
    {
        for (const auto& dot : quests.finishedQuestIconNotis)
            if (!dot->activeSelf()) return false;
        return true;
    };
    // The targets of 1 and 2 let the first order finish the daily quest alone and the second
    // finish the weekly one.
    QuestSlot& daily = AddRow(Action::DeliverXOrders, 1, QuestSlot::DAILY);
    QuestSlot& weekly = AddRow(Action::DeliverXOrders, 2, QuestSlot::WEEKLY);
    EXPECT_FALSE(hudDots());
    quests.DeliveredOrder();
    EXPECT_TRUE(daily.canClaim);
    EXPECT_FALSE(weekly.canClaim);
    EXPECT_TRUE(hudDots());
    EXPECT_TRUE(quests.finishedQuestIconNotiDailyTab->activeSelf());
    EXPECT_FALSE(quests.finishedQuestIconNotiWeeklyTab->activeSelf());
    quests.DeliveredOrder();
    EXPECT_TRUE(weekly.canClaim);
    EXPECT_TRUE(quests.finishedQuestIconNotiWeeklyTab->activeSelf());

    const float before = Cash();
    daily.ClaimReward();
    EXPECT_FALSE(daily.gameObject()->activeSelf());
    EXPECT_EQ(Prefs().GetInt(daily.CompleteKey()), 1);
    EXPECT_FALSE(quests.finishedQuestIconNotiDailyTab->activeSelf());
    // The daily tab has nothing left to claim, but the weekly quest does, so the dots outside the
    // quest screen stay on. They go out after the last claim.
    EXPECT_TRUE(hudDots());
    // A second press pays nothing more.
    daily.ClaimReward();
    // Gives the payment time to arrive in full, so a second payout would show up as 600 and not
    // 300.
    StepSeconds(4.0, DT);
    EXPECT_FLOAT_EQ(Cash() - before, 300.f);

    weekly.ClaimReward();
    EXPECT_FALSE(hudDots());
    EXPECT_FALSE(quests.finishedQuestIconNotiWeeklyTab->activeSelf());
    // A claimed row still counts.
    quests.DeliveredOrder();
    // Two orders reached the target and this third one takes progress to 3, past the target of 2.
    EXPECT_FLOAT_EQ(Progress(weekly), 3.f);
}

// The two tutorial quests pay once: a claimed one never comes back, and once both are claimed
// the next days' sets hold the drawn quests alone.
TEST_F(QuestsCafeTest, TutorialQuestsPayOnceAndStayAwayOnTheNextDays)
{
    for (const bool claimBoth : {true, false})
    {
        SCOPED_TRACE(claimBoth ? "both claimed" : "the first claimed");
        Prefs().DeleteAll();
        // No tutorial step comes up over the quest screen; the quests' own step is not asked for
        // (the café asks for it on the quest screen only after its menu-button step, and showing
        // it marks the tutorial quests as done).
        using Tutorial = Tazzaroll::FTUEController;
        for (int type = 0; type < Tutorial::FTUE_TYPE_COUNT; ++type)
            if (const auto step = static_cast<Tutorial::FTUEType>(type);
                step != Tutorial::FTUEType::UnlockedMachineQuestFTUE &&
                step != Tutorial::FTUEType::UnlockedMachineQuestMenuButtonFTUE)
                Prefs().SetInt(Tutorial::ShownKey(step), 1);
        // The date is set before the café starts, because the sets are drawn for the day found at
        // the start.
        m_clock.SetNow(TUESDAY_NOON);
        StartCafePastIntro();
        Tazzaroll::TrackSystem& track = Track(0);
        // This purchase and the unlock after it fulfil the two tutorial quests, one each.
        Quests().PurchaseStation(track.recipeType);
        Quests().UnlockMachine(track, Tazzaroll::Machine::MachineType::IceMachine);
        Tazzaroll::UIManager::instance->OpenQuestScreen();
        Step(2, DT);
        engine::InputSimulator input;
        std::vector<QuestSlot*> tutorial{Quests().GetFTUEQuestSlot(),
                                         Quests().GetUnlockMachineFTUEQuestSlot()};
        ASSERT_TRUE(tutorial[0] && tutorial[1]);
        // Cash and coffee coins together: the two quests pay in either.
        const auto wealth = [this]
        { return Cash() + static_cast<float>(Tazzaroll::GameManagerInGame::instance->coffeeCoins->Value()); };
        const float before = wealth();
        for (std::size_t i = 0; i < (claimBoth ? 2u : 1u); ++i)
        {
            ASSERT_TRUE(tutorial[i]->canClaim);
            // Presses the button through input at a point where it can be reached, so a claim
            // covered by something else on the screen fails here. A direct call to the claim
            // method would miss that.
            const auto at = testsupport::ReachablePressPoint(
                testsupport::FindDeep(tutorial[i]->gameObject(), "Claim Button"));
            ASSERT_TRUE(at) << "the claim of tutorial quest " << i << " cannot be pressed";
            input.Tap(*at);
            Step(3, DT);
            EXPECT_TRUE(tutorial[i]->questComplete);
        }
        StepSeconds(2.0, DT);
        // Asks only for a gain, because the two rewards may come in different currencies and the
        // sum is not tied to their amounts.
        EXPECT_GT(wealth(), before);
        Prefs().Save();

        // The next two days.
        for (int day = 1; day <= 2; ++day)
        {
            SCOPED_TRACE(day);
            RestartEngine();
            m_clock.SetNow(TUESDAY_NOON + day * DAY_MS);
            // The café belongs to the engine that was just replaced, so it is registered again
            // before it can be started.
            tazzaroll::app::RegisterCafe();
            StartCafePastIntro();
            Tazzaroll::TrackSystem& next = Track(0);
            // Repeats the events of the first day, so a claimed tutorial quest would have its
            // chance to complete and pay again.
            Quests().PurchaseStation(next.recipeType);
            Quests().UnlockMachine(next, Tazzaroll::Machine::MachineType::IceMachine);
            QuestSlot* first = Quests().GetFTUEQuestSlot();
            QuestSlot* second = Quests().GetUnlockMachineFTUEQuestSlot();
            if (claimBoth)
            {
                EXPECT_EQ(first, nullptr);
                EXPECT_EQ(second, nullptr);
                EXPECT_EQ(Quests().dailyQuestSlots.size(), 10u);
            }
            else
            {
                ASSERT_TRUE(first && second);
                // Drawn rows lose their claimed flag with a new day. The tutorial row has to keep
                // it across the redraw, or its reward could be collected daily.
                EXPECT_TRUE(first->questComplete);
                EXPECT_FALSE(first->gameObject()->activeSelf());
                EXPECT_TRUE(second->canClaim);
            }
            const float now = wealth();
            // The claimed row is hidden and has no button to press, so the claim is called
            // directly. With both quests claimed there is no row at all, and the check is that
            // waiting alone pays nothing.
            if (first) first->ClaimReward();
            StepSeconds(2.0, DT);
            EXPECT_FLOAT_EQ(wealth(), now) << "a claimed tutorial quest paid again";
            Prefs().Save();
        }
    }
}

TEST_F(QuestsCafeTest, APaidRedrawTakesOneCoffeeCoinForANewDailySet)
{
    StartCafePastIntro();
    QuestsManager& quests = Quests();
    auto& coins = *Tazzaroll::GameManagerInGame::instance->coffeeCoins;
    // With no coin the request must leave the set as it is and show no confirmation.
    coins.SetValue(0);
    // Copies the list of references, not the rows, so the old rows can still be asked after once
    // the manager has replaced its own list.
    const std::vector<engine::Ref<QuestSlot>> before = quests.dailyQuestSlots;
    quests.ResetDailyQuests();
    EXPECT_EQ(quests.dailyQuestSlots, before);
    EXPECT_FALSE(quests.confirmResetDailyQuestsPopup->activeSelf());

    coins.SetValue(1);
    // Gives an old row some progress, so the zeros checked below show that new rows with fresh
    // quests have taken over.
    before.front()->quest->amountDoneSoFar = 3.f;
    quests.OpenResetDailyQuestsWindow();
    EXPECT_TRUE(quests.resetDailyQuestsPopup->activeSelf());
    quests.ResetDailyQuests();
    EXPECT_EQ(coins.Value(), 0);
    EXPECT_FALSE(quests.resetDailyQuestsPopup->activeSelf());
    EXPECT_TRUE(quests.confirmResetDailyQuestsPopup->activeSelf());
    ASSERT_EQ(quests.dailyQuestSlots.size(), before.size());
    for (const auto& slot : quests.dailyQuestSlots)
        EXPECT_EQ(slot->quest->amountDoneSoFar, 0.f);
    // The old rows may outlive the redraw for a while, and the confirmation fades on its own, so
    // both are checked after 2.5 s.
    StepSeconds(2.5, DT);
    // A reference to a destroyed object reads as false.
    for (const auto& slot : before)
        EXPECT_FALSE(slot);
    // The combined list must have dropped the old rows too; otherwise events would still be sent
    // to rows that no longer exist.
    EXPECT_EQ(quests.questSlots.size(), quests.weeklyQuestSlots.size() + quests.dailyQuestSlots.size());
    EXPECT_TRUE(quests.confirmResetDailyQuestsPopupAnim->GetBool(QuestsManager::ANIM_FADED_OUT));
}

TEST_F(QuestsCafeTest, ThePagesSwitchAndTheScreenReopensOnTheLastOne)
{
    StartCafePastIntro();
    QuestsManager& quests = Quests();
    quests.SetToWeeklyScreen();
    EXPECT_EQ(quests.currentScreen, QuestsManager::CurrentScreen::Weekly);
    EXPECT_FALSE(quests.dailyQuestScrollView->gameObject()->activeSelf());
    EXPECT_TRUE(quests.weeklyQuestScrollView->gameObject()->activeSelf());
    EXPECT_EQ(quests.header->text(), "Weekly Quests");
    EXPECT_TRUE(quests.weeklyTabAnim->GetBool(QuestsManager::ANIM_OPEN));
    EXPECT_FALSE(quests.dailyTabAnim->GetBool(QuestsManager::ANIM_OPEN));
    quests.SetToDailyScreen();
    // Changes the remembered page without switching to it, so the daily page is still showing.
    // Opening the screen has to follow this field and not whichever page was visible.
    quests.currentScreen = QuestsManager::CurrentScreen::Weekly;
    quests.OpenCurrentPage();
    EXPECT_TRUE(quests.weeklyQuestScrollView->gameObject()->activeSelf());
    EXPECT_EQ(quests.header->text(), "Weekly Quests");
}

} // namespace
