#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine
{

namespace detail
{
// Reads the authored text of a shared value; none for text that is not a value of the type.
std::optional<int> ParseSharedValue(std::string_view text, int*);
std::optional<float> ParseSharedValue(std::string_view text, float*);
std::optional<bool> ParseSharedValue(std::string_view text, bool*);
std::optional<std::string> ParseSharedValue(std::string_view text, std::string*);
// The authored text of a data asset at `path`, none when the resource does not exist.
std::optional<std::string> LoadSharedValueText(const std::string& path);
void WarnSharedValue(const std::string& path, std::string_view problem);
} // namespace detail

// A named value that several components hold at once (a currency balance, the selected page).
// Setting a different value notifies every listener in the order they were added; a listener
// added or removed while they run takes effect from the next change. Held by shared_ptr: the
// asset lives as long as anyone holds it.
template <typename T> class SharedValue
{
public:
    using Listener = std::function<void(const T&)>;

    explicit SharedValue(std::string name = {}, T initial = T{})
        : m_name(std::move(name)), m_initial(initial), m_value(std::move(initial))
    {
    }

    const std::string& name() const { return m_name; }
    const T& Value() const { return m_value; }
    const T& InitialValue() const { return m_initial; }

    // Notifies only when the value changes.
    void SetValue(T value)
    {
        if (value == m_value) return;
        m_value = std::move(value);
        m_onValueChanged.Invoke(m_value);
    }
    // Adds to a number value.
    void ApplyChange(T delta) requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    {
        SetValue(static_cast<T>(m_value + delta));
    }
    // Back to the authored value, as at load.
    void ResetToInitial() { SetValue(m_initial); }

    EventToken AddListener(Listener listener, const void* owner = nullptr)
    {
        return m_onValueChanged.AddListener(std::move(listener), owner);
    }
    bool RemoveListener(EventToken token) { return m_onValueChanged.RemoveListener(token); }
    void RemoveListeners(const void* owner) { m_onValueChanged.RemoveListeners(owner); }
    size_t ListenerCount() const { return m_onValueChanged.GetListenerCount(); }

    // The data asset at `path`: the one already registered with the engine's assets, else one
    // made from the packaged text at `path` (the value as plain text) and registered there, so
    // every holder of the path shares it. Unreadable text gives the type's default with a
    // warning; a path with neither answers null with a warning.
    static std::shared_ptr<SharedValue> Load(const std::string& path);

private:
    std::string m_name;
    T m_initial;
    T m_value;
    UIEvent<const T&> m_onValueChanged{"SharedValue.onValueChanged"};
};

using SharedInt = SharedValue<int>;
using SharedFloat = SharedValue<float>;
using SharedBool = SharedValue<bool>;
using SharedString = SharedValue<std::string>;

} // namespace engine

#include "engine/core/Resources.h"

namespace engine
{
template <typename T> std::shared_ptr<SharedValue<T>> SharedValue<T>::Load(const std::string& path)
{
    if (auto existing = Resources::Load<SharedValue<T>>(path)) return existing;
    const std::optional<std::string> text = detail::LoadSharedValueText(path);
    if (!text)
    {
        detail::WarnSharedValue(path, "no such data asset");
        return nullptr;
    }
    std::optional<T> initial = detail::ParseSharedValue(*text, static_cast<T*>(nullptr));
    if (!initial) detail::WarnSharedValue(path, "its text is not a value of its type; the default is used");
    auto value = std::make_shared<SharedValue<T>>(path, initial.value_or(T{}));
    Resources::RegisterAsset<SharedValue<T>>(path, value);
    return value;
}
} // namespace engine
