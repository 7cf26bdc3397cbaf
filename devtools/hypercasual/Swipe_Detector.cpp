/*
 * Turns a single touch into one of four swipe callbacks. The start of a touch fixes the reference
 * point, the time and whether it began high enough; later phases update the latest point and let
 * CheckSwipe judge speed and distance. In this code fingerUp holds the start and fingerDown the
 * latest position.
 */
#include "devtools/hypercasual/Swipe_Detector.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/simulation/GameManagerInGame.h"

#include <cmath>

namespace Tundrabit
{

void Swipe_Detector::Update()
{
    if (engine::Input::touchCount() > 1) return;
    for (const engine::Touch& touch : engine::Input::touches())
    {
        switch (touch.phase)
        {
        case engine::TouchPhase::Began:
            fingerUp = touch.position;
            fingerDown = touch.position;
            swipeStartTime = engine::Time::time();
            // On a screen 1800 pixels high, a touch must begin with y above 600 to count as a
            // swipe at all.
            m_canSwipe = touch.position.y > static_cast<float>(engine::Screen::height()) / 3.f;
            break;
        case engine::TouchPhase::Moved:
            if (!detectSwipeOnlyAfterRelease && m_canSwipe)
            {
                fingerDown = touch.position;
                CheckSwipe();
            }
            break;
        case engine::TouchPhase::Ended:
            if (m_canSwipe)
            {
                fingerDown = touch.position;
                CheckSwipe();
            }
            break;
        default:
            break;
        }
    }
}

void Swipe_Detector::CheckSwipe()
{
    // Swipes are dropped while the game has its controls off; with no game manager present they go
    // through.
    if (const Tazzaroll::GameManagerInGame* game = Tazzaroll::GameManagerInGame::instance.Get();
        game && !game->controlsActive)
        return;
    const float speed =
        engine::Vector2::Distance(fingerDown, fingerUp) / (engine::Time::time() - swipeStartTime);
    // The negated test also rejects NaN, which no movement in zero time produces.
    if (!(speed > MIN_SWIPE_VELOCITY)) return;
    const float dy = fingerDown.y - fingerUp.y;
    const float dx = fingerDown.x - fingerUp.x;
    // Vertical movement takes precedence: once dy passes its threshold dx is not looked at, even
    // if it is larger.
    if (std::abs(dy) > SWIPE_THRESHOLDY)
    {
        if (dy > 0.f)
            OnSwipeUp();
        else
            OnSwipeDown();
    }
    else if (std::abs(dx) > SWIPE_THRESHOLD)
    {
        if (dx > 0.f)
            OnSwipeRight();
        else
            OnSwipeLeft();
    }
}

} // namespace Tundrabit
