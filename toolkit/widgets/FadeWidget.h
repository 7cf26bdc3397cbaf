#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "services/routines/VTEase.h"

#include <functional>

namespace engine
{
class CanvasGroup;
class Image;
} // namespace engine

namespace DEZarudiza
{

// Fades a panel in or out through its group transparency and, when set, a background image's
// colour. A new fade replaces the tweens of the one still running.
class FadeWidget : public engine::Behaviour
{
    ENGINE_COMPONENT(FadeWidget, "DEZarudiza.FadeWidget")

public:
    enum class FadeAction
    {
        NOTHING = 0,
        FADE_IN = 1,
        FADE_OUT = 2,
    };
    using EaseType = VTGameCore::VTEase::Type;

    engine::Color m_opaqueColor = engine::Color::white();
    engine::Color m_transparentColor{1.f, 1.f, 1.f, 0.f};
    engine::Ref<engine::Image> m_backgroundImage;
    int m_fadeTimeMs = 300;
    EaseType m_fadeType = EaseType::LINEAR;
    FadeAction m_fadeActionOnStart = FadeAction::NOTHING;

    // `easeType` NONE takes the widget's curve; a negative `timeOverrideMs` its duration.
    void Fade(FadeAction fadeAction, std::function<void()> fadeCompleteCallback = {},
              EaseType easeType = EaseType::NONE, int timeOverrideMs = -1, bool unscaledTime = false);
    void Hide();
    // One tween step of the background image's colour.
    void LerpVisuals(const engine::Color& colour);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* Group();
    void StopTweens();

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Coroutine m_canvasFadeCoroutine;
    engine::Coroutine m_imageColorCoroutine;
};

} // namespace DEZarudiza
