#pragma once

#include "engine/scene/Component.h"

namespace VTGameCore
{

// The feedback button: shown only when the survey may be offered, opening it when pressed.
class SurveyButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SurveyButton, "VTGameCore.SurveyButton")
public:
    // Online it opens the survey; offline the information popup says why not, counting nothing.
    void ButtonGiveFeedbackPressed();

protected:
    void Start() override;
};

} // namespace VTGameCore
