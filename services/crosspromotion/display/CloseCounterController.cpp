/*
 * Adds to the inherited countdown a button whose click raises the exit event, whether or not the
 * countdown is still running.
 */
#include "services/crosspromotion/display/CloseCounterController.h"

#include "services/crosspromotion/display/XPromoDisplayDriverEvents.h"

namespace VTCrossPromotion
{

void CloseCounterController::Start()
{
    WireButton(m_button.Get(), &XPromoDisplayDriverEvents::SendExitButtonPressedEvent);
}

} // namespace VTCrossPromotion
