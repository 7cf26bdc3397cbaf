/*
 * Checks the debug console in three layers: the triple tap that opens it, its rows and commands
 * called directly, and the same controls reached by simulated taps. The café fixture supplies the
 * running game, and the console tests look up rows by title, work their fields or buttons, then
 * compare the game's shared values, stored preferences and windows. Opening has to come first,
 * since the console starts hidden and its rows exist only after it has been shown and stepped. The
 * last test drives the cash keys without opening the console at all.
 */
#include "game/CafeFixture.h"

#include "devtools/console/CustomCommandRegister.h"
#include "devtools/console/DebugConsoleManager.h"
#include "devtools/console/KeyBindConsole.h"
#include "devtools/console/TripleTapButton.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/brewladder/BrewLadderController.h"
#include "game/ui/UIManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Tazzaroll::DebugConsole;
using engine::GameObject;

// The tap run on its own: a button and the opener, clicked at chosen times of the game clock.
class TripleTapTest : public testsupport::EngineTest
{
};

TEST_F(TripleTapTest, QuickRunsOpenAndTheOpeningTapStartsTheNextRun)
{
    struct Case
    {
        const char* name;
        // The first gap is only a wait before the first click; the 0.3 second limit matters from
        // the second one on.
        std::vector<float> gaps; // seconds before each click
        int opens;
        int tapsAfter;
    };
    // A tap less than 0.3 seconds after the last one raises the count, and the third opens and
    // counts as 1 of the next run. Four quick taps therefore go 1, 2, 3 (open, back to 1), 2, and
    // a fifth opens again. In the fourth case the gap of 0.3125 makes the count go 1, 2, 1, 2. All
    // gaps are multiples of 1/16 second.
    const Case cases[] = {
        {"three quick taps open", {1.f, 0.125f, 0.125f}, 1, 1},
        {"the fourth is the second of a new run", {1.f, 0.125f, 0.125f, 0.125f}, 1, 2},
        {"two more after an open open again", {1.f, 0.125f, 0.125f, 0.125f, 0.125f}, 2, 1},
        {"a gap of 0.3 s or more restarts at 1", {1.f, 0.125f, 0.3125f, 0.125f}, 0, 2},
        {"a slow run never opens", {1.f, 0.5f, 0.5f, 0.5f}, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh clock and scene, or the last tap of one case could count towards
        // the next.
        RestartEngine();
        GameObject* object = GameObject::Create("Opener");
        auto* button = object->AddComponent<engine::Button>();
        auto* taps = object->AddComponent<TripleTapButton>();
        // Has to be set before the first step, which starts the opener, so that its clicks are
        // heard.
        taps->button = button;
        int opens = 0;
        taps->eventOnOpen.AddListener([&] { ++opens; });
        Step();
        for (float gap : c.gaps)
        {
            // Steps of 1/16 s keep the clock exact.
            StepSeconds(gap, 0.0625f);
            ASSERT_TRUE(button->Click());
        }
        EXPECT_EQ(opens, c.opens);
        EXPECT_EQ(taps->tapsRegistered, c.tapsAfter);
    }
}

// The console in the café scene, opened as the triple tap opens it.
class DebugConsoleTest : public gametest::CafeTest
{
protected:
    DebugConsoleManager& OpenConsole()
    {
        StartCafePastIntro();
        // The argument true includes inactive objects in the search. The console needs it, as it
        // is hidden until opened.
        auto* opener = engine::FindObjectOfType<TripleTapButton>(true);
        auto* console = engine::FindObjectOfType<DebugConsoleManager>(true);
        EXPECT_NE(opener, nullptr);
        EXPECT_NE(console, nullptr);
        EXPECT_FALSE(console->gameObject()->activeSelf()) << "the console starts hidden";
        // Raises the opener's event directly, so these tests do not depend on tap timing.
        opener->eventOnOpen.Invoke();
        // Gives the console frames in which to start and build its rows before they are looked up.
        Step(2, DT);
        EXPECT_TRUE(console->gameObject()->activeInHierarchy());
        return *console;
    }

    GameObject* Created(DebugConsoleManager& console, const std::string& name)
    {
        for (auto& created : console.createdButtons)
        {
            // A value row keeps its bare name, such as Cash, in a title below its first child,
            // apart from the label that reads Cash: 12.5. A command button has no such title, so
            // its first text is compared. The name must match in full.
            engine::Transform* first = created->transform()->GetChild(0);
            engine::Transform* title = first ? first->Find(DebugConsoleManager::TITLE_TEXT) : nullptr;
            const std::string shown = title ? title->gameObject()->GetComponent<engine::Text>()->text()
                                            : created->GetComponentInChildren<engine::Text>(true)->text();
            if (shown == name) return created.Get();
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    static std::string Label(GameObject* row)
    {
        // The first text in a row is the label with name and value, not the title by which Created
        // finds the row.
        return row->GetComponentInChildren<engine::Text>(true)->text();
    }
    static engine::InputField* Field(GameObject* row)
    {
        return row->GetComponentInChildren<engine::InputField>(true);
    }
    static void Press(GameObject* row, const char* button)
    {
        // The step buttons are found by name under the row's first child, so that child's layout
        // is part of what these tests rely on.
        row->transform()->GetChild(0)->Find(button)->gameObject()->GetComponent<engine::Button>()->Click();
    }
    static void Command(GameObject* button)
    {
        // The assertion ends only this helper. The calling test goes on and fails again at its own
        // checks if the click had no effect.
        ASSERT_TRUE(button->GetComponentInChildren<engine::Button>()->Click());
    }
};

TEST_F(DebugConsoleTest, RowsAndCommandsInTheirOrder)
{
    // The rows take the balances as the scene starts, before the café loads its own.
    engine::SharedFloat::Load(tazzaroll::app::CafeValuePaths::CASH)->SetValue(12.5f);
    // The preference is written before the scene loads, so the coin row has 7 to show when it is
    // built.
    Prefs().SetInt(Tazzaroll::GameManagerInGame::KEY_COFFEE_COINS, 7);
    // Loads the scene directly and opens the console one frame later, where OpenConsole would
    // first play past the intro and let the café replace the cash value.
    engine::SceneManager::Get().LoadScene(tazzaroll::app::kCafeScene);
    Step(1, DT);
    auto* opener = engine::FindObjectOfType<TripleTapButton>(true);
    opener->eventOnOpen.Invoke();
    Step(2, DT);
    auto* console = engine::FindObjectOfType<DebugConsoleManager>(true);
    std::vector<std::string> shown;
    for (auto& created : console->createdButtons)
        shown.push_back(created->GetComponentInChildren<engine::Text>(true)->text());
    // Three value rows come first, then seven commands, in the order of creation. The ten entries
    // are the same number that the destruction test expects.
    const std::vector<std::string> expected = {"Cash: 12.5",
                                               "Coffee Coins: 7",
                                               "Level: 0",
                                               "Go To Level",
                                               "Open Spin Screen",
                                               "Open Loyalty Card Screen",
                                               "Test Offline Earnings",
                                               "Unlock Swiping For Testing",
                                               "Unlock Brew Ladder",
                                               "Toggle Hide UI"};
    EXPECT_EQ(shown, expected);
    // The integer field takes the whole part, never the digits after the point.
    EXPECT_EQ(Field(Created(*console, "Cash"))->text(), "12");
    // The value is found by its path and may be loaded again by others, so the test does not leave
    // its 12.5 there.
    engine::SharedFloat::Load(tazzaroll::app::CafeValuePaths::CASH)->SetValue(0.f);
}

TEST_F(DebugConsoleTest, TypedValuesReachTheGameOnlyWhenTheyParse)
{
    DebugConsoleManager& console = OpenConsole();
    GameObject* coins = Created(console, "Coffee Coins");
    auto& manager = *Tazzaroll::GameManagerInGame::instance;
    struct Case
    {
        const char* text;
        bool typed; // through the field, else as the field reports a pasted text
        int coinsAfter;
        const char* labelAfter;
    };
    // The cases build on one another: after -5 is accepted, the next three are refused and must
    // leave both the value and the label at -5. A lone minus is what the field holds while a
    // negative number is being typed, and 99999999999 is beyond the largest 32-bit integer,
    // 2147483647.
    const Case cases[] = {
        {"-5", true, -5, "Coffee Coins: -5"}, {"12a", false, -5, "Coffee Coins: -5"},
        {"-", true, -5, "Coffee Coins: -5"},  {"99999999999", true, -5, "Coffee Coins: -5"},
        {"42", true, 42, "Coffee Coins: 42"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        if (c.typed)
            Field(coins)->SetText(c.text);
        else
            Field(coins)->onValueChanged.Invoke(c.text);
        EXPECT_EQ(manager.coffeeCoins->Value(), c.coinsAfter);
        EXPECT_EQ(Label(coins), c.labelAfter);
    }
}

TEST_F(DebugConsoleTest, IncrementAndDecrementStepTheFieldAndTheValue)
{
    DebugConsoleManager& console = OpenConsole();
    GameObject* cash = Created(console, "Cash");
    auto& manager = *Tazzaroll::GameManagerInGame::instance;
    // Setting the text already writes the value, so the buttons start from 10: one step up gives
    // 11, two down give 9.
    Field(cash)->SetText("10");
    EXPECT_FLOAT_EQ(manager.money->Value(), 10.f);
    Press(cash, DebugConsoleManager::INCREMENT_BUTTON);
    EXPECT_EQ(Field(cash)->text(), "11");
    EXPECT_EQ(Label(cash), "Cash: 11");
    EXPECT_FLOAT_EQ(manager.money->Value(), 11.f);
    Press(cash, DebugConsoleManager::DECREMENT_BUTTON);
    Press(cash, DebugConsoleManager::DECREMENT_BUTTON);
    EXPECT_FLOAT_EQ(manager.money->Value(), 9.f);
    // Clearing the field leaves the value at 9. The increment must not read the empty text as 0
    // and set the cash to 1.
    Field(cash)->SetText("");
    Press(cash, DebugConsoleManager::INCREMENT_BUTTON);
    EXPECT_FLOAT_EQ(manager.money->Value(), 9.f) << "an empty field steps nothing";
}

TEST_F(DebugConsoleTest, GoToLevelUsesTheRegistersLevelUntilTheRowIsEdited)
{
    DebugConsoleManager& console = OpenConsole();
    // Has to exist before the command runs, so that the message is captured.
    testsupport::LogCapture log;
    auto* commands = console.GetComponent<CustomCommandRegister>();
    commands->levelNo = 1; // as the scene sets it; the row shows the café's own index
    EXPECT_EQ(Label(Created(console, "Level")), "Level: 0");
    Command(Created(console, "Go To Level"));
    EXPECT_TRUE(log.Contains(CustomCommandRegister::GO_TO_LEVEL_LOG));
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::GameManagerInGame::KEY_CURRENT_LEVEL), 1);

    // The command has loaded a level, so the console is opened afresh and its rows are looked up
    // again; the old references must not be used from here on.
    DebugConsoleManager& again = OpenConsole();
    Field(Created(again, "Level"))->SetText("2");
    Command(Created(again, "Go To Level"));
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::GameManagerInGame::KEY_CURRENT_LEVEL), 2);
    // A level that does not exist is refused, so the stored 2 stays. Without the valid jump before
    // it, a refusal could not be told apart from a command that ignores the row.
    Field(Created(again, "Level"))->SetText("99");
    Command(Created(again, "Go To Level"));
    EXPECT_EQ(Prefs().GetInt(Tazzaroll::GameManagerInGame::KEY_CURRENT_LEVEL), 2) << "no such café";
}

