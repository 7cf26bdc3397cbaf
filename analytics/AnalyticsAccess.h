#pragma once

#include "analytics/schemas/BaseSchema.h"
#include "core/facade/Zirodadu.h"

#include <concepts>
#include <memory>
#include <typeindex>
#include <utility>

namespace VTCore
{

// The analytics pipeline, forwarded one to one to the analytics manager, which the boot
// sequence installs in its first phase. Without it every operation logs the missing manager and
// answers neutrally (no event, key -1, null).
class Zirodadu::AnalyticsAccess
{
public:
    using AnalyticsManager = VTAnalytics::Analytics::AnalyticsManager;
    using ClosedSchema = VTAnalytics::Analytics::ClosedSchema;
    using OpenSchema = VTAnalytics::Analytics::OpenSchema;

    explicit AnalyticsAccess(AnalyticsManager* analyticsManager) : m_analyticsManager(analyticsManager) {}

    AnalyticsManager* GetAnalyticsManager() const { return m_analyticsManager; }

    void FlushSession();
    // A closed event, logged at once.
    void AddEvent(const ClosedSchema& event);
    // An open event, kept under its class.
    template <std::derived_from<OpenSchema> T> void AddEvent(T event)
    {
        AddOpen(std::make_unique<T>(std::move(event)), false);
    }
    template <std::derived_from<OpenSchema> T> void AddDebugEvent(T event)
    {
        AddOpen(std::make_unique<T>(std::move(event)), true);
    }
    // The key of the opened event, or -1.
    template <std::derived_from<OpenSchema> T> int AddEventWithKey(T event)
    {
        return AddOpenWithKey(std::make_unique<T>(std::move(event)), false);
    }
    template <std::derived_from<OpenSchema> T> int AddDebugEventWithKey(T event)
    {
        return AddOpenWithKey(std::make_unique<T>(std::move(event)), true);
    }
    // The open event of type T, joined when one is open and opened otherwise; owned by the
    // analytics manager.
    template <std::derived_from<OpenSchema> T> T* GetOrJoinEvent()
    {
        return static_cast<T*>(GetOrJoin(typeid(T), &Make<T>));
    }
    template <std::derived_from<OpenSchema> T> T* GetOrJoinEventWithKey(int key)
    {
        return static_cast<T*>(GetOrJoinWithKey(key, &IsA<T>, &Make<T>));
    }
    template <std::derived_from<OpenSchema> T> void CloseEvent() { Close(typeid(T)); }
    template <std::derived_from<OpenSchema> T> void CloseEventWithKey(int key) { CloseWithKey(key, &IsA<T>); }

private:
    using Factory = std::unique_ptr<OpenSchema> (*)();
    using Test = bool (*)(const OpenSchema& schema);

    template <typename T> static std::unique_ptr<OpenSchema> Make() { return std::make_unique<T>(); }
    template <typename T> static bool IsA(const OpenSchema& schema)
    {
        return dynamic_cast<const T*>(&schema) != nullptr;
    }

    void AddOpen(std::unique_ptr<OpenSchema> event, bool debug);
    int AddOpenWithKey(std::unique_ptr<OpenSchema> event, bool debug);
    OpenSchema* GetOrJoin(std::type_index type, Factory make);
    OpenSchema* GetOrJoinWithKey(int key, Test isType, Factory make);
    void Close(std::type_index type);
    void CloseWithKey(int key, Test isType);

    AnalyticsManager* m_analyticsManager;
};

} // namespace VTCore
