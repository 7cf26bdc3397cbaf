#pragma once

#include "services/crosspromotion/display/BaseTimerCount.h"

namespace VTCrossPromotion
{

// The ad screen's skip countdown; its button reports the skip to the display driver.
class SkipCounterController : public BaseTimerCount
{
    ENGINE_COMPONENT(SkipCounterController, "VTCrossPromotion.SkipCounterController")
public:
    // Scene value.
    engine::Ref<engine::Button> m_button;

protected:
    void Start() override;
};

} // namespace VTCrossPromotion
