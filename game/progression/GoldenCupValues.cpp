/*
 * Turns the remote golden-cup settings into a yes or no for a new cup. Init copies the settings
 * and subscribes, so a settings update runs AssignScriptable again, which also writes base and
 * step into the chance skill. CanSpawnGoldenCup then rolls against the skill's value, scaled by
 * the multiplier when the caller passes rv.
 */
#include "game/progression/GoldenCupValues.h"

#include "core/facade/Vantoro.h"
#include "core/facade/Zirodadu.h"
#include "engine/math/Random.h"
#include "game/progression/SkillsManager.h"
#include "game/settings/Skill.h"
#include "game/simulation/CafeContent.h"
#include "game/simulation/GameManagerInGame.h"
#include "settings/manager/GameSettingsEvents.h"
#include "settings/sections/GameSettings.h"

namespace Tazzaroll
{

GoldenCupValues::~GoldenCupValues()
{
    // The subscribed lambda holds this object's pointer, so it must go before the object does.
    if (m_settingsToken) VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
}

void GoldenCupValues::Init()
{
    AssignScriptable();
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { AssignScriptable(); });
}

Skill* GoldenCupValues::ResolveSkill()
{
    if (m_skill) return m_skill.get();
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Nothing is cached on this path, so a later call tries again once the café content is there.
    if (!manager || !manager->content) return nullptr;
    for (const SkillRecord& record : manager->content->skills)
        if (record.role == SKILL_ROLE) m_skill = SkillsManager::SkillAsset(*manager->content, record.name);
    return m_skill.get();
}

void GoldenCupValues::AssignScriptable()
{
    // Without the section there are no golden cups: every flag off, every number 0.
    m_goldenCupSetting = VTGameSettings::GoldenCupSetting{};
    if (VTCore::Zirodadu::GameSettings())
        if (const auto settings = VTCore::Vantoro::GetGameSettings();
            settings && settings->gameplaySettings && settings->gameplaySettings->goldenCup)
            m_goldenCupSetting = *settings->gameplaySettings->goldenCup;
    if (Skill* skill = ResolveSkill())
    {
        skill->baseValue = m_goldenCupSetting.basepercentageGoldenCups;
        skill->amountAddedPerLevel = m_goldenCupSetting.percentageGoldenCupsIncrease;
    }
}

float GoldenCupValues::GoldenCupProbability()
{
    const Skill* skill = ResolveSkill();
    return skill ? skill->Value() : 0.f;
}

float GoldenCupValues::GoldenCupChance(bool rv)
{
    if (!m_goldenCupSetting.goldenCupsEnabled) return 0.f;
    const float chance = GoldenCupProbability();
    // A 4 % chance with a multiplier of 3 becomes 12 %.
    return rv ? chance * m_goldenCupSetting.goldenCupsRvMultiplier : chance;
}

bool GoldenCupValues::CanSpawnGoldenCup(bool rv)
{
    // Needed besides the zero chance: a roll of exactly 0 would still pass the <= below.
    if (!m_goldenCupSetting.goldenCupsEnabled) return false;
    return engine::Random::Range(0.f, 100.f) <= GoldenCupChance(rv);
}

} // namespace Tazzaroll
