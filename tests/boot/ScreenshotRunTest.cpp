#include "app/GameApp.h"
#include "engine/rendering/Texture2D.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace
{
// The program's run with a screenshot: no window and no display, the frame at the window's size.
TEST(ScreenshotRunTest, TheLastFrameIsWrittenAsAPngWithoutADisplay)
{
    testsupport::TempDir dir{"tazzaroll-run"};
    tazzaroll::app::RunOptions options;
    options.dataDirectory = (dir.path() / "profile").string();
    options.frames = 3;
    options.screenshot = (dir.path() / "shot.png").string();
    ASSERT_EQ(tazzaroll::app::Run(options), 0);

    std::ifstream in(options.screenshot, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(bytes));
    EXPECT_EQ(decoded.width(), 720);
    EXPECT_EQ(decoded.height(), 1280);

    // A screenshot that cannot be written fails the run.
    options.screenshot = (dir.path() / "missing" / "shot.png").string();
    EXPECT_EQ(tazzaroll::app::Run(options), 1);
}
} // namespace
