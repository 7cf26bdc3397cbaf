#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <typeindex>
#include <vector>

namespace VTCore
{

class CoreInputInterface;
class PopUpBase;

// The single source of pressed, held and released answers for the game's touch input
// (finger i is the engine's pointer button i). Nothing reaches the game while a full-screen
// ad is about to show or showing (when so configured) or while a blocking popup is open.
// Polled in each frame's update; the pressed and released answers last until the late update.
// The back key (Escape) raises the core's system-back event, which the popups answer.
class VTInputController : public engine::Behaviour
{
    ENGINE_COMPONENT(VTInputController, "VTCore.VTInputController")
public:
    VTInputController() = default;
    // A copy carries the settings but neither state nor subscriptions; initialise it anew.
    VTInputController(const VTInputController& other);

    void Initialise(const CoreInputInterface* inputInterface);

    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButton(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;
    bool AllowInput(const std::vector<bool>& buttonArray, int button) const;
    bool ShowingPopUp() const { return !m_showingPopUps.empty(); }
    bool interstitialShowing() const { return m_interstitialShowing; }

    void CoreEventsPopupShown(PopUpBase* popup);
    void CoreEventsPopupClosed(PopUpBase* popup);
    void AdEventsAboutToShow();
    void AdEventsAdShown(const std::string& placement);
    void AdEventsAdFailedShow();

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<bool> m_mouseDown;
    std::vector<bool> m_mouseDownThisFrame;
    std::vector<bool> m_mouseUpThisFrame;
    bool m_interstitialShowing = false;
    std::vector<PopUpBase*> m_showingPopUps;
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    std::vector<std::type_index> m_popUpsToStopInput;

    engine::EventToken m_adStartedToken;
    engine::EventToken m_adShownToken;
    engine::EventToken m_adFailedToken;
    engine::EventToken m_popupShownToken;
    engine::EventToken m_popupClosedToken;
};

} // namespace VTCore
