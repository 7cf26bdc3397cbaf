/*
 * Routes calls made by Java class and method name to C++ objects registered under those names, and
 * queues plug-in messages and UI actions for the main thread. A call is recorded, then looked up,
 * then run on what was found. One mutex guards the maps, records and queues; it is released before
 * handlers and actions run, so they can use the bridge again. NativeMessageSystem empties both
 * queues at frame start.
 */
#include "platform/bridge/NativeBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MessageReceiver.h"

#include <deque>

namespace platform
{
namespace
{
// Classes, activity methods and recorded calls outlive an engine; only the two queues are emptied
// when a new one starts.
struct BridgeState
{
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<NativeClass>> classes;
    std::vector<NativeBridge::CallRecord> calls;
    struct Message
    {
        std::string object, method, payload;
    };
    std::deque<Message> messages;
    std::deque<std::function<void()>> uiActions;
    std::unordered_map<std::string, NativeBridge::ActivityMethod> activityMethods;
};

BridgeState& State()
{
    static BridgeState state;
    return state;
}

// Has no methods of its own: it answers whatever RegisterActivityMethod added, looked up by name
// at each call, so a handler registered later works at once.
class Activity final : public NativeObject
{
public:
    const std::string& ClassName() const override
    {
        static const std::string name = "android.app.Activity";
        return name;
    }
    NativeValue Call(const std::string& method, const NativeArgs& args) override
    {
        NativeBridge::ActivityMethod handler;
        {
            std::lock_guard lock(State().mutex);
            auto it = State().activityMethods.find(method);
            // Copied so that it can run after the lock is released; a handler that calls the
            // bridge would otherwise lock the same mutex twice.
            if (it != State().activityMethods.end()) handler = it->second;
        }
        if (!handler) return NativeObject::Call(method, args);
        return handler(args);
    }
};

// Delivers queued plug-in messages at the start of every frame.
class NativeMessageSystem final : public engine::EngineSystem
{
public:
    int Order() const override { return -100; }
    void OnFrameStart() override { NativeBridge::DeliverPending(); }
};

// Every engine gets the delivery system when it starts; messages and UI actions still queued for
// the previous engine's objects are dropped with it.
const bool g_registered = []
{
    engine::Engine::AddResetHook(
        []
        {
            {
                std::lock_guard lock(State().mutex);
                // A message names its object by text, so one left over could reach an object of
                // the same name in the new engine.
                State().messages.clear();
                State().uiActions.clear();
            }
            if (auto* engine = engine::Engine::TryInstance()) engine->System<NativeMessageSystem>();
        });
    return true;
}();
} // namespace

// The registered class, or the bridge's class-not-found failure.
static std::shared_ptr<NativeClass> FindClass(const std::string& className)
{
    // The lock ends with this function, before the caller uses the class. The shared pointer keeps
    // the class alive if it is unregistered while its method runs.
    std::lock_guard lock(State().mutex);
    auto it = State().classes.find(className);
    if (it == State().classes.end()) throw NativeCallError("java.lang.ClassNotFoundException: " + className);
    return it->second;
}

NativeValue NativeObject::Call(const std::string& method, const NativeArgs&)
{
    // Where a name that no override handles ends up. Method "foo" on the activity gives
    // "java.lang.NoSuchMethodError: android.app.Activity.foo".
    throw NativeCallError("java.lang.NoSuchMethodError: " + ClassName() + "." + method);
}

NativeValue NativeClass::CallStatic(const std::string& method, const NativeArgs&)
{
    // A class does not know the name it is registered under, so the message carries only the
    // method.
    throw NativeCallError("java.lang.NoSuchMethodError: static " + method);
}

NativeValue NativeClass::GetStatic(const std::string& field)
{
    throw NativeCallError("java.lang.NoSuchFieldError: " + field);
}

NativeObjectPtr NativeClass::Construct(const NativeArgs&)
{
    throw NativeCallError("java.lang.NoSuchMethodError: <init>");
}

void NativeBridge::RegisterClass(const std::string& className, std::shared_ptr<NativeClass> nativeClass)
{
    std::lock_guard lock(State().mutex);
    // Replaces a class already registered under this name; a call under way finishes on the old
    // one.
    State().classes[className] = std::move(nativeClass);
}

void NativeBridge::UnregisterClass(const std::string& className)
{
    std::lock_guard lock(State().mutex);
    State().classes.erase(className);
}

bool NativeBridge::HasClass(const std::string& className)
{
    std::lock_guard lock(State().mutex);
    return State().classes.count(className) > 0;
}

NativeValue NativeBridge::Record(const std::string& className, const std::string& method,
                                 const NativeArgs& args)
{
    // Callers must not hold the mutex, which is not recursive. The list grows until ClearCalls,
    // across engines too.
    std::lock_guard lock(State().mutex);
    State().calls.push_back({className, method, args});
    return {};
}

NativeValue NativeBridge::CallStatic(const std::string& className, const std::string& method,
                                     const NativeArgs& args)
{
    // Recorded before the lookup, so a call that fails on an unknown class or method still shows
    // up in Calls.
    Record(className, method, args);
    const auto cls = FindClass(className);
    return cls->CallStatic(method, args);
}

NativeValue NativeBridge::GetStatic(const std::string& className, const std::string& field)
{
    // A field read is recorded like a call, with the field's name in place of the method and no
    // arguments.
    Record(className, field, {});
    std::shared_ptr<NativeClass> cls;
    {
        std::lock_guard lock(State().mutex);
        auto it = State().classes.find(className);
        if (it != State().classes.end()) cls = it->second;
    }
    if (!cls) throw NativeCallError("java.lang.ClassNotFoundException: " + className);
    return cls->GetStatic(field);
}

NativeObjectPtr NativeBridge::New(const std::string& className, const NativeArgs& args)
{
    // The JVM's own name for a constructor, so constructions can be told from other calls in the
    // record.
    Record(className, "<init>", args);
    const auto cls = FindClass(className);
    return cls->Construct(args);
}

NativeValue NativeBridge::Call(const NativeObjectPtr& object, const std::string& method,
                               const NativeArgs& args)
{
    // Checked first because the record needs the object's class name; a call on null leaves no
    // record.
    if (!object) throw NativeCallError("java.lang.NullPointerException: " + method);
    Record(object->ClassName(), method, args);
    return object->Call(method, args);
}

NativeObjectPtr NativeBridge::CurrentActivity()
{
    // One instance for the whole process, so every caller gets the same pointer.
    static const auto activity = std::make_shared<Activity>();
    return activity;
}

void NativeBridge::RegisterActivityMethod(const std::string& method, ActivityMethod handler)
{
    std::lock_guard lock(State().mutex);
    State().activityMethods[method] = std::move(handler);
}

void NativeBridge::RunOnUiThread(std::function<void()> action)
{
    {
        std::lock_guard lock(State().mutex);
        State().uiActions.push_back(std::move(action));
    }
}

void NativeBridge::SendMessage(const std::string& objectName, const std::string& method,
                               const std::string& payload)
{
    {
        std::lock_guard lock(State().mutex);
        State().messages.push_back({objectName, method, payload});
    }
}

void NativeBridge::DeliverPending()
{
    std::deque<std::function<void()>> actions;
    std::deque<BridgeState::Message> messages;
    {
        std::lock_guard lock(State().mutex);
        // Swapped out under the lock and run without it. Whatever an action or message queues
        // meanwhile lands in the emptied queues and waits for the next delivery, so an action that
        // queues itself again cannot keep this call from ending.
        actions.swap(State().uiActions);
        messages.swap(State().messages);
    }
    // All actions run before any message, so a message queued earlier than an action is still
    // delivered after it.
    for (auto& action : actions)
        engine::Engine::Guard(nullptr, "UI thread action", action);
    for (const auto& m : messages)
    {
        // Looked up at delivery, not when sent, so the object may appear in between. A missing one
        // costs only its own message; the rest still go out.
        engine::GameObject* target = engine::GameObject::Find(m.object);
        if (!target)
        {
            engine::Log::Warning("Native message ", m.method, ": object '", m.object, "' not found");
            continue;
        }
        engine::SendMessage(target, m.method, m.payload);
    }
}

std::vector<NativeBridge::CallRecord> NativeBridge::Calls()
{
    std::lock_guard lock(State().mutex);
    // A copy, so the caller can read it while other threads go on recording.
    return State().calls;
}

void NativeBridge::ClearCalls()
{
    std::lock_guard lock(State().mutex);
    State().calls.clear();
}

} // namespace platform
