/*
 * Hides the screen in Awake and shows it when the static completion event is raised.
 */
#include "devtools/creative/CPICanvas.h"

#include "devtools/creative/CPICompletedEvent.h"
#include "engine/scene/GameObject.h"

namespace Tundrabit
{

void CPICanvas::Awake()
{
    if (m_levelCompleteScreen) m_levelCompleteScreen->SetActive(false);
    m_completeToken = CPICompletedEvent::CPILevelComplete.Add(
        [this]
        {
            if (m_levelCompleteScreen) m_levelCompleteScreen->SetActive(true);
        });
}

void CPICanvas::OnDestroy()
{
    // The static event outlives this canvas, and its listener captures this.
    CPICompletedEvent::CPILevelComplete.Remove(m_completeToken);
}

} // namespace Tundrabit
