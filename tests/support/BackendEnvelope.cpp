#include "support/BackendEnvelope.h"

#include "core/crypto/Crypto.h"
#include "server/json/JSON.h"

#include <stdexcept>

namespace testsupport
{

using VTCore::Variant;

std::string BackendEnvelope::RequestDataText(const Variant& args, std::int64_t time, std::string_view uri)
{
    const Variant data(Variant::Table({{"args", args}, {"time", time}, {"uri", std::string(uri)}}));
    const auto text = VTServer::JSON::JsonEncode(data);
    if (!text) throw std::invalid_argument("BackendEnvelope: the arguments cannot be written as JSON");
    return *text;
}

Variant BackendEnvelope::Build(const BackendIdentity& identity, std::string_view uri, const Variant& args,
                               std::int64_t time, std::int64_t utcOffset)
{
    Variant envelope = Variant::MakeTable();
    envelope["install_id"] = identity.installId;
    envelope["game_id"] = identity.gameId;
    envelope["game_edition_id"] = identity.gameEditionId;
    envelope["game_edition_version"] = identity.gameEditionVersion;
    envelope["auth_resource_variant"] = identity.resourceVariant;
    envelope["utc_offset"] = utcOffset;
    const std::string requestData = RequestDataText(args, time, uri);
    envelope["request_data"] = requestData;
    if (!identity.creationKey.empty())
        envelope["request_data_hash"] = VTCore::Crypto::GetHMAC(identity.creationKey, requestData);
    if (!identity.playerId.empty()) envelope["auth_player_id"] = identity.playerId;
    return envelope;
}

std::string BackendEnvelope::QueryString(const Variant& envelope)
{
    std::string query;
    for (const auto& [key, value] : envelope.AsTable())
    {
        std::string text;
        if (value.IsNull())
            text = "null";
        else if (const std::string* string = value.TryGetString())
            text = *string;
        else if (value.IsBool())
            text = value.AsBool() ? "True" : "False";
        else if (const auto integer = value.TryGetInteger())
            text = std::to_string(*integer);
        else if (value.IsNumber())
            text = *VTServer::JSON::JsonEncode(value);
        else
            throw std::invalid_argument("BackendEnvelope: a table or list cannot go into a query string");
        query += Escape(key) + "=" + Escape(text) + "&";
    }
    if (!query.empty()) query.pop_back();
    return query;
}

std::string BackendEnvelope::Escape(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved)
        {
            escaped += c;
        }
        else
        {
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 15];
        }
    }
    return escaped;
}

} // namespace testsupport
