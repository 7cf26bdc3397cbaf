#include "core/input/VTInputController.h"

#include "ads/AdEvents.h"
#include "core/events/CoreEvents.h"
#include "core/input/CoreInputInterface.h"
#include "core/ui/PopUpBase.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace VTCore
{

VTInputController::VTInputController(const VTInputController& other)
    : engine::Behaviour(other), m_maxFingerCount(other.m_maxFingerCount),
      m_stopInputDuringAds(other.m_stopInputDuringAds), m_popUpsToStopInput(other.m_popUpsToStopInput)
{
}

void VTInputController::Initialise(const CoreInputInterface* inputInterface)
{
    Unsubscribe();
    if (inputInterface)
    {
        m_maxFingerCount = std::max(0, inputInterface->m_maxFingerCount);
        m_popUpsToStopInput = inputInterface->m_popUpsToStopInput;
        m_stopInputDuringAds = inputInterface->m_stopInputDuringAds;
    }
    m_showingPopUps.clear();
    const auto fingers = static_cast<size_t>(m_maxFingerCount);
    m_mouseDown.assign(fingers, false);
    m_mouseDownThisFrame.assign(fingers, false);
    m_mouseUpThisFrame.assign(fingers, false);

    engine::Ref<VTInputController> self(this);
    auto forward = [self](auto member)
    {
        return [self, member](auto&&... args)
        {
            if (VTInputController* controller = self.Get()) (controller->*member)(args...);
        };
    };
    m_adStartedToken = VTAds::AdEvents::AdStartedShow.Add(forward(&VTInputController::AdEventsAboutToShow));
    m_adShownToken = VTAds::AdEvents::AdShown.Add(forward(&VTInputController::AdEventsAdShown));
    m_adFailedToken = VTAds::AdEvents::AdFailedShow.Add(forward(&VTInputController::AdEventsAdFailedShow));
    m_popupShownToken = Events::CoreEvents::PopupShown.Add(forward(&VTInputController::CoreEventsPopupShown));
    m_popupClosedToken =
        Events::CoreEvents::PopupClosed.Add(forward(&VTInputController::CoreEventsPopupClosed));
}

void VTInputController::Unsubscribe()
{
    VTAds::AdEvents::AdStartedShow.Remove(m_adStartedToken);
    VTAds::AdEvents::AdShown.Remove(m_adShownToken);
    VTAds::AdEvents::AdFailedShow.Remove(m_adFailedToken);
    Events::CoreEvents::PopupShown.Remove(m_popupShownToken);
    Events::CoreEvents::PopupClosed.Remove(m_popupClosedToken);
    m_adStartedToken = m_adShownToken = m_adFailedToken = m_popupShownToken = m_popupClosedToken = {};
}

void VTInputController::OnDestroy()
{
    Unsubscribe();
}

bool VTInputController::GetMouseButtonDown(int fingerIndex) const
{
    return AllowInput(m_mouseDownThisFrame, fingerIndex);
}

bool VTInputController::GetMouseButton(int fingerIndex) const
{
    return AllowInput(m_mouseDown, fingerIndex);
}

bool VTInputController::GetMouseButtonUp(int fingerIndex) const
{
    return AllowInput(m_mouseUpThisFrame, fingerIndex);
}

bool VTInputController::AllowInput(const std::vector<bool>& buttonArray, int button) const
{
    return button >= 0 && static_cast<size_t>(button) < buttonArray.size() &&
           buttonArray[static_cast<size_t>(button)] && !m_interstitialShowing && m_showingPopUps.empty();
}

void VTInputController::Update()
{
    for (size_t i = 0; i < m_mouseDown.size(); ++i)
    {
        const int button = static_cast<int>(i);
        m_mouseDownThisFrame[i] = engine::Input::GetMouseButtonDown(button);
        m_mouseDown[i] = engine::Input::GetMouseButton(button);
        m_mouseUpThisFrame[i] = engine::Input::GetMouseButtonUp(button);
    }
    // The phone's back key (Escape at the desktop) goes to whoever listens for it: the popups.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Events::CoreEvents::SendSystemBackPressedEvent();
}

void VTInputController::LateUpdate()
{
    std::fill(m_mouseDownThisFrame.begin(), m_mouseDownThisFrame.end(), false);
    std::fill(m_mouseUpThisFrame.begin(), m_mouseUpThisFrame.end(), false);
}

void VTInputController::CoreEventsPopupShown(PopUpBase* popup)
{
    if (!popup) return;
    const std::type_index type(typeid(*popup));
    if (std::find(m_popUpsToStopInput.begin(), m_popUpsToStopInput.end(), type) != m_popUpsToStopInput.end())
        m_showingPopUps.push_back(popup);
}

void VTInputController::CoreEventsPopupClosed(PopUpBase* popup)
{
    auto it = std::find(m_showingPopUps.begin(), m_showingPopUps.end(), popup);
    if (it != m_showingPopUps.end()) m_showingPopUps.erase(it);
    m_interstitialShowing = false;
}

void VTInputController::AdEventsAboutToShow()
{
    if (m_stopInputDuringAds) m_interstitialShowing = true;
}

void VTInputController::AdEventsAdShown(const std::string& /*placement*/)
{
    engine::Input::ResetInputAxes();
    m_interstitialShowing = false;
}

void VTInputController::AdEventsAdFailedShow()
{
    m_interstitialShowing = false;
}

} // namespace VTCore
