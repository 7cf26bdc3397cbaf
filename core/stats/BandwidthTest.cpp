/*
 * Times one file download and turns it into a speed. A settings update sets the switch, and the
 * next pause with the switch on starts the coroutine, which polls the request once a frame and
 * stores time and speed on success. The coroutine handle doubles as the guard against a second
 * start.
 */
#include "core/stats/BandwidthTest.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/stats/LowEndDeviceTests.h"
#include "core/web/ContentDelivery.h"
#include "engine/core/Clock.h"
#include "engine/net/WebRequest.h"
#include "settings/manager/GameSettingsEvents.h"

namespace VTCore
{

BandwidthTest::BandwidthTest()
{
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { HandleGameSettingsUpdated(); });
    // The switch is always off at construction, so the test never starts here.
    if (m_isLowEndDeviceSupportTestEnabled) DoOnApplicationPause(true);
}

BandwidthTest::~BandwidthTest()
{
    *m_alive = false;
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    if (m_downloadFileForTestCoroutine && CoroutineHelper::Exist())
        CoroutineHelper::Instance()->Stop(*m_downloadFileForTestCoroutine);
}

std::string BandwidthTest::DOWNLOAD_URL()
{
    // DOWNLOAD_PATH has no leading slash and none is added here, so the base must end with one.
    return ContentDelivery::BaseUrl() + DOWNLOAD_PATH;
}

void BandwidthTest::HandleGameSettingsUpdated()
{
    m_isLowEndDeviceSupportTestEnabled = CurrentLowEndDeviceSupportSwitch(m_isLowEndDeviceSupportTestEnabled);
}

void BandwidthTest::DoOnApplicationPause(bool paused)
{
    if (!paused || !m_isLowEndDeviceSupportTestEnabled || m_downloadFileForTestCoroutine) return;
    CoroutineHelper* host = CoroutineHelper::Instance();
    if (host) m_downloadFileForTestCoroutine = host->Run(DownloadFileForTest());
}

engine::Routine BandwidthTest::DownloadFileForTest()
{
    // This copy lives in the coroutine's frame and outlasts the object, so the flag can be read
    // after the wait before any member is touched.
    const std::shared_ptr<bool> alive = m_alive;
    engine::WebRequest request(engine::WebRequest::Method::Get, DOWNLOAD_URL());
    const double started = engine::Clock::Current().MonotonicSeconds();
    request.Send();
    while (!request.isDone())
        co_yield engine::NextFrame{};
    if (!*alive) co_return;
    const double elapsed = engine::Clock::Current().MonotonicSeconds() - started;
    if (request.result() != engine::WebRequest::Result::Success) co_return; // not repeated in this process
    // Cuts the time to whole milliseconds: 0.5004 s becomes 0.5, giving 128000 / 0.5 = 256000
    // bytes per second, and anything under 1 ms becomes 0.
    m_downloadTime = static_cast<float>(static_cast<long long>(elapsed * 1000.0)) / 1000.f;
    // A download that took no measurable time gives no speed rather than a division by zero.
    m_downloadSpeed = m_downloadTime > 0.f ? FILE_SIZE / m_downloadTime : 0.f;
    // Clearing the handle lets a later pause measure again and replace the result.
    m_downloadFileForTestCoroutine.reset();
}

} // namespace VTCore
