/*
 * Numbers the sleeve buttons and keeps one of them selected. Awake builds the list, and ids are
 * indexes into it, so both SelectSleeve and the buttons' storage keys depend on its order. One
 * SelectSleeve call updates the preferences, the shared value, the buttons and the preview image
 * together.
 */
#include "game/ui/SleevePurchaseManager.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/ui/SleevePurchaseButton.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
constexpr int SFX_CHANNEL = 2;
} // namespace

void SleevePurchaseManager::Awake()
{
    AssignIDs();
}

void SleevePurchaseManager::AssignIDs()
{
    // Started from empty so that a repeated call does not list a button twice.
    _sleevePurchaseButtons.clear();
    // The active descendants: switched on themselves and every parent up to here. (While this
    // object wakes its children may not be marked active in the hierarchy yet.)
    const auto active = [this](const SleevePurchaseButton* button)
    {
        for (const engine::Transform* t = button->transform(); t && t != transform(); t = t->parent())
            if (!t->gameObject()->activeSelf()) return false;
        return true;
    };
    for (SleevePurchaseButton* button : gameObject()->GetComponentsInChildren<SleevePurchaseButton>(true))
    {
        if (!active(button)) continue;
        // Numbering after the filter leaves no gaps: with A on, B off and C on, A gets 0 and C
        // gets 1. Switching B on would move C to 2 at the next numbering, and C would then read
        // other storage keys.
        button->sleeveID = static_cast<int>(_sleevePurchaseButtons.size());
        _sleevePurchaseButtons.emplace_back(button);
    }
}

void SleevePurchaseManager::OnEnable()
{
    RefreshAllPurchaseButtonCosts();
}

void SleevePurchaseManager::RefreshAllPurchaseButtonCosts()
{
    for (const auto& button : _sleevePurchaseButtons)
        if (button) button->SetCostVisuals();
}

void SleevePurchaseManager::Start()
{
    const int stored = engine::Engine::Instance().Prefs().GetInt(KEY_SELECTED_SLEEVE);
    if (selectedSleeveNo) selectedSleeveNo->SetValue(stored);
    // Restoring runs the full selection, so a corrected id is also written back and the selection
    // sound is requested.
    SelectSleeve(stored);
}

void SleevePurchaseManager::SelectSleeve(int id)
{
    // A stored selection from a longer list of sleeves would index past the buttons.
    if (id < 0 || id >= static_cast<int>(_sleevePurchaseButtons.size())) id = 0;
    engine::Engine::Instance().Prefs().SetInt(KEY_SELECTED_SLEEVE, id);
    if (selectedSleeveNo) selectedSleeveNo->SetValue(id);
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->selectSleeve, 1.f, SFX_CHANNEL, 1.f);
    // Each button is told, so the one selected before drops its mark.
    for (int i = 0; i < static_cast<int>(_sleevePurchaseButtons.size()); ++i)
        if (SleevePurchaseButton* button = _sleevePurchaseButtons[i].Get()) button->SetSelected(i == id);
    // With no buttons the id is 0 and still out of range, hence this second check.
    const SleevePurchaseButton* chosen =
        id < static_cast<int>(_sleevePurchaseButtons.size()) ? _sleevePurchaseButtons[id].Get() : nullptr;
    if (selectedSleeveSprite && chosen && chosen->spriteImage)
        selectedSleeveSprite->SetSprite(chosen->spriteImage->sprite());
    engine::Log::Info("Sleeve ", id, " selected");
}

void SleevePurchaseManager::PurchasedSleeve()
{
    if (purchasedSleeveEvent) purchasedSleeveEvent->Raise();
}

} // namespace Tazzaroll
