#include "core/utils/FileUtils.h"

#include "core/text/TextEncoding.h"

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
    return TextEncoding::DecodeBytes(std::move(bytes));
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
