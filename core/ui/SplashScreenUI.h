#pragma once

#include "core/ui/PopUpBase.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace engine
{
class AnimationCurve;
class Image;
} // namespace engine

namespace VTCore
{

// The splash popup: its logo fades along a curve of alpha over normalised time, then the
// popup closes itself without sound.
class SplashScreenUI : public PopUpBase
{
    ENGINE_COMPONENT(SplashScreenUI, "VTCore.SplashScreenUI")
public:
    // Editor values.
    engine::Ref<engine::Image> m_logo;
    std::shared_ptr<engine::AnimationCurve> m_curve;

    // Runs the fade over `length` seconds of game time on the splash object.
    void InitSplash(float length);
    void DestroySplash();

private:
    engine::Routine LerpLogoColour(float length);
};

} // namespace VTCore
