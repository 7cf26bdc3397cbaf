/*
 * Turns the time between updates into a rate and shows the mean of the latest samples, held in
 * m_fps.
 */
#include "devtools/overlays/FrameCounterWidget.h"

#include "core/time/TimeUtils.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <numeric>

namespace Tundrabit
{

void FrameCounterWidget::Awake()
{
    m_text = GetComponent<engine::Text>();
    m_lastTime = VTCore::TimeUtils::GetEpochTimeMills();
}

void FrameCounterWidget::Update()
{
    const std::int64_t now = VTCore::TimeUtils::GetEpochTimeMills();
    // Two frames within one millisecond give no rate (and would divide by zero).
    if (now == m_lastTime) return;
    // A gap of 20 ms gives 50.
    const float sample = 1.f / (static_cast<float>(now - m_lastTime) / 1000.f);
    m_fps.push_front(sample);
    if (m_fps.size() > MAX_SAMPLES) m_fps.pop_back();
    // This averages rates, not times: frames of 10 and 30 ms show about 66.67, not 50. The sample
    // just added keeps the divisor above zero.
    const float mean = std::accumulate(m_fps.begin(), m_fps.end(), 0.f) / static_cast<float>(m_fps.size());
    if (m_text) m_text->SetText(PREFIX + engine::NumberFormat::Format(static_cast<double>(mean), FORMAT));
    m_lastTime = now;
}

} // namespace Tundrabit
