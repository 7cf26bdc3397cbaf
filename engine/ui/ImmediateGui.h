#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine
{

// How an immediate-mode element is drawn.
struct GuiStyle
{
    int fontSize = 14;
    bool richText = false;
};

// The default styles that a pass copies and adjusts.
struct GuiSkin
{
    GuiStyle label;
    GuiStyle button;
};

// The immediate-mode interface pass: each frame a host draws its labels and buttons again, and a
// button answers whether it was pressed since the last pass. The elements of the last pass are
// kept, so that tests and the display can read them; tests press a button by its text.
class Gui
{
public:
    struct Element
    {
        enum class Kind
        {
            Label,
            Button,
        };
        Kind kind = Kind::Label;
        Rect rect;
        std::string text;
        GuiStyle style;
    };

    static const GuiSkin& skin();
    static void Label(const Rect& position, const std::string& text, const GuiStyle& style);
    static bool Button(const Rect& position, const std::string& text, const GuiStyle& style);

    // The elements that host drew in its last pass.
    static std::vector<Element> LastPass(const Object* host);
    // The next pass's button with this text answers true (once).
    static void PressButton(const std::string& text);

    static void BeginPass(const Object* host);
    static void EndPass();
};

// A behaviour that draws an immediate-mode pass after the frame's updates.
class GuiBehaviour : public Behaviour
{
protected:
    virtual void OnGUI() = 0;
    void LateUpdate() final;
    void OnDestroy() override;
};

} // namespace engine
