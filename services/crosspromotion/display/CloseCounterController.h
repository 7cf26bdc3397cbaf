#pragma once

#include "services/crosspromotion/display/BaseTimerCount.h"

namespace VTCrossPromotion
{

// The ad screen's close countdown; its button reports the close to the display driver.
class CloseCounterController : public BaseTimerCount
{
    ENGINE_COMPONENT(CloseCounterController, "VTCrossPromotion.CloseCounterController")
public:
    // Scene value.
    engine::Ref<engine::Button> m_button;

protected:
    void Start() override;
};

} // namespace VTCrossPromotion
