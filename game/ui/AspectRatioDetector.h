/*
 * Declares a component that publishes the screen's shape through a static reference to itself.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class CanvasScaler;
} // namespace engine

namespace Tazzaroll
{

// The screen's shape, read once at creation.
class AspectRatioDetector : public engine::Behaviour
{
    ENGINE_COMPONENT(AspectRatioDetector, "Tazzaroll.AspectRatioDetector")
public:
    enum class AspectRatio
    {
        Normal = 0,
        Skinny = 1,
        Tablet = 2,
    };

    // Null until Awake has run.
    static engine::Ref<AspectRatioDetector> instance;
    AspectRatio currentAspectRatio = AspectRatio::Normal;
    engine::Ref<engine::CanvasScaler> canvasScaler;

    // Reads the current screen size on each call, so it can be called again after the size
    // changes.
    void GetAspectRatio();

protected:
    void Awake() override;
};

} // namespace Tazzaroll
