#pragma once

namespace engine
{
class Object;
}

namespace Tazzaroll
{
class Skill;

// The skills the café itself reads: the belt's speed and a new café's starting cash. The skills
// manager (game/progression/) installs itself while it lives; a skill may be missing.
class ICafeSkills
{
public:
    virtual const Skill* BeltSpeedSkill() const = 0;
    virtual const Skill* NewStoreStartingCashSkill() const = 0;

    // The skills installed, null once they are gone.
    static const ICafeSkills* Current();
    static void Install(const ICafeSkills* skills, const engine::Object* owner);
    static void Uninstall(const ICafeSkills* skills);

protected:
    ~ICafeSkills() = default;
};

} // namespace Tazzaroll
