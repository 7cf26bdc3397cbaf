/*
 * Turns the command line into a RunOptions value and starts the game with it. Each option is
 * checked while it is parsed, and the later steps lean on that: they split, convert and
 * dereference values without testing them again. Settings that depend on several options, such as
 * the clock and the run's length, are worked out after parsing and before the run starts. Faults
 * in the options return the usage exit code before Run is reached.
 */
#include "app/GameApp.h"
#include "platform/ads/MediationSdk.h"
#include "platform/iap/PurchaseService.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

std::string Plain(double value)
{
    // Whole values below 1e15 fit a long long exactly and print without an exponent, so 1e6 reads
    // as 1000000. Fractions, huge values and infinities go through the stream instead.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    std::ostringstream text;
    text << value;
    return text.str();
}

// A number option between low and high, checked on its text so that every fault is said plainly
// ("abc", "nan", "1e400" and "-1" each get a sentence, never a conversion error or a 309-digit bound).
CLI::Validator Within(double low, double high, bool whole)
{
    return CLI::Validator(
        [=](std::string& text) -> std::string
        {
            char* end = nullptr;
            // strtod sets errno on a range error but does not reset it on success, so an old value
            // would be mistaken for a fault of this text.
            errno = 0;
            const double value = std::strtod(text.c_str(), &end);
            // The end pointer catches trailing characters, as in "12abc". Empty text needs its own
            // test, because there the end pointer equals the start and the text would pass.
            if (text.empty() || end != text.c_str() + text.size()) return "'" + text + "' is not a number";
            // strtod accepts "nan" and "inf" as complete numbers. NaN has to be stopped here,
            // since both comparisons of the range test are false for it.
            if (!std::isfinite(value) || errno == ERANGE) return "'" + text + "' is not a finite number";
            if (whole && value != std::floor(value)) return "'" + text + "' is not a whole number";
            if (value < low || value > high)
                return "'" + text + "' is out of range: give a number from " + Plain(low) + " to " +
                       Plain(high);
            // An empty string tells CLI11 that the value is accepted.
            return {};
        },
        Plain(low) + " to " + Plain(high));
}

} // namespace

