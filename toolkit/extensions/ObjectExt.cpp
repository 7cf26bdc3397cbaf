/*
 * Hands an object to the engine's deferred destruction, ignoring null.
 */
#include "toolkit/extensions/ObjectExt.h"

#include "engine/core/Engine.h"

namespace DEZarudiza
{

void ObjectExt::Destroy(engine::Object* c)
{
    if (c) engine::Destroy(c);
}

} // namespace DEZarudiza
