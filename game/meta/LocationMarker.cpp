/*
 * Switches a map marker between its locked, unlocked and completed icons, either at once or
 * through a timed particle effect. The setters change the look immediately, while the two Play
 * methods start the same coroutine with different icons to hide and reveal. The button's state
 * follows from whether the marker has level data.
 */
#include "game/meta/LocationMarker.h"

#include "engine/packages/tweening/Tweens.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaSounds.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/LevelData.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
constexpr float PARTICLE_SECONDS = 1.f;
constexpr float EFFECT_DELAY = 0.5f;
constexpr float ICON_POP_SECONDS = 0.3f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

void ShowEffect(const engine::Ref<engine::ParticleSystem>& effect, bool shown)
{
    if (effect) effect->gameObject()->SetActive(shown);
}
} // namespace

void LocationMarker::OnEnable()
{
    if (cityName && _levelData) cityName->SetText(_levelData->cityName);
}

void LocationMarker::OnDisable()
{
    // Hides effects that were still showing when the marker was disabled, so they are not there
    // when it is enabled again.
    ShowEffect(completingParticle, false);
    ShowEffect(completedLevelEffect, false);
}

void LocationMarker::SetUnlocked()
{
    Show(locationIcon, true);
    Show(lockIcon, false);
    Show(checkMarkIcon, false);
    transform()->SetAsLastSibling();
    SetSelectable();
}

void LocationMarker::SetCompleted()
{
    Show(locationIcon, false);
    Show(lockIcon, false);
    Show(checkMarkIcon, true);
    SetSelectable();
}

void LocationMarker::SetSelectable()
{
    // Only an unlocked or completed café can be chosen; a locked one stays out of reach.
    if (locationButton) locationButton->SetInteractable(_levelData != nullptr);
}

void LocationMarker::PlayCompleteLevelEffect()
{
    MetaSounds::Play(&VTAudio::AudioSoundList::completeCity);
    // The button goes off for the effect, and the sequence leaves it off because it is started
    // with unlocks false. SetCompleted can switch it on again.
    if (locationButton) locationButton->SetInteractable(false);
    StartCoroutine(EffectSequence(locationIcon, checkMarkIcon, false));
}

void LocationMarker::PlayUnlockLevelEffect()
{
    MetaSounds::Play(&VTAudio::AudioSoundList::unlockCity);
    StartCoroutine(EffectSequence(lockIcon, locationIcon, true));
}

// The icons swap after 1 + 0.5 = 1.5 seconds and the pop ends at about 1.8. The references are
// taken by value because the coroutine outlives the call that started it; parameters bound to the
// caller's objects could dangle after the first wait.
engine::Routine LocationMarker::EffectSequence(engine::Ref<engine::GameObject> hide,
                                               engine::Ref<engine::GameObject> reveal, bool unlocks)
{
    ShowEffect(completingParticle, true);
    if (completingParticle) completingParticle->Play();
    co_yield engine::WaitForSeconds{PARTICLE_SECONDS};
    if (completingParticle) completingParticle->Stop();
    co_yield engine::WaitForSeconds{EFFECT_DELAY};
    ShowEffect(completedLevelEffect, true);
    if (completedLevelEffect) completedLevelEffect->Play();
    Show(hide, false);
    Show(reveal, true);
    // The café just opened shows the unlocked look, and takes taps with it.
    if (unlocks) SetSelectable();
    if (reveal)
    {
        // Scaled to zero in the same step that shows it, with no wait between, so the icon does
        // not appear at full size before the pop.
        reveal->transform()->SetLocalScale(engine::Vector3::zero());
        engine::Tweens::LocalScale(reveal->transform(), engine::Vector3::one(), ICON_POP_SECONDS)
            .SetEase(engine::Ease::InOutBack);
    }
}

void LocationMarker::SelectLocation()
{
    // A placeholder past the last café goes nowhere.
    if (!_levelData) return;
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->GoToNextLevel(_levelData);
}

} // namespace Tazzaroll
