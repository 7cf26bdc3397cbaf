/*
 * Holds the project-starter settings as plain structs, nested the way the JSON nests them and with
 * member names equal to the JSON keys that Read looks up. CreateFromJSON makes a new record and
 * Read fills it.
 */
#pragma once

#include "services/screens/ServerData.h"

#include <string>
#include <vector>

namespace VTCore
{
// Declared only, since Read takes it by reference; code that calls into it needs the full header.
class Variant;
}

namespace Tazzaroll
{

struct ToolTips
{
    std::vector<std::string> toolTips;
};

struct SocialWindowSettings
{
    std::string className;
    std::string link;
};

struct KeystoreSettings
{
    std::string passSuffix;
};

struct DesktopToolSettings
{
    ToolTips desktopToolTips;
};

struct EditorToolSettings
{
    SocialWindowSettings socialWindowSettings;
    KeystoreSettings keystoreSettings;
    ToolTips editorToolTips;
};

struct ProjectConfigSettings
{
    std::vector<std::string> configName;
    std::string companyName;
    std::string bundleIDAndroid;
    std::string bundleIDIOS;
    std::string projectDefinitions;
    // Stays false when the JSON has no boolean under this name.
    bool generateNewKeyStore = false;
};

// The project-starter tool's settings as its service answers them.
class ProjectStarterData : public ServerData
{
public:
    std::vector<ProjectConfigSettings> projectConfigSettings;
    DesktopToolSettings desktopToolSettings;
    EditorToolSettings editorToolSettings;

    std::shared_ptr<ServerData> CreateFromJSON(std::string_view json) const override;

    // Fills the fields from a decoded object.
    void Read(const VTCore::Variant& object);
};

} // namespace Tazzaroll
