#pragma once

#include "core/ui/PopUpBase.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <functional>

namespace engine
{
class Image;
} // namespace engine

namespace VTCore
{
class UIAnimator;
} // namespace VTCore

namespace DEZarudiza
{

// A full-screen fade to a colour and back that hides a screen change: the change runs between
// the fade in and the fade out. One full fade at a time.
class PopUpFullScreenFade : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(PopUpFullScreenFade, "DEZarudiza.PopUpFullScreenFade")

public:
    using Callback = std::function<void()>;

    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/PopUpFullScreenFade";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_FADEIN = "FadeIn";
    static constexpr const char* ANIM_FADEOUT = "FadeOut";

    // Found on the pop-up's object when not set.
    engine::Ref<VTCore::UIAnimator> m_animator;

    // Fades in, calls `afterFadeInCallback`, fades out, then calls `finishedCallBack` and closes;
    // ignored while a fade runs.
    void DoFade(Callback afterFadeInCallback, Callback finishedCallBack);
    void DoUpFade(Callback afterFadeInCallback);
    // Fades out, calls `afterFadeInCallback`, then closes (`close`) or removes the pop-up at once.
    void DoDownFade(Callback afterFadeInCallback, bool close);
    void SetAnimationSpeed(float speed);
    void SetColor(const engine::Color& colour);

    bool doingFade() const { return m_doingFade; }
    engine::Image* image() const { return m_image.Get(); }

protected:
    void Awake() override;

private:
    VTCore::UIAnimator* Animator();

    bool m_doingFade = false;
    engine::Ref<engine::Image> m_image;
};

} // namespace DEZarudiza
