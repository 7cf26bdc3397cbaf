#include "core/ui/SplashScreenUI.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace VTCore
{

void SplashScreenUI::InitSplash(float length)
{
    StartCoroutine(LerpLogoColour(length));
}

void SplashScreenUI::DestroySplash()
{
    engine::Destroy(gameObject());
}

engine::Routine SplashScreenUI::LerpLogoColour(float length)
{
    float elapsed = 0.f;
    const engine::Color colour = m_logo ? m_logo->color() : engine::Color::white();
    for (;;)
    {
        if (elapsed > length)
        {
            Close(false);
            co_return;
        }
        engine::Image* logo = m_logo.Get();
        if (logo && m_curve)
        {
            // A splash without length shows the curve's end.
            const float t = length > 0.f ? elapsed / length : 1.f;
            engine::Color faded = colour;
            faded.a = engine::Mathf::Clamp01(m_curve->Evaluate(t));
            logo->SetColor(faded);
        }
        elapsed += engine::Time::deltaTime();
        co_yield nullptr;
    }
}

} // namespace VTCore
