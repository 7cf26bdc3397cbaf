/*
 * Both answers to the ad-pass window run the same helper: it asks the tutorial controller to close
 * the step, then has the HUD show its ad-pass counter, each only where that singleton exists.
 */
#include "game/tutorial/AdPassFTUEWindowController.h"

#include "game/tutorial/FTUEController.h"
#include "game/ui/UIManager.h"

namespace Tazzaroll
{

namespace
{
void CloseAdPassStep()
{
    if (FTUEController* tutorial = FTUEController::instance.Get())
        tutorial->TryCloseFTUE(FTUEController::FTUEType::AdPassFTUE);
    if (UIManager* ui = UIManager::instance.Get()) ui->ShowAdPassCounter();
}
} // namespace

void AdPassFTUEWindowController::DenyAdPassPopUpFTUE()
{
    CloseAdPassStep();
}

void AdPassFTUEWindowController::PurchaseComplete()
{
    CloseAdPassStep();
}

} // namespace Tazzaroll
