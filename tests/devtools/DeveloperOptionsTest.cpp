/*
 * Checks the developer options at two levels: the text parsers are called directly, then the
 * game's executable is run as a process and judged by its exit code and printed text. The process
 * runs share one profile directory, so their order matters: the first run prepares the state that
 * the later ones start from. They also share one output file, whose text is copied into a
 * ProgramRun before the next run begins.
 */
#include "app/DeveloperOptions.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using tazzaroll::app::ParseKeyPress;

TEST(DeveloperOptionsTest, KeyPressesReadAsKeyAtSeconds)
{
    struct Case
    {
        const char* text;
        bool reads;
        engine::KeyCode key;
        double seconds;
    };
    // The seconds must fill the whole text after the @, so "U@5s" fails although it begins with a
    // number. Rows that do not read carry filler for key and seconds, which the loop never
    // compares.
    const Case cases[] = {
        {"U@5", true, engine::KeyCode::U, 5.0},
        {"+@0.5", true, engine::KeyCode::Plus, 0.5},
        {"-@2", true, engine::KeyCode::Minus, 2.0},
        {"Escape@1", true, engine::KeyCode::Escape, 1.0},
        {"Q@1", false, {}, 0},
        {"U@", false, {}, 0},
        {"U@-1", false, {}, 0},
        {"U@5s", false, {}, 0},
        {"U", false, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto press = ParseKeyPress(c.text, error);
        ASSERT_EQ(press.has_value(), c.reads);
        // The error text is filled exactly when no key press comes back, so a caller may test
        // either one.
        EXPECT_EQ(error.empty(), c.reads);
        if (!press) continue;
        EXPECT_EQ(press->key, c.key);
        EXPECT_DOUBLE_EQ(press->seconds, c.seconds);
    }
    EXPECT_EQ(tazzaroll::app::UnknownCaptureSwitch({"disableTutorial", "closeUpCamera"}), "");
    // Names are matched whole: "closeUpCam" is only the beginning of a known switch and is still
    // reported.
    EXPECT_EQ(tazzaroll::app::UnknownCaptureSwitch({"closeUpCamera", "closeUpCam"}), "closeUpCam");
}

// The game's executable, run headless to its end; its exit code and everything it printed.
struct ProgramRun
{
    int exitCode = -1;
    std::string output;
};

ProgramRun RunProgram(std::vector<std::string> args, const std::string& outputFile)
{
    testsupport::GameProcess process(std::move(args), outputFile);
    ProgramRun run;
    // If Wait yields no exit code within ten minutes, -1 stands in for it and matches neither the
    // 0 nor the 2 expected below.
    run.exitCode = process.Wait(std::chrono::minutes(10)).value_or(-1);
    // Read only after the wait, so that the text of a finished run is complete.
    run.output = testsupport::ReadAll(outputFile);
    return run;
}

TEST(DeveloperOptionsTest, TheProgramReachesTheToolsHeadless)
{
    testsupport::TempDir dir;
    const std::string profile = (dir.path() / "profile").string();
    const std::string output = (dir.path() / "output.txt").string();
    // A first run waits out the remote settings; later boots reach the café at once.
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", profile, "--seconds", "15"}, output).exitCode, 0);

    const ProgramRun console =
        RunProgram({"--headless", "--data-dir", profile, "--seconds", "8", "--debug-console", "--console",
                    "Cash=500", "--console", "Go To Level"},
                   output);
    EXPECT_EQ(console.exitCode, 0) << console.output;
    // Each line is searched for separately, so their order is not checked. Finding both "Cash: 0"
    // and "Cash: 500" shows the row before and after the console entry.
    for (const char* line :
         {"Debug console row Cash: 0", "Debug console row Coffee Coins:", "Debug console row Level: 0",
          "Debug console command Go To Level", "Debug console row Cash: 500", "Command 1 executed."})
        EXPECT_NE(console.output.find(line), std::string::npos) << line << "\n" << console.output;

    // The switches named are the only ones on: the U key unlocks nothing without its own.
    const ProgramRun plain = RunProgram({"--headless", "--data-dir", profile, "--seconds", "7", "--capture",
                                         "disableTutorial,closeUpCamera", "--key", "U@5"},
                                        output);
    EXPECT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_NE(plain.output.find("Key U pressed at 5"), std::string::npos) << plain.output;
    EXPECT_EQ(plain.output.find("by the U key"), std::string::npos) << plain.output;

    const ProgramRun keyed =
        RunProgram({"--headless", "--data-dir", profile, "--seconds", "7", "--capture",
                    "disableTutorial,closeUpCamera,unlockTrackMachinesWithKeyU", "--key", "U@5"},
                   output);
    EXPECT_EQ(keyed.exitCode, 0) << keyed.output;
    EXPECT_NE(keyed.output.find("Capture: unlocked machine \""), std::string::npos) << keyed.output;

    const ProgramRun wrong =
        RunProgram({"--headless", "--data-dir", profile, "--capture", "closeUpCam"}, output);
    // This run passes no --seconds: the unknown switch alone has to end it, with code 2.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.output.find("'closeUpCam' is not a capture switch"), std::string::npos) << wrong.output;
}

} // namespace
