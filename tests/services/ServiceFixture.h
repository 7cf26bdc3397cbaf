#pragma once

#include "core/device/DeviceSettingsManager.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/queue/EventsQueue.h"
#include "core/save/SaveDataManager.h"
#include "engine/scene/GameObject.h"
#include "platform/plugins/CorePlugins.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalytics.h"

#include <memory>
#include <string>
#include <vector>

namespace servicetest
{

// The framework's core as the services find it after boot phase one: the save store, the
// popup queue and the device settings behind the core access, and the analytics access with
// its added events recorded.
template <typename Base = testsupport::EngineTest> class ServiceTest : public Base
{
protected:
    using Event = testsupport::RecordedEvent;

    void SetUp() override
    {
        Base::SetUp();
        BootCore();
    }
    void TearDown() override
    {
        m_save.reset();
        m_queue.reset();
        m_analytics.reset();
        Base::TearDown();
    }

    void BootCore()
    {
        platform::RegisterCorePlugins();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(nullptr);
        m_queue = std::make_unique<VTCore::EventsQueue>();
        m_device = engine::GameObject::Create(VTCore::DeviceSettingsManager::OBJECT_NAME)
                       ->template AddComponent<VTCore::DeviceSettingsManager>();
        VTCore::Zirodadu::InitialiseCoreZirodadu(m_save.get(), m_queue.get(), nullptr, m_device, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
        m_analytics = std::make_unique<VTAnalytics::Analytics::AnalyticsManager>();
        m_analytics->RegisterProvider(std::make_unique<testsupport::RecordingProvider>(events));
        VTCore::Zirodadu::InitialiseAnalyticsZirodadu(m_analytics.get());
    }

    // Saves as a pause does, then starts a new process on the same data.
    void RestartProcess()
    {
        m_save->Save();
        m_save.reset();
        m_queue.reset();
        m_analytics.reset();
        Base::RestartEngine();
        events.clear();
        BootCore();
    }

    // "context=value" of every "player_interaction" event so far.
    std::vector<std::string> Interactions() const
    {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.name == "player_interaction")
                out.push_back(std::string(e.parameters.Find("app_action_context")->AsString()) + ":" +
                              std::string(e.parameters.Find("app_action_type")->AsString()) + "=" +
                              std::to_string(e.parameters.Find("app_action_value")->AsInt()));
        return out;
    }

    std::unique_ptr<VTCore::SaveDataManager> m_save;
    std::unique_ptr<VTCore::EventsQueue> m_queue;
    VTCore::DeviceSettingsManager* m_device = nullptr;
    std::unique_ptr<VTAnalytics::Analytics::AnalyticsManager> m_analytics;
    std::vector<Event> events;
};

} // namespace servicetest
