/*
 * Drives the pop-up through named animations and does the remaining work in their completion
 * callbacks. DoFade chains fade in, caller's work, fade out and closing, with a flag that rejects
 * a second DoFade meanwhile. DoUpFade and DoDownFade are the two halves for callers that time the
 * middle themselves; they neither check nor set that flag.
 */
#include "toolkit/widgets/PopUpFullScreenFade.h"

#include "core/ui/UIAnimator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace DEZarudiza
{

void PopUpFullScreenFade::Awake()
{
    // Until this has run, or when no child has an image, SetColor does nothing.
    m_image = gameObject()->GetComponentInChildren<engine::Image>(true);
}

VTCore::UIAnimator* PopUpFullScreenFade::Animator()
{
    if (!m_animator) m_animator = GetComponent<VTCore::UIAnimator>();
    return m_animator.Get();
}

void PopUpFullScreenFade::DoFade(Callback afterFadeInCallback, Callback finishedCallBack)
{
    // An ignored request drops both callbacks, as does a missing animator, so a caller must not
    // wait on them unconditionally.
    if (m_doingFade) return;
    auto* animator = Animator();
    if (!animator) return;
    m_doingFade = true;
    // The animation may finish after the pop-up is gone, so the callbacks hold a reference they
    // can test instead of a bare this.
    engine::Ref<PopUpFullScreenFade> self(this);
    animator->PlayAnimation(
        ANIM_FADEIN,
        [self, afterFadeIn = std::move(afterFadeInCallback), finished = std::move(finishedCallBack)]() mutable
        {
            if (!self) return;
            if (afterFadeIn) afterFadeIn();
            // Tested again because the caller's callback may itself have removed the pop-up.
            if (!self) return;
            self->Animator()->PlayAnimation(ANIM_FADEOUT,
                                            [self, finished = std::move(finished)]
                                            {
                                                if (!self) return;
                                                self->Animator()->PlayAnimation(ANIM_IDLE, {});
                                                // Cleared ahead of the finished callback, which
                                                // therefore already sees doingFade() as false.
                                                self->m_doingFade = false;
                                                if (finished) finished();
                                                if (self) self->Close(true);
                                            });
        });
}

void PopUpFullScreenFade::DoUpFade(Callback afterFadeInCallback)
{
    if (auto* animator = Animator()) animator->PlayAnimation(ANIM_FADEIN, std::move(afterFadeInCallback));
}

void PopUpFullScreenFade::DoDownFade(Callback afterFadeInCallback, bool close)
{
    auto* animator = Animator();
    if (!animator) return;
    engine::Ref<PopUpFullScreenFade> self(this);
    animator->PlayAnimation(ANIM_FADEOUT,
                            [self, close, afterFadeIn = std::move(afterFadeInCallback)]
                            {
                                // Runs even if the pop-up has gone in the meantime; only the
                                // closing step below needs it alive.
                                if (afterFadeIn) afterFadeIn();
                                if (!self) return;
                                if (close)
                                    self->Close(true);
                                else
                                    engine::Destroy(self->gameObject());
                            });
}

void PopUpFullScreenFade::SetAnimationSpeed(float speed)
{
    if (auto* animator = Animator()) animator->SetAnimatorSpeed(speed);
}

void PopUpFullScreenFade::SetColor(const engine::Color& colour)
{
    if (auto* image = m_image.Get()) image->SetColor(colour);
}

} // namespace DEZarudiza