TEST_F(DebugConsoleTest, CommandsReachTheirHooks)
{
    DebugConsoleManager& console = OpenConsole();
    auto& manager = *Tazzaroll::GameManagerInGame::instance;
    // Both traces of the swipe unlock are cleared first, so that the checks below can only pass
    // through the command.
    manager.panEnabled = false;
    Prefs().DeleteKey(CustomCommandRegister::KEY_SWIPE_SHOWN);
    Command(Created(console, "Unlock Swiping For Testing"));
    EXPECT_TRUE(manager.panEnabled);
    EXPECT_EQ(Prefs().GetInt(CustomCommandRegister::KEY_SWIPE_SHOWN), 1);

    auto& brewLadder = *Tazzaroll::BrewLadderController::instance;
    // The starting level is read, not assumed; the command has to raise it by exactly one.
    const int level = brewLadder.currentBrewLadderLevel;
    Command(Created(console, "Unlock Brew Ladder"));
    EXPECT_EQ(brewLadder.currentBrewLadderLevel, level + 1);

    // The HUD's canvas hides; the interface manager and the routines it runs stay.
    auto* commands = console.GetComponent<CustomCommandRegister>();
    GameObject* ui = Tazzaroll::UIManager::instance->gameObject();
    // The canvas is reached from the in-game UI upwards. Only this component is switched off: a
    // deactivated interface object would also stop its coroutines, which is why activeSelf is
    // checked after each toggle.
    auto* hud = Tazzaroll::UIManager::instance->inGameUI->GetComponentInParent<engine::Canvas>();
    ASSERT_TRUE(hud && hud->enabled());
    Command(Created(console, "Toggle Hide UI"));
    EXPECT_FALSE(hud->enabled());
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_TRUE(commands->UIHidden->Value());
    // The same command has to undo itself, bringing back both the canvas and the shared flag.
    Command(Created(console, "Toggle Hide UI"));
    EXPECT_TRUE(hud->enabled());
    EXPECT_TRUE(ui->activeSelf());
    EXPECT_FALSE(commands->UIHidden->Value());
}

