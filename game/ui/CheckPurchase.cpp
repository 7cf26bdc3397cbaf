/*
 * Shows whether the cash covers the cost and takes the payment. The look is updated on enable and
 * by CheckEnoughMoney, not by TryPurchase itself.
 */
#include "game/ui/CheckPurchase.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/animation/Animator.h"
#include "game/ads/AdsLocation.h"
#include "game/ads/InterstitialManager.h"
#include "services/audio/AudioAccess.h"
#include "services/audio/AudioSoundList.h"

namespace Tazzaroll
{

namespace
{
constexpr int UI_SOUND_CHANNEL = 2;

float Cash(const std::shared_ptr<engine::SharedFloat>& money)
{
    return money ? money->Value() : 0.f;
}
} // namespace

void CheckPurchase::OnEnable()
{
    CheckEnoughMoney();
}

void CheckPurchase::CheckEnoughMoney()
{
    if (buttonAnim) buttonAnim->SetBool(ANIM_ENOUGH, Cash(money) >= static_cast<float>(cost));
}

void CheckPurchase::TryPurchase()
{
    // Cash equal to the cost is enough: 50 against 50 passes and leaves 0. Without a cash value
    // nothing happens, even at cost 0.
    if (!money || Cash(money) < static_cast<float>(cost)) return;
    // The cash is taken before the event is raised, so listeners already see the reduced sum.
    money->SetValue(money->Value() - static_cast<float>(cost));
    if (auto* audio = VTCore::Zirodadu::Audio(); audio && audio->AudioSoundList())
        VTCore::Vantoro::PlayOneShotSFX(&audio->AudioSoundList()->buttonPositive, 1.f, UI_SOUND_CHANNEL, 1.f);
    if (InterstitialManager* gate = InterstitialManager::instance.Get())
        gate->CheckShowAdWithDelay(AdsLocation::InterstitialLocation::PURCHASED_STATION);
    if (purchaseEvent) purchaseEvent->Raise();
}

} // namespace Tazzaroll
