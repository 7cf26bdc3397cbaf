#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Tazzaroll
{

class Skill;

// One skill's row of the skills window.
class SkillUpgradeButtonController : public engine::Behaviour
{
    ENGINE_COMPONENT(SkillUpgradeButtonController, "Tazzaroll.SkillUpgradeButtonController")
public:
    static constexpr const char* ANIM_UI_SKILL_GREY = "UI-Skill-Grey";
    static constexpr const char* AUTO_CUP_DURATION = "Auto Cup Duration";
    static constexpr const char* MAX_TEXT = "MAX";

    std::shared_ptr<Skill> m_skill;
    engine::Event<Skill&> skillUpgradeEvent;
    engine::Ref<engine::Text> upgradePrice;
    engine::Ref<engine::Text> leftValue;
    engine::Ref<engine::Text> rightValue;
    engine::Ref<engine::Text> m_coffeeCoinPrice;
    engine::Ref<engine::GameObject> m_coffeeCoinIcon;
    engine::Ref<engine::Image> m_costBg;
    engine::Color m_canAffordBgColor;
    engine::Color m_cannotAffordBgColor;
    engine::Ref<engine::Animator> m_disableAnimation;
    engine::Ref<engine::Button> m_button;
    bool m_percentDisable = false;
    float m_newValue = 0.f;
    std::int32_t m_currentPrice = 0;

    void UpdateValues();
    void UpdatePrice();
    void CheckIfCanDisable();
    bool CanUpgradeSkill();
    void TryUpgradingSkill();
    void SetUpgradeButtonVisual(bool canUpgrade);
};

// The skills window and its purchase popup.
class SkillsController : public engine::Behaviour
{
    ENGINE_COMPONENT(SkillsController, "Tazzaroll.SkillsController")
public:
    static engine::Ref<SkillsController> instance;

    engine::Ref<engine::Text> skillUpgradeNameText;
    engine::Ref<engine::GameObject> skillUpgradePopup;
    engine::Ref<engine::Text> currentLevelValue;
    engine::Ref<engine::Text> nextLevelValue;
    engine::Ref<engine::Text> coffeeCoinPrice;
    engine::Ref<engine::GameObject> m_coffeeCoinIcon;
    engine::Ref<engine::Image> m_skillUpgradeButtonImg;
    engine::Color m_upgradeAvailableColor;
    engine::Color m_upgradeLockedColor;
    engine::Ref<engine::Animator> purchaseSkillButton;
    std::int32_t currentPrice = 0;
    float newValue = 0.f;
    std::shared_ptr<Skill> selectedSkill;
    std::vector<engine::Ref<engine::Button>> skillButtons;
    std::vector<engine::Ref<SkillUpgradeButtonController>> _skillUpgradeButtonControllers;
    engine::Event<Skill&> skillUpgradeEvent;

    // A row's press: the skill's upgrade pop-up, which moves the skills tutorial on.
    void OpenSkillUpgradePopup(SkillUpgradeButtonController& row);
    // Whether a level of the skill can be bought at once: below its cap, and the coins pay for it.
    static bool CanBuyNow(const Skill& skill);
    void LoadSkillData(SkillUpgradeButtonController& row);
    void UpdateLevelValues();
    void UpdatePrice();
    bool CanUpgradeSkill();
    void SetUpgradeButtonVisual(bool canUpgrade);
    void TryPurchaseUpgradeSkill();
    bool CheckEnoughCoffeeCoinsForAnySkill() const;
    void DisableSkillButtons();
    void EnableSkillButtons();
    void UpdateSkillControllers();

    // The displays' text of a value: prefix, the number in its shortest form, suffix.
    static std::string ValueText(const Skill& skill, float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Tazzaroll
