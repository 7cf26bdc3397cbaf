/*
 * Adds to the inherited countdown a button whose click raises the skip event, whether or not the
 * countdown is still running.
 */
#include "services/crosspromotion/display/SkipCounterController.h"

#include "services/crosspromotion/display/XPromoDisplayDriverEvents.h"

namespace VTCrossPromotion
{

void SkipCounterController::Start()
{
    WireButton(m_button.Get(), &XPromoDisplayDriverEvents::SendSkipButtonPressedEvent);
}

} // namespace VTCrossPromotion
