#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll::DebugConsole
{

// The tester's panel: makes one button per command and one integer row per variable from the
// scene's templates, under the scene's container.
class DebugConsoleManager : public engine::Behaviour
{
    ENGINE_COMPONENT(DebugConsoleManager, "Tazzaroll.DebugConsole.DebugConsoleManager")
public:
    static constexpr const char* INCREMENT_BUTTON = "IncrementButton";
    static constexpr const char* DECREMENT_BUTTON = "DecrementButton";
    static constexpr const char* TITLE_TEXT = "Title Text";
    static constexpr float ROW_MIN_WIDTH = 100.f;

    // A button with a text element in its children.
    engine::Ref<engine::GameObject> buttonTemplate;
    // A row: a value label and an integer field in its children; under its first child the
    // increment and decrement buttons and the title text.
    engine::Ref<engine::GameObject> incrementButton;
    engine::Ref<engine::GameObject> buttonContainer;
    std::vector<engine::Ref<engine::GameObject>> createdButtons;

    // The description is taken and not shown.
    void RegisterCommand(const std::string& commandName, const std::string& description,
                         std::function<void()> action);
    void RegisterVariableCommand(const std::string& commandName, const std::string& description,
                                 std::function<void(int)> action, float initialValue);
    // Shows a new value in the row of that variable (label and field) without running its action;
    // nothing when there is no such row.
    void ShowVariableValue(const std::string& commandName, float value);

    // "{0}: {1}" of a row's label.
    static std::string RowLabel(const std::string& name, const std::string& value);
    // The default text of a float: the shortest that reads back as the same value.
    static std::string FormatFloat(float value);
    // A 32-bit integer as the field's text is read: optional sign, digits, spaces around.
    static bool TryParseInt(const std::string& text, int& value);

protected:
    void OnDestroy() override;
};

} // namespace Tazzaroll::DebugConsole