// The console as a tester reaches it: three quick taps on the corner, then a tap on each row.
class DebugConsolePlayTest : public DebugConsoleTest
{
protected:
    // Taps the control where it shows, when the event system finds it on top there.
    bool Tap(GameObject* control)
    {
        // Yields no point when the control is covered or cannot be reached, and then nothing is
        // tapped. Callers assert the result, so a hidden control fails the test and is not clicked
        // behind whatever covers it.
        const auto at = testsupport::ReachablePressPoint(control);
        if (!at) return false;
        m_input.Tap(*at);
        // Leaves frames for the simulated press and release to go through the event system before
        // the caller looks at the effect.
        Step(3, DT);
        return true;
    }
    DebugConsoleManager* OpenByTaps()
    {
        auto* opener = engine::FindObjectOfType<TripleTapButton>(true);
        auto* console = engine::FindObjectOfType<DebugConsoleManager>(true);
        if (!opener || !console) return nullptr;
        for (int tap = 0; tap < 3; ++tap)
        {
            // Looked up again for every tap, since the opener could move or be covered between two
            // of them.
            const auto at = testsupport::ReachablePressPoint(opener->gameObject());
            EXPECT_TRUE(at) << "the opener is covered";
            if (!at) return nullptr;
            m_input.Tap(*at);
            // Separates one tap from the next. These frames have to stay below the 0.3 second
            // limit, or the count would start again and the console would not open.
            Step(2, DT);
        }
        // A null result means that the taps did not open the console, so tests assert on it before
        // using it.
        return console->gameObject()->activeInHierarchy() ? console : nullptr;
    }
    engine::InputSimulator m_input;
};

