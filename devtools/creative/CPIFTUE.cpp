/*
 * Plays the "in" animation at Awake and after each release, and the "out" animation on a press.
 * Completion switches the whole object off, and OnDestroy ends both subscriptions.
 */
#include "devtools/creative/CPIFTUE.h"

#include "core/ui/UIAnimator.h"
#include "devtools/creative/CPICompletedEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "toolkit/input/TouchArea.h"

namespace Tundrabit
{

void CPIFTUE::Awake()
{
    // Fetched before the first Play, which does nothing without an animator.
    m_uiAnimator = GetComponent<VTCore::UIAnimator>();
    Play(ANIM_CPI_FTUE_IN);
    m_completeToken = CPICompletedEvent::CPILevelComplete.Add([this] { gameObject()->SetActive(false); });
    m_inputToken = DEZarudiza::TouchArea::Input.Add(
        [this](DEZarudiza::TouchArea::PressType press)
        { Play(press == DEZarudiza::TouchArea::PressType::DOWN ? ANIM_CPI_FTUE_OUT : ANIM_CPI_FTUE_IN); });
}

void CPIFTUE::OnDestroy()
{
    // Both listeners capture this, so they must not stay in the static events.
    DEZarudiza::TouchArea::Input.Remove(m_inputToken);
    CPICompletedEvent::CPILevelComplete.Remove(m_completeToken);
}

void CPIFTUE::Play(const char* animation)
{
    if (m_uiAnimator) m_uiAnimator->PlayAnimation(animation, {}, 0.f, false, 0.f, 0);
}

} // namespace Tundrabit
