/*
 * Re-cases a randomly drawn base name by a randomly drawn digit pattern and sets it between a
 * random prefix and suffix. The base names are copied out of the shared name manager when
 * NamesScriptable is constructed, so names added there later do not reach an existing copy.
 */
#include "game/leaderboard/NameGenerator.h"

#include "game/leaderboard/LetterCase.h"
#include "game/leaderboard/RandomAINameManager.h"
#include "services/extensions/ListExtensions.h"

namespace Tazzaroll
{

NamesScriptable::NamesScriptable() : namesArray(RandomAINameManager::GetNamesArray(false)) {}

std::string NameGenerator::ApplyCapitalization(const std::string& base, const std::string& pattern)
{
    std::string out;
    const std::u32string letters = LetterCase::Decode(base);
    for (std::size_t i = 0; i < letters.size(); ++i)
    {
        const char32_t c = letters[i];
        if (!LetterCase::IsLetter(c)) continue;
        // The pattern index counts every code point of the base, dropped ones too: "o'neil" under
        // "101000" spends the second digit on the apostrophe and gives "ONeil".
        const char digit = i < pattern.size() ? pattern[i] : '\0';
        if (digit == '0')
            LetterCase::Append(out, LetterCase::ToLower(c));
        else if (digit >= '1' && digit <= '9')
            LetterCase::Append(out, LetterCase::ToUpper(c));
        else
            LetterCase::Append(out, c);
    }
    return out;
}

std::string NameGenerator::GetName() const
{
    using VTGameCore::ListExtensions;
    const std::string base = ListExtensions::GetRandom(m_names.namesArray);
    const std::string pattern = ListExtensions::GetRandom(m_nameGeneration.capitalization);
    const PrefixSuffixStruct pair = ListExtensions::GetRandom(m_nameGeneration.prefixSuffixPairs);
    return pair.prefix + ApplyCapitalization(base, pattern) + pair.suffix;
}

} // namespace Tazzaroll
