/*
 * Spawns pooled effects and pays out rewards, with the picture and the payment kept apart.
 * One-shot effects go through SpawnOneShot, which also schedules their return to the pool. A
 * reward effect sends icons through burst, rest and flight to a HUD object, and separately queues
 * a credit in m_pending. A coroutine pays that credit by its id after the delay, while OnDisable
 * and OnDestroy pay what is left. A credit leaves the list before it runs, which keeps it from
 * being paid twice.
 */
#include "game/ui/ParticleManager.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/packages/formats/NumberFormat.h"
#include "engine/packages/formats/Rounding.h"
#include "engine/packages/pool/ObjectPool.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/tweening/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/simulation/GameManagerInGame.h"

#include <algorithm>

namespace Tazzaroll
{

engine::Ref<ParticleManager> ParticleManager::instance;

namespace
{
constexpr float TRACK_FX_SECONDS = 3.f;
constexpr float CASH_FX_SECONDS = 3.f;
constexpr float PRICE_INCREASE_FX_SECONDS = 5.f;
constexpr float UPGRADE_FX_SECONDS = 5.f;
constexpr float MAP_FX_SECONDS = 10.f;
const engine::Vector3 PRICE_INCREASE_OFFSET{0.f, 0.1f, 0.f};

// The increase in hundredths: the product in float, the nearest whole number in double with
// halves to even, so 0.125 gives 0.12.
float HundredthsOf(float priceIncrease)
{
    // For example, 0.256 scales to about 25.6, rounds to 26 and returns 0.26. The half in 0.375
    // goes up to the even 38 and returns 0.38.
    const float scaled = priceIncrease * 100.f;
    return static_cast<float>(engine::Rounding::ToInt64(static_cast<double>(scaled))) / 100.f;
}
} // namespace

ParticleManager::~ParticleManager() = default;

void ParticleManager::Awake()
{
    instance = this;
    // From here on UIManager::RewardEffects() returns this manager, which is how
    // MetaWindows::OpenMap reaches SpawnCoffeeCoinUIFX.
    UIManager::SetRewardEffects(this);
    ICafeEffects::Install(this, this);
}

void ParticleManager::OnDisable()
{
    // The credit routines end with the manager; what they still owe is paid now, so that a café
    // move right after a claim loses nothing.
    PayAllPending();
}

void ParticleManager::OnDestroy()
{
    // Catches credits queued after OnDisable, whose routines did not run. If OnDisable already
    // paid them all, the list is empty and this does nothing.
    PayAllPending();
    UIManager::ClearRewardEffects(this);
    ICafeEffects::Uninstall(this);
    // A newer manager may have taken the static reference in its own Awake; it must not be cleared
    // by the old one.
    if (instance.Get() == this) instance = nullptr;
}

// ---- one-shot effects -------------------------------------------------------------------------

engine::GameObject* ParticleManager::SpawnOneShot(const engine::Ref<engine::GameObject>& prefab,
                                                  const engine::Vector3& position, engine::Transform* parent,
                                                  float returnAfter, const std::string* text)
{
    engine::GameObject* effect =
        engine::ObjectPool::Spawn(prefab.Get(), position, engine::Quaternion::identity(), parent);
    if (!effect) return nullptr;
    // A pooled object can still carry the text of its last use, so callers with a text have it
    // written at each spawn. Without one the label is left alone.
    if (text)
        if (auto* label = effect->GetComponentInChildren<engine::Text>(true)) label->SetText(*text);
    // The return is scheduled at once, so callers need not track the effect. The pointer handed
    // back is meant for setup right after the spawn, as the decoration confetti does with its
    // scale.
    engine::ObjectPool::Despawn(effect, returnAfter);
    return effect;
}

void ParticleManager::SpawnTrackFX(const engine::Vector3& pos)
{
    SpawnOneShot(spawnTrackFX, pos + spawnTrackFXOffset, nullptr, TRACK_FX_SECONDS);
}

void ParticleManager::SpawnCashFX(const engine::Vector3& pos, float price, bool isGolden)
{
    const std::string text = SaleText(price);
    // The local text is passed by address, which works because SpawnOneShot reads it before
    // returning.
    SpawnOneShot(isGolden ? m_goldenCashEffect : plusCashEffect, pos, nullptr, CASH_FX_SECONDS, &text);
}

void ParticleManager::SpawnUpgradeStationPriceIncreaseFX(const engine::Vector3& pos, float priceIncrease)
{
    const std::string text = StationPriceIncreaseText(priceIncrease);
    SpawnOneShot(upgradeStationPriceIncreaseFX, pos + PRICE_INCREASE_OFFSET, nullptr,
                 PRICE_INCREASE_FX_SECONDS, &text);
}

void ParticleManager::SpawnUpgradeMachinePriceIncreaseFX(const engine::Vector3& pos, float priceIncrease)
{
    const std::string text = MachinePriceIncreaseText(priceIncrease);
    SpawnOneShot(upgradeMachinePriceIncreaseFX, pos + PRICE_INCREASE_OFFSET, nullptr,
                 PRICE_INCREASE_FX_SECONDS, &text);
}

void ParticleManager::SpawnUpgradeMachineFX(const engine::Vector3& pos)
{
    SpawnOneShot(uiUpgradeMachineFX, pos, inFrontCanvas.Get(), UPGRADE_FX_SECONDS);
}

void ParticleManager::SpawnUpgradeSkilLFX()
{
    // Without an anchor the effect appears at the world origin and has no parent.
    engine::Transform* anchor = confettiPos.Get();
    SpawnOneShot(purchaseSkillFX, anchor ? anchor->position() : engine::Vector3{}, anchor,
                 UPGRADE_FX_SECONDS);
}

void ParticleManager::SpawnSmallConfetti(const engine::Vector3& pos)
{
    SpawnOneShot(smallConfettiFX, pos, nullptr, UPGRADE_FX_SECONDS);
}

void ParticleManager::SpawnLoopSpeedRVActivatedFX(const engine::Vector3& pos)
{
    SpawnOneShot(RVSuccessFX, pos, confettiPos.Get(), UPGRADE_FX_SECONDS);
}

void ParticleManager::SpawnUnlockedMapFX(const engine::Vector3& transformPosition,
                                         engine::Transform* container)
{
    SpawnOneShot(unlockedMapFX, transformPosition, container, MAP_FX_SECONDS);
}

void ParticleManager::SpawnUnlockedDecorationConfetti(engine::Transform* targetPosAndSize)
{
    // With no target there is no place or size to copy, so nothing spawns. Otherwise the scale is
    // written on each spawn, which stops a pooled confetti from keeping the size of an earlier
    // target.
    if (!targetPosAndSize) return;
    if (engine::GameObject* confetti = SpawnOneShot(confettiBlastUnlockedDecoration,
                                                    targetPosAndSize->position(), nullptr, MAP_FX_SECONDS))
        confetti->transform()->SetLocalScale(targetPosAndSize->localScale());
}

// ---- texts ------------------------------------------------------------------------------------

std::string ParticleManager::StationPriceIncreaseText(float priceIncrease)
{
    // The increase is shown as a factor: 0.25 becomes 1.25 and reads "1.25X". The 1 is added after
    // the rounding.
    return engine::NumberFormat::General(HundredthsOf(priceIncrease) + 1.f) + "X";
}

std::string ParticleManager::MachinePriceIncreaseText(float priceIncrease)
{
    // The same 0.25 is shown here as the plain gain, "+0.25", with the smaller "/order" on the
    // next line.
    return "+" + engine::NumberFormat::General(HundredthsOf(priceIncrease)) + MACHINE_INCREASE_SUFFIX;
}

std::string ParticleManager::SaleText(float price)
{
    // Two decimals are kept even when they are zero, so 3.5 reads "3.50".
    return engine::NumberFormat::Composite(SALE_FORMAT, {price});
}

// ---- fly-to-HUD effects -----------------------------------------------------------------------

engine::GameObject* ParticleManager::SpawnIcon(const engine::Ref<engine::GameObject>& prefab)
{
    engine::GameObject* icon = engine::ObjectPool::Spawn(prefab.Get(), engine::Vector3{},
                                                         engine::Quaternion::identity(), inFrontCanvas.Get());
    // At the template's own local place, not a world one.
    if (icon && prefab) icon->transform()->SetLocalPosition(prefab->transform()->localPosition());
    return icon;
}

void ParticleManager::SpawnBurstIcons(const engine::Ref<engine::GameObject>& prefab, int count,
                                      engine::GameObject* target)
{
    const engine::Vector3 centre = inFrontCanvas ? inFrontCanvas->localPosition() : engine::Vector3{};
    // A count of zero or less spawns no icons; the caller still queues its credit.
    for (int i = 0; i < count; ++i)
    {
        engine::GameObject* icon = SpawnIcon(prefab);
        // One failed spawn ends the burst. The credit does not depend on the icons, so the payment
        // is unaffected.
        if (!icon) return;
        // The random point lies within radius 1 and is scaled by cashCircleRadius. With a radius
        // of 50, the point (0.6, -0.4) moves the icon 30 right of the centre and 20 below it.
        const engine::Vector2 p = engine::Random::insideUnitCircle();
        const engine::Vector3 to{centre.x + p.x * cashCircleRadius, centre.y + p.y * cashCircleRadius, 0.f};
        // The callback runs half a second later, when the manager, icon or target may be gone. It
        // therefore holds Refs and tests the manager and icon again; Fly copes with an empty
        // target.
        engine::Ref<engine::GameObject> iconRef = icon;
        engine::Ref<engine::GameObject> targetRef = target;
        engine::Ref<ParticleManager> self = this;
        engine::Tweens::LocalPosition(icon->transform(), to, BURST_SECONDS)
            .OnComplete(
                [self, iconRef, targetRef]
                {
                    if (self && iconRef) self->StartFly(iconRef.Get(), targetRef.Get(), REST_SECONDS);
                });
    }
}

void ParticleManager::StartFly(engine::GameObject* icon, engine::GameObject* target, float wait)
{
    StartCoroutine(Fly(icon, target, wait));
}

// The Refs are taken by value so that they live in the coroutine's own frame across the wait;
// references to the caller's variables would dangle.
engine::Routine ParticleManager::Fly(engine::Ref<engine::GameObject> icon,
                                     engine::Ref<engine::GameObject> target, float wait)
{
    co_yield engine::WaitForSeconds{wait};
    if (!icon) co_return;
    engine::Transform* transform = icon->transform();
    // Read before the shrink starts, because this is the size the icon gets back at the end.
    const engine::Vector3 scale = transform->localScale();
    // Where the target is now: a later move of it is not followed.
    const engine::Vector3 to = target ? target->transform()->position() : transform->position();
    // Both tweens last 0.3 s and run side by side. With no target the icon shrinks where it is,
    // and the end of the position tween finishes the flight either way.
    engine::Tweens::LocalScale(transform, SHRUNK_SCALE, FLY_SECONDS);
    engine::Tweens::Position(transform, to, FLY_SECONDS)
        .OnComplete(
            [icon, scale]
            {
                if (!icon) return;
                // The shrink is undone before the icon goes back, so its next use has its size.
                engine::Tweens::Kill(icon->transform(), engine::TweenProperty::LocalScale);
                // Must follow the kill: a scale tween still running could overwrite the restored
                // size.
                icon->transform()->SetLocalScale(scale);
                // DespawnCash is static and the callback holds no manager, so an icon already in
                // flight can go back without one.
                DespawnCash(icon.Get());
            });
}

void ParticleManager::DespawnCash(engine::GameObject* icon)
{
    if (icon) engine::ObjectPool::Despawn(icon);
}

void ParticleManager::SpawnCashUIFX(int amount)
{
    // Only the icons are capped: an amount of 250 shows 100 icons and credits 250.
    SpawnBurstIcons(cashUIFX, std::min(amount, MAX_UI_ICONS), moneyIcon.Get());
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // The balance is picked up now and kept by the callback, so the later payment does not look up
    // the game manager again. If there is none now, the credit runs but adds nothing.
    auto money = manager ? manager->money : nullptr;
    StartCredit(
        [money, amount]
        {
            // The cash balance takes a float; whole amounts convert exactly up to 16,777,216.
            if (money) money->ApplyChange(static_cast<float>(amount));
        });
}

void ParticleManager::SpawnCoffeeCoinUIFX(int amount)
{
    // A single coin skips the burst and waits the full 1 s. Burst icons spend 0.5 s spreading and
    // 0.5 s resting, so in both cases the flight begins about when the credit is paid.
    if (amount >= 2)
        SpawnBurstIcons(coffeeCoinUIFX, std::min(amount, MAX_UI_ICONS), moneyIcon.Get());
    else if (engine::GameObject* icon = SpawnIcon(coffeeCoinUIFX))
        StartFly(icon, moneyIcon.Get(), CREDIT_DELAY);
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    auto coins = manager ? manager->coffeeCoins : nullptr;
    StartCredit(
        [coins, amount]
        {
            if (coins) coins->ApplyChange(amount);
        });
}

void ParticleManager::SpawnAdPassUIFX(int amount)
{
    SpawnBurstIcons(addPassUIFX, std::min(amount, MAX_UI_ICONS), adPassCounter.Get());
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    auto passes = manager ? manager->rvSkipIts : nullptr;
    StartCredit(
        [passes, amount]
        {
            if (passes) passes->ApplyChange(amount);
        });
}

// ---- credits ----------------------------------------------------------------------------------

void ParticleManager::StartCredit(std::function<void()> pay)
{
    const std::uint64_t id = m_nextCreditId++;
    // Queued before the routine starts, so the credit can still be paid by PayAllPending if the
    // routine never runs.
    m_pending.push_back({id, std::move(pay)});
    // An inactive manager runs no routine: the credit then waits for the manager to go.
    StartCoroutine(Credit(id));
}

// The routine carries only the id, since positions in m_pending shift as other credits are erased.
// Ids count up and are not handed out again.
engine::Routine ParticleManager::Credit(std::uint64_t id)
{
    co_yield engine::WaitForSeconds{CREDIT_DELAY};
    Pay(id);
}

void ParticleManager::Pay(std::uint64_t id)
{
    const auto found =
        std::find_if(m_pending.begin(), m_pending.end(), [id](const PendingCredit& c) { return c.id == id; });
    // Not found means PayAllPending got there first; returning here prevents a second payment.
    if (found == m_pending.end()) return;
    // Taken out and erased before it is called: a payment that led to a new credit could
    // reallocate m_pending and invalidate the iterator.
    auto pay = std::move(found->pay);
    m_pending.erase(found);
    if (pay) pay();
}

void ParticleManager::PayAllPending()
{
    if (m_pending.empty()) return;
    engine::Log::Info("Paying ", m_pending.size(), " reward credit(s) still waiting");
    // The loop works on a local list, so a payment that queues another credit cannot disturb it.
    // Such a credit goes into the emptied m_pending and waits its own turn.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& credit : pending)
        if (credit.pay) credit.pay();
}

} // namespace Tazzaroll
