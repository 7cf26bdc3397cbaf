#pragma once

#include <string>

namespace VTCore
{

// The build's version and version comparison. The version is a dot-separated list of decimal
// integers; it is also the "version" member of every persisted save bucket.
class Application
{
public:
    static constexpr const char* BUILD_VERSION = "1.9.1.1120";

    static const std::string& GetApplicationVersion();
    // The first depth components joined by "."; missing components are filled with ".0".
    static std::string GetApplicationVersion(int depth);
    // Whether version comes before versionToCompare, component by component as integers, over the
    // components of versionToCompare.
    static bool PrecedesVersion(const std::string& version, const std::string& versionToCompare);

    // The installed build's version as the platform reports it; settable so that a run can play
    // the first start after an update.
    static void SetApplicationVersion(std::string version);
};

} // namespace VTCore
