#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform
{

class NativeObject;
using NativeObjectPtr = std::shared_ptr<NativeObject>;

// A value crossing the native bridge: what Java methods take and return.
using NativeValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, NativeObjectPtr>;
using NativeArgs = std::vector<NativeValue>;

// Thrown when a call cannot be made: unknown class or method. The platform's bridge raises
// the same kind of failure, which callers see as the failure of that call.
class NativeCallError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An object on the native side (a Java instance).
class NativeObject
{
public:
    virtual ~NativeObject() = default;
    virtual const std::string& ClassName() const = 0;
    virtual NativeValue Call(const std::string& method, const NativeArgs& args);
};

// A native class: static methods and construction. Stand-ins register one per class name.
class NativeClass
{
public:
    virtual ~NativeClass() = default;
    virtual NativeValue CallStatic(const std::string& method, const NativeArgs& args);
    // A static field's value (Java constants).
    virtual NativeValue GetStatic(const std::string& field);
    virtual NativeObjectPtr Construct(const NativeArgs& args);
};

// The platform's native bridge, routed to C++ stand-ins registered under the Java class
// names. Every call is recorded so tests can see what reached the native side.
class NativeBridge
{
public:
    struct CallRecord
    {
        std::string className;
        std::string method;
        NativeArgs args;
    };

    static void RegisterClass(const std::string& className, std::shared_ptr<NativeClass> nativeClass);
    static void UnregisterClass(const std::string& className);
    static bool HasClass(const std::string& className);

    // Throws NativeCallError for an unknown class or method.
    static NativeValue CallStatic(const std::string& className, const std::string& method,
                                  const NativeArgs& args = {});
    static NativeValue GetStatic(const std::string& className, const std::string& field);
    static NativeObjectPtr New(const std::string& className, const NativeArgs& args = {});
    static NativeValue Call(const NativeObjectPtr& object, const std::string& method,
                            const NativeArgs& args = {});

    // The application's current activity ("com.unity3d.player.UnityPlayer" style holders are not needed).
    static NativeObjectPtr CurrentActivity();
    // Stand-ins add what the activity answers (its game view, for one); unknown methods fail.
    using ActivityMethod = std::function<NativeValue(const NativeArgs& args)>;
    static void RegisterActivityMethod(const std::string& method, ActivityMethod handler);
    // Runs on the platform's UI thread; here it is queued for the main thread's next frame.
    static void RunOnUiThread(std::function<void()> action);

    // A plug-in message to the components of the scene object `objectName`; safe from any
    // thread, delivered on the main thread at the start of the next frame.
    static void SendMessage(const std::string& objectName, const std::string& method,
                            const std::string& payload);
    // Delivers what is queued (the engine does it each frame; tests may call it).
    static void DeliverPending();

    static std::vector<CallRecord> Calls();
    static void ClearCalls();

    template <typename T> static T As(const NativeValue& value, T fallback = T{})
    {
        if (const T* v = std::get_if<T>(&value)) return *v;
        return fallback;
    }

private:
    static NativeValue Record(const std::string& className, const std::string& method,
                              const NativeArgs& args);
};

} // namespace platform
