#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/core/Event.h"
#include "settings/sections/GoldenCupSetting.h"

#include <memory>

namespace Tazzaroll
{

class Skill;

// The scene-wide golden-cup rules: whether a new cup comes out golden, and how a golden cup is
// priced. Found or created on first use; follows every fresh remote settings document.
class GoldenCupValues : public VTCore::MonoSingleton<GoldenCupValues>
{
    ENGINE_COMPONENT(GoldenCupValues, "Tazzaroll.GoldenCupValues")
public:
    // The café data's role of the golden-cup chance skill.
    static constexpr const char* SKILL_ROLE = "goldenCupChance";

    // Percent chance; its base and step come from the remote settings.
    std::shared_ptr<Skill> m_skill;
    VTGameSettings::GoldenCupSetting m_goldenCupSetting;

    GoldenCupValues() = default;
    GoldenCupValues(const GoldenCupValues&) = delete;
    ~GoldenCupValues() override;

    void AssignScriptable();
    bool CanSpawnGoldenCup(bool rv);
    // Percent; 0 while golden cups are off.
    float GoldenCupChance(bool rv);
    float GoldenCupValueMultiplier() const { return m_goldenCupSetting.goldenCupsValueMultiplier; }
    float GoldenCupMinBaseValue() const { return m_goldenCupSetting.goldenCupsMinimumBaseValue; }
    bool EnableGoldenCup() const { return m_goldenCupSetting.goldenCupsEnabled; }
    bool EnableGoldenCupRv() const { return m_goldenCupSetting.goldenCupsRVEnabled; }
    // Seconds.
    float RvCupsTime() const { return static_cast<float>(m_goldenCupSetting.goldenCupsRVTime) / 1000.f; }
    float GoldenCupProbability();

protected:
    void Init() override;

private:
    Skill* ResolveSkill();

    engine::EventToken m_settingsToken;
};

} // namespace Tazzaroll
