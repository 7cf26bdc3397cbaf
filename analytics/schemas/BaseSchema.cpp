/*
 * Builds the parameter bag of an event and produces the copy that is sent. The constructor stores
 * the common parameters, derived classes add theirs through SetDictValue, and GetDataHastable
 * copies the bag and applies the read-time parameters to the copy. Open events also look up a join
 * id in a map shared by the whole process, which SetAsNewInstance must have filled for the event's
 * key before the read.
 */
#include "analytics/schemas/BaseSchema.h"

#include "analytics/AnalyticsManager.h"
#include "core/facade/Zirodadu.h"
#include "core/time/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "server/ServerAccess.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <random>

namespace VTAnalytics::Analytics
{

using Parameters = AnalyticParameterTypes;
using VTCore::Variant;

std::unordered_map<std::string, std::string> OpenSchema::s_jointKeys;

namespace
{
// The initialiser registers the hook that empties the join ids on an engine reset; the comma
// expression then yields true. After a reset, open events carry no join id until their key is
// opened again.
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { OpenSchema::s_jointKeys.clear(); }), true);

// The authenticated player id, or empty while there is none.
std::string CurrentPlayerID()
{
    const VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server();
    return server ? server->GetPlayerID() : std::string();
}

// A random (version 4) GUID in its hyphenated lower-case form. Its own generator, so that
// events never move the game's random sequence.
std::string NewGuid()
{
    // One generator per thread, seeded once on first use, so concurrent calls share no state and
    // need no lock.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::array<unsigned char, 16> bytes{};
    // Two 64-bit draws fill the 16 bytes, lowest byte first: the first draw gives bytes 0 to 7,
    // the second bytes 8 to 15.
    for (std::size_t i = 0; i < bytes.size(); i += 8)
    {
        const std::uint64_t word = generator();
        for (std::size_t b = 0; b < 8; ++b)
            bytes[i + b] = static_cast<unsigned char>(word >> (8 * b));
    }
    // The high four bits become the version: 0xA7 turns into 0x47.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, the standard variant: 0xFF turns into 0xBF, so this digit
    // is 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 hyphens and the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}
} // namespace

BaseSchema::BaseSchema(std::string eventName) : m_eventName(std::move(eventName))
{
    (void)s_resetRegistered;
    m_dataDict.Reserve(24);
    // Creation time is fixed here, while the submitted time is set at each read; for an event kept
    // open the two can lie far apart.
    SetDictValue(Parameters::EventInfoCreated, VTCore::TimeUtils::GetEpochTimeMills());
    SetDictValue(Parameters::EventInfoCreatedNTP, VTCore::TimeUtils::GetEpochTimeMillsNTP());
    SetDictValue(Parameters::EventInfoTimezoneOffset, VTCore::TimeUtils::GetUTCOffsetHours());
    SetDictValue(Parameters::AppSessionID, AnalyticsManager::GetPlatformSessionID());
    SetDictValue(Parameters::GameSessionID, AnalyticsManager::GetGameSessionID());
    SetDictValue(Parameters::GameDeviceVersion, APP_VERSION);
    SetDictValue(Parameters::VantoroSdkVersion, FRAMEWORK_VERSION);
    SetDictValue(Parameters::GameInfoID, GAME_ID);
    if (const VTCore::Zirodadu::ServerAccess* server = VTCore::Zirodadu::Server())
    {
        // Before authentication there is no player id; the read adds it once there is one.
        SetIfNotEmpty(Parameters::GamePlayerID, server->GetPlayerID());
        SetDictValue(Parameters::AppInstallID, server->GetInstallID());
        SetDictValue(Parameters::GameDevicePlatform, server->GetPlatformID());
        if (const std::optional<std::string> segment = server->GetGameSegmentId())
            SetIfNotEmpty(Parameters::GameSegmentID, *segment);
    }
    SetDictValue(Parameters::GameVendorID, VTCore::VendorID::get());
}

void BaseSchema::SetDictValue(const BaseParameterType& parameter, Variant value)
{
    // A refused value leaves an earlier one under the same key in place.
    if (value.IsNull() || value.GetType() != parameter.Type()) return;
    // JSON has no NaN or infinity: such a number would spoil the page and the batch that carry
    // the event, so the event goes without it.
    if ((value.IsFloat() && !std::isfinite(value.AsFloat())) ||
        (value.IsDouble() && !std::isfinite(value.AsDouble())))
    {
        engine::Log::Warning("Analytics event \"", m_eventName, "\" goes without ", parameter.Name(),
                             ": its value is not a finite number");
        return;
    }
    m_dataDict.Set(std::string(parameter.Name()), std::move(value));
}

VTCore::VariantTable BaseSchema::GetDataHastable() const
{
    // Working on a copy keeps the stored bag free of read-time values, so this method can stay
    // const and be called repeatedly.
    VTCore::VariantTable data = m_dataDict;
    ApplySpecialParams(data);
    return data;
}

void BaseSchema::ApplySpecialParams(VTCore::VariantTable& data) const
{
    // The name is written at the read because SetEventName may change it after construction.
    data.Set(std::string(Parameters::EventInfoType.Name()), Variant(m_eventName));
    // The id at the read replaces the one stored on construction; if there is none now, the stored
    // one stays.
    if (std::string player = CurrentPlayerID(); !player.empty())
        data.Set(std::string(Parameters::GamePlayerID.Name()), Variant(std::move(player)));
    data.Set(std::string(Parameters::EventInfoSubmitted.Name()),
             Variant(VTCore::TimeUtils::GetEpochTimeMills()));
}

void OpenSchema::SetAsNewInstance()
{
    // The key is taken at this moment. If an event's key changes later, its id stays under the old
    // key and the event no longer finds it.
    s_jointKeys[GetUniqueKeyForJoin()] = NewGuid();
}

void OpenSchema::ApplySpecialParams(VTCore::VariantTable& data) const
{
    BaseSchema::ApplySpecialParams(data);
    if (!RequiresJoinKey()) return;
    // find, unlike operator[], adds no empty entry for a key that was never opened; such an event
    // goes without a join id.
    const auto found = s_jointKeys.find(GetUniqueKeyForJoin());
    if (found != s_jointKeys.end() && !found->second.empty())
        data.Set(std::string(Parameters::EventJointID.Name()), Variant(found->second));
}

} // namespace VTAnalytics::Analytics
