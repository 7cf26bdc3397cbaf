#pragma once

namespace engine
{
class GameObject;
} // namespace engine

namespace tazzaroll::app
{

// The café's swipe gestures on the in-game manager's object: a stroke towards the left shows the
// next page, one towards the right the page before.
void BindCafeSwipes(engine::GameObject& managerObject);

} // namespace tazzaroll::app
