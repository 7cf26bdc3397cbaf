/*
 * Counts pending requests and keeps the spinner's own object and its linked objects active while
 * the count is above 0.
 */
#include "core/ui/LoadingSpinnerWidget.h"

#include "engine/scene/GameObject.h"

namespace VTCore
{

void LoadingSpinnerWidget::Awake()
{
    ActivateSpinner(false);
}

void LoadingSpinnerWidget::ActivateSpinner(bool on)
{
    ActivateTurnOnObjects(on);
    gameObject()->SetActive(on);
}

void LoadingSpinnerWidget::ActivateTurnOnObjects(bool on)
{
    for (const auto& object : m_turnOnObjects)
        if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

void LoadingSpinnerWidget::AddRequest()
{
    ++m_numPendingRequests;
    ActivateSpinner(true);
}

void LoadingSpinnerWidget::RemoveRequest()
{
    // With two requests pending, the first removal leaves 1 and the spinner stays on. A surplus
    // removal gives -1, which is put back to 0 so that the next request counts from 1.
    if (--m_numPendingRequests > 0) return;
    m_numPendingRequests = 0;
    ActivateSpinner(false);
}

void LoadingSpinnerWidget::Clear()
{
    m_numPendingRequests = 0;
    ActivateSpinner(false);
}

} // namespace VTCore
