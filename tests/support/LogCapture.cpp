/*
 * Swaps the engine's log sink for one that stores each line and lowers the minimum level to Debug,
 * then puts both back on destruction, so nested captures must end in reverse order.
 */
#include "support/LogCapture.h"

namespace testsupport
{

LogCapture::LogCapture() : m_previousLevel(engine::Log::MinimumLevel())
{
    engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
    m_previous = engine::Log::SetSink(
        [this](engine::LogLevel level, std::string_view text) {
            m_lines.push_back({level, std::string(text)});
        });
}

LogCapture::~LogCapture()
{
    // The installed sink holds this, so it is replaced before m_lines is destroyed.
    engine::Log::SetSink(std::move(m_previous));
    engine::Log::SetMinimumLevel(m_previousLevel);
}

bool LogCapture::Contains(const std::string& fragment, engine::LogLevel atLeast) const
{
    for (const auto& line : m_lines)
        if (line.level >= atLeast && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(engine::LogLevel level) const
{
    size_t n = 0;
    for (const auto& line : m_lines)
        n += line.level == level;
    return n;
}

} // namespace testsupport
