#include "game/simulation/TimeManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/packages/formats/DateRules.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/LocalDates.h"

#include <algorithm>

namespace Tazzaroll
{

engine::Ref<TimeManager> TimeManager::instance;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { TimeManager::instance = nullptr; }), true);

engine::PreferenceStore& Prefs()
{
    return engine::Engine::Instance().Prefs();
}

// The stamp is a moment: the invariant text reads back in any language, and a difference of
// moments is the difference of the local times on either side.
engine::DateTime Now()
{
    return engine::DateTime(std::chrono::duration_cast<engine::DateTimeTicks>(
        std::chrono::milliseconds(engine::DateRules::NowMilliseconds())));
}
} // namespace

float TimeManager::DeltaTime()
{
    const TimeManager* current = instance.Get();
    return current ? current->deltaTime : engine::Time::deltaTime();
}

void TimeManager::Awake()
{
    (void)s_resetRegistered;
    instance = this;
    minutesElapsedSinceLastLogin = GetTotalTimeDifference();
}

void TimeManager::OnDestroy()
{
    if (instance.Get() == this) instance = nullptr;
}

float TimeManager::GetTotalTimeDifference() const
{
    if (!Prefs().HasKey(KEY_LAST_LOGIN)) return 0.f;
    const auto stored = engine::DateRules::ParseDateTime(Prefs().GetString(KEY_LAST_LOGIN));
    if (!stored) return 0.f;
    const auto elapsed = Now() - *stored;
    // A clock set back gives no time away, never a negative one.
    return static_cast<float>(std::max(0.0, std::chrono::duration<double, std::ratio<60>>(elapsed).count()));
}

void TimeManager::SaveTimeStamp()
{
    LocalDates::Write(KEY_LAST_LOGIN, Now());
}

void TimeManager::Update()
{
    deltaTime = engine::Time::deltaTime();
    saveTimeTimer += engine::Time::deltaTime();
    if (saveTimeTimer > saveTimeTimestep)
    {
        SaveTimeStamp();
        saveTimeTimer = 0.f;
    }
}

void TimeManager::OnApplicationQuit()
{
    SaveTimeStamp();
}

} // namespace Tazzaroll
