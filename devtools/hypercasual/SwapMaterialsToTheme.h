/*
 * Pairs themes with materials for the mesh renderer on the same object.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Material;
}

namespace Tundrabit
{

// Gives the mesh renderer the material of the current theme.
class SwapMaterialsToTheme : public engine::Behaviour
{
    ENGINE_COMPONENT(SwapMaterialsToTheme, "Tundrabit.SwapMaterialsToTheme")
public:
    struct Theme
    {
        // This object's name is compared with the string held in currentTheme; its own value is
        // not read.
        std::shared_ptr<engine::SharedValue<std::string>> theme;
        std::shared_ptr<engine::Material> matForTheme;
    };

    std::shared_ptr<engine::SharedValue<std::string>> currentTheme;
    // Order matters for duplicates, since the first match wins; entries without a theme are passed
    // over.
    std::vector<Theme> themes;

protected:
    void Awake() override;
};

} // namespace Tundrabit
