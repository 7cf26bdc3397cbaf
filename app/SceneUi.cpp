/*
 * Provides the shared helpers that create labels, buttons and panels, place rectangles, and tie
 * clean-up work to an object's lifetime. The coloured buttons report each press to the game
 * manager as well as running the caller's action. Manager lookups happen when a callback runs, so
 * callbacks can be made before the manager exists.
 */
#include "app/SceneUi.h"

#include "core/ui/PopupTemplateParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"

namespace tazzaroll::app::SceneUi
{

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                    engine::Vector2 position, int fontSize, const std::string& text, engine::Color colour)
{
    auto* label = VTCore::PopupTemplateParts::Box(name.c_str(), parent, size, position)
                      ->gameObject()
                      ->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(colour);
    label->SetText(text);
    VTCore::PopupTemplateParts::FitToBox(*label);
    return label;
}

engine::Button* Button(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                       engine::Vector2 position, std::function<void()> onClick, engine::Color colour)
{
    // TapsUI goes in as the button's own press handler and the caller's action is added as a
    // further listener, so one press does both.
    engine::Button* button =
        VTCore::PopupTemplateParts::Button(name.c_str(), parent, size, position, nullptr, TapsUI, colour);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Button* UIButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                         engine::Vector2 position, const std::string& label, std::function<void()> onClick,
                         engine::Color colour, int fontSize)
{
    engine::Button* button = Button(name, parent, size, position, std::move(onClick), colour);
    // The label is 20 smaller each way, a margin of 10 per side: a 360 by 130 button gets a 340 by
    // 110 label.
    Label("Label", button->transform(), engine::Vector2(size.x - 20.f, size.y - 20.f),
          engine::Vector2(0.f, 0.f), fontSize, label);
    return button;
}

void Bindings::OnDestroy()
{
    for (auto& remove : removals)
        remove();
    // Clearing also releases the shared sources that the removal callbacks captured in Bind.
    removals.clear();
}

void OnDestroyed(engine::GameObject& owner, std::function<void()> removal)
{
    // One Bindings component serves the whole object: a second call finds the first one's
    // component and appends to its list.
    auto* bindings = owner.GetComponent<Bindings>();
    if (!bindings) bindings = owner.AddComponent<Bindings>();
    bindings->removals.push_back(std::move(removal));
}

engine::Image* Panel(const char* name, engine::Transform* parent, engine::Vector2 size,
                     engine::Vector2 position, engine::Color colour)
{
    engine::Image* image = VTCore::PopupTemplateParts::Box(name, parent, size, position)
                               ->gameObject()
                               ->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

engine::RectTransform* Pin(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 offset)
{
    // The size is read before the anchors move and written back afterwards, so pinning changes the
    // place and not the size. With anchor (1, 1) and offset (-20, -20), the top right corner lies
    // 20 inside the parent's.
    const engine::Vector2 size = rect->sizeDelta();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::RectTransform* Band(engine::RectTransform* rect, bool top, float inset, float height)
{
    const float edge = top ? 1.f : 0.f;
    rect->SetAnchorMin(engine::Vector2(0.f, edge));
    rect->SetAnchorMax(engine::Vector2(1.f, edge));
    rect->SetPivot(engine::Vector2(0.5f, edge));
    // The anchors already span the parent's width, so a width delta of 0 means exactly that width.
    // A top band with inset 40 and height 100 covers 40 to 140 below the parent's top edge.
    rect->SetSizeDelta(engine::Vector2(0.f, height));
    rect->SetAnchoredPosition(engine::Vector2(0.f, top ? -inset : inset));
    return rect;
}

void TapsUI()
{
    if (auto* manager = Tazzaroll::GameManagerInGame::instance.Get()) manager->TappedUIButtonsThisFrame();
}

std::function<void()> OnUI(void (Tazzaroll::UIManager::*operation)())
{
    return [operation]
    {
        if (Tazzaroll::UIManager* ui = Tazzaroll::UIManager::instance.Get()) (ui->*operation)();
    };
}

} // namespace tazzaroll::app::SceneUi
