// Each station's cup counter and restock menus show the station's own dish as a picture, not an
// empty box.
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "game/simulation/CupResourceController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"
#include "game/simulation/TrackUpgradesController.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Tazzaroll::TrackSystem;

constexpr float DT = 1.f / 30.f;

// Gives the sprite name expected for a dish type. A new dish type needs a case here, or its
// station's icon will not match.
std::string DishName(TrackSystem::DishType type)
{
    switch (type)
    {
    case TrackSystem::DishType::HotCup:
        return "Hot Cup";
    case TrackSystem::DishType::IceCup:
        return "Ice Cup";
    case TrackSystem::DishType::Plate:
        return "Plate";
    case TrackSystem::DishType::Bowl:
        return "Bowl";
    }
    return {};
}

class DishIconsTest : public testsupport::ScriptedGameTest
{
};

TEST_F(DishIconsTest, CupCountersShowTheirStationsDish)
{
    Boot();
    ASSERT_TRUE(RunPastIntro(3.0, DT));

    const auto& bars = Tazzaroll::UIManager::instance->trackUpgradeControllers;
    // Counts the stations really checked. Bars without a station are skipped below, so without the
    // comparison at the end a missing bar would let the test pass unnoticed.
    int checked = 0;
    for (const auto& bar : bars)
    {
        const TrackSystem* track = bar ? bar->GetTrackSystem() : nullptr;
        if (!track) continue;
        ASSERT_TRUE(bar->cupCounter);
        const engine::Image* icon = bar->cupCounter->dishIcon.Get();
        ASSERT_NE(icon, nullptr);
        // The sprite is checked before its name is read, and the assertion ends the test because
        // the next line would follow a null pointer.
        ASSERT_NE(icon->sprite(), nullptr) << "station " << track->trackID;
        EXPECT_EQ(icon->sprite()->name(), DishName(track->dishType)) << "station " << track->trackID;
        ++checked;
    }
    // One checked bar for each station in the game.
    EXPECT_EQ(checked, static_cast<int>(Tazzaroll::GameManagerInGame::instance->tracks.size()));
}

} // namespace
