/*
 * A recorder class is offered on the native bridge, and each accepted startRecording call appends
 * its key to one shared, mutex-guarded log. All recorder objects write to that same log, so it
 * tells the order of starts but not which object made them.
 */
#include "platform/geo/GeoSdk.h"

#include "engine/core/Engine.h"
#include "platform/bridge/NativeBridge.h"

#include <memory>
#include <mutex>

namespace platform::geo
{
namespace
{
struct State
{
    std::mutex mutex;
    std::vector<std::string> starts;
};

State& S()
{
    static State state;
    return state;
}

const bool s_resetRegistered = (engine::Engine::AddResetHook(&GeoSdk::Reset), true);

class Recorder final : public NativeObject
{
public:
    const std::string& ClassName() const override
    {
        static const std::string name = kHandsetRecorderClass;
        return name;
    }
    NativeValue Call(const std::string& method, const NativeArgs& args) override
    {
        // The SDK needs the activity and its key; it reports nothing back either way.
        if (method != "startRecording" || args.size() != 2) return NativeObject::Call(method, args);
        // A first argument of another type is ignored quietly: the caller gets an empty value and
        // nothing is logged.
        if (!std::holds_alternative<NativeObjectPtr>(args[0])) return {};
        std::lock_guard lock(S().mutex);
        S().starts.push_back(NativeBridge::As<std::string>(args[1]));
        return {};
    }
};

class RecorderClass final : public NativeClass
{
public:
    NativeObjectPtr Construct(const NativeArgs& args) override
    {
        if (!args.empty()) return NativeClass::Construct(args);
        return std::make_shared<Recorder>();
    }
};
} // namespace

void GeoSdk::Register()
{
    (void)s_resetRegistered;
    // A class already registered under this name is left in place, so repeated calls change
    // nothing.
    if (!NativeBridge::HasClass(kHandsetRecorderClass))
        NativeBridge::RegisterClass(kHandsetRecorderClass, std::make_shared<RecorderClass>());
}

std::vector<std::string> GeoSdk::Starts()
{
    std::lock_guard lock(S().mutex);
    // The copy is made while the lock is held, so the caller can walk it while other threads start
    // recorders.
    return S().starts;
}

void GeoSdk::Reset()
{
    std::lock_guard lock(S().mutex);
    S().starts.clear();
}

} // namespace platform::geo
