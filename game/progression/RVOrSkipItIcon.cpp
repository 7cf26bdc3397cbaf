/*
 * Switches a booster button between its ad-pass icon and its video icon. OnEnable subscribes to
 * the pass counter and refreshes once, the listener refreshes on changes, and OnDisable or the
 * destructor unsubscribes.
 */
#include "game/progression/RVOrSkipItIcon.h"

#include "engine/core/Engine.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/GameManagerInGame.h"

namespace Tazzaroll
{

void RVOrSkipItIcon::CheckSkipIts()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    if (!manager) return;
    // Leaving early keeps both icons as they were.
    const auto& prefs = engine::Engine::Instance().Prefs();
    // An owned permanent booster needs no icon.
    if (m_isAutoCupsButton && prefs.GetInt(GameManagerInGame::KEY_PERMANENT_AUTO_CUPS) == 1) return;
    if (m_isSpeedBoostButton && prefs.GetInt(GameManagerInGame::KEY_PERMANENT_FAST_BELT) == 1) return;
    const bool passes = manager->rvSkipIts && manager->rvSkipIts->Value() >= 1;
    if (skipItVersion) skipItVersion->SetActive(passes);
    if (rvVersion) rvVersion->SetActive(!passes);
}

void RVOrSkipItIcon::OnEnable()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get(); manager && !m_passes)
    {
        // Keeping the counter itself lets StopListening unsubscribe from the same object even if
        // the manager has gone.
        m_passes = manager->rvSkipIts;
        if (m_passes) m_passesChanged = m_passes->AddListener([this](const int&) { CheckSkipIts(); }, this);
    }
    CheckSkipIts();
}

void RVOrSkipItIcon::OnDisable()
{
    StopListening();
}

void RVOrSkipItIcon::StopListening()
{
    if (m_passes) m_passes->RemoveListener(m_passesChanged);
    // Marks the icon as unsubscribed: a second StopListening does nothing, and the next OnEnable
    // subscribes again.
    m_passes = nullptr;
}

} // namespace Tazzaroll
