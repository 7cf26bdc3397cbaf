#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VTCore
{

class FileUtils
{
public:
    // The whole file as UTF-8 text (a byte-order mark naming UTF-16 or UTF-32 is converted, a UTF-8
    // one dropped); when sFileName does not exist, sFileName + ".txt" is tried. No value when
    // neither exists or the file cannot be read.
    static std::optional<std::string> ReadTextFile(const std::string& sFileName);
    // Creates the directory and replaces the file with the text (UTF-8, no byte-order mark). The
    // text goes to a temporary file that then takes the file's place, so a failure or a crash
    // leaves the old file whole. True when the file was written.
    static bool CreateWriteTextFile(const std::string& sFilePath, const std::string& sFileName,
                                    const std::string& sTextContents);
    static bool CreateWriteTextFile(const std::string& sFilePath, const std::string& sFileName,
                                    std::int64_t sTextContents);
};

} // namespace VTCore
