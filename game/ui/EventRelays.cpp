/*
 * Raises the event whose list position equals the shared int; an empty source or out-of-range
 * value raises nothing.
 */
#include "game/ui/EventRelays.h"

#include "engine/packages/shareddata/SharedValue.h"

namespace Tazzaroll
{

void CheckIntEvents::CheckInt()
{
    if (!_intScriptableData) return;
    const int v = _intScriptableData->Value();
    if (v >= 0 && v < static_cast<int>(_intEvents.size())) _intEvents[v]._event.Raise();
}

} // namespace Tazzaroll
