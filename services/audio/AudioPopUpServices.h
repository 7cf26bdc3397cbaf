#pragma once

#include "core/ui/PopUpServices.h"

namespace VTAudio
{

// The audio half of what popups ask of the services: the close sound through the facade's
// audio access. The popup analytics keep their neutral answers until the analytics manager
// brings its own.
class AudioPopUpServices : public VTCore::PopUpServices
{
public:
    void PlayCloseSound() override;
};

} // namespace VTAudio
