#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Tundrabit
{

// Turns a quick touch stroke that starts above the bottom third of the screen into one of
// four swipe events, vertical ones first.
class Swipe_Detector : public engine::Behaviour
{
    ENGINE_COMPONENT(Swipe_Detector, "Tundrabit.Swipe_Detector")
public:
    engine::Vector2 fingerDown;
    engine::Vector2 fingerUp;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 20.f;
    float SWIPE_THRESHOLDY = 20.f;
    float MIN_SWIPE_VELOCITY = 1000.f;
    engine::Event<> onSwipeLeft;
    engine::Event<> onSwipeRight;
    engine::Event<> onSwipeUp;
    engine::Event<> onSwipeDown;
    float swipeStartTime = 0.f;
    bool m_canSwipe = false;

    void OnSwipeUp() { onSwipeUp.Raise(); }
    void OnSwipeDown() { onSwipeDown.Raise(); }
    void OnSwipeLeft() { onSwipeLeft.Raise(); }
    void OnSwipeRight() { onSwipeRight.Raise(); }

protected:
    void Update() override;

private:
    void CheckSwipe();
};

} // namespace Tundrabit
