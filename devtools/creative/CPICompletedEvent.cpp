/*
 * Defines the one completion event shared by the whole program; the instance method only forwards
 * to the static one that raises it.
 */
#include "devtools/creative/CPICompletedEvent.h"

#include "engine/core/Engine.h"

namespace Tundrabit
{

engine::Event<> CPICompletedEvent::CPILevelComplete;

namespace
{
// The comma expression adds the hook during static initialisation; on an engine reset it drops all
// listeners.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { CPICompletedEvent::CPILevelComplete.Clear(); }), true);
} // namespace

void CPICompletedEvent::SendLevelCompleteEvent()
{
    CPILevelComplete.Raise();
}

void CPICompletedEvent::TriggerCompleteEvent()
{
    SendLevelCompleteEvent();
}

} // namespace Tundrabit
