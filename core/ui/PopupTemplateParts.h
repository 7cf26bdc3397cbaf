#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <functional>

namespace engine
{
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace VTCore
{

// The pieces the framework's popup templates are built from: a dimmed full-screen root with a
// centred panel, boxes, labels and buttons, and the intro and outro states. Label texts are the
// localised texts of their keys when the template is built.
namespace PopupTemplateParts
{
constexpr engine::Color kButtonColour(0.96f, 0.65f, 0.2f, 1.f);

// Fills its parent.
engine::RectTransform* Stretch(engine::RectTransform* rect);
engine::RectTransform* Box(const char* name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 position);
engine::Text* Label(const char* name, engine::Transform* parent, engine::Vector2 size,
                    engine::Vector2 position, const char* key, int fontSize);
// Lets a label shrink from its font size, down to a share of it, where its text would not fit its
// box whole: a longer number, name or translation than the box was made for still shows whole.
void FitToBox(engine::Text& text);
// A full-screen dimmed root with a centred panel; answers the panel.
engine::Transform* Frame(engine::GameObject& root, engine::Vector2 panelSize = engine::Vector2(860.f, 620.f));
// A coloured button running onClick; its label, when a key is given, is the button's first child.
engine::Button* Button(const char* name, engine::Transform* parent, engine::Vector2 size,
                       engine::Vector2 position, const char* key, std::function<void()> onClick,
                       engine::Color colour = kButtonColour);
// The intro plays when the popup appears; closing plays the outro.
void AddTransitions(engine::GameObject& root);
} // namespace PopupTemplateParts

} // namespace VTCore
