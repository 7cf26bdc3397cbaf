#pragma once

#include <memory>
#include <string>
#include <vector>

namespace VTLocalisation
{

class LocalisationManager;

// The texts of the player's language. Initialise picks the language from the device's
// language code; lookups never format, callers fill "{0}" placeholders afterwards.
// Main thread only.
class TextManager
{
public:
    // Debugging switch: every text and array entry reads DEBUG_MISSING_STRING_TEXT.
    static bool DEBUG_TEST_MISSING_STRINGS;
    static constexpr const char* DEBUG_MISSING_STRING_TEXT = "_0_";

    TextManager();
    ~TextManager();
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    void Initialise();
    void InitializeInGame();

    // "-KEY NOT FOUND-" for a key without a text, also before Initialise.
    std::string Get(const std::string& key) const;
    std::string Get(const std::string& key, int index) const;
    std::string GetRandom(const std::string& key) const;
    int Count(const std::string& key) const;
    std::vector<std::string> GetAll(const std::string& key) const;
    bool Contains(const std::string& key) const;

    void SetCurrentLanguage(const std::string& deviceLanguage);
    std::string GetCurrentLanguage() const;

    LocalisationManager* localisationManager() const { return m_localisationManager.get(); }

private:
    std::string DeviceLanguageCode() const;

    std::unique_ptr<LocalisationManager> m_localisationManager;
};

} // namespace VTLocalisation
