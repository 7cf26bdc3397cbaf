#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Image;
class Slider;
class Text;
} // namespace engine

namespace Tazzaroll
{

// How far the selected station's machines are upgraded, as a bar and a rounded percentage.
class StationProgressBar : public engine::Behaviour
{
    ENGINE_COMPONENT(StationProgressBar, "Tazzaroll.StationProgressBar")
public:
    engine::Ref<engine::Slider> m_fillBar;
    engine::Ref<engine::Image> m_fillImage;
    engine::Ref<engine::Text> m_fillPercentage;

    void SetStationProgress(float maxValue, float currentProgress);
    void ShowFillBar(bool showFill);

    // "58 %" for 7 of 12: the percentage rounded to a whole number, halves to even.
    static std::string PercentText(float maxValue, float currentProgress);
};

} // namespace Tazzaroll
