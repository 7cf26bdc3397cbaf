#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/ui/UIManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Tazzaroll
{

// The scene's feedback effects, every one taken from the object pool and given back after a
// fixed delay. The fly-to-HUD effects are also how cash, coffee coins and ad passes are paid:
// they burst up to 100 icons, fly them to the HUD and credit the whole amount 1 s after the
// call, whatever the icons do meanwhile. While it lives, the reward pop-up pays through it.
class ParticleManager : public engine::Behaviour, public UIManager::IRewardEffects, public ICafeEffects
{
    ENGINE_COMPONENT(ParticleManager, "Tazzaroll.ParticleManager")
public:
    static constexpr int MAX_UI_ICONS = 100;
    static constexpr float CREDIT_DELAY = 1.f;
    static constexpr float BURST_SECONDS = 0.5f;
    static constexpr float REST_SECONDS = 0.5f;
    static constexpr float FLY_SECONDS = 0.3f;
    static constexpr float SHRUNK_SCALE = 0.01f;
    static constexpr const char* SALE_FORMAT = "{0:0.00}";
    static constexpr const char* MACHINE_INCREASE_SUFFIX = "<br><size=70%>/order";

    static engine::Ref<ParticleManager> instance;

    // Templates and anchors, all scene content.
    engine::Ref<engine::GameObject> spawnTrackFX;
    engine::Vector3 spawnTrackFXOffset;
    engine::Ref<engine::GameObject> cashUIFX;
    float cashCircleRadius = 0.f;
    engine::Ref<engine::GameObject> plusCashEffect;
    engine::Ref<engine::GameObject> m_goldenCashEffect;
    engine::Ref<engine::GameObject> addPassUIFX;
    engine::Ref<engine::GameObject> unlockedMapFX;
    engine::Ref<engine::GameObject> confettiBlastUnlockedDecoration;
    engine::Ref<engine::GameObject> coffeeCoinUIFX;
    engine::Ref<engine::GameObject> upgradeStationPriceIncreaseFX;
    engine::Ref<engine::GameObject> upgradeMachinePriceIncreaseFX;
    engine::Ref<engine::GameObject> purchaseSkillFX;
    engine::Ref<engine::GameObject> RVSuccessFX;
    engine::Ref<engine::GameObject> uiUpgradeMachineFX;
    engine::Ref<engine::GameObject> smallConfettiFX;
    engine::Ref<engine::Transform> confettiPos;
    // The HUD the icons fly over and to: the front canvas, the cash icon and the ad-pass
    // counter (the same objects the central interface shows).
    engine::Ref<engine::Transform> inFrontCanvas;
    engine::Ref<engine::GameObject> moneyIcon;
    engine::Ref<engine::GameObject> adPassCounter;

    ParticleManager() = default;
    ParticleManager(const ParticleManager&) = delete;
    ~ParticleManager() override;

    // One-shot effects.
    void SpawnTrackFX(const engine::Vector3& pos) override;
    void SpawnCashFX(const engine::Vector3& pos, float price, bool isGolden) override;
    void SpawnUpgradeStationPriceIncreaseFX(const engine::Vector3& pos, float priceIncrease) override;
    void SpawnUpgradeMachinePriceIncreaseFX(const engine::Vector3& pos, float priceIncrease) override;
    void SpawnUpgradeMachineFX(const engine::Vector3& pos) override;
    void SpawnUpgradeSkilLFX() override;
    void SpawnSmallConfetti(const engine::Vector3& pos) override;
    void SpawnLoopSpeedRVActivatedFX(const engine::Vector3& pos) override;
    void SpawnUnlockedMapFX(const engine::Vector3& transformPosition, engine::Transform* container);
    void SpawnUnlockedDecorationConfetti(engine::Transform* targetPosAndSize);

    // Fly-to-HUD effects, which credit `amount` 1 s after the call.
    void SpawnCashUIFX(int amount) override;
    void SpawnCoffeeCoinUIFX(int amount) override;
    void SpawnAdPassUIFX(int amount) override;
    // Gives a flown icon back to its pool.
    static void DespawnCash(engine::GameObject* icon);

    // The texts of the pop-ups.
    static std::string StationPriceIncreaseText(float priceIncrease);
    static std::string MachinePriceIncreaseText(float priceIncrease);
    static std::string SaleText(float price);

    // Credits started and not yet paid.
    int PendingCredits() const { return static_cast<int>(m_pending.size()); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct PendingCredit
    {
        std::uint64_t id = 0;
        // Adds the amount to the balance taken when the effect started.
        std::function<void()> pay;
    };

    engine::GameObject* SpawnOneShot(const engine::Ref<engine::GameObject>& prefab,
                                     const engine::Vector3& position, engine::Transform* parent,
                                     float returnAfter, const std::string* text = nullptr);
    void SpawnBurstIcons(const engine::Ref<engine::GameObject>& prefab, int count,
                         engine::GameObject* target);
    engine::GameObject* SpawnIcon(const engine::Ref<engine::GameObject>& prefab);
    void StartFly(engine::GameObject* icon, engine::GameObject* target, float wait);
    engine::Routine Fly(engine::Ref<engine::GameObject> icon, engine::Ref<engine::GameObject> target,
                        float wait);
    void StartCredit(std::function<void()> pay);
    engine::Routine Credit(std::uint64_t id);
    // Pays one credit and forgets it.
    void Pay(std::uint64_t id);
    void PayAllPending();

    std::vector<PendingCredit> m_pending;
    std::uint64_t m_nextCreditId = 1;
};

} // namespace Tazzaroll
