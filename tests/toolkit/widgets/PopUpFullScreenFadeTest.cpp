/*
 * Checks the order in which a full-screen fade calls back and whether the pop-up closes
 * afterwards. The fixture shows a fresh pop-up for each test, and its callbacks add words to one
 * list, so a single comparison covers both which calls came and in what order.
 */
#include "toolkit/widgets/PopUpFullScreenFade.h"
#include "app/FullScreenFadePopUpPrefab.h"
#include "engine/ui/Image.h"
#include "toolkit/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using DEZarudiza::PopUpFullScreenFade;
using Tazzaroll::FullScreenFadePopUpPrefab;

class PopUpFullScreenFadeTest : public toolkittest::ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // ShowPopup finds the prefab by name, so it has to be registered first.
        FullScreenFadePopUpPrefab::Register();
        fade = PopUpFullScreenFade::ShowPopup<PopUpFullScreenFade>(PopUpFullScreenFade::PREFAB_NAME,
                                                                   [this] { calls.push_back("closed"); });
        ASSERT_NE(fade.Get(), nullptr);
    }

    void Fade(float seconds) { StepSeconds(seconds, 0.02f); }

    engine::Ref<PopUpFullScreenFade> fade;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(PopUpFullScreenFadeTest, AFullFadeChangesBehindTheCoverThenCloses)
{
    fade->DoFade([this] { calls.push_back("covered"); }, [this] { calls.push_back("finished"); });
    EXPECT_TRUE(fade->doingFade());
    // One FADE_LENGTH covers the screen and a second uncovers it. The waits add up to 0.5, 1.5 and
    // just over 2.5 lengths: before the cover, between cover and finish, and past the end.
    Fade(FullScreenFadePopUpPrefab::FADE_LENGTH * 0.5f);
    EXPECT_TRUE(calls.empty());
    Fade(FullScreenFadePopUpPrefab::FADE_LENGTH);
    EXPECT_EQ(calls, (Calls{"covered"}));
    Fade(FullScreenFadePopUpPrefab::FADE_LENGTH + 0.1f);
    EXPECT_EQ(calls, (Calls{"covered", "finished", "closed"}));
    EXPECT_FALSE(fade);
}

TEST_F(PopUpFullScreenFadeTest, ASecondFadeWhileOneRunsIsIgnoredAndNeverCallsBack)
{
    fade->DoFade([this] { calls.push_back("covered"); }, [this] { calls.push_back("finished"); });
    Fade(0.05f);
    fade->DoFade([this] { calls.push_back("second covered"); },
                 [this] { calls.push_back("second finished"); });
    // Three lengths are enough for the first fade's two halves. The second would have added its
    // words by then if it had been queued.
    Fade(3 * FullScreenFadePopUpPrefab::FADE_LENGTH);
    EXPECT_EQ(calls, (Calls{"covered", "finished", "closed"}));
}

TEST_F(PopUpFullScreenFadeTest, UpAndDownFadesCloseOrRemoveOnRequest)
{
    fade->SetColor(engine::Color(1.f, 0.f, 0.f, 1.f));
    ASSERT_NE(fade->image(), nullptr);
    EXPECT_EQ(fade->image()->color().r, 1.f);
    EXPECT_EQ(fade->image()->color().g, 0.f);

    fade->DoUpFade([this] { calls.push_back("up"); });
    Fade(2 * FullScreenFadePopUpPrefab::FADE_LENGTH);
    // The up fade leaves the pop-up alive, so the same one can fade down. The last argument
    // decides the end: false removes it, true closes it and runs the closed callback.
    fade->DoDownFade([this] { calls.push_back("down"); }, false);
    Fade(2 * FullScreenFadePopUpPrefab::FADE_LENGTH);
    EXPECT_EQ(calls, (Calls{"up", "down"})) << "removed without closing, so no closed callback";
    EXPECT_FALSE(fade);

    // The first pop-up is gone, so closing is tried on a new one; the list keeps its earlier
    // entries.
    auto* again = PopUpFullScreenFade::ShowPopup<PopUpFullScreenFade>(PopUpFullScreenFade::PREFAB_NAME,
                                                                      [this] { calls.push_back("closed"); });
    again->DoDownFade([this] { calls.push_back("down"); }, true);
    Fade(2 * FullScreenFadePopUpPrefab::FADE_LENGTH);
    EXPECT_EQ(calls, (Calls{"up", "down", "down", "closed"}));
}

} // namespace
