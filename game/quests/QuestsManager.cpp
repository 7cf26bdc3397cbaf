/*
 * Draws, stores and shows the daily and weekly quest sets and feeds game progress into them. Start
 * decides for each set whether the stored one still holds, loads or generates it, and Populate
 * then builds one QuestSlot row per quest. Both kinds share the same code through Page, which
 * gathers the members belonging to one of them. The progress hooks go through Advance, which
 * changes the quests of matching rows and lets each row save itself and report back for sorting
 * and dots. Destroyed rows linger in questSlots for a while, so loops over all rows go through
 * LiveSlots.
 */
#include "game/quests/QuestsManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/quests/QuestBundle.h"
#include "game/quests/QuestSlot.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/GameUi.h"
#include "game/simulation/LocalDates.h"
#include "game/simulation/Machine.h"
#include "game/simulation/TrackSystem.h"
#include "services/extensions/ListExtensions.h"

#include <algorithm>
#include <cmath>

namespace Tazzaroll
{

engine::Ref<QuestsManager> QuestsManager::instance;

namespace
{
// The comma expression registers the hook during static initialisation and yields true; the hook
// drops the static reference when the engine resets, so it doesn't outlive the objects of that
// run.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { QuestsManager::instance = nullptr; }), true);

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

void ScrollToTop(const engine::Ref<engine::ScrollRect>& view)
{
    if (view) view->SetNormalizedPosition(engine::Vector2(0.f, 1.f));
}

bool Alive(const engine::Ref<QuestSlot>& slot)
{
    // Reset destroys the row's game object rather than the slot, so a request on either one counts
    // as gone.
    return slot && !slot->IsDestroyRequested() && !slot->gameObject()->IsDestroyRequested();
}

// The tenth of the target the progress has reached, for the progress lines of the log.
int Tenth(const Quest& quest)
{
    // 37 done of 100 gives 0.37, then 3.7, then 3. The ratio is capped at 1, so overshoot stays at
    // 10, and a target of zero yields 0 instead of dividing.
    const float target = static_cast<float>(quest.amountTotalRequiredToComplete);
    return target > 0.f ? static_cast<int>(std::floor(std::min(quest.amountDoneSoFar / target, 1.f) * 10.f))
                        : 0;
}
} // namespace

// The reference members point into the manager, so clearing or filling page.set changes
// dailyQuests or weeklyQuests directly. A Page must not outlive its manager, and the field order
// must match the two initialiser lists in PageOf.
struct QuestsManager::Page
{
    const char* kind;
    const char* keyPrefix;
    const char* poolPath;
    std::int32_t size;
    std::vector<std::shared_ptr<Quest>>& set;
    std::vector<engine::Ref<QuestSlot>>& slots;
    engine::Ref<engine::Transform>& container;
    engine::Ref<engine::ScrollRect>& view;
    engine::Ref<engine::GameObject>& tabDot;
    engine::Ref<engine::GameObject>& offer;
    engine::Ref<engine::GameObject>& confirm;
    engine::Ref<engine::Animator>& confirmAnim;
};

QuestsManager::Page QuestsManager::PageOf(Kind kind)
{
    if (kind == Kind::Daily)
        return {QuestSlot::DAILY,
                KEY_DAILY_QUEST,
                QuestBundle::DAILY_PATH,
                amountOfQuestsInDailyQuests,
                dailyQuests,
                dailyQuestSlots,
                dailyQuestSlotContainer,
                dailyQuestScrollView,
                finishedQuestIconNotiDailyTab,
                resetDailyQuestsPopup,
                confirmResetDailyQuestsPopup,
                confirmResetDailyQuestsPopupAnim};
    return {QuestSlot::WEEKLY,
            KEY_WEEKLY_QUEST,
            QuestBundle::WEEKLY_PATH,
            amountOfQuestsInWeeklyQuests,
            weeklyQuests,
            weeklyQuestSlots,
            weeklyQuestSlotContainer,
            weeklyQuestScrollView,
            finishedQuestIconNotiWeeklyTab,
            resetWeeklyQuestsPopup,
            confirmResetWeeklyQuestsPopup,
            confirmResetWeeklyQuestsPopupAnim};
}

QuestsManager* QuestsManager::InNormalCafe()
{
    // Without a game manager the café counts as a normal one. The result can be null in either
    // case, so callers have to test it.
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return manager && manager->IsEventLevelLoaded ? nullptr : instance.Get();
}

// ---- creation and start-up --------------------------------------------------------------------

void QuestsManager::Awake()
{
    (void)s_resetRegistered;
    instance = this;
    IQuestProgress::Install(this, this);
}

void QuestsManager::OnDestroy()
{
    // Clears the registration only when it still names this object, so a manager that has already
    // taken over keeps its place.
    if (instance.Get() == this) instance = nullptr;
    IQuestProgress::Uninstall(this);
    if (IGameUi* ui = IGameUi::Current(); ui && ui->QuestPages() == this) ui->SetQuestPages(nullptr);
}

void QuestsManager::Start()
{
    // The central UI opens the quest screen on the page shown last.
    if (IGameUi* ui = IGameUi::Current()) ui->SetQuestPages(this);
    for (const auto& placeholder : placeholderQuestSlots)
        Show(placeholder, false);
    // Reads the previous start's date and overwrites it with today in the same call, so it may run
    // only once per start; a second call would return today.
    const engine::DateTime last = GetLastLoggedInDate();
    const engine::DateTime today = LocalDates::Today();

    // A daily set lasts for the local day it was drawn on; a set stored before that day was
    // kept counts from the last start.
    const engine::DateTime drawn = LocalDates::Read(KEY_DAILY_QUESTS_DRAWN).value_or(last);
    // The load comes last in the chain, so it runs only for a set that exists and was drawn today.
    // When any test fails, a new set is drawn and its rows start from zero.
    const bool keepDaily = Prefs().HasKey(std::string(KEY_DAILY_QUEST) + "0") &&
                           GetDaysDifference(drawn) < 1 && LoadDailyQuestsFromToday();
    if (!keepDaily) GenerateDailyQuests();

    // The weekly set is judged by the previous start, not by a draw date. Each start rewrites that
    // date and replaces an outdated set, so a last start in this week means the stored set belongs
    // to this week too.
    const bool keepWeekly = Prefs().HasKey(std::string(KEY_WEEKLY_QUEST) + "0") && IsSameWeek(today, last) &&
                            LoadWeeklyQuestsFromThisWeek();
    if (!keepWeekly) GenerateWeeklyQuests();
    PopulateWeeklyQuests(!keepWeekly);
    PopulateDailyQuests(!keepDaily);
    CheckCurrentLargestUpgradeMachineLevel();
    engine::Log::Info("Quests: daily set ", keepDaily ? "kept" : "drawn", " (", dailyQuests.size(),
                      " quests), weekly set ", keepWeekly ? "kept" : "drawn", " (", weeklyQuests.size(),
                      " quests)");
}

// ---- roll-over tests --------------------------------------------------------------------------

engine::DateTime QuestsManager::GetLastLoggedInDate()
{
    // On the first start nothing is stored and today is returned, which makes the day difference
    // zero and the week the same.
    const engine::DateTime today = LocalDates::Today();
    const auto stored = LocalDates::Read(KEY_LAST_DATE_QUESTS);
    LocalDates::Write(KEY_LAST_DATE_QUESTS, today);
    return stored.value_or(today);
}

int QuestsManager::GetDaysDifference(engine::DateTime lastLoggedIn)
{
    return LocalDates::DaysUntilToday(lastLoggedIn);
}

bool QuestsManager::IsSameWeek(engine::DateTime date1, engine::DateTime date2)
{
    return engine::DateRules::LocalWeekOf(LocalDates::Milliseconds(date1)) ==
           engine::DateRules::LocalWeekOf(LocalDates::Milliseconds(date2));
}

// ---- sets -------------------------------------------------------------------------------------

void QuestsManager::GenerateDailyQuests()
{
    Generate(Kind::Daily);
}

void QuestsManager::GenerateWeeklyQuests()
{
    Generate(Kind::Weekly);
}

bool QuestsManager::LoadDailyQuestsFromToday()
{
    return LoadStored(Kind::Daily);
}

bool QuestsManager::LoadWeeklyQuestsFromThisWeek()
{
    return LoadStored(Kind::Weekly);
}

namespace
{
// How many quests a set of `size` takes from the pool: all of them when the pool is shorter.
std::size_t SetLength(const QuestBundle& pool, std::int32_t size, const char* kind)
{
    // A negative size counts as zero; otherwise the cast to an unsigned type would turn it into a
    // huge count.
    const auto wanted = static_cast<std::size_t>(std::max(size, 0));
    if (pool.questsInBundle.size() >= wanted) return wanted;
    engine::Log::Warning("The ", kind, " quest pool holds ", pool.questsInBundle.size(),
                         " quests for a set of ", wanted, ": the set takes them all");
    return pool.questsInBundle.size();
}
} // namespace

void QuestsManager::Generate(Kind kind)
{
    Page page = PageOf(kind);
    page.set.clear();
    const auto pool = QuestBundle::Load(page.poolPath);
    if (!pool) return;
    // Shuffling the positions and taking the first ones means no pool entry is drawn twice. With
    // five quests shuffled to 3, 0, 4, 1, 2 and a set size of three, the values 3, 0 and 4 are
    // stored under "Daily Quest 0" to "Daily Quest 2".
    std::vector<int> indices(pool->questsInBundle.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<int>(i);
    VTGameCore::ListExtensions::Shuffle(indices);
    const std::size_t length = SetLength(*pool, page.size, page.kind);
    for (std::size_t i = 0; i < length; ++i)
    {
        // Only the position in the pool is stored, so reordering a packaged pool changes which
        // quests a stored set stands for.
        Prefs().SetInt(page.keyPrefix + std::to_string(i), indices[i]);
        page.set.push_back(pool->questsInBundle[static_cast<std::size_t>(indices[i])]);
    }
    // Only the daily set needs its draw date; Start tests the weekly one against the last start.
    // When the pool fails to load, the early return leaves the old date and indices in place.
    if (kind == Kind::Daily) LocalDates::Write(KEY_DAILY_QUESTS_DRAWN, LocalDates::Today());
}

bool QuestsManager::LoadStored(Kind kind)
{
    Page page = PageOf(kind);
    page.set.clear();
    const auto pool = QuestBundle::Load(page.poolPath);
    if (!pool) return false;
    const std::size_t length = SetLength(*pool, page.size, page.kind);
    for (std::size_t i = 0; i < length; ++i)
    {
        const int index = Prefs().GetInt(page.keyPrefix + std::to_string(i), 0);
        // Guards against a pool that has become shorter than when the set was drawn. The
        // half-built set is dropped, and false makes Start generate a new one.
        if (index < 0 || static_cast<std::size_t>(index) >= pool->questsInBundle.size())
        {
            engine::Log::Warning("The stored ", page.kind, " quest ", i, " (", index,
                                 ") lies outside its pool: a new set is drawn");
            page.set.clear();
            return false;
        }
        page.set.push_back(pool->questsInBundle[static_cast<std::size_t>(index)]);
    }
    return true;
}

void QuestsManager::PopulateDailyQuests(bool resetAmount)
{
    Populate(Kind::Daily, resetAmount);
}

void QuestsManager::PopulateWeeklyQuests(bool resetAmount)
{
    Populate(Kind::Weekly, resetAmount);
}

void QuestsManager::Populate(Kind kind, bool resetAmount)
{
    Page page = PageOf(kind);
    // The tutorial quests go behind the drawn ones, so after ten daily quests they take slots 10
    // and 11. They are added on every populate until both have been claimed, and they are never
    // part of the stored indices.
    if (kind == Kind::Daily && Prefs().GetInt(KEY_SHOWN_UNLOCKED_MACHINE_QUEST_FTUE) != 1)
        for (const auto& tutorial : {unlockFirstStationFTUEQuest, unlockOneMachineFTUEQuest})
            if (tutorial) page.set.push_back(tutorial);

    for (std::size_t n = 0; n < page.set.size(); ++n)
    {
        QuestSlot* slot = slotTemplate ? slotTemplate(page.container.Get()) : nullptr;
        if (!slot)
            slot = engine::GameObject::Create(std::string("Quest Slot ") + page.kind + std::to_string(n),
                                              page.container.Get())
                       ->AddComponent<QuestSlot>();
        // The tutorial quests are not daily ones: a new day keeps what was done and claimed of them.
        const bool tutorial = page.set[n] && (page.set[n] == unlockFirstStationFTUEQuest ||
                                              page.set[n] == unlockOneMachineFTUEQuest);
        // The first populate writes this key with 0, so its presence shows that the tutorial row
        // has been set up before. From then on a reset of the set leaves that row's amount and
        // claim alone. This relies on the quest keeping the same slot number.
        const bool kept = tutorial && Prefs().HasKey(QuestSlot::KEY_QUEST_COMPLETE + std::string(page.kind) +
                                                     std::to_string(n));
        // The row joins questSlots only after it is filled, so a sort or dot pass set off inside
        // this call doesn't include it yet. The coroutine started below repeats the test once all
        // rows are listed.
        slot->PopulateReward(page.set[n], static_cast<int>(n), page.kind, resetAmount && !kept);
        // Each row is held in two lists: questSlots serves progress, sorting and dots across both
        // kinds, while the page list tells Reset which rows to destroy.
        questSlots.emplace_back(slot);
        page.slots.emplace_back(slot);
        // Daily rows start closed even when their loaded amount reaches the target; the
        // end-of-frame check opens them.
        if (kind == Kind::Daily)
            slot->SetCantClaim();
        else
            slot->CheckCanClaim();
    }
    ScrollToTop(page.view);
    StartCoroutine(WaitAndCheckQuestsCanClaim());
    // Sets visibility from questComplete once more, so unfinished rows show whatever state the
    // template made them in, and paid ones stay hidden.
    for (const auto& slot : page.slots)
        if (Alive(slot)) slot->gameObject()->SetActive(!slot->questComplete);
}

engine::Routine QuestsManager::WaitAndCheckQuestsCanClaim()
{
    // Covers the rows of both kinds, not just the page that started it, and looks them up only
    // after the wait, so rows destroyed in the meantime are skipped.
    co_yield engine::WaitForEndOfFrame{};
    for (QuestSlot* slot : LiveSlots())
        slot->CheckCanClaim();
}

// Returns a fresh list of raw pointers, so a caller's loop doesn't depend on questSlots staying
// unchanged. The pointers are meant for immediate use and must not be kept across frames. Hidden
// rows are included, since only destruction removes a row.
std::vector<QuestSlot*> QuestsManager::LiveSlots() const
{
    std::vector<QuestSlot*> live;
    live.reserve(questSlots.size());
    for (const auto& slot : questSlots)
        if (Alive(slot)) live.push_back(slot.Get());
    return live;
}

// ---- pages ------------------------------------------------------------------------------------

void QuestsManager::SetToDailyScreen()
{
    SetToScreen(Kind::Daily);
}

void QuestsManager::SetToWeeklyScreen()
{
    SetToScreen(Kind::Weekly);
}

void QuestsManager::SetToScreen(Kind kind)
{
    const bool daily = kind == Kind::Daily;
    if (dailyTabAnim) dailyTabAnim->SetBool(ANIM_OPEN, daily);
    if (weeklyTabAnim) weeklyTabAnim->SetBool(ANIM_OPEN, !daily);
    if (dailyQuestScrollView) dailyQuestScrollView->gameObject()->SetActive(daily);
    if (weeklyQuestScrollView) weeklyQuestScrollView->gameObject()->SetActive(!daily);
    if (header) header->SetText(daily ? DAILY_HEADER : WEEKLY_HEADER);
    ScrollToTop(daily ? dailyQuestScrollView : weeklyQuestScrollView);
    // Remembered so that OpenCurrentPage brings back the page shown last.
    currentScreen = daily ? CurrentScreen::Daily : CurrentScreen::Weekly;
}

void QuestsManager::OpenCurrentPage()
{
    SetToScreen(currentScreen == CurrentScreen::Weekly ? Kind::Weekly : Kind::Daily);
}

// ---- the paid redraw --------------------------------------------------------------------------

void QuestsManager::OpenResetDailyQuestsWindow()
{
    Show(resetDailyQuestsPopup, true);
}

void QuestsManager::OpenResetWeeklyQuestsWindow()
{
    Show(resetWeeklyQuestsPopup, true);
}

void QuestsManager::ResetDailyQuests()
{
    Reset(Kind::Daily);
}

void QuestsManager::ResetWeeklyQuests()
{
    Reset(Kind::Weekly);
}

void QuestsManager::Reset(Kind kind)
{
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Without at least one coin nothing happens: the old set, its rows and its progress stay as
    // they are.
    if (!manager || !manager->coffeeCoins || manager->coffeeCoins->Value() < 1) return;
    manager->coffeeCoins->ApplyChange(-1);
    Page page = PageOf(kind);
    // The destroyed rows remain listed in questSlots until ClearNullQuests runs; Alive filters
    // them out until then, so they get no progress and light no dot.
    for (auto it = page.slots.rbegin(); it != page.slots.rend(); ++it)
        if (*it) engine::Destroy((*it)->gameObject());
    page.slots.clear();
    page.set.clear();
    Generate(kind);
    // Passing true starts the drawn quests at zero, while tutorial rows already set up keep their
    // state.
    Populate(kind, true);
    // The new quests have no progress, so the dot goes off. If a kept tutorial row is still
    // claimable, the end-of-frame check started by Populate turns it on again.
    Show(page.tabDot, false);
    Show(page.offer, false);
    Show(page.confirm, true);
    StartCoroutine(DeactivatePopupAfterTime(page.confirmAnim));
    StartCoroutine(ClearNullQuests());
    engine::Log::Info("Quests: a new ", page.kind, " set for 1 coffee coin");
}

// Takes the reference by value because the caller's Page is gone by the time the wait ends; the
// popup itself may be gone as well, hence the test after it.
engine::Routine QuestsManager::DeactivatePopupAfterTime(engine::Ref<engine::Animator> popup)
{
    co_yield engine::WaitForSeconds{CONFIRM_POPUP_SECONDS};
    if (popup) popup->SetBool(ANIM_FADED_OUT, true);
}

engine::Routine QuestsManager::ClearNullQuests()
{
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    // Prunes only entries that LiveSlots already skips, so the timing affects the size of the
    // list, not which rows take part.
    std::erase_if(questSlots, [](const engine::Ref<QuestSlot>& slot) { return !Alive(slot); });
}

// ---- progress hooks ---------------------------------------------------------------------------

bool QuestsManager::QuestTutorialShown()
{
    return Prefs().GetInt(KEY_SHOWED_QUEST_FTUE) == 1;
}

void QuestsManager::Advance(Quest::ActionType action, float amount,
                            const std::function<bool(const Quest&)>& matches)
{
    for (QuestSlot* slot : LiveSlots())
    {
        Quest* quest = slot->quest.get();
        if (!quest || quest->actionType != action || (matches && !matches(*quest))) continue;
        const int before = Tenth(*quest);
        // A machine-level quest takes the amount as its new value; the other actions add it up.
        // Reporting level 7 after level 6 therefore leaves 7, not 13.
        if (action == Quest::ActionType::UpgradeMachineToLevelX)
            quest->amountDoneSoFar = amount;
        else
            quest->amountDoneSoFar += amount;
        slot->UpdateUIAndSaveValues();
        // Logs only when a tenth is crossed, which keeps small, frequent steps such as held time
        // out of the log. With a target of 50, going from 9.9 to 10.1 moves from tenth 1 to 2 and
        // writes one line.
        if (Tenth(*quest) != before)
            engine::Log::Info(
                "Quest progress: \"", quest->name, "\" (", slot->dailyOrWeekly, ") ",
                engine::Rounding::ToInt(std::min(quest->amountDoneSoFar,
                                                 static_cast<float>(quest->amountTotalRequiredToComplete))),
                "/", quest->amountTotalRequiredToComplete);
    }
}

void QuestsManager::DeliveredOrder()
{
    if (QuestTutorialShown()) Advance(Quest::ActionType::DeliverXOrders, 1.f);
}

void QuestsManager::SpentCash(float cashSpent)
{
    // Leaving for the next café drops the balance to its starting cash without a purchase.
    if (m_leftCafe) return;
    if (QuestTutorialShown())
        Advance(Quest::ActionType::SpendXCash, static_cast<float>(engine::Rounding::ToInt(cashSpent)));
}

void QuestsManager::EarnedCash(float cashEarned)
{
    if (QuestTutorialShown())
        Advance(Quest::ActionType::EarnXCash, static_cast<float>(engine::Rounding::ToInt(cashEarned)));
}

void QuestsManager::UpgradeMachine()
{
    if (!QuestTutorialShown()) return;
    engine::Log::Info("Upgraded machine");
    // Must run before Advance, which reports the maximum found here. A largest currentMachineLevel
    // of 4 is counted as level 5.
    CheckCurrentLargestUpgradeMachineLevel();
    Advance(Quest::ActionType::UpgradeMachineToLevelX,
            static_cast<float>(currentLargestUpgradeMachineLevel + 1));
}

void QuestsManager::SetVanDecoration()
{
    if (QuestTutorialShown()) Advance(Quest::ActionType::DecorateXItems, 1.f);
}

void QuestsManager::PurchaseStation(Recipe::RecipeType recipeType)
{
    // Not held back by the quest tutorial flag, unlike most hooks, so stations bought before that
    // tutorial still count. UnlockMachine works the same way.
    Advance(Quest::ActionType::UnlockXStations, 1.f,
            [recipeType](const Quest& quest)
            { return quest.anyStation || quest.stationRecipeType == recipeType; });
}

void QuestsManager::CompleteCafe()
{
    // Set before the tutorial test, so the drop in balance is ignored even for a player who hasn't
    // seen the quest tutorial.
    m_leftCafe = true;
    if (QuestTutorialShown()) Advance(Quest::ActionType::CompleteXStores, 1.f);
}

void QuestsManager::AddTimeHeld(float deltaTime)
{
    // The time is added unrounded, because short steps rounded to whole seconds could be lost
    // entirely.
    if (QuestTutorialShown()) Advance(Quest::ActionType::HoldDownXSeconds, deltaTime);
}

void QuestsManager::UpgradeStationLevel(Recipe::RecipeType recipeType)
{
    if (!QuestTutorialShown()) return;
    // Adds one per call, in contrast to the machine quests, which take over the level itself.
    Advance(Quest::ActionType::UpgradeStationToLevelX, 1.f,
            [recipeType](const Quest& quest)
            { return quest.anyStation || quest.stationRecipeType == recipeType; });
}

void QuestsManager::UnlockMachine(const TrackSystem& machineTrackSystem, Machine::MachineType machineType)
{
    const Recipe::RecipeType recipe = machineTrackSystem.recipeType;
    Advance(Quest::ActionType::UnlockMachine, 1.f,
            [recipe, machineType](const Quest& quest)
            {
                // Both conditions must hold: the station matches or any will do, and the machine
                // matches or any will do.
                return (quest.anyStation || quest.stationRecipeType == recipe) &&
                       (quest.anyMachine || quest.machineType == machineType);
            });
    // The tutorial then points from the quests to the van; the request is refused once the van
    // step has been shown.
    if (Prefs().GetInt(KEY_SHOWN_SHOW_VAN_FTUE) != 1)
    {
        SetToDailyScreen();
        if (IGameUi* ui = IGameUi::Current()) ui->ShowVanFTUE();
    }
}

// ---- ordering, dots and the machine-level maximum ---------------------------------------------

void QuestsManager::SortQuests()
{
    // Each claimable row is moved to the very top in turn, so the last one in the list ends up
    // first. With rows A, B, C and both A and C claimable, the order becomes C, A, B.
    for (QuestSlot* slot : LiveSlots())
        if (slot->canClaim) slot->transform()->SetAsFirstSibling();
}

void QuestsManager::CheckQuestsClaimable()
{
    bool daily = false, weekly = false;
    for (QuestSlot* slot : LiveSlots())
    {
        // The conditional picks which flag to set: a row whose kind isn't "daily" counts as
        // weekly. The shared icons then light for either kind, the tab dots only for their own.
        if (!slot->canClaim || slot->questComplete) continue;
        (slot->dailyOrWeekly == QuestSlot::DAILY ? daily : weekly) = true;
    }
    for (const auto& dot : finishedQuestIconNotis)
        Show(dot, daily || weekly);
    Show(finishedQuestIconNotiDailyTab, daily);
    Show(finishedQuestIconNotiWeeklyTab, weekly);
}

void QuestsManager::CheckCurrentLargestUpgradeMachineLevel()
{
    // Starts from the maximum known so far, so the value can only rise; a machine that disappears
    // doesn't lower it.
    for (const Machine* machine : engine::FindObjectsOfType<Machine>(true))
        if (machine->currentMachineLevel >= currentLargestUpgradeMachineLevel)
            currentLargestUpgradeMachineLevel = machine->currentMachineLevel;
}

// ---- the tutorial's lookups -------------------------------------------------------------------

void QuestsManager::CheckTutorialQuestsClaimed()
{
    const QuestSlot* station = GetFTUEQuestSlot();
    const QuestSlot* machine = GetUnlockMachineFTUEQuestSlot();
    // Claimed rows are only hidden, not destroyed, so the lookups still find them. If either quest
    // is unset or has no row, nothing is recorded. The flag written below is the one Populate
    // tests before adding the tutorial quests.
    if (!station || !machine || !station->questComplete || !machine->questComplete) return;
    // Both paid: they join no later daily set, whether or not their tutorial step was shown.
    if (Prefs().GetInt(KEY_SHOWN_UNLOCKED_MACHINE_QUEST_FTUE) == 1) return;
    Prefs().SetInt(KEY_SHOWN_UNLOCKED_MACHINE_QUEST_FTUE, 1);
    engine::Log::Info("Quests: both tutorial quests claimed");
}

QuestSlot* QuestsManager::GetFTUEQuestSlot() const
{
    // Matches by object identity, not by name. The test for a set tutorial quest matters because
    // an empty pointer would equal that of a row without a quest; the machine lookup follows the
    // same rule.
    for (QuestSlot* slot : LiveSlots())
        if (unlockFirstStationFTUEQuest && slot->quest == unlockFirstStationFTUEQuest) return slot;
    return nullptr;
}

QuestSlot* QuestsManager::GetUnlockMachineFTUEQuestSlot() const
{
    for (QuestSlot* slot : LiveSlots())
        if (unlockOneMachineFTUEQuest && slot->quest == unlockOneMachineFTUEQuest) return slot;
    return nullptr;
}

} // namespace Tazzaroll
