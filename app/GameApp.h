#pragma once

#include <string>

namespace tazzaroll::app
{

struct RunOptions
{
    std::string dataDirectory = "profile";
    std::string resourcesDirectory = TAZZAROLL_RESOURCES_DIR;
    int frames = 0;
    double seconds = 0.0;
    float fixedDeltaTime = 0.02f;
    float frameDeltaTime = 1.f / 60.f;
    bool realtime = false;
};

// Builds the engine, registers the game's scenes and runs frames until the limits or a quit.
int Run(const RunOptions& options);

} // namespace tazzaroll::app
