/*
 * Drives the café's debug console and the simulated keys from the command line's options. An
 * object that outlives scene loads carries a behaviour that, in its update, first presses the keys
 * that are due and then takes the console one step further: open it, wait for its rows, print
 * them, then do one action per update. An action that cannot be done fails the run. At the end the
 * same behaviour warns of what was not reached. An entry of the console with an input field counts
 * as a row, one without as a command.
 */
#include "app/DeveloperOptions.h"

#include "devtools/console/CustomCommandRegister.h"
#include "devtools/console/DebugConsoleManager.h"
#include "devtools/console/TripleTapButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace tazzaroll::app
{
namespace
{
namespace Console = Tazzaroll::DebugConsole;

// The title is looked for under the row's first child; where a link of that path is missing the
// answer is empty.
std::string TitleOf(engine::GameObject& row)
{
    engine::Transform* first = row.transform()->childCount() > 0 ? row.transform()->GetChild(0) : nullptr;
    engine::Transform* title = first ? first->Find(Console::DebugConsoleManager::TITLE_TEXT) : nullptr;
    const auto* text = title ? title->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

// What the console's rows (a value each) or commands read, for a message that names the choices.
std::string Known(const Console::DebugConsoleManager& console, bool commands)
{
    std::string names;
    for (const auto& created : console.createdButtons)
    {
        // Skips the entries of the other kind: when commands are wanted, one with an input field
        // gives true == true and is passed over.
        if (!created || (created->GetComponentInChildren<engine::InputField>(true) != nullptr) == commands)
            continue;
        const auto* label = created->GetComponentInChildren<engine::Text>(true);
        const std::string name = commands ? (label ? label->text() : std::string()) : TitleOf(*created);
        names += (names.empty() ? "" : ", ") + ("\"" + name + "\"");
    }
    return names.empty() ? std::string() : (commands ? "; the commands are " : "; the rows are ") + names;
}

// A value the rows' integer fields parse: an optional minus, digits, within 32 bits.
bool IsWholeNumber(const std::string& text)
{
    if (text.empty() || text == "-") return false;
    // Checked by hand because strtoll also takes leading spaces and a plus: "-12" passes, "+5" and
    // "1-2" do not. A lone minus would pass this loop, hence the test before it.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])) && !(i == 0 && text[i] == '-')) return false;
    // A number too long for strtoll shows in errno; 2147483648 still fits its result and is
    // refused by the 32-bit limits.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// Presses the run's keys at their times and works the café's console as a tester would: opens
// it with the event its opener raises, then presses commands and types values in order.
class DeveloperRunDriver : public engine::Behaviour
{
    ENGINE_COMPONENT(DeveloperRunDriver, "Tazzaroll.App.DeveloperRunDriver")
public:
    DeveloperOptions options;

    // Warns of each key the run ended before pressing and each console action it did not reach.
    void ReportNotDone()
    {
        // The index has already passed an action that was tried and refused, so that one is not
        // warned of here.
        for (std::size_t i = m_nextAction; i < options.consoleActions.size(); ++i)
            engine::Log::Warning("--console \"", options.consoleActions[i],
                                 "\" was not done: the run ended before the café's console reached it");
        // Covers a run that ended before the first update, when no flags exist yet.
        m_pressed.resize(options.keys.size(), false);
        for (std::size_t i = 0; i < options.keys.size(); ++i)
            if (!m_pressed[i])
                engine::Log::Warning("Key ", options.keys[i].name, " at ", options.keys[i].seconds,
                                     " s was not pressed: the run ended at ", engine::Time::unscaledTime(),
                                     " s");
    }

protected:
    void Update() override
    {
        PressKeysDue();
        if (options.debugConsole || !options.consoleActions.empty()) WorkConsole();
    }

private:
    std::vector<bool> m_pressed;
    // The console last opened; finding a different one means it must be opened in its turn.
    engine::Ref<Console::DebugConsoleManager> m_opened;
    bool m_printed = false;
    std::size_t m_nextAction = 0;

    void PressKeysDue()
    {
        m_pressed.resize(options.keys.size(), false);
        for (std::size_t i = 0; i < options.keys.size(); ++i)
        {
            // A key goes off in the first update at or after its time: with updates at 0.9 s and
            // 1.1 s, a key for 1 s is pressed at 1.1 s.
            if (m_pressed[i] || engine::Time::unscaledTime() < options.keys[i].seconds) continue;
            m_pressed[i] = true;
            engine::InputSimulator().Key(options.keys[i].key);
            engine::Log::Info("Key ", options.keys[i].name, " pressed at ", engine::Time::unscaledTime(),
                              " s");
        }
    }

    // The console of the café that runs now, opened; null while there is none yet.
    Console::DebugConsoleManager* ReadyConsole()
    {
        // A manager without tracks counts as no café yet, and the next update asks again.
        const Tazzaroll::GameManagerInGame* manager = Tazzaroll::GameManagerInGame::instance.Get();
        if (!manager || manager->tracks.empty()) return nullptr;
        auto* register_ = engine::FindObjectOfType<Console::CustomCommandRegister>(true);
        auto* console = register_ ? register_->GetComponent<Console::DebugConsoleManager>() : nullptr;
        if (!console) return nullptr;
        // A new café's console, or one a command hid, is opened as the triple tap opens it.
        if (m_opened.Get() != console || !console->gameObject()->activeSelf())
        {
            if (auto* opener = engine::FindObjectOfType<Console::TripleTapButton>(true))
                opener->eventOnOpen.Invoke();
            // Remembered so that a later update gets past this block once the console is active;
            // this one answers null.
            m_opened = console;
            engine::Log::Info("Debug console opened");
            return nullptr;
        }
        // The rows and buttons come when the panel's object starts.
        return console->createdButtons.empty() ? nullptr : console;
    }

    void Print(const Console::DebugConsoleManager& console)
    {
        for (const auto& created : console.createdButtons)
        {
            if (!created) continue;
            const auto* text = created->GetComponentInChildren<engine::Text>(true);
            const std::string shown = text ? text->text() : std::string();
            if (created->GetComponentInChildren<engine::InputField>(true))
                engine::Log::Info("Debug console row ", shown);
            else
                engine::Log::Info("Debug console command ", shown);
        }
    }

    void WorkConsole()
    {
        // Nothing is left once the list is printed and the actions are used up; a run that only
        // asks for the console stops here after printing.
        if (m_printed && m_nextAction >= options.consoleActions.size()) return;
        Console::DebugConsoleManager* console = ReadyConsole();
        if (!console) return;
        if (!m_printed)
        {
            // The list takes an update of its own, so the first action waits for a later one.
            m_printed = true;
            Print(*console);
            return;
        }
        // The index moves on before the action is tried, so it is tried once, whatever comes of
        // it.
        const std::string action = options.consoleActions[m_nextAction++];
        // Splits at the first '=': "A=B=C" types "B=C" into the row "A". Without one, equals is
        // npos and the name is the whole text.
        const std::size_t equals = action.find('=');
        const std::string name = action.substr(0, equals);
        for (const auto& created : console->createdButtons)
        {
            if (!created) continue;
            auto* field = created->GetComponentInChildren<engine::InputField>(true);
            if (equals != std::string::npos && field && TitleOf(*created) == name)
            {
                const std::string value = action.substr(equals + 1);
                if (field->contentType() == engine::InputField::ContentType::IntegerNumber &&
                    !IsWholeNumber(value))
                {
                    FailRun("--console \"" + action + "\": the debug console's row \"" + name +
                            "\" takes a whole number from -2147483648 to 2147483647, not \"" + value + "\"");
                    return;
                }
                engine::Log::Info("Debug console: ", name, " = ", value);
                field->SetText(value);
                // Printed again because the new value may change what the entries show.
                Print(*console);
                return;
            }
            const auto* label = created->GetComponentInChildren<engine::Text>(true);
            if (equals == std::string::npos && !field && label && label->text() == name)
            {
                engine::Log::Info("Debug console: pressing \"", name, "\"");
                auto* button = created->GetComponentInChildren<engine::Button>(true);
                if (!button || !button->Click())
                {
                    FailRun("--console \"" + action + "\": the debug console's \"" + name +
                            "\" cannot be pressed now");
                    return;
                }
                // A scene that the command restarts goes at the end of the frame: its rows still read.
                Print(*console);
                return;
            }
        }
        // Reached when no entry matched. The '=' decides the kind: "X=1" is looked for among rows
        // only, "X" among commands only, and the message lists that kind.
        FailRun("--console \"" + action + "\": the debug console has no " +
                (equals == std::string::npos ? "command" : "row") + " named \"" + name + "\"" +
                Known(*console, equals == std::string::npos));
    }
};
} // namespace

void StartDeveloperRun(const DeveloperOptions& options)
{
    SetDeveloperOptions(options);
    // Capture switches and a start station need no driver: they are stored by the line above and
    // no object is made.
    if (options.keys.empty() && !options.debugConsole && options.consoleActions.empty()) return;
    engine::GameObject* object = engine::GameObject::Create("Developer Run");
    // The driver is made before the first scene is loaded and has to live through that load and
    // later ones.
    engine::DontDestroyOnLoad(object);
    object->AddComponent<DeveloperRunDriver>()->options = options;
}

void FinishDeveloperRun()
{
    // Says nothing when the options asked for no keys or console, as no driver was made.
    if (auto* driver = engine::FindObjectOfType<DeveloperRunDriver>(true)) driver->ReportNotDone();
}

} // namespace tazzaroll::app
