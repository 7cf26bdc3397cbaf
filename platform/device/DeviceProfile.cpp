/*
 * A locale name is turned into a device description, kept as one mutable global profile that the
 * permission functions read and change. The profile is derived from LANG at start-up and again on
 * every engine reset, which also empties the log of permission requests. Culture lookup stands
 * apart: it searches a fixed table and does not touch the profile.
 */
#include "platform/device/DeviceProfile.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>

namespace platform
{
namespace
{
// Reset assigns into this object rather than replacing it, so a reference taken from Current stays
// valid but shows the new values.
DeviceProfile g_profile = DeviceProfile::FromLocale(std::getenv("LANG"));
std::vector<std::string> g_requests;

const bool g_registered = []
{
    engine::Engine::AddResetHook([] { DeviceProfile::Reset(); });
    return true;
}();

SystemLanguage LanguageOf(const std::string& code)
{
    // Being local to the function, the table is built on first use, which already happens while
    // g_profile is being initialised.
    static const std::map<std::string, SystemLanguage> table = {
        {"ar", SystemLanguage::Arabic},     {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
        {"tr", SystemLanguage::Turkish},    {"zh", SystemLanguage::ChineseSimplified},
    };
    auto it = table.find(code);
    return it == table.end() ? SystemLanguage::Unknown : it->second;
}
} // namespace

DeviceProfile DeviceProfile::FromLocale(const char* localeName)
{
    DeviceProfile profile;
    std::string locale = localeName ? localeName : "";
    // Drops the encoding and modifier: "de_DE.UTF-8@euro" becomes "de_DE". Without either mark the
    // search gives npos and substr keeps the whole name.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string language = locale.substr(0, locale.find('_'));
    std::string country = locale.find('_') == std::string::npos ? "" : locale.substr(locale.find('_') + 1);
    // Rejects names that are not a locale of this shape, such as "C" or "POSIX". A missing country
    // is accepted, so "fr" passes.
    const bool plausible =
        language.size() == 2 && std::all_of(language.begin(), language.end(), ::islower) &&
        (country.empty() || (country.size() == 2 && std::all_of(country.begin(), country.end(), ::isupper)));
    // Language and country are replaced together, so the fallback is a matching pair: "fi_FI" is
    // well formed, but "fi" is not in the table, and the result is en-GB rather than en-FI.
    if (!plausible || LanguageOf(language) == SystemLanguage::Unknown)
    {
        language = "en";
        country = "GB";
    }
    // Only bare English gains a country. "fr" keeps an empty region, and its language code and
    // keyboard are both plain "fr".
    if (country.empty()) country = language == "en" ? "GB" : "";
    profile.languageCode = country.empty() ? language : language + "-" + country;
    profile.region = country;
    profile.systemLanguage = LanguageOf(language);
    // Keyboards join with an underscore where languageCode uses a hyphen: "pt_BR" gives "pt-BR"
    // above and "pt_BR" here.
    profile.keyboards = {country.empty() ? language : language + "_" + country};
    return profile;
}

DeviceProfile& DeviceProfile::Current()
{
    return g_profile;
}

void DeviceProfile::Reset()
{
    g_profile = FromLocale(std::getenv("LANG"));
    g_requests.clear();
}

// The match is exact and case-sensitive, with no step up to the parent: "pt-PT" is not listed and
// gives nullopt even though "pt" is. A caller that wants the neutral culture must look it up
// itself.
std::optional<CultureInfo> CultureInfo::Find(const std::string& name)
{
    static const std::vector<CultureInfo> cultures = {
        {"ar", "العربية", ""},
        {"da", "dansk", ""},
        {"da-DK", "dansk (Danmark)", "da"},
        {"de", "Deutsch", ""},
        {"de-DE", "Deutsch (Deutschland)", "de"},
        {"en", "English", ""},
        {"en-GB", "English (United Kingdom)", "en"},
        {"en-US", "English (United States)", "en"},
        {"es", "español", ""},
        {"es-ES", "español (España)", "es"},
        {"fr", "français", ""},
        {"fr-FR", "français (France)", "fr"},
        {"it", "italiano", ""},
        {"it-IT", "italiano (Italia)", "it"},
        {"ja", "日本語", ""},
        {"ja-JP", "日本語 (日本)", "ja"},
        {"ko", "한국어", ""},
        {"ko-KR", "한국어(대한민국)", "ko"},
        {"nl", "Nederlands", ""},
        {"nl-NL", "Nederlands (Nederland)", "nl"},
        {"pl", "polski", ""},
        {"pl-PL", "polski (Polska)", "pl"},
        {"pt", "português", ""},
        {"pt-BR", "português (Brasil)", "pt"},
        {"ru", "русский", ""},
        {"ru-RU", "русский (Россия)", "ru"},
        {"sv", "svenska", ""},
        {"sv-SE", "svenska (Sverige)", "sv"},
        {"tr", "Türkçe", ""},
        {"tr-TR", "Türkçe (Türkiye)", "tr"},
        {"zh-Hans", "中文（简体）", ""},
        {"zh-Hant", "中文（繁體）", ""},
    };
    for (const auto& c : cultures)
        if (c.name == name) return c;
    return std::nullopt;
}

bool Permission::HasUserAuthorizedPermission(const std::string& permission)
{
    auto it = g_profile.permissions.find(permission);
    // A permission the profile does not mention counts as not granted.
    return it != g_profile.permissions.end() && it->second;
}

void Permission::RequestUserPermission(const std::string& permission)
{
    g_requests.push_back(permission);
    auto answer = g_profile.permissionAnswers.find(permission);
    // Without a scripted answer the grant stays as it was, so an earlier grant survives the
    // request. The request is logged in both cases.
    if (answer != g_profile.permissionAnswers.end()) g_profile.permissions[permission] = answer->second;
}

const std::vector<std::string>& Permission::Requests()
{
    return g_requests;
}

} // namespace platform
