#pragma once

#include "platform/bridge/NativeBridge.h"

#include <string>
#include <utility>

namespace platform
{

// A handle to a Java class on the native side, as plug-in glue keeps one per class. Calls go
// through the native bridge and fail there (NativeCallError) as the platform's calls do.
class JavaClass
{
public:
    explicit JavaClass(std::string className) : m_className(std::move(className)) {}

    const std::string& className() const { return m_className; }

    NativeValue CallStatic(const std::string& method, const NativeArgs& args = {}) const
    {
        return NativeBridge::CallStatic(m_className, method, args);
    }
    // The answer as T; a plug-in that answers another kind gives `fallback`.
    template <typename T>
    T CallStatic(const std::string& method, const NativeArgs& args = {}, T fallback = T{}) const
    {
        return NativeBridge::As<T>(CallStatic(method, args), std::move(fallback));
    }

private:
    std::string m_className;
};

} // namespace platform
