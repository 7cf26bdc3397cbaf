#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class Image;
class Sprite;
class Text;
template <typename T> class SharedValue;
} // namespace engine

namespace VTGameCore
{
class AnimatorHelper;
} // namespace VTGameCore

namespace Tazzaroll::UI::Upgrades
{

// One cash upgrade line of the station upgrade panel. Its level is kept per station page and per
// café under its base key name; what a level means belongs to whoever listens to `upgradeEvent`.
class UpgradeButton : public engine::Behaviour
{
    ENGINE_COMPONENT(UpgradeButton, "Tazzaroll.UI.Upgrades.UpgradeButton")
public:
    static constexpr const char* ANIM_DEFAULT = "Default";
    static constexpr const char* ANIM_DISABLED = "Disabled";
    static constexpr const char* ANIM_MAXED = "Maxed";
    static constexpr const char* LEVEL_KEY_INFIX = " Level ";
    // The line whose upgrade raises the station level.
    static constexpr const char* INCOME_KEY_NAME = "Income";
    // The first purchase of the first café costs this much, whatever the table says.
    static constexpr const char* FIRST_PURCHASE_KEY = "Income0 Level 0";
    static constexpr int FIRST_PURCHASE_PRICE = 5;
    static constexpr const char* KEY_UPGRADE_STATION_FTUE_SHOWN = "Shown FTUEUpgradeStationFTUE";
    static constexpr const char* INTERSTITIAL_LOCATION = "Upgraded_Station";

    std::string baseKeyName;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> priceText;
    std::vector<std::int32_t> pricePerLevel;
    engine::Event<> upgradeEvent;
    std::shared_ptr<engine::SharedValue<float>> cash;
    engine::Ref<VTGameCore::AnimatorHelper> m_animator;
    engine::Ref<engine::Image> m_cashIcon;
    std::shared_ptr<const engine::Sprite> m_eventCurrencySprite;
    std::int32_t currentLevel = 0;
    bool maxedOut = false;
    float price = 0.f;
    bool initialized = false;
    engine::Ref<engine::Button> m_button;
    std::string fullKey;
    bool m_isLockedForCurrentTrack = false;
    std::string upgradeType;

    void SetUpgradeButtonData();
    void CheckHasEnoughMoney();
    bool CheckCanPurchase() const;
    void TryToUpgrade();
    void SetCanPurchase();
    void SetAsLocked();
    void SetGreyedOut();
    void SetNotGreyedOut();
    void SetMax();
    void SetCurrencyIconBasedOnLevelType();

    // The storage key of a line for one station page and café.
    static std::string KeyFor(const std::string& baseKeyName, int pageNo, int levelNo);
    // A price as the line shows it: whole numbers without a point, others in their shortest form.
    static std::string PriceText(float value);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Play(const char* animation);
    int TableLength() const { return static_cast<int>(pricePerLevel.size()); }
};

// The badge that shows whether any line of a panel can be bought.
class CheckUpgradeAvailable : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckUpgradeAvailable, "Tazzaroll.UI.Upgrades.CheckUpgradeAvailable")
public:
    std::vector<engine::Ref<UpgradeButton>> _upgradeButtons;
    engine::Ref<engine::GameObject> enoughCashIcon;

    void CheckUpgradesAvailable();
};

} // namespace Tazzaroll::UI::Upgrades
