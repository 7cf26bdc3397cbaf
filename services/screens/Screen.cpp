/*
 * Runs the intro and outro of one screen and reports their end through callbacks. Load and Unload
 * each look up a transition by the other screen, keep it in m_currentTransitionAnims, and then
 * play an animation or finish at once when there is none to play. Delays and animations end later,
 * so their callbacks hold an engine::Ref and do nothing if the screen is gone by then. The back
 * handlers pop the ScreenManager's stack.
 */
#include "services/screens/Screen.h"

#include "core/behaviour/CoroutineHelper.h"
#include "engine/scene/GameObject.h"
#include "services/animation/AnimatorHelper.h"
#include "services/routines/CoroutineUtils.h"
#include "services/screens/ScreenManager.h"

namespace VTUserInterface
{

Screen::Screen(const Screen& other) : engine::Behaviour(other) {}

VTGameCore::AnimatorHelper* Screen::Animator() const
{
    // A copied template still points at the template's helper; a screen only plays its own.
    VTGameCore::AnimatorHelper* helper = m_animator.Get();
    if (helper && helper->gameObject() == gameObject()) return helper;
    return gameObject() ? gameObject()->GetComponent<VTGameCore::AnimatorHelper>() : nullptr;
}

void Screen::SetAnimator(VTGameCore::AnimatorHelper* animator)
{
    m_animator = animator;
}

std::shared_ptr<ScreenTransitionData> Screen::GetTransition(const Screen* screen) const
{
    auto* transitions = gameObject()->GetComponent<ScreenTransitions>();
    // Load and Unload both treat null as nothing to play.
    if (!transitions) return nullptr;
    return transitions->GetTransitionTo(screen);
}

void Screen::Load(Screen* prevScreen, ScreenCallback onLoad)
{
    m_isUnloading = false;
    m_currentTransitionAnims = GetTransition(prevScreen);
    m_onIntroDone = std::move(onLoad);
    if (Animator() && m_currentTransitionAnims && m_currentTransitionAnims->hasIntro)
    {
        if (m_currentTransitionAnims->waitBeforeIntroTime > 0.f)
        {
            engine::Ref<Screen> self(this);
            VTCore::CoroutineHelper::Instance()->Run(
                VTGameCore::CoroutineUtils::Delay(m_currentTransitionAnims->waitBeforeIntroTime,
                                                  [self]
                                                  {
                                                      if (Screen* screen = self.Get()) screen->PlayIntro();
                                                  }));
        }
        else
            PlayIntro();
        return;
    }
    // Without an animator, a transition or an intro, onLoad runs before Load returns.
    if (m_onIntroDone) m_onIntroDone(this);
}

void Screen::PlayIntro()
{
    // A delayed intro can come due after Unload has begun; by then m_currentTransitionAnims holds
    // the outro's transition, so playing from it would cut into the outro.
    if (m_isUnloading) return;
    engine::Ref<Screen> self(this);
    Animator()->Play(m_currentTransitionAnims->introAnimation,
                     [self]
                     {
                         if (Screen* screen = self.Get()) screen->IntroDone();
                     });
}

void Screen::IntroDone()
{
    if (m_onIntroDone) m_onIntroDone(this);
}

void Screen::Unload(Screen* nextScreen, ScreenCallback onUnload)
{
    m_isUnloading = true;
    m_onOutroDone = std::move(onUnload);
    m_currentTransitionAnims = GetTransition(nextScreen);
    VTGameCore::AnimatorHelper* animator = Animator();
    if (!animator || !m_currentTransitionAnims || !m_currentTransitionAnims->hasOutro)
    {
        // With no outro to play, OutroDone still applies stayAliveAfterOutroTime if there is a
        // transition; without one, onUnload runs before Unload returns.
        OutroDone();
        return;
    }
    engine::Ref<Screen> self(this);
    animator->Play(m_currentTransitionAnims->outroAnimation,
                   [self]
                   {
                       if (Screen* screen = self.Get()) screen->OutroDone();
                   });
}

void Screen::OutroDone()
{
    // Nothing waits for the end, so the stay-alive delay is skipped too.
    if (!m_onOutroDone) return;
    if (m_currentTransitionAnims && m_currentTransitionAnims->stayAliveAfterOutroTime > 0.f)
    {
        engine::Ref<Screen> self(this);
        VTCore::CoroutineHelper::Instance()->Run(
            VTGameCore::CoroutineUtils::Delay(m_currentTransitionAnims->stayAliveAfterOutroTime,
                                              [self]
                                              {
                                                  if (Screen* screen = self.Get()) screen->FireCallback();
                                              }));
        return;
    }
    m_onOutroDone(this);
}

void Screen::FireCallback()
{
    // Tested again after the delay, since another Unload in between may have replaced the
    // callback.
    if (m_onOutroDone) m_onOutroDone(this);
}

void Screen::OnBackPressed()
{
    if (ScreenManager* manager = ScreenManager::Instance()) manager->PopScreen();
}

void Screen::OnBlackClicked()
{
    if (ScreenManager* manager = ScreenManager::Instance()) manager->PopScreen();
}

} // namespace VTUserInterface
