#include "game/simulation/TimeManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/DateTimeText.h"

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
    const auto stored = DateTimeText::Parse(Prefs().GetString(KEY_LAST_LOGIN));
    if (!stored) return 0.f;
    const int64_t now = DateTimeText::LocalNowMilliseconds();
    return static_cast<float>(static_cast<double>(now - *stored) / 60000.0);
}

void TimeManager::SaveTimeStamp()
{
    Prefs().SetString(KEY_LAST_LOGIN, DateTimeText::Format(DateTimeText::LocalNowMilliseconds()));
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
