/*
 * Declares the bar together with the scene references it writes to and the state flags its methods
 * share. InitializeBar has to run once the machine is known, and UpdateBar when the level, the
 * station's lock or the machine's visibility may have changed; after a change in cash alone,
 * CheckEnoughCash is enough. The text and icon members are lists because the same value is written
 * to each widget in them.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/simulation/Machine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Image;
class Sprite;
class Text;
} // namespace engine

namespace VTGameCore
{
class AnimatorHelper;
} // namespace VTGameCore

namespace Tazzaroll
{

class UpgradeMachinePanelController;

// One machine's upgrade bar: shows the machine's name, level, next price and what it adds to each
// order, and buys the next level for cash up to the remote level cap.
class MachineUpgradeButtonController : public engine::Behaviour
{
    ENGINE_COMPONENT(MachineUpgradeButtonController, "Tazzaroll.MachineUpgradeButtonController")
public:
    static constexpr const char* ANIM_UPGRADE_NOTPURCHASED = "Upgrade-NotPurchased";
    static constexpr const char* ANIM_UPGRADE_CANBUY = "Upgrade-CanBuy";
    static constexpr const char* ANIM_UPGRADE_CANNOTBUY = "Upgrade-CannotBuy";
    static constexpr const char* ANIM_UPGRADE_MAX = "Upgrade-MAX";
    static constexpr const char* INTERSTITIAL_LOCATION = "Upgraded_Machine";

    engine::Ref<Machine> machineToUpgrade;
    float nextUpgradePrice = 0.f;
    std::vector<engine::Ref<engine::Text>> nameText;
    std::vector<engine::Ref<engine::Text>> levelText;
    std::vector<engine::Ref<engine::Text>> priceText;
    std::vector<engine::Ref<engine::Text>> amountAddedPerOrderText;
    engine::Ref<engine::Image> machineSprite;
    engine::Ref<engine::Image> m_costBg;
    std::vector<engine::Ref<engine::Image>> m_cashIcon;
    std::shared_ptr<const engine::Sprite> m_eventCurrencySprite;
    engine::Color m_canAffordBgColor = engine::Color::green();
    engine::Color m_cannotAffordBgColor = engine::Color::gray();
    // MaxOut sets it and no method of this class clears it.
    bool maxedOut = false;
    // Makes the next purchase free; TryPurchaseUpgrade clears it after one upgrade.
    bool setFree = false;
    // Starts true, so a bar refuses clicks until UpdateBar has found its machine for sale.
    bool locked = true;
    // InitializeBar reads the cap from the settings, so a later change there needs another call to
    // reach the bar.
    std::int32_t m_maxLevelCap = 0;
    engine::Ref<VTGameCore::AnimatorHelper> m_buttonAnimator;
    engine::Ref<UpgradeMachinePanelController> m_panelController;

    bool IsInitialised() const { return m_isInitialised; }
    int LinkedTrackIndex() const { return m_linkedTrackIndex; }

    void InitializeBar(Machine* machine, int trackIndex, UpgradeMachinePanelController* panel);
    static std::string ToFormattedText(Machine::MachineType type);
    void SetCurrencyIconBasedOnLevelType();
    void UpdateBar();
    void UpdateText();
    void MaxOut();
    void SetPrice();
    void CheckEnoughCash();
    void SetEnoughCash();
    void SetNotEnoughCash();
    float GetAmountAddedPerMachine() const;
    void TryPurchaseUpgrade();
    // Neither checks nor takes cash; the caller must have done both.
    void UpgradeMachine();
    bool CanUpgrade() const;
    // The bar's machine stands on a station the player has not bought.
    bool OnLockedStation() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Play(const char* animation);
    int Level() const;
    int StationIndex() const;

    bool m_isInitialised = false;
    int m_linkedTrackIndex = 0;
};

} // namespace Tazzaroll
