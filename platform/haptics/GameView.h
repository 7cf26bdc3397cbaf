#pragma once

#include "platform/bridge/NativeBridge.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform
{

inline constexpr const char* kHapticFeedbackConstantsClass = "android.view.HapticFeedbackConstants";
inline constexpr const char* kGameViewClass = "android.view.View";
// The activity method that answers the view the engine draws the game into.
inline constexpr const char* kGetGameViewMethod = "getGameView";

// The view the game is shown in, as the device's haptic motor sees it: every feedback
// performed on it is recorded with the real time at which it happened. Answers true, as a
// device with a motor does.
class GameView final : public NativeObject
{
public:
    static constexpr int32_t LONG_PRESS = 0;

    struct Feedback
    {
        int32_t constant;
        int32_t flags;
        double realtime;
    };

    static std::shared_ptr<GameView> Instance();

    const std::string& ClassName() const override;
    NativeValue Call(const std::string& method, const NativeArgs& args) override;

    std::vector<Feedback> Feedbacks() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Feedback> m_feedbacks;
};

// Registers the feedback constants and the activity's game view with the native bridge.
// Idempotent; every new engine starts with an empty feedback record.
void RegisterHapticFeedback();

} // namespace platform
