/*
 * Declares a scoped log recorder: its constructor starts the capture, its destructor ends it, and
 * the queries in between search the lines kept so far.
 */
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace testsupport
{

// Collects what is logged while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    struct Line
    {
        engine::LogLevel level;
        std::string text;
    };
    // The reference stays tied to the live list, which later logging extends and Clear empties.
    const std::vector<Line>& lines() const { return m_lines; }
    bool Contains(const std::string& fragment, engine::LogLevel atLeast = engine::LogLevel::Debug) const;
    size_t Count(engine::LogLevel level) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    engine::Log::Sink m_previous;
    engine::LogLevel m_previousLevel;
};

} // namespace testsupport
