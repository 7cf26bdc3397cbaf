/*
 * Connects the HUD's race button to the popup and to the race clock. The active flag decides
 * whether the countdown is refreshed; Start sets it from the stored preference, and the
 * timer-active and event-ended events change it while the game runs. The time itself is not kept
 * here but asked from the game manager on each update.
 */
#include "game/leaderboard/LeaderboardEventButton.h"

#include "core/ui/PopUpBase.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/glue/GameplayEvents.h"
#include "game/leaderboard/EventTimer.h"
#include "game/leaderboard/LeaderboardPopup.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/Tutorial.h"

namespace Tazzaroll
{

// Copies only the object references. The event tokens stay empty because the copy subscribes for
// itself in Awake; sharing them would let one button's OnDestroy remove the other's handlers.
LeaderboardEventButton::LeaderboardEventButton(const LeaderboardEventButton& other)
    : engine::Behaviour(other), m_button(other.m_button), m_timerObject(other.m_timerObject),
      m_timerText(other.m_timerText)
{
}

void LeaderboardEventButton::Awake()
{
    if (m_button)
        m_button->onClick.AddListener(
            [self = engine::Ref<LeaderboardEventButton>(this)]
            {
                if (LeaderboardEventButton* button = self.Get()) button->OnClickEventButton();
            });
    m_timerActiveToken = GameplayEvents::TimerActive.Add([this] { EnableTimerOnEventStarted(); });
    m_eventEndedToken = GameplayEvents::EventEnded.Add([this] { HideTimerObject(); });
}

// The two handlers capture this directly, so they must be gone before the object is.
void LeaderboardEventButton::OnDestroy()
{
    GameplayEvents::TimerActive.Remove(m_timerActiveToken);
    GameplayEvents::EventEnded.Remove(m_eventEndedToken);
}

void LeaderboardEventButton::Start()
{
    // A race begun in an earlier session sends no new start event to wait for, so the stored flag
    // brings the countdown back.
    m_isEventActive = engine::Engine::Instance().Prefs().GetInt(EventTimer::KEY_EVENT_STARTED, 0) == 1;
    if (m_timerObject) m_timerObject->SetActive(m_isEventActive);
}

void LeaderboardEventButton::EnableTimerOnEventStarted()
{
    m_isEventActive = true;
    if (m_timerObject) m_timerObject->SetActive(true);
}

void LeaderboardEventButton::HideTimerObject()
{
    m_isEventActive = false;
    if (m_timerObject) m_timerObject->SetActive(false);
}

void LeaderboardEventButton::OnClickEventButton()
{
    if (ITutorial* tutorial = ITutorial::Current(); tutorial && tutorial->IsFTUEUp(FTUEType::LeaderboardFTUE))
        tutorial->TryCloseFTUE(FTUEType::LeaderboardFTUE);
    GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Inside the event café the money data is updated before the popup opens, because the popup
    // takes its score from the stored event money when it starts.
    if (manager && manager->IsEventLevelLoaded) manager->UpdateMoneyDataForEventLevel();
    VTCore::PopUpBase::ShowPopup<LeaderboardPopup>(LEADERBOARD_POPUP_PATH, {});
}

void LeaderboardEventButton::Update()
{
    if (!m_isEventActive || !m_timerText) return;
    if (const GameManagerInGame* manager = GameManagerInGame::instance.Get())
        m_timerText->SetText(EventTimer::TimeText(manager->EventDurationLeft()));
}

} // namespace Tazzaroll
