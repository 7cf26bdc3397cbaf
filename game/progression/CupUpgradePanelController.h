/*
 * Declares a panel that draws its row of upgrade buttons from one stored station index. Swipe
 * events change the index through RefreshButtonDataOnSwipe, and the other methods look the station
 * up from it whenever they run, so no track pointer is kept between calls.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Tazzaroll::UI::Upgrades
{
class UpgradeButton;
} // namespace Tazzaroll::UI::Upgrades

namespace Tazzaroll
{

class TrackSystem;

// The row of cash upgrade lines of the selected station and its spawn-time caption; it follows
// the station page as the player swipes.
class CupUpgradePanelController : public engine::Behaviour
{
    ENGINE_COMPONENT(CupUpgradePanelController, "Tazzaroll.CupUpgradePanelController")
public:
    static constexpr const char* CUP_SPAWN_TIME = "Cup Spawn Time";
    static constexpr const char* PLATE_SPAWN_TIME = "Plate Spawn Time";
    static constexpr const char* BOWL_SPAWN_TIME = "Bowl Spawn Time";

    // Entries may be empty; each loop over them skips those.
    std::vector<engine::Ref<UI::Upgrades::UpgradeButton>> m_upgradeButtons;
    engine::Ref<engine::Text> cupSpawnTimeText;
    engine::Ref<engine::Image> dishIconCupSpawnTime;
    std::shared_ptr<const engine::Sprite> cupIcon;
    std::shared_ptr<const engine::Sprite> icedCupIcon;
    std::shared_ptr<const engine::Sprite> plateIcon;
    std::shared_ptr<const engine::Sprite> bowlIcon;
    // Set by RefreshButtonDataOnSwipe, and may lie past the last station.
    int m_currentTrackIndex = 0;

    void RefreshButtonDataOnSwipe(int trackindex);
    // Refreshes lock states only; captions, icons and button data stay as they were.
    void OnTrackPurchased();
    // Null when the index matches no track.
    TrackSystem* GetTrackSystem() const;
    void SetButtonStatesBasedOnTrackSystem();
    void UpdateButtonVisualsBasedOnTrackSystem();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Held from Awake to OnDestroy, one for each swipe event.
    engine::EventToken m_leftSwipeToken;
    engine::EventToken m_rightSwipeToken;
};

} // namespace Tazzaroll
