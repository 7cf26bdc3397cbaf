/*
 * Keeps the upgrade buttons in step with the station page on screen. A swipe stores the page
 * index, shows or hides the whole row, and for a real station sets the lock state, the spawn-time
 * caption and icon, and then each button's data. Start runs the same refresh once for the page
 * already selected. A purchase refreshes the lock state alone, using the index stored last.
 */
#include "game/progression/CupUpgradePanelController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/glue/GameplayEvents.h"
#include "game/progression/UpgradeButton.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"

namespace Tazzaroll
{

namespace
{
// Falls back to the first page when the manager or its page number is missing.
int SelectedPage()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    return manager && manager->pageNo ? manager->pageNo->Value() : 0;
}
} // namespace

void CupUpgradePanelController::Awake()
{
    // The handlers capture `this`; the tokens let OnDestroy remove them before the panel goes.
    m_leftSwipeToken = GameplayEvents::LeftSwipe.Add([this](int index) { RefreshButtonDataOnSwipe(index); });
    m_rightSwipeToken =
        GameplayEvents::RightSwipe.Add([this](int index) { RefreshButtonDataOnSwipe(index); });
}

void CupUpgradePanelController::Start()
{
    // The intro may have chosen another page than the first: the row starts from the one shown.
    RefreshButtonDataOnSwipe(SelectedPage());
}

void CupUpgradePanelController::OnDestroy()
{
    GameplayEvents::LeftSwipe.Remove(m_leftSwipeToken);
    GameplayEvents::RightSwipe.Remove(m_rightSwipeToken);
}

void CupUpgradePanelController::RefreshButtonDataOnSwipe(int trackindex)
{
    // Stored before the range test, so a page past the stations is remembered too.
    m_currentTrackIndex = trackindex;
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // With 3 stations, pages 0 to 2 show the row; page 3 hides it and the refresh ends there.
    const bool station = manager && trackindex < manager->LevelStationCount;
    for (const auto& button : m_upgradeButtons)
        if (button) button->gameObject()->SetActive(station);
    if (!station) return;
    SetButtonStatesBasedOnTrackSystem();
    UpdateButtonVisualsBasedOnTrackSystem();
    for (const auto& button : m_upgradeButtons)
        if (button) button->SetUpgradeButtonData();
}

void CupUpgradePanelController::OnTrackPurchased()
{
    // Every refresh of the machines panel comes here: a station not bought stays locked.
    SetButtonStatesBasedOnTrackSystem();
}

TrackSystem* CupUpgradePanelController::GetTrackSystem() const
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // The limit here is the track list's own size, not LevelStationCount, because the index is
    // used on that list. Negative values are rejected before the cast to an unsigned index. The
    // entry itself may still be empty, so callers must test for null.
    if (!manager || m_currentTrackIndex < 0 ||
        m_currentTrackIndex >= static_cast<int>(manager->tracks.size()))
        return nullptr;
    return manager->tracks[static_cast<std::size_t>(m_currentTrackIndex)].Get();
}

void CupUpgradePanelController::SetButtonStatesBasedOnTrackSystem()
{
    const TrackSystem* track = GetTrackSystem();
    // With no track found the buttons are treated as unlocked.
    const bool locked = track && track->isLocked;
    for (const auto& button : m_upgradeButtons)
        if (button) locked ? button->SetAsLocked() : button->SetCanPurchase();
}

void CupUpgradePanelController::UpdateButtonVisualsBasedOnTrackSystem()
{
    const TrackSystem* track = GetTrackSystem();
    if (!track) return;
    // The starting values are the hot cup's, so that case changes nothing; an iced cup swaps just
    // the icon.
    const char* caption = CUP_SPAWN_TIME;
    std::shared_ptr<const engine::Sprite> icon = cupIcon;
    switch (track->dishType)
    {
    case TrackSystem::DishType::HotCup:
        break;
    case TrackSystem::DishType::IceCup:
        icon = icedCupIcon;
        break;
    case TrackSystem::DishType::Plate:
        caption = PLATE_SPAWN_TIME;
        icon = plateIcon;
        break;
    case TrackSystem::DishType::Bowl:
        caption = BOWL_SPAWN_TIME;
        icon = bowlIcon;
        break;
    }
    if (cupSpawnTimeText) cupSpawnTimeText->SetText(caption);
    if (dishIconCupSpawnTime) dishIconCupSpawnTime->SetSprite(icon);
}

} // namespace Tazzaroll
