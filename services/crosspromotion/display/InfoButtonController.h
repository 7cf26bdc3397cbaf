#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class Button;
class GameObject;
} // namespace engine

namespace VTCrossPromotion
{

// The ad screen's information button and the privacy policy panel it opens.
class InfoButtonController : public engine::Behaviour
{
    ENGINE_COMPONENT(InfoButtonController, "VTCrossPromotion.InfoButtonController")
public:
    // Shows the policy panel when hidden, hides it when shown.
    void OpenPolicy();
    engine::Button* GetPolicyClickButton() const { return m_policyClickButton.Get(); }

    // Scene values.
    engine::Ref<engine::GameObject> m_policyPanel;
    engine::Ref<engine::Button> m_policyClickButton;
};

} // namespace VTCrossPromotion
