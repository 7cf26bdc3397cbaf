/*
 * Serves localised strings by key through an owned LocalisationManager, which Initialise creates,
 * or SetCurrentLanguage if it is called first. Lookups also work before either call: they give the
 * fallback text, an empty list or a count of zero. The static debug switch replaces the results of
 * Get and GetRandom, even while no manager exists.
 */
#include "services/localisation/TextManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "services/localisation/LocalisationManager.h"

namespace VTLocalisation
{

bool TextManager::DEBUG_TEST_MISSING_STRINGS = false;

namespace
{
// The comma expression registers the hook during static initialisation and then yields true, so
// the engine's reset turns the debug switch off again.
const bool s_resetRegistered =
    (engine::Engine::AddResetHook([] { TextManager::DEBUG_TEST_MISSING_STRINGS = false; }), true);
} // namespace

TextManager::TextManager()
{
    (void)s_resetRegistered;
}
TextManager::~TextManager() = default;

// Gives empty text when the core is missing or reports no code; SetLanguage then has to choose.
std::string TextManager::DeviceLanguageCode() const
{
    auto* core = VTCore::Zirodadu::Core();
    return core ? core->DeviceGetLanguageCode().value_or("") : "";
}

void TextManager::Initialise()
{
    m_localisationManager = std::make_unique<LocalisationManager>();
    m_localisationManager->SetLanguage(DeviceLanguageCode());
}

void TextManager::InitializeInGame()
{
    // Reads the device language again into the existing manager; before Initialise this does
    // nothing.
    if (m_localisationManager) m_localisationManager->SetLanguage(DeviceLanguageCode());
}

std::string TextManager::Get(const std::string& key) const
{
    if (DEBUG_TEST_MISSING_STRINGS) return DEBUG_MISSING_STRING_TEXT;
    if (!m_localisationManager) return LocalisationManager::FALLBACK_TEXT;
    return m_localisationManager->GetString(key);
}

std::string TextManager::Get(const std::string& key, int index) const
{
    if (DEBUG_TEST_MISSING_STRINGS) return DEBUG_MISSING_STRING_TEXT;
    if (!m_localisationManager) return LocalisationManager::FALLBACK_TEXT;
    return m_localisationManager->GetArrayEntry(key, index);
}

std::string TextManager::GetRandom(const std::string& key) const
{
    // The draw comes before the debug check, so the switch does not change how many random numbers
    // are used. A missing manager counts zero, which skips the draw and keeps index 0.
    const int count = Count(key);
    const int index = count > 0 ? engine::Random::Range(0, count) : 0;
    if (DEBUG_TEST_MISSING_STRINGS) return DEBUG_MISSING_STRING_TEXT;
    if (!m_localisationManager) return LocalisationManager::FALLBACK_TEXT;
    return m_localisationManager->GetArrayEntry(key, index);
}

int TextManager::Count(const std::string& key) const
{
    return m_localisationManager ? m_localisationManager->GetArrayCount(key) : 0;
}

std::vector<std::string> TextManager::GetAll(const std::string& key) const
{
    return m_localisationManager ? m_localisationManager->GetArray(key) : std::vector<std::string>{};
}

bool TextManager::Contains(const std::string& key) const
{
    return m_localisationManager && m_localisationManager->ContainsKey(key);
}

void TextManager::SetCurrentLanguage(const std::string& deviceLanguage)
{
    // Creating the manager here lets a language be set before Initialise; a later Initialise
    // replaces it and goes back to the device's language.
    if (!m_localisationManager) m_localisationManager = std::make_unique<LocalisationManager>();
    m_localisationManager->SetLanguage(deviceLanguage);
}

std::string TextManager::GetCurrentLanguage() const
{
    return m_localisationManager ? m_localisationManager->GetCurrentLanguage()
                                 : LocalisationManager::DEFAULT_LANGUAGE_ID;
}

} // namespace VTLocalisation
