#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Object.h"

namespace engine
{
class Text;
} // namespace engine

namespace VTGameCore
{

// The loading screen's label: shows the localised loading text once the screen starts.
class VTLoadScreen : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(VTLoadScreen, "VTGameCore.VTLoadScreen")
public:
    static constexpr const char* LOADING_TEXT_KEY = "LoadingScreen.Loading";

    // Editor value.
    engine::Ref<engine::Text> m_loadingText;

protected:
    void Start() override;
};

} // namespace VTGameCore
