#pragma once

#include "services/localisation/LocalisedLanguage.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VTLocalisation
{

// Picks the language among the files the application carries and answers texts and string
// arrays of it. Languages read once stay registered under the id their file declares.
// Main thread only.
class LocalisationManager
{
public:
    static constexpr const char* FILEFOLDER = "Configs/Localisation";
    static constexpr const char* BASEFILENAME = "Localisation_";
    static constexpr const char* FILEEXTENSION = ".txt";
    static constexpr const char* DEFAULT_LANGUAGE_ID = "en";
    static constexpr const char* FALLBACK_TEXT = "-KEY NOT FOUND-";
    static constexpr const char* NOT_JSON_MESSAGE = "The text file is not in JSON format, ";

    LocalisationManager();
    ~LocalisationManager();

    void Initialize();

    // The requested id's file, else the file of its part before "_", else "en".
    void SetLanguage(const std::string& languageId);
    void SetCurrentLanguage(const std::string& languageId) { SetLanguage(languageId); }

    // True when the file's language was registered, or replaced one of a lower version.
    bool ReadLanguageFile(const std::string& languageId);
    bool DoLanguageExist(const std::string& languageId) const;

    std::string GetString(const std::string& key) const;
    // Whether the key is a member at the top of the text tree; a dotted key is not walked.
    bool ContainsKey(const std::string& key) const;
    int GetArrayCount(const std::string& key) const;
    std::vector<std::string> GetArray(const std::string& key) const;
    std::string GetArrayEntry(const std::string& key, int index) const;
    std::string GetArrayRandomEntry(const std::string& key) const;

    const std::string& GetLanguage() const { return m_currentLanguageID; }
    const std::string& GetCurrentLanguage() const { return m_currentLanguageID; }
    // 0 while there is no current language.
    int32_t GetCurrentVersion() const;
    const LocalisedLanguage* CurrentLanguage() const { return m_currentLanguage; }

    // Writes a language file for authoring tools, under the resources folder; false when the id
    // is not a plain language id or the file cannot be written.
    bool SaveLanguageToFile(const std::string& text, const std::string& languageId);
    bool SaveLanguageStringToFile(const std::string& text, const std::string& languageId);

    // The resource path of a language's file.
    static std::string FilePath(const std::string& languageId);

private:
    const std::vector<std::string>* FindArray(const std::string& key) const;

    std::string m_currentLanguageID;
    std::map<std::string, std::unique_ptr<LocalisedLanguage>> m_languages;
    const LocalisedLanguage* m_currentLanguage = nullptr;
};

} // namespace VTLocalisation
