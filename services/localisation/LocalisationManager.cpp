/*
 * Loads language files, keeps them by declared id and answers lookups from the current one.
 * SetLanguage chooses the id, using ReadLanguageFile to load and register, and then points
 * m_currentLanguage at the registered entry. The map owns the languages and that pointer only
 * borrows, so replacing an entry must move the pointer too. Until a language is set, texts answer
 * FALLBACK_TEXT and arrays come back empty.
 */
#include "services/localisation/LocalisationManager.h"

#include "core/json/JsonSerializer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <fstream>

namespace VTLocalisation
{

LocalisationManager::LocalisationManager() : m_currentLanguageID(DEFAULT_LANGUAGE_ID) {}
LocalisationManager::~LocalisationManager() = default;

// Resets only the id; it loads nothing and leaves m_currentLanguage as it was.
void LocalisationManager::Initialize()
{
    m_currentLanguageID = DEFAULT_LANGUAGE_ID;
}

// The extension is appended and then cut off by its length, so "en" gives
// "Configs/Localisation/Localisation_en".
std::string LocalisationManager::FilePath(const std::string& languageId)
{
    std::string name = std::string(BASEFILENAME) + languageId + FILEEXTENSION;
    name.erase(name.size() - std::string_view(FILEEXTENSION).size());
    return std::string(FILEFOLDER) + "/" + name;
}

void LocalisationManager::SetLanguage(const std::string& languageId)
{
    // An empty id means that nothing has been chosen yet, which the default step below tests for.
    m_currentLanguageID.clear();
    if (!languageId.empty())
    {
        // The file is read again on each call. Reading answers false when the same version is
        // already registered, so the second test accepts that case.
        if (ReadLanguageFile(languageId) || DoLanguageExist(languageId))
        {
            m_currentLanguageID = languageId;
        }
        else if (const size_t underscore = languageId.find('_');
                 underscore != std::string::npos && underscore > 0)
        {
            // Cuts at the first underscore: "pt_BR" falls back to "pt" and "zh_Hans_CN" to "zh".
            // An id that begins with an underscore has no base and goes straight to the default.
            const std::string baseId = languageId.substr(0, underscore);
            if (ReadLanguageFile(baseId) || DoLanguageExist(baseId)) m_currentLanguageID = baseId;
        }
    }
    if (m_currentLanguageID.empty())
    {
        m_currentLanguageID = DEFAULT_LANGUAGE_ID;
        if (!DoLanguageExist(m_currentLanguageID)) ReadLanguageFile(m_currentLanguageID);
    }
    auto it = m_languages.find(m_currentLanguageID);
    // The pointer moves only when an entry exists under the chosen id; otherwise it keeps its
    // earlier value.
    if (it != m_languages.end()) m_currentLanguage = it->second.get();
}

bool LocalisationManager::ReadLanguageFile(const std::string& languageId)
{
    const auto text = engine::Resources::LoadText(FilePath(languageId));
    if (!text) return false;

    auto language = std::make_unique<LocalisedLanguage>();
    bool decoded = false;
    const VTCore::Variant root = VTCore::JsonSerializer::JsonDecode(*text, decoded);
    if (!decoded)
        engine::Log::Warning(NOT_JSON_MESSAGE, "it cannot be decoded");
    else if (auto error = language->ParseJsonData(root))
        engine::Log::Warning(NOT_JSON_MESSAGE, *error);

    // Without a declared id there is no key to register under. This also covers text that failed
    // to decode.
    if (!language->ID()) return false;
    const std::string id = *language->ID();
    auto existing = m_languages.find(id);
    if (existing != m_languages.end())
    {
        // Only a higher version replaces an entry: 3 over 3 is refused, 4 over 3 is accepted. The
        // new file is dropped when refused.
        if (existing->second->Version() >= language->Version()) return false;
        // The current language may be the one replaced; it follows its replacement.
        if (m_currentLanguage == existing->second.get()) m_currentLanguage = language.get();
        existing->second = std::move(language);
        return true;
    }
    m_languages.emplace(id, std::move(language));
    return true;
}

bool LocalisationManager::DoLanguageExist(const std::string& languageId) const
{
    return m_languages.count(languageId) > 0;
}

std::string LocalisationManager::GetString(const std::string& key) const
{
    if (!m_currentLanguage) return FALLBACK_TEXT;
    return m_currentLanguage->GetString(key).value_or(FALLBACK_TEXT);
}

// A group's name also counts as contained, although GetString answers the fallback text for it.
bool LocalisationManager::ContainsKey(const std::string& key) const
{
    if (!m_currentLanguage) return false;
    const auto& members = m_currentLanguage->Strings().members;
    return members.find(key) != members.end();
}

// The pointer leads into the current language's own storage and is valid only while that language
// stays registered.
const std::vector<std::string>* LocalisationManager::FindArray(const std::string& key) const
{
    if (!m_currentLanguage) return nullptr;
    const auto& arrays = m_currentLanguage->Arrays();
    auto it = arrays.find(key);
    return it == arrays.end() ? nullptr : &it->second;
}

int LocalisationManager::GetArrayCount(const std::string& key) const
{
    const auto* array = FindArray(key);
    return array ? static_cast<int>(array->size()) : 0;
}

std::vector<std::string> LocalisationManager::GetArray(const std::string& key) const
{
    const auto* array = FindArray(key);
    return array ? *array : std::vector<std::string>{};
}

// A missing array and an index outside it give the same fallback text, so callers cannot tell them
// apart.
std::string LocalisationManager::GetArrayEntry(const std::string& key, int index) const
{
    const auto* array = FindArray(key);
    if (!array || index < 0 || index >= static_cast<int>(array->size())) return FALLBACK_TEXT;
    return (*array)[static_cast<size_t>(index)];
}

std::string LocalisationManager::GetArrayRandomEntry(const std::string& key) const
{
    const int count = GetArrayCount(key);
    // Stops an empty or missing array before a random index is drawn from it.
    if (count <= 0) return FALLBACK_TEXT;
    return GetArrayEntry(key, engine::Random::Range(0, count));
}

int32_t LocalisationManager::GetCurrentVersion() const
{
    return m_currentLanguage ? m_currentLanguage->Version() : 0;
}

bool LocalisationManager::SaveLanguageToFile(const std::string& text, const std::string& languageId)
{
    return SaveLanguageStringToFile(text, languageId);
}

// Only writes the text: it is neither parsed nor registered, so the loaded languages do not
// change. An existing file is overwritten.
bool LocalisationManager::SaveLanguageStringToFile(const std::string& text, const std::string& languageId)
{
    // The id becomes part of a file name: letters, digits, "_" and "-" only.
    const bool plain =
        !languageId.empty() && std::all_of(languageId.begin(), languageId.end(),
                                           [](char c)
                                           {
                                               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                      (c >= '0' && c <= '9') || c == '_' || c == '-';
                                           });
    // An id such as "a/b" is refused here, so the id can change the file's name but not its
    // folder.
    if (!plain)
    {
        engine::Log::Warning("LocalisationManager: not a language id, nothing saved");
        return false;
    }
    const std::filesystem::path file = engine::Engine::Instance().Assets().root() / FilePath(languageId);
    std::error_code ec;
    // With an error code this call does not throw. The code is not read; if the folder is missing,
    // opening the file fails and false is returned.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    return static_cast<bool>(out);
}

} // namespace VTLocalisation
