#include "app/GameApp.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    tazzaroll::app::RunOptions options;
    CLI::App cli{"Tazzaroll, headless"};
    cli.add_option("--data-dir", options.dataDirectory, "Player profile directory (saves, caches)");
    cli.add_option("--resources", options.resourcesDirectory, "Packaged resources directory");
    cli.add_option("--frames", options.frames, "Number of frames to run (0: run until --seconds or quit)");
    cli.add_option("--seconds", options.seconds, "Simulated seconds to run");
    cli.add_option("--fixed-dt", options.fixedDeltaTime, "Fixed physics step in seconds")->check(CLI::PositiveNumber);
    cli.add_option("--dt", options.frameDeltaTime, "Frame time step in seconds for headless runs")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--realtime", options.realtime, "Run against the wall clock instead of simulated time");
    CLI11_PARSE(cli, argc, argv);
    return tazzaroll::app::Run(options);
}
