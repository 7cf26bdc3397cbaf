/*
 * Turns the café's skill records into shared Skill assets, keeps their levels in the preference
 * store and raises them one at a time. SetContent has to run before the levels are loaded, because
 * LoadSkillsData walks the list it fills and uses the price step it sets. Awake then publishes the
 * manager through the static instance and ICafeSkills, and OnDestroy withdraws it from both.
 */
#include "game/progression/SkillsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "game/settings/Skill.h"
#include "game/simulation/CafeContent.h"

#include <algorithm>

namespace Tazzaroll
{

engine::Ref<SkillsManager> SkillsManager::instance;

namespace
{
// The comma expression registers the hook while statics are initialised and leaves true in the
// constant. The hook drops the instance on an engine reset.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { SkillsManager::instance = nullptr; }), true);
} // namespace

std::shared_ptr<Skill> SkillsManager::SkillAsset(const CafeContent& content, const std::string& name)
{
    const std::string path = ASSET_PREFIX + name;
    // An asset already registered is returned as it stands, so the record's figures are copied
    // only the first time and a level already reached is kept.
    if (auto existing = engine::Resources::Load<Skill>(path)) return existing;
    for (const SkillRecord& record : content.skills)
    {
        if (record.name != name) continue;
        auto skill = std::make_shared<Skill>();
        skill->name = record.name;
        skill->baseValue = record.baseValue;
        skill->amountAddedPerLevel = record.amountAddedPerLevel;
        skill->numberToPadValueForVisuals = record.numberToPadValueForVisuals;
        skill->maxValue = record.maxValue;
        skill->prefix = record.prefix;
        skill->suffix = record.suffix;
        skill->eventToFireOnUpgrade = std::make_shared<engine::SharedEvent<>>(record.name);
        engine::Resources::RegisterAsset<Skill>(path, skill);
        return skill;
    }
    return nullptr;
}

void SkillsManager::SetContent(const CafeContent& content)
{
    priceAddedToUpgradeSkillPerLevel = content.priceAddedToUpgradeSkillPerLevel;
    skills.clear();
    for (const SkillRecord& record : content.skills)
    {
        auto skill = SkillAsset(content, record.name);
        skills.push_back(skill);
        const std::pair<const char*, std::shared_ptr<Skill>*> roles[] = {
            {"beltSpeed", &beltSpeed},
            {"speedBoostDuration", &speedBoostDuration},
            {"autoCupDuration", &autoCupDuration},
            {"betterTips", &betterTips},
            {"newStoreStartingCash", &newStoreStartingCash},
            {"upgradeDiscounts", &upgradeDiscounts},
        };
        // A record whose role matches none of these is still in the skills list; if two records
        // share a role, the later one takes the field.
        for (const auto& [role, field] : roles)
            if (record.role == role) *field = skill;
    }
}

void SkillsManager::Awake()
{
    (void)s_resetRegistered;
    // Levels are loaded before the manager is published, so whoever reaches it finds them already
    // in range.
    LoadSkillsData();
    instance = this;
    ICafeSkills::Install(this, this);
}

void SkillsManager::OnDestroy()
{
    // Another manager may have taken the instance since; it must not be cleared from here.
    if (instance.Get() == this) instance = nullptr;
    ICafeSkills::Uninstall(this);
}

void SkillsManager::LoadSkillsData()
{
    auto& prefs = engine::Engine::Instance().Prefs();
    for (const auto& skill : skills)
    {
        if (!skill) continue;
        if (prefs.HasKey(skill->name))
        {
            skill->currentLevel = prefs.GetInt(skill->name);
            // A level the game cannot count on from (below the first, or so high that the next
            // level's price or number would not fit) is refused for the nearest it can.
            const std::int32_t top = Skill::HighestLevel(priceAddedToUpgradeSkillPerLevel);
            if (skill->currentLevel < 1 || skill->currentLevel > top)
            {
                const std::int32_t nearest = std::clamp(skill->currentLevel, 1, top);
                engine::Log::Warning("The stored level ", skill->currentLevel, " of the skill \"",
                                     skill->name, "\" is out of range; level ", nearest, " is used");
                skill->currentLevel = nearest;
                // The corrected level is written back, so the next load does not meet the same bad
                // value.
                prefs.SetInt(skill->name, nearest);
            }
        }
        else
        {
            skill->currentLevel = 1;
            prefs.SetInt(skill->name, 1);
        }
    }
}

void SkillsManager::UpgradeSkill(Skill& skill)
{
    // The last level the game counts in stays the last.
    if (skill.currentLevel >= Skill::HighestLevel(priceAddedToUpgradeSkillPerLevel)) return;
    ++skill.currentLevel;
    engine::Engine::Instance().Prefs().SetInt(skill.name, skill.currentLevel);
    // Raised last, so listeners find the new level both in the skill and in the store.
    if (skill.eventToFireOnUpgrade) skill.eventToFireOnUpgrade->Raise();
}

} // namespace Tazzaroll
