/*
 * Switches a ladder row's star between its lit and unlit objects and recolours the level number to
 * match; the flag changes even when some of the references are unset.
 */
#include "game/brewladder/StarController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tazzaroll
{

void StarController::SetReachedLevel()
{
    m_reached = true;
    if (reachedStar) reachedStar->SetActive(true);
    if (notReachedStar) notReachedStar->SetActive(false);
    if (text) text->SetColor(textColorReached);
}

void StarController::SetNotReachedLevel()
{
    m_reached = false;
    if (reachedStar) reachedStar->SetActive(false);
    if (notReachedStar) notReachedStar->SetActive(true);
    if (text) text->SetColor(textColorNotReached);
}

} // namespace Tazzaroll
