#include "core/debug/Debugger.h"

#include "core/debug/DebuggerSettingsScriptable.h"
#include "core/threading/ActionsDispatcher.h"
#include "engine/core/Resources.h"

namespace VTCore
{

std::unordered_set<std::string>& Debugger::IgnoreDebug()
{
    static std::unordered_set<std::string> s_ignoreDebug;
    return s_ignoreDebug;
}

void Debugger::QueueOnMainThread()
{
    static const std::function<void()> s_emptyCallback = [] {};
    if (ActionsDispatcher* dispatcher = ActionsDispatcher::Instance())
        dispatcher->RunOnMainThread(s_emptyCallback);
}

void Debugger::Init()
{
    IgnoreDebug();
    if (!engine::Engine::TryInstance())
        return;
    const auto settings = engine::Resources::Load<DebuggerSettingsScriptable>(SETTINGS_PATH);
    if (!settings)
        return;
    for (const auto& setting : settings->DebuggerSettings())
        SetLoggingEnabled(setting.IsEnabled(), setting.DebugSystem());
}

void Debugger::SetLoggingEnabled(bool, int) {}
void Debugger::EnableDebugPopups(bool) {}
void Debugger::EnableAllSystems(bool) {}
void Debugger::SetLoggingLevel(int) {}
void Debugger::CloseFileStream() {}
void Debugger::Log(std::string_view, Severity, const engine::Object*, int, Colour) {}

void Debugger::Log(std::string_view, int, Colour, const engine::Object*) { IgnoreDebug(); }
void Debugger::Warning(std::string_view, int, const engine::Object*) { IgnoreDebug(); }
void Debugger::Error(std::string_view, const engine::Object*) { IgnoreDebug(); }
void Debugger::Assert(bool, std::string_view) { IgnoreDebug(); }

void Debugger::LogSync(std::string_view, int, Colour, const engine::Object*) { QueueOnMainThread(); }
void Debugger::WarningSync(std::string_view, int, const engine::Object*) { QueueOnMainThread(); }
void Debugger::ErrorSync(std::string_view, const engine::Object*) { QueueOnMainThread(); }
void Debugger::AssertSync(bool, std::string_view) { QueueOnMainThread(); }

void Debugger::IgnoreStackTrace(std::string stackTrace) { IgnoreDebug().insert(std::move(stackTrace)); }

std::string Debugger::GetColour(Colour colour)
{
    switch (colour)
    {
    case Colour::RED:
        return "FF0000FF";
    case Colour::BLUE:
        return "00FFFFFF";
    case Colour::GREEN:
        return "00FF00FF";
    case Colour::YELLOW:
        return "FFFF00FF";
    case Colour::BLACK:
        return "000000FF";
    case Colour::WHITE:
    default:
        return "C0C0C0FF";
    }
}

std::string Debugger::GetTabs(int level) { return level > 0 ? std::string(static_cast<size_t>(level), '\t') : ""; }

} // namespace VTCore
