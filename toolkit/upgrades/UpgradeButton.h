#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class Button;
class GameObject;
class Text;
} // namespace engine

namespace VTGameCore
{
class AnimatorHelper;
} // namespace VTGameCore

namespace DEZarudiza
{

// One upgrade's button: shows its name, level, price and value and buys the next level with
// soft currency, or for a rewarded video after enough unaffordable starts or, by chance, after
// a paid upgrade that leaves the next level unaffordable. It drives a hint arrow for an
// affordable upgrade the player neglects and an optional blocker once every upgrade hints.
class UpgradeButton : public VTCore::BaseBehaviour
{
    ENGINE_COMPONENT(UpgradeButton, "DEZarudiza.UpgradeButton")
public:
    enum class CostType
    {
        MONEY = 0,
        VIDEO = 1,
    };
    using RewardAdRequest =
        std::function<void(const std::string&, std::function<void()>, std::function<void()>)>;

    static constexpr const char* ANIM_DEFAULT = "UpgradeButton-Default";
    static constexpr const char* ANIM_RV = "UpgradeButton-RV";
    static constexpr const char* ANIM_DISABLED = "UpgradeButton-Disabled";
    static constexpr const char* ANIM_MAXED = "UpgradeButton-Maxed";
    static constexpr const char* ANIM_SHAKE = "UpgradeButton-Shake";
    static constexpr const char* ANIM_PRESSED = "UpgradeButton-Pressed";
    static constexpr float VFX_PRESS_SPAWN_TIME = 1.0f;
    static constexpr const char* OFFER_PREFIX = "upgrade_";
    static constexpr const char* KEY_MAX = "UpgradeButtons.Max";

    std::string m_levelFormat = "Level {0}";
    engine::Ref<engine::Text> m_costText;
    engine::Ref<engine::Text> m_nameText;
    std::string m_upgradeType;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Text> m_valueText;
    engine::Ref<engine::GameObject> m_FTUEUpgradeArrow;
    engine::Ref<engine::GameObject> m_uiBlocker;
    engine::Ref<engine::GameObject> m_onPressVFX;
    std::string m_currencyDescription;
    std::string m_currencyID;
    // The facade's rewarded video unless replaced.
    RewardAdRequest m_rewardAdRequest;

    UpgradeButton();
    UpgradeButton(const UpgradeButton& other);

    void OnPressed();
    void UpdateUI();
    void SetWaveAnimParams(int index, float waveButtonDelay, float waveDelay);
    engine::Routine ShakeAnimation(float waveButtonDelay, float waveDelay);
    bool IsAtLevelCap() const;
    void EnableUpgradeHint(bool enable);
    void SetMaxLevelVisual();
    void SetToDefaultState();
    void SetOrder();
    void TrySetUpVideoReward();
    void SpawnPressVFX();
    void PlayPressAnim();
    bool RandomVideoRewardChance() const;

    CostType GetCostType() const { return m_costType; }
    std::int64_t GetUpgradeCost() const { return m_upgradeCost; }
    engine::Button* GetButton() const { return m_button.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CoinPurchase();
    void VideoPurchase();
    void SwitchToVideoOffer(bool playAnimation);
    void OnGameStarted();
    void Play(const char* state, std::function<void()> onFinished = {});
    void SetInteractable(bool interactable);
    bool BalanceCovers(std::int64_t cost, const std::string& currencyId) const;

    bool m_isLocalised = true;
    std::int64_t m_upgradeCost = 0;
    CostType m_costType = CostType::MONEY;
    engine::Ref<VTGameCore::AnimatorHelper> m_animatorHelper;
    engine::Ref<engine::Button> m_button;
    bool m_started = false;
    int m_index = 0;
    engine::EventToken m_moneyToken;
    engine::EventToken m_gameStartedToken;
};

} // namespace DEZarudiza
