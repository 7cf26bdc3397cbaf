#pragma once

#include "engine/math/Color.h"

#include <memory>

namespace engine
{

class Material;

// The scene's look outside its objects: the sky cameras clear to and the ambient light.
// Both reset with every new engine.
class RenderSettings
{
public:
    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static void Reset();
};

} // namespace engine
