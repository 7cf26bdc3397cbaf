#pragma once

#include "engine/core/Log.h"

#include <string_view>

namespace fuzz
{

// Readers log what they refuse; a fuzzer calling them millions of times keeps quiet.
inline void Quiet()
{
    static const bool done = []
    {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)done;
}

} // namespace fuzz
