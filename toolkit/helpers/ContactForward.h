#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <utility>

namespace DEZarudiza
{

// Invokes a forwarder's handler list when it is set.
template <typename List, typename Arg>
void ForwardContact(const std::shared_ptr<List>& list, const engine::Component* source, Arg&& arg)
{
    if (list) list->InvokeFrom(source, std::forward<Arg>(arg));
}

} // namespace DEZarudiza
