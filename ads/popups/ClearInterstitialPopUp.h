#pragma once

#include "core/ui/PopUpBase.h"
#include "engine/core/Object.h"

namespace VTAds
{

// The pop-up that lets the player leave an interstitial request that does not end. At most one
// is on screen: a newer one closes the older one, which ends the older request through its
// closed handler.
class ClearInterstitialPopUp : public VTCore::PopUpBase
{
    ENGINE_COMPONENT(ClearInterstitialPopUp, "VTAds.ClearInterstitialPopUp")
public:
    // The clear pop-up on screen; every new engine starts without one.
    static inline engine::Ref<ClearInterstitialPopUp> s_thisPopup;

    // Closes the one on screen, if any.
    static void ClosePopUp();
    void OnClosePressed();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace VTAds
