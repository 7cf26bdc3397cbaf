/*
 * Takes a price from the shared cash in ticks and unlocks an object once it is paid. Awake notes
 * the full price, then Start replaces it with the stored remainder or restores a finished
 * purchase. StartPaying runs Payment, which calls PayTick every TICK_SECONDS until it reports the
 * last tick, and StopPaying ends it and stores what is left. The preference keys end in ID, so ID
 * must be set before Start and stay the same between runs.
 */
#include "devtools/idlearcade/Unlock_Tile.h"

#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace Tundrabit::IdleArcadeTemplate
{

namespace
{
bool EqualsIgnoreCase(const std::string& a, const std::string& b)
{
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  // std::tolower is undefined for negative values
                                                  // other than EOF, hence the casts to unsigned char.
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}
} // namespace

// Slow at first and then quadratic: t = 1 gives 0.5 and pays 0, t = 3 gives 4.5 and pays 4, t = 10
// pays 50.
int Unlock_Tile::PaymentStep(float t)
{
    // The default rounding mode rounds half to even.
    return static_cast<int>(std::nearbyint(t * t * 0.5f));
}

void Unlock_Tile::Awake()
{
    // Must happen before Start loads the remaining price, since UpdateFill measures progress
    // against the full one.
    originalValue = value;
    ShowValue();
}

void Unlock_Tile::Start()
{
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    // An override ignores the stored state altogether; overrideUnlockValue then decides whether
    // the tile starts out unlocked.
    if (!overrideUnlock)
    {
        if (prefs.HasKey(KEY_PRICE_REMAINING + ID))
        {
            value = prefs.GetInt(KEY_PRICE_REMAINING + ID);
            ShowValue();
        }
        if (prefs.HasKey(KEY_PURCHASED + ID))
            alreadyPurchased = EqualsIgnoreCase(prefs.GetString(KEY_PURCHASED + ID), PURCHASED_VALUE);
    }
    else if (overrideUnlockValue)
        alreadyPurchased = true;

    // A restored purchase skips the punch animation, the particles and eventOnUnlock. It raises
    // eventOnOverrideUnlock instead, also when the purchase came from the preferences.
    if (!alreadyPurchased) return;
    if (engine::GameObject* shown = unlockObject.Get()) shown->SetActive(true);
    if (engine::GameObject* sign = unlockCanvas.Get()) sign->SetActive(false);
    eventOnOverrideUnlock.Raise();
    HideOnUnlock();
}

void Unlock_Tile::StartPaying()
{
    if (alreadyPurchased) return;
    // Stopping the earlier run keeps two payments from drawing cash at once; the new one begins
    // again at t = 1, with small steps.
    StopCoroutine(paymentCR);
    paymentCR = StartCoroutine(Payment());
}

void Unlock_Tile::StopPaying()
{
    StopCoroutine(paymentCR);
    paymentCR = {};
    // Kept so that a restart resumes from what is left to pay.
    if (!alreadyPurchased) StoreRemaining();
}

engine::Routine Unlock_Tile::Payment()
{
    co_yield engine::WaitForSeconds{TICK_SECONDS};
    float t = 1.f;
    while (!PayTick(t))
    {
        co_yield engine::WaitForSeconds{TICK_SECONDS};
        t += TIME_STEP;
    }
}

bool Unlock_Tile::PayTick(float t)
{
    if (!cashCollected || cashCollected->Value() < 1) return true;
    const int step = PaymentStep(t);
    const int cash = cashCollected->Value();
    bool last = false;
    int pay = step;
    // When the step would use up the cash, all of it is paid and this becomes the last tick.
    if (cash <= step)
    {
        pay = cash;
        last = true;
    }
    cashCollected->SetValue(cash - pay);
    // The step may exceed the price. With value 3 and pay 5, the cash first drops by 5, then the
    // surplus of 2 is returned.
    if (value - pay < 1)
    {
        cashCollected->ApplyChange(pay - value);
        value = 0;
        Unlock();
        last = true;
    }
    else
        value -= pay;
    ShowValue();
    UpdateFill();
    // Unlock has set alreadyPurchased if the price was met, so this stores the rest only when the
    // cash ran out first.
    if (last && !alreadyPurchased) StoreRemaining();
    return last;
}

void Unlock_Tile::UpdateFill()
{
    // With 25 left of 100 the fill is 0.75. A price of 0 or less counts as full, which also avoids
    // dividing by zero.
    fillAmount = originalValue > 0
                     ? (100.f - static_cast<float>(value) / static_cast<float>(originalValue) * 100.f) * 0.01f
                     : 1.f;
    if (engine::Image* image = fillImage.Get())
    {
        // A tween from the previous tick may still be running and would compete for the same fill.
        engine::Tweens::Kill(image);
        engine::Tweens::FillAmount(image, fillAmount, FILL_SECONDS);
    }
}

void Unlock_Tile::Unlock()
{
    // Set first, so that a StopPaying call from an eventOnUnlock listener no longer stores a
    // remaining price.
    alreadyPurchased = true;
    if (engine::GameObject* shown = unlockObject.Get())
    {
        shown->SetActive(true);
        if (!dontPerformScaleAnimation)
            engine::Tweens::PunchScale(shown->transform(), engine::Vector3::one() * PUNCH_STRENGTH,
                                       PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY);
    }
    if (engine::GameObject* sign = unlockCanvas.Get()) sign->SetActive(false);
    engine::PreferenceStore::Current().SetString(KEY_PURCHASED + ID, PURCHASED_VALUE);
    eventOnUnlock.Raise();
    if (const engine::GameObject* effect = buyParticles.Get())
    {
        const engine::Transform* at = spawnParticlePos.Get();
        if (engine::GameObject* spawned = engine::ObjectPool::Spawn(
                effect, at ? at->position() : transform()->position(), engine::Quaternion::identity()))
            engine::ObjectPool::Despawn(spawned, BUY_PARTICLE_SECONDS);
    }
    HideOnUnlock();
}

void Unlock_Tile::SpawnPayParticle()
{
    const engine::GameObject* effect = payParticle.Get();
    if (!effect) return;
    if (engine::GameObject* spawned =
            engine::ObjectPool::Spawn(effect, transform()->position(), engine::Quaternion::identity()))
        engine::ObjectPool::Despawn(spawned, PAY_PARTICLE_SECONDS);
}

void Unlock_Tile::ShowValue()
{
    if (engine::Text* text = valueText.Get()) text->SetText(std::to_string(value));
}

void Unlock_Tile::StoreRemaining() const
{
    engine::PreferenceStore::Current().SetInt(KEY_PRICE_REMAINING + ID, value);
}

void Unlock_Tile::HideOnUnlock()
{
    for (auto& ref : deactivateOnUnlock)
        if (engine::GameObject* go = ref.Get()) go->SetActive(false);
}

} // namespace Tundrabit::IdleArcadeTemplate
