#pragma once

#include "core/gamecore/GenericConfig.h"

namespace DEZarudiza
{

// The toolkit's name for the framework's configuration assets loaded by type name.
template <typename T> using GenericConfig = VTGameCore::GenericConfig<T>;

} // namespace DEZarudiza
