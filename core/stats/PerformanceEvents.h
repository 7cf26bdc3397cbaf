/*
 * Carries start, stop, activation and frame rate signals from senders to subscribers through
 * static events, so neither side needs to know the other. The Send methods raise the events
 * directly and keep no state.
 */
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace VTCore
{

// A small bus for a performance-capture tool.
class PerformanceEvents
{
public:
    // Being inline, the events are defined in the header and shared by every source file that
    // includes it.
    static inline engine::Event<std::string> StartPerformanceDataCollectionEvent;
    static inline engine::Event<> StopPerformanceDataCollectionEvent;
    static inline engine::Event<bool> ActivateFPSEvent;
    static inline engine::Event<float> FPSValuesEvent;

    static void SendStartPerformanceDataCollectionEvent(const std::string& fileName)
    {
        StartPerformanceDataCollectionEvent.Raise(fileName);
    }
    static void SendStopPerformanceDataCollectionEvent() { StopPerformanceDataCollectionEvent.Raise(); }
    static void SendActivateFPSEvent(bool active) { ActivateFPSEvent.Raise(active); }
    static void SendFPSValuesEvent(float value) { FPSValuesEvent.Raise(value); }
};

} // namespace VTCore
