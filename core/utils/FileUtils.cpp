#include "core/utils/FileUtils.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace VTCore
{

namespace fs = std::filesystem;

namespace
{

void AppendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    if (codePoint < 0x80)
        out += static_cast<char>(codePoint);
    else if (codePoint < 0x800)
    {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::uint32_t Unit(const std::string& bytes, std::size_t at, std::size_t width, bool bigEndian)
{
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < width; ++k)
        value = (value << 8) | static_cast<unsigned char>(bytes[bigEndian ? at + k : at + width - 1 - k]);
    return value;
}

std::string FromUtf16(const std::string& bytes, bool bigEndian)
{
    std::string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
    {
        std::uint32_t unit = Unit(bytes, i, 2, bigEndian);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size())
        {
            const std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(text, unit);
    }
    return text;
}

std::string FromUtf32(const std::string& bytes, bool bigEndian)
{
    std::string text;
    for (std::size_t i = 4; i + 3 < bytes.size(); i += 4)
        AppendUtf8(text, Unit(bytes, i, 4, bigEndian));
    return text;
}

std::string Decode(std::string bytes)
{
    auto startsWith = [&](std::string_view mark) { return std::string_view(bytes).starts_with(mark); };
    using namespace std::string_view_literals;
    if (startsWith("\xEF\xBB\xBF"sv)) return bytes.substr(3);
    if (startsWith("\xFF\xFE\x00\x00"sv)) return FromUtf32(bytes, false);
    if (startsWith("\x00\x00\xFE\xFF"sv)) return FromUtf32(bytes, true);
    if (startsWith("\xFF\xFE"sv)) return FromUtf16(bytes, false);
    if (startsWith("\xFE\xFF"sv)) return FromUtf16(bytes, true);
    return bytes;
}

} // namespace

std::optional<std::string> FileUtils::ReadTextFile(const std::string& sFileName)
{
    std::error_code error;
    fs::path path(sFileName);
    if (!fs::is_regular_file(path, error))
    {
        path = sFileName + ".txt";
        if (!fs::is_regular_file(path, error)) return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return Decode(std::move(bytes));
}

bool FileUtils::CreateWriteTextFile(const std::string& sFilePath, const std::string& sFileName,
                                    const std::string& sTextContents)
{
    std::error_code error;
    const fs::path directory(sFilePath);
    const fs::path full = directory / sFileName;
    if (!directory.empty()) fs::create_directories(directory, error);
    const fs::path temporary = full.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(sTextContents.data(), static_cast<std::streamsize>(sTextContents.size()));
        out.flush();
        if (!out)
        {
            engine::Log::Error("Cannot write ", temporary.string());
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, full, error);
    if (error)
    {
        engine::Log::Error("Cannot replace ", full.string(), ": ", error.message());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

bool FileUtils::CreateWriteTextFile(const std::string& sFilePath, const std::string& sFileName,
                                    std::int64_t sTextContents)
{
    return CreateWriteTextFile(sFilePath, sFileName, std::to_string(sTextContents));
}

} // namespace VTCore
