/*
 * Keeps an opaque cover with a loading label on screen and ties its lifetime to the
 * level-generated event, subscribing in Awake and unsubscribing in OnDestroy.
 */
#include "toolkit/widgets/FakeSplashScreen.h"

#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreEvents.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/localisation/LocalisationAccess.h"

namespace DEZarudiza
{

void FakeSplashScreen::Awake()
{
    if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::CanvasGroup>();
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(1.f);
    m_levelGenerated = VTGameCore::Events::GameCoreEvents::LevelGeneratedEvent.Add(
        [this]
        {
            // A repeated event may arrive after destruction has been requested, and must not
            // request it again.
            if (!gameObject()->IsDestroyRequested()) engine::Destroy(gameObject());
        },
        this);
}

void FakeSplashScreen::Start()
{
    auto* label = m_loadingText.Get();
    if (!label) return;
    auto* texts = VTCore::Zirodadu::Localisation();
    // Without a localisation service the label shows the key itself.
    label->SetText(texts ? texts->GetLocalisedString(KEY_LOADING) : KEY_LOADING);
}

void FakeSplashScreen::OnDestroy()
{
    // The handler captures this, so it must not outlive the widget.
    VTGameCore::Events::GameCoreEvents::LevelGeneratedEvent.Remove(m_levelGenerated);
}

} // namespace DEZarudiza
