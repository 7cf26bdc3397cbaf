#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tazzaroll
{

// The café's time source: the frame time of the gameplay, and the minutes since the game last
// ran (from a stamp rewritten about once a second while it runs).
class TimeManager : public engine::Behaviour
{
    ENGINE_COMPONENT(TimeManager, "Tazzaroll.TimeManager")
public:
    static constexpr const char* KEY_LAST_LOGIN = "LAST_LOGIN_TIME_MANAGER";

    static engine::Ref<TimeManager> instance;

    float deltaTime = 0.f;
    float minutesElapsedSinceLastLogin = 0.f;
    float saveTimeTimer = 0.f;
    float saveTimeTimestep = 1.0f;

    // The gameplay frame time: the café's, or the engine's where no café runs.
    static float DeltaTime();

    // Minutes from the stored stamp to now, negative when the clock went back; 0 without a stamp
    // (or with one that does not read as a date-time).
    float GetTotalTimeDifference() const;
    void SaveTimeStamp();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

} // namespace Tazzaroll
