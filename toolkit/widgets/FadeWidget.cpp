/*
 * Runs up to two coroutines per fade, one for the image colour and one for the group alpha, and
 * keeps a handle to each so that the next fade or the widget's destruction can stop them. The
 * alpha tween decides when a fade is over; the colour tween reports nothing back. Hiding
 * deactivates the object, and a fade in or out activates it again.
 */
#include "toolkit/widgets/FadeWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "services/routines/CoroutineUtils.h"

namespace DEZarudiza
{

void FadeWidget::Start()
{
    m_canvasGroup = GetComponent<engine::CanvasGroup>();
    Fade(m_fadeActionOnStart, {}, m_fadeType, -1, false);
}

void FadeWidget::OnDestroy()
{
    StopTweens();
}

engine::CanvasGroup* FadeWidget::Group()
{
    // Looked up on demand as well as in Start, so a fade or hide requested earlier still finds the
    // group.
    if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
    return m_canvasGroup.Get();
}

void FadeWidget::StopTweens()
{
    if (m_canvasFadeCoroutine) StopCoroutine(m_canvasFadeCoroutine);
    if (m_imageColorCoroutine) StopCoroutine(m_imageColorCoroutine);
    m_canvasFadeCoroutine = {};
    m_imageColorCoroutine = {};
}

void FadeWidget::LerpVisuals(const engine::Color& colour)
{
    if (auto* image = m_backgroundImage.Get()) image->SetColor(colour);
}

void FadeWidget::Hide()
{
    gameObject()->SetActive(false);
    if (auto* group = Group()) group->SetAlpha(0.f);
}

void FadeWidget::Fade(FadeAction fadeAction, std::function<void()> fadeCompleteCallback, EaseType easeType,
                      int timeOverrideMs, bool unscaledTime)
{
    if (easeType == EaseType::NONE) easeType = m_fadeType;
    // Zero counts as an override: -1 with the default 300 ms gives 0.3 s, while 0 gives 0 s.
    const float duration = static_cast<float>(timeOverrideMs >= 0 ? timeOverrideMs : m_fadeTimeMs) / 1000.f;
    if (fadeAction == FadeAction::NOTHING)
    {
        StopTweens();
        Hide();
        return;
    }

    const bool in = fadeAction == FadeAction::FADE_IN;
    gameObject()->SetActive(true);
    StopTweens();
    if (auto* image = m_backgroundImage.Get())
    {
        // The start value is a fixed end rather than the current look, so a fade out that
        // interrupts a fade in starts from the opaque colour.
        const auto from = in ? m_transparentColor : m_opaqueColor;
        const auto to = in ? m_opaqueColor : m_transparentColor;
        m_imageColorCoroutine = StartCoroutine(CoroutineUtils::LerpGraphicColour(
            image, from, to, duration, easeType, {}, {}, true, unscaledTime));
    }
    auto* group = Group();
    if (!group)
    {
        // Nothing to tween the transparency of: the fade ends at once.
        if (!in) Hide();
        if (fadeCompleteCallback) fadeCompleteCallback();
        return;
    }
    auto finished = [this, in, callback = std::move(fadeCompleteCallback)]
    {
        // Cleared before the callback, because a callback that calls Fade stores a new handle here
        // that must survive.
        m_canvasFadeCoroutine = {};
        // Hidden before the callback, so a callback that fades back in leaves the object active.
        if (!in) Hide();
        if (callback) callback();
    };
    m_canvasFadeCoroutine =
        StartCoroutine(CoroutineUtils::LerpAlpha(group, in ? 0.f : 1.f, in ? 1.f : 0.f, duration, easeType,
                                                 {}, std::move(finished), true, unscaledTime));
}

} // namespace DEZarudiza
