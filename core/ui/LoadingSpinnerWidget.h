#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine
{
class GameObject;
} // namespace engine

namespace VTCore
{

// A spinner shown while requests are pending; the count never goes below 0.
class LoadingSpinnerWidget : public BaseBehaviour
{
    ENGINE_COMPONENT(LoadingSpinnerWidget, "VTCore.LoadingSpinnerWidget")
public:
    // Editor value: objects switched together with the spinner.
    std::vector<engine::Ref<engine::GameObject>> m_turnOnObjects;

    void ActivateSpinner(bool on);
    void ActivateTurnOnObjects(bool on);
    void AddRequest();
    void RemoveRequest();
    void Clear();

    int numPendingRequests() const { return m_numPendingRequests; }

    void Awake() override;

private:
    int m_numPendingRequests = 0;
};

} // namespace VTCore
