#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <deque>

namespace engine
{
class Text;
} // namespace engine

namespace Tundrabit
{

// Shows the frame rate, the mean of the last 30 frames, on the text element beside it.
class FrameCounterWidget : public engine::Behaviour
{
    ENGINE_COMPONENT(FrameCounterWidget, "Tundrabit.FrameCounterWidget")
public:
    static constexpr std::size_t MAX_SAMPLES = 30;
    static constexpr const char* PREFIX = "FPS: ";
    static constexpr const char* FORMAT = "#.##";

    engine::Ref<engine::Text> m_text;
    std::int64_t m_lastTime = 0;
    // Newest first.
    std::deque<float> m_fps;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Tundrabit
