#include "ads/popups/ClearInterstitialPopUp.h"

#include "engine/core/Engine.h"

namespace VTAds
{

namespace
{
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { ClearInterstitialPopUp::s_thisPopup = nullptr; }), true);
} // namespace

void ClearInterstitialPopUp::ClosePopUp()
{
    (void)s_resetRegistered;
    ClearInterstitialPopUp* shown = s_thisPopup.Get();
    s_thisPopup = nullptr;
    if (shown) shown->Close(true);
}

void ClearInterstitialPopUp::Awake()
{
    PopUpBase::Awake();
    ClosePopUp();
    s_thisPopup = this;
}

void ClearInterstitialPopUp::OnClosePressed()
{
    if (s_thisPopup.Get() == this) s_thisPopup = nullptr;
    Close(true);
}

void ClearInterstitialPopUp::OnDestroy()
{
    PopUpBase::OnDestroy();
    // An older pop-up closing after a newer one appeared must not forget the newer one.
    if (s_thisPopup.Get() == this) s_thisPopup = nullptr;
}

} // namespace VTAds
