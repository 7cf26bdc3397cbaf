#include "core/utils/Application.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace VTCore
{

namespace
{

std::string& Version()
{
    static std::string version = Application::BUILD_VERSION;
    return version;
}

std::vector<std::string_view> Split(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

long long ParseComponent(std::string_view text)
{
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

const std::string& Application::GetApplicationVersion()
{
    return Version();
}

void Application::SetApplicationVersion(std::string version)
{
    Version() = std::move(version);
}

std::string Application::GetApplicationVersion(int depth)
{
    const std::vector<std::string_view> parts = Split(Version());
    std::string text;
    for (int i = 0; i < depth; ++i)
    {
        if (i > 0) text += '.';
        text += static_cast<std::size_t>(i) < parts.size() ? std::string(parts[static_cast<std::size_t>(i)])
                                                           : "0";
    }
    return text;
}

bool Application::PrecedesVersion(const std::string& version, const std::string& versionToCompare)
{
    const std::vector<std::string_view> mine = Split(version);
    const std::vector<std::string_view> other = Split(versionToCompare);
    for (std::size_t i = 0; i < other.size(); ++i)
    {
        // A shorter version counts its missing components as 0.
        const long long a = i < mine.size() ? ParseComponent(mine[i]) : 0;
        const long long b = ParseComponent(other[i]);
        if (a != b) return a < b;
    }
    return false;
}

} // namespace VTCore
