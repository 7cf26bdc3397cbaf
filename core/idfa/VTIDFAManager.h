#pragma once

#include "core/ui/CoreUI.h"

#include <functional>

namespace VTCore
{

class DeviceSettingsManager;
class EventsQueue;

// The advertising-tracking prompt. This platform has no system prompt, so the manager answers
// from the stored flags and lets every request to show a prompt finish at once; it queues
// nothing in the start-up popup queue.
class VTIDFAManager
{
public:
    static constexpr int NUM_DAYS_TIME_DELAY = 3;

    // Stores nothing; tells whoever waits for the tracking step that it is done.
    void Initialise(CoreUI::IDelegate* del, DeviceSettingsManager* deviceSettingsManager,
                    EventsQueue* eventsQueue);
    // Only a device with the system prompt can have answered it.
    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;
    // Show nothing; the callback, when given, runs before returning.
    void TryShowSoftIDFAPopUp(const std::function<void()>& finishedCallback);
    void TryShowHardIDFAPopUp(const std::function<void()>& finishedCallback);
    void SetExistingTrackingEnabled() {}
};

} // namespace VTCore
