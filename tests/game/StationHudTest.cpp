/*
 * Checks which booster buttons an upgrade bar shows for given settings, tutorial marks and
 * purchases, and which station a bar's index leads to. Both tests get their bars from Bar(), and
 * the results are read straight after it returns with no frame stepped, so settings and
 * preferences have to be written before the call.
 */
#include "CafeFixture.h"

#include "engine/scene/GameObject.h"
#include "game/simulation/TrackUpgradesController.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Tazzaroll::TrackUpgradesController;

class StationHudTest : public gametest::CafeTest
{
protected:
    // The bar is wired while its object is inactive, so activation finds the index and all three
    // objects in place. Activating first would run the component against unset members.
    TrackUpgradesController& Bar(int index)
    {
        engine::GameObject* root = engine::GameObject::Create("Bar");
        root->SetActive(false);
        auto* bar = root->AddComponent<TrackUpgradesController>();
        bar->trackIndex = index;
        bar->rvButtonContainer = engine::GameObject::Create("Container", root->transform());
        bar->autoCupsButton = engine::GameObject::Create("Auto Cups", root->transform());
        bar->loopSpeedRVButton = engine::GameObject::Create("Loop Speed", root->transform());
        root->SetActive(true);
        return *bar;
    }
};

TEST_F(StationHudTest, BoosterButtonsFollowTutorialSwitchesAndPurchases)
{
    struct Row
    {
        const char* name;
        bool globalAuto, globalSpeed, vis;
        // Kept as int because the values go straight into the preferences through SetInt, with 1
        // for shown or bought.
        int autoShown, speedShown, permanentAuto, permanentSpeed;
        bool container, autoButton, speedButton;
    };
    // The two permanent belt rows differ only in vis, which decides whether a bought boost keeps
    // its button. The last row has both boosts bought but neither tutorial shown, and everything
    // stays hidden.
    const Row rows[] = {
        {"both global", true, true, false, 1, 1, 0, 0, false, true, true},
        {"only loop speed shown", false, false, false, 0, 1, 0, 0, true, false, true},
        {"permanent belt, buttons go", false, false, false, 1, 1, 0, 1, true, true, false},
        {"permanent belt, buttons stay", false, false, true, 1, 1, 0, 1, true, true, true},
        {"global auto cups", true, false, false, 1, 1, 0, 0, true, false, true},
        {"nothing shown yet", false, false, false, 0, 0, 1, 1, false, false, false},
    };
    for (const Row& row : rows)
    {
        UseSettings(std::string(R"({"gameplaySettings":{"autoCupsGlobalEnabled":)") +
                    (row.globalAuto ? "true" : "false") + R"(,"speedBoostGlobalEnabled":)" +
                    (row.globalSpeed ? "true" : "false") + R"(,"permanentRvBoostVisibility":)" +
                    (row.vis ? "true" : "false") + "}}");
        Prefs().SetInt("Shown FTUEAutoCupFTUE", row.autoShown);
        Prefs().SetInt("Shown FTUERVLoopSpeedFTUE", row.speedShown);
        Prefs().SetInt("PermanentAutoCupsUnlocked", row.permanentAuto);
        Prefs().SetInt("PermanentFastBeltUnlocked", row.permanentSpeed);
        auto& bar = Bar(0);
        EXPECT_EQ(bar.rvButtonContainer->activeSelf(), row.container) << row.name;
        // With both global the buttons are left as they were.
        EXPECT_EQ(bar.autoCupsButton->activeSelf(), row.autoButton) << row.name;
        EXPECT_EQ(bar.loopSpeedRVButton->activeSelf(), row.speedButton) << row.name;
    }
}

TEST_F(StationHudTest, BarPastTheStationsHasNoStation)
{
    // Index 3 still finds a track, while 4 has to give null and not read past the tracks.
    StartCafe();
    EXPECT_EQ(Bar(3).GetTrackSystem(), &Track(3));
    EXPECT_EQ(Bar(4).GetTrackSystem(), nullptr);
    Bar(2).StartRv(true);
    EXPECT_TRUE(Track(2).RvGoldenCup);
}

} // namespace
