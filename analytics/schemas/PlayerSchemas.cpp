/*
 * Fills the player_created event in a single constructor: the joined segment ids, the screen's
 * figures, the device facts and whichever optional values the caller has. The tablet or mobile
 * label comes from a diagonal worked out here in inches, so it depends on the reported dpi as well
 * as on the pixel size.
 */
#include "analytics/schemas/PlayerSchemas.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"

#include <cmath>

namespace VTAnalytics::Analytics
{

PlayerCreatedSchema::PlayerCreatedSchema(const std::optional<std::string>& country,
                                         const std::optional<std::vector<std::string>>& segmentIDs,
                                         std::optional<bool> reinstall,
                                         const std::optional<std::string>& attributionDeviceID)
    : ClosedSchema(EVENT_NAME)
{
    using P = AnalyticParameterTypes;
    // The segments the creation answer handed out, joined as the segment id is stored.
    if (segmentIDs && !segmentIDs->empty())
    {
        std::string joined;
        // The comma goes in only once joined holds text, so the ids "a" and "b" give "a,b" with
        // none in front.
        for (const std::string& id : *segmentIDs)
            joined += (joined.empty() ? "" : ",") + id;
        SetDictValue(P::GameSegmentID, joined);
    }
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const float dpi = engine::Screen::dpi();
    // The diagonal in pixels. The casts make the products double, so large sizes cannot overflow
    // int; 1080 x 2400 gives about 2632.
    const double diagonal =
        std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height);
    // Pixels over dots per inch gives inches: 2632 at 400 dpi is about 6.58, just under the tablet
    // limit. A dpi of 0 or less gives 0 instead of a division by zero, and so "MOBILE".
    const float screenSize = dpi > 0.f ? static_cast<float>(diagonal / dpi) : 0.f;
    SetDictValue(P::GameDevicePlatform, PLATFORM);
    SetDictValue(P::GameDeviceModel, engine::Application::deviceModel());
    SetDictValue(P::GameDeviceOS, engine::Application::operatingSystem());
    SetDictValue(P::GameDeviceScreenDPI, dpi);
    SetDictValue(P::GameDeviceScreenHeight, height);
    SetDictValue(P::GameDeviceScreenWidth, width);
    SetDictValue(P::GameDeviceSystemMemory, engine::Application::systemMemorySizeMB());
    SetDictValue(P::GameDeviceProcessorType, engine::Application::processorType());
    SetDictValue(P::GameReinstall, reinstall);
    if (country) SetIfNotEmpty(P::GameDeviceCountry, *country);
    SetDictValue(P::GameDeviceScreenSize, screenSize);
    SetDictValue(P::GameDeviceType, screenSize > TABLET_SCREEN_SIZE ? "TABLET" : "MOBILE");
    if (attributionDeviceID) SetIfNotEmpty(P::GameTrakkoID, *attributionDeviceID);
}

} // namespace VTAnalytics::Analytics
