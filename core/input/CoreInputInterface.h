#pragma once

#include "engine/scene/Component.h"

#include <typeindex>
#include <vector>

namespace VTCore
{

// The scene's input settings for the input controller.
class CoreInputInterface : public engine::Behaviour
{
    ENGINE_COMPONENT(CoreInputInterface, "VTCore.CoreInputInterface")
public:
    // Editor values: fingers polled, whether full-screen ads block input, and the popup kinds
    // (exact types) that block input while open.
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<std::type_index> m_popUpsToStopInput;

    template <typename Popup> void AddPopUpToStopInput() { m_popUpsToStopInput.emplace_back(typeid(Popup)); }
};

} // namespace VTCore
