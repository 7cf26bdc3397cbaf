/*
 * Haptic calls arriving through the bridge are recorded on a single shared view instead of moving
 * a motor. A caller reads the constant from the constants class, gets the view from the activity
 * method and calls performHapticFeedback on it; C++ code then reads the record through Feedbacks.
 */
#include "platform/haptics/GameView.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace platform
{
namespace
{
constexpr const char* PERFORM_HAPTIC_FEEDBACK = "performHapticFeedback";

class HapticFeedbackConstants final : public NativeClass
{
public:
    NativeValue GetStatic(const std::string& field) override
    {
        if (field == "LONG_PRESS") return GameView::LONG_PRESS;
        return NativeClass::GetStatic(field);
    }
};

// The hook empties the record but keeps the view, so references to it obtained before the reset
// still reach the same record.
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { GameView::Instance()->Clear(); }), true);
} // namespace

std::shared_ptr<GameView> GameView::Instance()
{
    static const auto view = std::make_shared<GameView>();
    return view;
}

const std::string& GameView::ClassName() const
{
    static const std::string name = kGameViewClass;
    return name;
}

NativeValue GameView::Call(const std::string& method, const NativeArgs& args)
{
    if (method != PERFORM_HAPTIC_FEEDBACK) return NativeObject::Call(method, args);
    // A missing constant is recorded as -1, which differs from LONG_PRESS (0), and missing flags
    // as 0.
    const int32_t constant = args.size() > 0 ? NativeBridge::As<int32_t>(args[0], -1) : -1;
    const int32_t flags = args.size() > 1 ? NativeBridge::As<int32_t>(args[1], 0) : 0;
    std::lock_guard lock(m_mutex);
    // The time is read with the lock held, so entries are stored in the order in which their times
    // were taken.
    m_feedbacks.push_back({constant, flags, engine::Time::realtimeSinceStartupAsDouble()});
    return true;
}

std::vector<GameView::Feedback> GameView::Feedbacks() const
{
    std::lock_guard lock(m_mutex);
    return m_feedbacks;
}

void GameView::Clear()
{
    std::lock_guard lock(m_mutex);
    m_feedbacks.clear();
}

void RegisterHapticFeedback()
{
    (void)s_resetRegistered;
    NativeBridge::RegisterClass(kHapticFeedbackConstantsClass, std::make_shared<HapticFeedbackConstants>());
    NativeBridge::RegisterActivityMethod(kGetGameViewMethod, [](const NativeArgs&)
                                         { return NativeObjectPtr(GameView::Instance()); });
}

} // namespace platform
