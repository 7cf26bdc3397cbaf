#include "core/events/UIEvents.h"

#include "engine/core/Engine.h"

namespace VTCore::Events
{

engine::Event<int> UIEvents::PopUpShown;
engine::Event<int> UIEvents::PopUpClosed;
engine::Event<> UIEvents::SubscriptionOpened;
engine::Event<> UIEvents::SubscriptionClosed;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&UIEvents::Reset), true);
} // namespace

void UIEvents::SendPopUpShownEvent(int totalActivePopUps)
{
    PopUpShown.Raise(totalActivePopUps);
}
void UIEvents::SendPopUpClosedEvent(int totalActivePopUps)
{
    PopUpClosed.Raise(totalActivePopUps);
}
void UIEvents::SendSubscriptionOpenedEvent()
{
    SubscriptionOpened.Raise();
}
void UIEvents::SendSubscriptionClosedEvent()
{
    SubscriptionClosed.Raise();
}

void UIEvents::Reset()
{
    (void)s_resetRegistered;
    PopUpShown.Clear();
    PopUpClosed.Clear();
    SubscriptionOpened.Clear();
    SubscriptionClosed.Clear();
}

} // namespace VTCore::Events
