#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine
{
class Animator;
class GameObject;
class PreferenceStore;
class Text;
} // namespace engine

namespace VTGameSettings
{
class Economy;
} // namespace VTGameSettings

namespace Tazzaroll
{

class Skill;
class SkillsController;
class TimerController;
class TrackSystem;

// What the booster buttons share: the store, the remote switches they read, their display
// helpers and the skill-upgrade subscription.
namespace Boosters
{
engine::PreferenceStore& Prefs();
bool PermanentRvBoostVisibility();
// Whether the remote settings make the auto-cups (else the belt-speed) booster global.
bool BoosterGlobal(bool autoCups);
const VTGameSettings::Economy* Economy();
int AutoCupsTimeCap();
int SpeedBoostTimeCap();
// Minutes the game was away, from the café's stamp; 0 without the time source.
float MinutesAway();
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
void SetAnimBool(const engine::Ref<engine::Animator>& animator, const char* name, bool value);
// "+" + minutes in their shortest decimal form + " mins".
std::string MinutesLabel(float minutes);
void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
// Both 0 past the café's stations (and the level outside a café).
int LevelNo();
Skill* AutoCupDurationSkill();
Skill* SpeedBoostDurationSkill();

// The booster's countdown, shown and run from the start of its set minutes.
void StartCountdown(TimerController* timer);
// The countdown runs again from `minutes`, on both of its halves.
void ExtendCountdown(TimerController* timer, float minutes);
// The countdown, shown again, picks up with the minutes left from before.
void ResumeCountdown(TimerController* timer, float minutesLeft);
// The button's running look; an owner of the permanent upgrade sees no video icon.
void ShowRunning(const engine::Ref<engine::Animator>& animator, const char* timerActive,
                 const engine::Ref<engine::GameObject>& rvButton,
                 const engine::Ref<engine::GameObject>& rvIcon, bool permanentlyActive);

// An ad pass pays at once; otherwise the rewarded video at `location` pays once watched.
void RewardByPassOrVideo(const char* location, std::function<void()> reward);

// Listens to the skills window's upgrades while the owner is enabled.
class SkillListener
{
public:
    SkillListener() = default;
    SkillListener(const SkillListener&) = delete;
    SkillListener& operator=(const SkillListener&) = delete;
    ~SkillListener() { Stop(); }
    void Start(std::function<void(Skill&)> handler);
    void Stop();

private:
    engine::Ref<SkillsController> m_controller;
    engine::EventToken m_token;
};
} // namespace Boosters

} // namespace Tazzaroll
