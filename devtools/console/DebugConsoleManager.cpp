/*
 * Builds console buttons and rows by copying scene templates under one container, and keeps every
 * copy in createdButtons so that it can be updated or destroyed later. In a variable row, typed
 * text and the two step buttons both go through TryParseInt before the action runs with the new
 * integer. ShowVariableValue brings a balance changed elsewhere back into its row, which it finds
 * by title text. Balances are floats while the field holds integers, so the label may show a
 * fraction that the field leaves out.
 */
#include "devtools/console/DebugConsoleManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tazzaroll::DebugConsole
{
namespace
{
engine::GameObject* Copy(const engine::Ref<engine::GameObject>& original,
                         const engine::Ref<engine::GameObject>& parent)
{
    // An unset template gives null, and both register methods then return without adding anything.
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original.Get(), parent ? parent->transform() : nullptr);
    // The copy is switched on here, so a template kept inactive in the scene still gives a visible
    // row.
    if (copy) copy->SetActive(true);
    return copy;
}

engine::GameObject* FirstChildObject(engine::GameObject& row)
{
    return row.transform()->childCount() > 0 ? row.transform()->GetChild(0)->gameObject() : nullptr;
}

template <typename T> T* Named(engine::GameObject* under, const std::string& name)
{
    if (!under) return nullptr;
    engine::Transform* found = under->transform()->Find(name);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// An integer field would drop the decimal point and keep the digits after it, showing a value ten
// or a hundred times the balance; it takes the whole part instead.
std::string FieldText(float value)
{
    // 12.75 gives "12" and -3.9 gives "-3". The bound lies just under the 32-bit limit of
    // 2147483647, so whole numbers written here can be read back by TryParseInt. NaN fails the
    // comparison and so never reaches the integer cast.
    const float whole = std::trunc(value);
    return std::fabs(whole) < 2.1e9f ? std::to_string(static_cast<long long>(whole))
                                     : DebugConsoleManager::FormatFloat(value);
}
} // namespace

std::string DebugConsoleManager::RowLabel(const std::string& name, const std::string& value)
{
    return name + ": " + value;
}

std::string DebugConsoleManager::FormatFloat(float value)
{
    // to_chars would write these as "nan" and "inf", so their texts are chosen by hand.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars adds no terminating zero, so the string must be cut at result.ptr.
    return std::string(buffer, result.ptr);
}

bool DebugConsoleManager::TryParseInt(const std::string& text, int& value)
{
    std::size_t begin = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    // from_chars takes a minus but no plus, so one plus is skipped by hand: " +42 " reads as 42,
    // while "+" and "++5" are refused.
    if (text[begin] == '+') ++begin;
    if (begin > end || text[begin] == '+') return false;
    int parsed = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    const auto result = std::from_chars(first, last, parsed);
    // Trailing characters, as in "12a", and numbers beyond 32 bits both fail, and value then keeps
    // what the caller had in it.
    if (result.ec != std::errc() || result.ptr != last) return false;
    value = parsed;
    return true;
}

void DebugConsoleManager::RegisterCommand(const std::string& commandName, const std::string&,
                                          std::function<void()> action)
{
    engine::GameObject* button = Copy(buttonTemplate, buttonContainer);
    if (!button) return;
    if (auto* text = button->GetComponentInChildren<engine::Text>(true)) text->SetText(commandName);
    if (auto* control = button->GetComponentInChildren<engine::Button>(true))
        control->onClick.AddListener(
            [action = std::move(action)]
            {
                if (action) action();
            });
    createdButtons.emplace_back(button);
}

void DebugConsoleManager::RegisterVariableCommand(const std::string& commandName, const std::string&,
                                                  std::function<void(int)> action, float initialValue)
{
    engine::GameObject* row = Copy(incrementButton, buttonContainer);
    if (!row) return;
    // The listeners below outlive this call, so they capture Refs that can be tested, not raw
    // pointers.
    const engine::Ref<engine::Text> label(row->GetComponentInChildren<engine::Text>(true));
    if (label) label->SetText(RowLabel(commandName, FormatFloat(initialValue)));
    const engine::Ref<engine::InputField> field(row->GetComponentInChildren<engine::InputField>(true));
    if (field)
    {
        field->SetContentType(engine::InputField::ContentType::IntegerNumber);
        // The text goes in before the listener is added, so filling in the starting value does not
        // run the action.
        field->SetText(FieldText(initialValue));
        field->onValueChanged.AddListener(
            [label, commandName, action](const std::string& text)
            {
                int value = 0;
                // Half-typed text such as "-" is ignored; the label stays at the last number that
                // could be read.
                if (!TryParseInt(text, value)) return;
                if (label) label->SetText(RowLabel(commandName, std::to_string(value)));
                if (action) action(value);
            });
    }
    auto* layout = row->GetComponent<engine::LayoutElement>();
    if (!layout) layout = row->AddComponent<engine::LayoutElement>();
    layout->SetMinWidth(ROW_MIN_WIDTH);
    createdButtons.emplace_back(row);

    engine::GameObject* first = FirstChildObject(*row);
    // Makes the handler for one button. It steps from the field's text at the time of the click,
    // so a number typed just before counts: 41 becomes 42 with by = 1.
    const auto step = [field, action](int by)
    {
        return [field, action, by]
        {
            if (!field) return;
            int value = 0;
            if (!TryParseInt(field->text(), value)) return;
            // An edge of the 32-bit range stays there rather than wrapping round.
            const long long next = static_cast<long long>(value) + by;
            if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min()) return;
            value = static_cast<int>(next);
            field->SetText(std::to_string(value));
            if (action) action(value);
        };
    };
    if (auto* up = Named<engine::Button>(first, INCREMENT_BUTTON)) up->onClick.AddListener(step(1));
    if (auto* down = Named<engine::Button>(first, DECREMENT_BUTTON)) down->onClick.AddListener(step(-1));
    // ShowVariableValue compares this title with the command name, so a row without it cannot be
    // refreshed.
    if (auto* title = Named<engine::Text>(first, TITLE_TEXT)) title->SetText(commandName);
}

void DebugConsoleManager::ShowVariableValue(const std::string& commandName, float value)
{
    for (const auto& row : createdButtons)
    {
        engine::GameObject* created = row.Get();
        auto* title = created ? Named<engine::Text>(FirstChildObject(*created), TITLE_TEXT) : nullptr;
        // Entries without a title under their first child are passed over. With two rows of the
        // same name, only the first is updated.
        if (!title || title->text() != commandName) continue;
        if (auto* label = created->GetComponentInChildren<engine::Text>(true))
            label->SetText(RowLabel(commandName, FormatFloat(value)));
        // For 12.5 the label ends in "12.5" and the field holds "12", so the next step up gives
        // 13.
        if (auto* field = created->GetComponentInChildren<engine::InputField>(true))
            field->SetTextWithoutNotify(FieldText(value));
        return;
    }
}

void DebugConsoleManager::OnDestroy()
{
    for (auto& created : createdButtons)
        if (created) engine::Destroy(created.Get());
    createdButtons.clear();
}

} // namespace Tazzaroll::DebugConsole