int main(int argc, char** argv)
{
    using tazzaroll::app::kMaxRunSeconds;
    tazzaroll::app::RunOptions options;
    // The program opens a window unless --headless is given, whatever RunOptions starts with; a
    // flag left out does not touch its variable.
    options.headless = false;
    CLI::App cli{"Tazzaroll"};
    cli.footer(tazzaroll::app::kExitCodesHelp);
    cli.add_option("--data-dir", options.dataDirectory, "Player profile directory (saves, caches)");
    cli.add_option("--resources", options.resourcesDirectory, "Packaged resources directory");
    cli.add_option("--backend", options.backend,
                   "Backend base address (https://host:port/, or http:// to a loopback host); "
                   "without it the game runs offline. With it the clock runs at real speed, "
                   "since simulated time would outrun the answers (see --fast-clock)");
    // The option's pointer is kept so that --stage can require it.
    auto* level =
        cli.add_option("--level", options.level,
                       "Start in this café (0 is the first; stored as the current café, so later runs "
                       "go on there)")
            ->check(Within(0, 1e6, true));
    cli.add_option("--stage", options.stage,
                   "Start at this stage of the café given with --level: its station M (0 is the first), "
                   "with stations 0 to M bought")
        ->check(Within(0, 1e6, true))
        ->needs(level);
    // The pointers to --frames and --seconds serve twice: to make the two exclude each other, and
    // after parsing to tell an option given as 0 from one left out.
    auto* frames =
        cli.add_option("--frames", options.frames, "Number of frames to run")->check(Within(0, 1e8, true));
    auto* seconds =
        cli.add_option("--seconds", options.seconds,
                       "Seconds to run; with neither this nor --frames, boot to the main scene and "
                       "exit (with the window: run until it is closed)")
            ->check(Within(0, kMaxRunSeconds, false))
            ->excludes(frames);
    cli.add_option("--fixed-dt", options.fixedDeltaTime, "Fixed physics step in seconds")
        ->check(Within(0.001, 1, false));
    cli.add_option("--dt", options.frameDeltaTime, "Frame time step in seconds for headless runs")
        ->check(Within(0.0001, 1, false));
    auto* realtime =
        cli.add_flag("--realtime", options.realtime, "Run against the wall clock instead of simulated time");
    cli.add_flag("--fast-clock", options.fastClock,
                 "Run on the simulated clock even with --backend (answers then arrive late in game time)")
        ->excludes(realtime);
    cli.add_flag("--headless", options.headless, "Open no window; the frames run on simulated time");
    cli.add_option("--screenshot", options.screenshot,
                   "Write the frame after the last one run as a PNG (works without a display)");
    std::vector<std::string> standIns;
    cli.add_option("--standin", standIns,
                   "How a platform stand-in behaves (repeatable): store.purchase=complete|cancel|fail, "
                   "mediation.fill=true|false (ad units load a second after asked), "
                   "mediation.show=finished|skipped|failed")
        ->check(
            [](const std::string& setting)
            {
                const std::string name = setting.substr(0, setting.find('='));
                // Without "=" the value is empty, so a bare "mediation.fill" is refused. Only the
                // first "=" splits, so any later one stays in the value.
                const std::string value = setting.find('=') == std::string::npos
                                              ? std::string()
                                              : setting.substr(setting.find('=') + 1);
                if (name == "store.purchase" && platform::iap::PurchaseOutcome::Parse(value))
                    return std::string();
                if (name == "mediation.fill" && (value == "true" || value == "false")) return std::string();
                if (name == "mediation.show" && platform::ads::MediationSdk::ParseShowOutcome(value))
                    return std::string();
                return "not a stand-in setting: " + setting;
            });
    cli.add_flag("--debug-console", options.developer.debugConsole,
                 "Open the café's debug console once the café runs and print its rows and commands");
    cli.add_option("--console", options.developer.consoleActions,
                   "Press a debug console command (\"NAME\") or type a value into a row (\"NAME=VALUE\"), "
                   "then print the rows (repeatable, in order)");
    std::string captureSwitches;
    cli.add_option("--capture", captureSwitches,
                   "Give the café a creative manager with these capture switches on (SWITCH[,SWITCH...], "
                   "by field name)");
    // The force goes to a local first, so that the developer options receive it only when it was
    // given.
    float captureForce = 0.f;
    auto* force =
        cli.add_option("--capture-force", captureForce, "The creative manager's forceToAddOnSpeedUp")
            ->check(Within(-1e6, 1e6, false));
    std::vector<std::string> keys;
    cli.add_option("--key", keys, "Press +, -, U or Escape at a simulated time (KEY@SECONDS, repeatable)")
        ->check(
            [](const std::string& text)
            {
                // The parsed key is dropped here and only the error text matters: empty accepts
                // the option. The text is parsed again after the command line has been read.
                std::string error;
                tazzaroll::app::ParseKeyPress(text, error);
                return error;
            });
    try
    {
        cli.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        // --help prints and succeeds; every other fault of the command line is a usage error.
        return cli.exit(error) == 0 ? tazzaroll::app::kExitOk : tazzaroll::app::kExitUsage;
    }
    // Splits the list at its commas and skips empty pieces. For "A,,B" the pieces begin at 0, 2
    // and 3, and the middle one is empty, so A and B remain.
    for (std::size_t begin = 0; !captureSwitches.empty() && begin <= captureSwitches.size();)
    {
        // With no comma left, find returns npos, and the minimum turns that into the end of the
        // text. The last piece is then taken and begin moves past the size, which ends the loop.
        const std::size_t comma = std::min(captureSwitches.find(',', begin), captureSwitches.size());
        if (comma > begin)
            options.developer.captureSwitches.push_back(captureSwitches.substr(begin, comma - begin));
        begin = comma + 1;
    }
    if (const std::string unknown = tazzaroll::app::UnknownCaptureSwitch(options.developer.captureSwitches);
        !unknown.empty())
    {
        std::cerr << "tazzaroll: --capture: '" << unknown << "' is not a capture switch\n";
        return tazzaroll::app::kExitUsage;
    }
    // Testing the count rather than the value lets an explicit force of 0 through.
    if (force->count() > 0) options.developer.captureForce = captureForce;
    for (const std::string& text : keys)
    {
        std::string error;
        // The option's check has already run ParseKeyPress on this same text without an error,
        // hence the dereference without a test.
        options.developer.keys.push_back(*tazzaroll::app::ParseKeyPress(text, error));
    }
    options.untilWindowClosed = frames->count() == 0 && seconds->count() == 0;
    bool mediationFill = false;
    auto mediationShow = platform::ads::MediationSdk::ShowOutcome::Finished;
    for (const std::string& setting : standIns)
    {
        // Settings apply in the order given, so for the two mediation names a repeated setting
        // replaces the earlier one.
        const std::string name = setting.substr(0, setting.find('='));
        const std::string value = setting.substr(setting.find('=') + 1);
        if (name == "store.purchase")
            platform::iap::PurchaseService::SetRunDefaultPurchaseOutcome(
                *platform::iap::PurchaseOutcome::Parse(value));
        else if (name == "mediation.fill")
            mediationFill = value == "true";
        else if (name == "mediation.show")
            mediationShow = *platform::ads::MediationSdk::ParseShowOutcome(value);
    }
    // Called even when no --standin was given, in which case the defaults are no fill and a
    // finished show.
    platform::ads::MediationSdk::SetRunDefaults(mediationFill, mediationShow);

    // This has to come before CheckRunOptions and the long-run notice, as both must see the final
    // clock choice. --fast-clock excludes --realtime at parsing, so the two cannot conflict here.
    if (!options.backend.empty() && !options.fastClock) options.realtime = true;
    if (const std::string problem = tazzaroll::app::CheckRunOptions(options); !problem.empty())
    {
        std::cerr << "tazzaroll: " << problem << "\n";
        return tazzaroll::app::kExitUsage;
    }
    // A run of known length cannot press a key timed after its end: said now, and dropped.
    const double runSeconds = options.frames > 0
                                  ? options.frames * static_cast<double>(options.frameDeltaTime)
                              : seconds->count() > 0 ? options.seconds
                                                     : -1.0;
    std::erase_if(options.developer.keys,
                  [&](const tazzaroll::app::KeyPressAt& press)
                  {
                      // With an unknown length every key is kept. A key timed exactly at the end
                      // is kept too: in a run of 30 seconds, 30 stays and 31 is dropped.
                      if (runSeconds < 0 || press.seconds <= runSeconds) return false;
                      std::cerr << "tazzaroll: warning: --key " << press.name << "@" << Plain(press.seconds)
                                << " comes after the run's end at " << Plain(runSeconds)
                                << " s and will not be pressed\n";
                      return true;
                  });
    if (options.realtime)
    {
        // Only a run on the wall clock takes as long as its game time, so the notice is limited to
        // that case. The time is rounded to whole minutes, so 600 seconds are announced as 10.
        const double wall = options.frames > 0 ? options.frames * static_cast<double>(options.frameDeltaTime)
                                               : options.seconds;
        if (wall > tazzaroll::app::kLongRunNoticeSeconds)
            std::cerr << "tazzaroll: this run takes about " << Plain(std::round(wall / 60)) << " minutes of "
                      << "wall time; Ctrl-C ends it early and saves\n";
    }
    // The stop signals are installed after the last usage check and before Run, so they are in
    // place for the whole run.
    tazzaroll::app::InstallStopSignals();
    return tazzaroll::app::Run(options);
}
