#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace VTCore
{

// Download speed of a fixed test file from the content-delivery network, measured at a pause
// once the settings switch it on.
class BandwidthTest
{
public:
    static constexpr const char* DOWNLOAD_PATH =
        "talvex-resources/creative-performance-check/test-file-125KB";
    static constexpr float FILE_SIZE = 128000.f;

    BandwidthTest();
    ~BandwidthTest();
    BandwidthTest(const BandwidthTest&) = delete;
    BandwidthTest& operator=(const BandwidthTest&) = delete;

    static std::string DOWNLOAD_URL();

    // Takes the switch from the settings document that just arrived (kept when the document
    // or its section is missing); subscribed at construction.
    void HandleGameSettingsUpdated();
    void DoOnApplicationPause(bool paused);
    float GetBandWidthTestDownloadSpeed() const { return m_downloadSpeed; }
    bool isRunning() const { return m_downloadFileForTestCoroutine.has_value(); }

private:
    engine::Routine DownloadFileForTest();

    bool m_isLowEndDeviceSupportTestEnabled = false;
    float m_downloadTime = 0.f;
    float m_downloadSpeed = 0.f;
    std::optional<engine::Coroutine> m_downloadFileForTestCoroutine;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    engine::EventToken m_settingsToken;
};

} // namespace VTCore
