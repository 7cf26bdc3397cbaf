#pragma once

#include "engine/core/Event.h"

namespace VTCore::Events
{

// Popup and subscription traffic of the user interface.
class UIEvents
{
public:
    using BasicEvent = engine::Event<>::Handler;
    using BasicEvent1ArgInt = engine::Event<int>::Handler;

    static engine::Event<int> PopUpShown;  // totalActivePopUps after the count went up
    static engine::Event<int> PopUpClosed; // totalActivePopUps after the count went down
    static engine::Event<> SubscriptionOpened;
    static engine::Event<> SubscriptionClosed;

    static void SendPopUpShownEvent(int totalActivePopUps);
    static void SendPopUpClosedEvent(int totalActivePopUps);
    static void SendSubscriptionOpenedEvent();
    static void SendSubscriptionClosedEvent();

    static void Reset();
};

} // namespace VTCore::Events
