/*
 * Holds one camera, three skybox materials and a plain colour, with one call for each look; the
 * skybox calls share a private helper.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class Camera;
class Material;
} // namespace engine

namespace Tazzaroll
{

// The camera background switches of the café's scenes.
class SetCameraColor : public engine::Behaviour
{
    ENGINE_COMPONENT(SetCameraColor, "Tazzaroll.SetCameraColor")
public:
    // May be left empty: the skybox calls then change only the render settings.
    engine::Ref<engine::Camera> cam;
    engine::Color invisibleColor;
    std::shared_ptr<engine::Material> cheapSkybox;
    std::shared_ptr<engine::Material> expensiveSkyBox;
    std::shared_ptr<engine::Material> rvSkybox;

    void SetCheapColor();
    void SetExpensiveColor();
    void SetRVColor();
    void SetInvisibleColor();

private:
    void Sky(const std::shared_ptr<engine::Material>& sky);
};

} // namespace Tazzaroll
