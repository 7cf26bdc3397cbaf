#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "services/screens/ScreenTransitions.h"

#include <functional>
#include <memory>

namespace VTGameCore
{
class AnimatorHelper;
}

namespace VTUserInterface
{

// The base of every full-screen page on the screen stack. Loading plays the intro chosen by the
// previous screen's type; unloading plays the outro chosen by the next screen's type and then
// hands the screen to its unload callback.
class Screen : public engine::Behaviour
{
    ENGINE_COMPONENT(Screen, "VTUserInterface.Screen")
public:
    using ScreenCallback = std::function<void(Screen*)>;

    Screen() = default;
    // A copy finds its own animator; it starts with no callbacks or transition.
    Screen(const Screen& other);

    // The animator helper on this screen's object, or null.
    VTGameCore::AnimatorHelper* Animator() const;
    void SetAnimator(VTGameCore::AnimatorHelper* animator);

    virtual void PreLoad() {}
    virtual void Load(Screen* prevScreen, ScreenCallback onLoad);
    virtual void OnBackPressed();
    virtual void OnBlackClicked();

    void Unload(Screen* nextScreen, ScreenCallback onUnload);
    std::shared_ptr<ScreenTransitionData> GetTransition(const Screen* screen) const;

    bool isUnloading() const { return m_isUnloading; }
    const std::shared_ptr<ScreenTransitionData>& currentTransition() const
    {
        return m_currentTransitionAnims;
    }

protected:
    void PlayIntro();
    void IntroDone();
    void OutroDone();
    void FireCallback();

private:
    engine::Ref<VTGameCore::AnimatorHelper> m_animator;
    ScreenCallback m_onIntroDone;
    ScreenCallback m_onOutroDone;
    std::shared_ptr<ScreenTransitionData> m_currentTransitionAnims;
    bool m_isUnloading = false;
};

} // namespace VTUserInterface
