#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform
{

enum class SystemLanguage
{
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Danish,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    Unknown,
};

// The facts a phone reports about itself, settable by tests and the command line.
// Defaults come from the process locale (LANG), else British English.
struct DeviceProfile
{
    std::string languageCode; // as the device plug-in answers it, e.g. "en-GB"
    std::string region;       // country of the SIM or network, e.g. "GB"
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::vector<std::string> keyboards; // keyboard languages, e.g. "en_GB"
    std::string advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    bool trackingAllowed = true;
    bool answerAdvertisingId = true; // whether the plug-in answers a request at all
    bool storagePermission = true;
    std::map<std::string, bool> permissions;       // runtime permission -> granted
    std::map<std::string, bool> permissionAnswers; // what the player answers when asked

    static DeviceProfile FromLocale(const char* localeName);
    static DeviceProfile& Current();
    static void Reset();
};

// Culture names as the platform knows them: native display names and neutral parents.
struct CultureInfo
{
    std::string name;       // "pt-BR"
    std::string nativeName; // "português (Brasil)"
    std::string parent;     // "pt"; empty for a neutral culture
    bool IsNeutral() const { return parent.empty(); }

    static std::optional<CultureInfo> Find(const std::string& name);
};

// The platform's runtime permissions: queries answer from the profile, requests are
// recorded and answered as the profile says.
class Permission
{
public:
    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission);
    static const std::vector<std::string>& Requests();
};

} // namespace platform
