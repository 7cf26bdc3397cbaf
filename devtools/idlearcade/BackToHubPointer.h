#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace Tundrabit::IdleArcadeTemplate
{

// An arrow at the screen's edge that points back to the hub while the hub is off screen.
class BackToHubPointer : public engine::Behaviour
{
    ENGINE_COMPONENT(BackToHubPointer, "Tundrabit.IdleArcadeTemplate.BackToHubPointer")
public:
    static constexpr float MARGIN = 100.f;
    static constexpr float BEHIND_PUSH = 1.01f;

    engine::Ref<engine::Transform> targetPosition;
    engine::Ref<engine::RectTransform> pointerRectTransform;
    engine::Ref<engine::RectTransform> arrow;
    engine::Ref<engine::Image> arrowImage;
    engine::Ref<engine::Image> homeImage;
    std::shared_ptr<engine::SharedValue<bool>> inHubArea;
    std::string targetName;
    bool doesntMatterIfInHub = false;
    bool getTargetByName = false;
    std::vector<engine::Ref<engine::Image>> additionalImagesToDisable;
    bool arrowEnabled = true;

    // A point behind the camera is first brought in front of it, so it projects on the side it lies.
    static engine::Vector3 WorldToScreenPointProjected(const engine::Camera& camera,
                                                       engine::Vector3 worldPosition);
    static float GetAngleFromVectorFloat(const engine::Vector3& direction);
    void Hide();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(const engine::Camera& camera, const engine::Vector3& screenPoint);
};

} // namespace Tundrabit::IdleArcadeTemplate
