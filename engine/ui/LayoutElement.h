/*
 * Holds the sizes and the ignore flag that LayoutUtility and LayoutGroup read from an element.
 * Each setter goes through one helper, which marks layout settings as changed only when the value
 * differs.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine
{

// Sizes a layout should give this element, overriding what its content would ask for.
// Negative values are unset.
class LayoutElement final : public Behaviour
{
    ENGINE_COMPONENT(LayoutElement, "UI.LayoutElement")
public:
    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(m_ignoreLayout, value); }
    float minWidth() const { return m_minWidth; }
    void SetMinWidth(float value) { Set(m_minWidth, value); }
    float minHeight() const { return m_minHeight; }
    void SetMinHeight(float value) { Set(m_minHeight, value); }
    float preferredWidth() const { return m_preferredWidth; }
    void SetPreferredWidth(float value) { Set(m_preferredWidth, value); }
    float preferredHeight() const { return m_preferredHeight; }
    void SetPreferredHeight(float value) { Set(m_preferredHeight, value); }

private:
    // Setting an equal value must stay silent: the revision is shared by all layouts, so raising
    // it each frame would keep giving canvases a reason to rebuild.
    template <typename T> static void Set(T& field, T value)
    {
        if (field == value) return;
        field = value;
        LayoutRebuilder::SettingsChanged();
    }

    bool m_ignoreLayout = false;
    // Minus one means unset, while 0 is a real size: LayoutUtility accepts a minimum of 0 and
    // looks no further.
    float m_minWidth = -1.f;
    float m_minHeight = -1.f;
    float m_preferredWidth = -1.f;
    float m_preferredHeight = -1.f;
};

} // namespace engine
