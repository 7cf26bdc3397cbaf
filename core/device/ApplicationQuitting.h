#pragma once

namespace VTCore
{

// Set once the application has begun to quit.
struct ApplicationQuitting
{
    bool quitting = false;
};

} // namespace VTCore
