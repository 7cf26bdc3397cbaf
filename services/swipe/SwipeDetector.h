#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

#include <functional>

namespace VTGameCore
{

// Turns a quick stroke of pointer 0 into one of four swipe callbacks. A stroke towards the
// left raises swipe-right and one towards the right swipe-left.
class SwipeDetector : public engine::Behaviour
{
    ENGINE_COMPONENT(SwipeDetector, "VTGameCore.SwipeDetector")
public:
    void Setup(float minDist, float minSeed, float maxAngleDiff);

    void AddListenerSwipeUp(std::function<void()> callback);
    void AddListenerSwipeDown(std::function<void()> callback);
    void AddListenerSwipeLeft(std::function<void()> callback);
    void AddListenerSwipeRight(std::function<void()> callback);

    // Editor-bound event lists, raised after the code-registered callbacks.
    engine::UIEvent<> m_onSwipeUp;
    engine::UIEvent<> m_onSwipeDown;
    engine::UIEvent<> m_onSwipeLeft;
    engine::UIEvent<> m_onSwipeRight;

    float m_maxAngleDiff = 45.f;
    float m_minDist = 60.f;
    float m_minSpeed = 1500.f;

protected:
    void Update() override;

private:
    static void Raise(const engine::Event<>& action, const engine::UIEvent<>& list);

    engine::Event<> m_onSwipeUpAction;
    engine::Event<> m_onSwipeDownAction;
    engine::Event<> m_onSwipeLeftAction;
    engine::Event<> m_onSwipeRightAction;
    engine::Vector2 m_startPos;
    float m_mouseDownTime = 0.f;
};

} // namespace VTGameCore
