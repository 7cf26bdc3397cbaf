/*
 * Shows a station's upgrade progress on a slider and as a percentage text, and skips whichever
 * widget is not bound.
 */
#include "game/progression/StationProgressBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Tazzaroll
{

std::string StationProgressBar::PercentText(float maxValue, float currentProgress)
{
    // The maximum must not be zero; SetStationProgress checks that first. For 1 of 8 the share is
    // 12.5, which rounds to the even 12 and reads "12 %".
    const float percent = currentProgress / maxValue * 100.f;
    return std::to_string(static_cast<long>(std::nearbyint(percent))) + " %";
}

void StationProgressBar::SetStationProgress(float maxValue, float currentProgress)
{
    if (m_fillBar)
    {
        m_fillBar->SetMaxValue(maxValue);
        m_fillBar->SetValue(currentProgress);
    }
    // Without a maximum there is no share to show; the text keeps what it said.
    if (maxValue > 0.f && m_fillPercentage) m_fillPercentage->SetText(PercentText(maxValue, currentProgress));
}

void StationProgressBar::ShowFillBar(bool showFill)
{
    if (m_fillImage) m_fillImage->gameObject()->SetActive(showFill);
}

} // namespace Tazzaroll
