#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace DEZarudiza
{

// The packaged lists of names given to computer-controlled players (race opponents, tournament
// entrants): a JSON document {"names": [...], "restricted": [...]} among the packaged
// resources. Every game system that names opponents reads the same file through this reader.
struct NameLists
{
    static constexpr const char* DEFAULT_PATH = "Leaderboard/OpponentNames.json";

    std::vector<std::string> names;
    std::vector<std::string> restricted;

    // Reads the document; on a missing or malformed file (or a list holding anything but
    // strings) the lists stay empty and `error` says why.
    static NameLists Load(std::string_view path, std::string& error);
    static NameLists Parse(std::string_view json, std::string& error);
};

} // namespace DEZarudiza
