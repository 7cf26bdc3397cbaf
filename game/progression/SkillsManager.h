#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/simulation/CafeSkills.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tazzaroll
{

class CafeContent;
class Skill;

// Holds the global skills, loads their levels at creation and raises them one at a time.
class SkillsManager : public engine::Behaviour, public ICafeSkills
{
    ENGINE_COMPONENT(SkillsManager, "Tazzaroll.SkillsManager")
public:
    // Skill assets are registered under this path followed by the skill's name.
    static constexpr const char* ASSET_PREFIX = "Skills/";

    // Published once the levels are loaded.
    static engine::Ref<SkillsManager> instance;

    std::vector<std::shared_ptr<Skill>> skills;
    std::shared_ptr<Skill> beltSpeed;
    std::shared_ptr<Skill> speedBoostDuration;
    std::shared_ptr<Skill> autoCupDuration;
    std::shared_ptr<Skill> betterTips;
    std::shared_ptr<Skill> newStoreStartingCash;
    const Skill* BeltSpeedSkill() const override { return beltSpeed.get(); }
    const Skill* NewStoreStartingCashSkill() const override { return newStoreStartingCash.get(); }
    std::shared_ptr<Skill> upgradeDiscounts;
    std::int32_t priceAddedToUpgradeSkillPerLevel = 1;

    SkillsManager() = default;
    SkillsManager(const SkillsManager&) = delete;

    // The skill asset of that name from the café data, shared by every holder.
    static std::shared_ptr<Skill> SkillAsset(const CafeContent& content, const std::string& name);
    // Takes every authored skill and the named references by their roles.
    void SetContent(const CafeContent& content);

    void LoadSkillsData();
    // Raises the level by one, stores it and raises the skill's upgrade event; no check of coins,
    // price or cap.
    void UpgradeSkill(Skill& skill);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Tazzaroll
