#pragma once

#include "engine/input/InputSimulator.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <string>

namespace uitest
{

// A test with an overlay canvas over the default 1080 x 1920 screen (scale 1, so canvas
// positions are screen pixels) and an event system.
class UiTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        canvas = MakeCanvas("Canvas", 0);
        eventSystem = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder)
    {
        auto* c = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        c->SetSortingOrder(sortingOrder);
        return c;
    }

    // A rectangle placed in screen pixels under `parent` (the canvas when null), with its
    // anchors and pivot at the bottom left.
    static engine::RectTransform* Place(engine::RectTransform* rt, const engine::Rect& screen)
    {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(screen.size());
        rt->SetAnchoredPosition(screen.position());
        return rt;
    }
    engine::RectTransform* Element(const std::string& name, const engine::Rect& screen,
                                   engine::Transform* parent = nullptr)
    {
        return Place(engine::RectTransform::Create(name, parent ? parent : canvas->transform()), screen);
    }
    engine::Image* AddImage(const std::string& name, const engine::Rect& screen,
                            engine::Transform* parent = nullptr)
    {
        return Element(name, screen, parent)->gameObject()->AddComponent<engine::Image>();
    }
    engine::Button* AddButton(const std::string& name, const engine::Rect& screen, int* clicks,
                              engine::Transform* parent = nullptr)
    {
        engine::GameObject* go = AddImage(name, screen, parent)->gameObject();
        auto* button = go->AddComponent<engine::Button>();
        if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // A tap with one finger, run to completion (press frame and release frame).
    void Tap(engine::Vector2 at)
    {
        finger.Tap(at);
        Step(2);
    }

    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::InputSimulator finger;
};

} // namespace uitest
