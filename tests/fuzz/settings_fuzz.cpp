// libFuzzer target for the remote settings document: any JSON read into the game settings and
// written back, until what is written reads into a document that writes the same text.
#include "FuzzSupport.h"
#include "server/json/JSON.h"
#include "settings/sections/GameSettings.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using VTGameSettings::GameSettings;

namespace
{
constexpr int MAX_ROUNDS = 12;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    bool success = false;
    const VTCore::Variant value =
        VTServer::JSON::JsonDecode(std::string_view(reinterpret_cast<const char*>(data), size), success);
    if (!success || !value.IsTable()) return 0;
    GameSettings settings;
    settings.ParseResponseInternal(value.AsTable(), true);
    std::optional<std::string> text =
        VTServer::JSON::JsonEncode(VTCore::Variant(settings.GenerateHashTable(false)));
    // Each round fills in one more level of what the input left out (an absent section is written
    // empty, and an empty one reads as its defaults), so the text settles within the nesting depth
    // of the document's types.
    for (int round = 0; round < MAX_ROUNDS; ++round)
    {
        GameSettings reread;
        reread.ParseResponseInternal(settings.GenerateHashTable(false), true);
        std::optional<std::string> again =
            VTServer::JSON::JsonEncode(VTCore::Variant(reread.GenerateHashTable(false)));
        if (again == text) return 0;
        text = std::move(again);
        settings = std::move(reread);
    }
    std::abort();
}
