#pragma once

namespace VTServer
{

// The object types the framework's backend client knows, in the order it registers them: after
// the game's own (so a name the game registered first keeps the game's class).
class FrameworkObjectTypes
{
public:
    // Registers every framework name with ServerObjectFactory; names taken already are kept.
    static void Register();
};

} // namespace VTServer
