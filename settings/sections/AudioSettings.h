#pragma once

#include "settings/model/ServerObjectBase.h"

#include <cstdint>

namespace VTGameSettings
{

// Music and sound-effect switches; the constructed document holds both off, so the game stays
// silent until a received document switches them on.
class AudioSettings : public VTServer::ServerObject<AudioSettings>
{
public:
    bool enableMusic = false;
    bool enableSFX = false;

    static void AddMappings(Mapper& m);
};

} // namespace VTGameSettings
