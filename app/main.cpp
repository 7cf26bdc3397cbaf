#include "app/GameApp.h"
#include "platform/iap/PurchaseService.h"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    tazzaroll::app::RunOptions options;
    options.headless = false;
    CLI::App cli{"Tazzaroll"};
    cli.add_option("--data-dir", options.dataDirectory, "Player profile directory (saves, caches)");
    cli.add_option("--resources", options.resourcesDirectory, "Packaged resources directory");
    cli.add_option("--backend", options.backend,
                   "Backend base address (https://host:port/, or http:// to a loopback host); "
                   "without it the game runs offline");
    auto* level =
        cli.add_option("--level", options.level, "Start at this level (stored as the current level)")
            ->check(CLI::NonNegativeNumber);
    cli.add_option("--stage", options.stage, "Start at this stage (stored as the current stage)")
        ->check(CLI::NonNegativeNumber)
        ->needs(level);
    auto* frames = cli.add_option("--frames", options.frames, "Number of frames to run");
    auto* seconds =
        cli.add_option("--seconds", options.seconds,
                       "Seconds to run; with neither this nor --frames, boot to the main scene and "
                       "exit (with the window: run until it is closed)");
    cli.add_option("--fixed-dt", options.fixedDeltaTime, "Fixed physics step in seconds")
        ->check(CLI::PositiveNumber);
    cli.add_option("--dt", options.frameDeltaTime, "Frame time step in seconds for headless runs")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--realtime", options.realtime, "Run against the wall clock instead of simulated time");
    cli.add_flag("--headless", options.headless, "Open no window; the frames run on simulated time");
    cli.add_option("--screenshot", options.screenshot,
                   "Write the frame after the last one run as a PNG (works without a display)");
    std::vector<std::string> standIns;
    cli.add_option("--standin", standIns,
                   "How a platform stand-in behaves: store.purchase=complete|cancel|fail")
        ->check(
            [](const std::string& setting)
            {
                constexpr std::string_view purchase = "store.purchase=";
                if (setting.rfind(purchase, 0) == 0 &&
                    platform::iap::PurchaseOutcome::Parse(setting.substr(purchase.size())))
                    return std::string();
                return "not a stand-in setting: " + setting;
            });
    CLI11_PARSE(cli, argc, argv);
    options.untilWindowClosed = frames->count() == 0 && seconds->count() == 0;
    for (const std::string& setting : standIns)
        platform::iap::PurchaseService::SetRunDefaultPurchaseOutcome(
            *platform::iap::PurchaseOutcome::Parse(setting.substr(setting.find('=') + 1)));
    return tazzaroll::app::Run(options);
}