TEST_F(DebugConsolePlayTest, ThreeTapsOpenItAndEveryRowTakesATap)
{
    StartCafePastIntro();
    DebugConsoleManager* console = OpenByTaps();
    ASSERT_NE(console, nullptr);
    // One under another, each pressable where it shows.
    float below = 1e9f;
    // Starts above any real row, so the first one passes. World y grows upwards: each row's top
    // edge may be no higher than the bottom edge of the row before, with half a unit allowed for
    // rounding. The position check relies on the list being in display order.
    for (const auto& created : console->createdButtons)
    {
        SCOPED_TRACE(created->name());
        const engine::Rect area = created->GetComponent<engine::RectTransform>()->worldRect();
        EXPECT_GT(area.height, 0.f);
        EXPECT_LE(area.yMax(), below + 0.5f) << "rows overlap";
        below = area.y;
        engine::Button* control = created->GetComponentInChildren<engine::Button>();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(testsupport::ReachablePressPoint(control->gameObject())) << "covered";
    }
    auto& manager = *Tazzaroll::GameManagerInGame::instance;
    manager.panEnabled = false;
    ASSERT_TRUE(Tap(Created(*console, "Unlock Swiping For Testing")
                        ->GetComponentInChildren<engine::Button>()
                        ->gameObject()));
    EXPECT_TRUE(manager.panEnabled);
    GameObject* coins = Created(*console, "Coffee Coins");
    // The coins may start at any balance, so the tap is judged by the difference.
    const int before = manager.coffeeCoins->Value();
    ASSERT_TRUE(
        Tap(coins->transform()->GetChild(0)->Find(DebugConsoleManager::INCREMENT_BUTTON)->gameObject()));
    EXPECT_EQ(manager.coffeeCoins->Value(), before + 1);
}

TEST_F(DebugConsolePlayTest, RowsShowTheStoredBalancesWhenItOpens)
{
    // Both balances are stored before the café starts, because it loads them on the way in.
    Prefs().SetFloat(Tazzaroll::GameManagerInGame::NORMAL_LEVEL_CURRENCY, 200.f);
    Prefs().SetInt(Tazzaroll::GameManagerInGame::KEY_COFFEE_COINS, 9);
    auto& manager = StartCafePastIntro();
    ASSERT_FLOAT_EQ(manager.money->Value(), 200.f);
    DebugConsoleManager* console = OpenByTaps();
    ASSERT_NE(console, nullptr);
    GameObject* cash = Created(*console, "Cash");
    EXPECT_EQ(Label(cash), "Cash: 200");
    EXPECT_EQ(Field(cash)->text(), "200");
    EXPECT_EQ(Label(Created(*console, "Coffee Coins")), "Coffee Coins: 9");
    // Filling the field with the balance must not count as typing. The integer field cuts
    // fractions, so a balance of 12.5 written back from it would become 12.
    EXPECT_FLOAT_EQ(manager.money->Value(), 200.f) << "showing the balance sets nothing";
    ASSERT_TRUE(
        Tap(cash->transform()->GetChild(0)->Find(DebugConsoleManager::INCREMENT_BUTTON)->gameObject()));
    EXPECT_FLOAT_EQ(manager.money->Value(), 201.f);
}

TEST_F(DebugConsoleTest, WindowCommandsOpenTheirWindowAndHideTheConsole)
{
    using Tazzaroll::UIManager;
    struct Case
    {
        const char* command;
        // A plain function pointer is enough, as the lambdas capture nothing and get the interface
        // manager as an argument.
        bool (*up)(const UIManager&);
    };
    for (const Case& c :
         {Case{"Open Spin Screen", [](const UIManager& ui) { return ui.tips().spinScreenUp(); }},
          Case{"Open Loyalty Card Screen", [](const UIManager& ui) { return ui.loyaltyCardWindowIsUp; }},
          Case{"Test Offline Earnings", [](const UIManager& ui) { return ui.offlineEarningsUp; }}})
    {
        SCOPED_TRACE(c.command);
        // Each window is tested in a new engine, so one left open cannot make the next case pass.
        // The café scene is then registered again before OpenConsole loads it.
        RestartEngine();
        tazzaroll::app::RegisterCafe();
        DebugConsoleManager& console = OpenConsole();
        // The window has to be down beforehand, or the check after the command would prove
        // nothing.
        ASSERT_FALSE(c.up(*UIManager::instance));
        Command(Created(console, c.command));
        EXPECT_TRUE(c.up(*UIManager::instance));
        // The console steps aside by itself, so that the window it opened is not covered.
        EXPECT_FALSE(console.gameObject()->activeSelf());
    }
}

TEST_F(DebugConsoleTest, DestroyingTheConsoleTakesItsButtonsAlong)
{
    DebugConsoleManager& console = OpenConsole();
    // The list is copied because the console's own goes away with it. The copies are Refs, which
    // turn false once their object is destroyed.
    std::vector<engine::Ref<GameObject>> created(console.createdButtons.begin(),
                                                 console.createdButtons.end());
    ASSERT_EQ(created.size(), 10u);
    engine::Destroy(console.gameObject());
    // Destruction takes effect with the frame, so the references are checked after a step.
    Step(1, DT);
    for (const auto& object : created)
        EXPECT_FALSE(object);
}

TEST_F(DebugConsoleTest, PlusAndMinusKeysMoveCashByAHundred)
{
    auto& manager = StartCafePastIntro();
    manager.money->SetValue(50.f);
    // The console stays closed throughout: the key bindings work without it.
    engine::InputSimulator input;
    input.Key(engine::KeyCode::Plus);
    Step(2, DT);
    EXPECT_FLOAT_EQ(manager.money->Value(), 150.f);
    input.Key(engine::KeyCode::Minus);
    Step(2, DT);
    // The two presses of the same key are stepped apart so that each counts: 150 goes to 50, then
    // to -50.
    input.Key(engine::KeyCode::Minus);
    Step(2, DT);
    EXPECT_FLOAT_EQ(manager.money->Value(), -50.f) << "the balance may go below zero";
    // Both keys go down before a single step, and each has to be handled in that frame: -50 + 100
    // - 100 = -50.
    input.Key(engine::KeyCode::Plus);
    input.Key(engine::KeyCode::Minus);
    Step(2, DT);
    EXPECT_FLOAT_EQ(manager.money->Value(), -50.f) << "both in one frame";
}

} // namespace
