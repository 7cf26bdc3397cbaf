#pragma once

#include "core/behaviour/MonoSingleton.h"

#include <string>
#include <vector>

namespace Tazzaroll
{

// A prefix and a suffix put around a generated name; either may be empty.
struct PrefixSuffixStruct
{
    std::string prefix;
    std::string suffix;
};

// The base names an opponent's name is drawn from.
struct NamesScriptable
{
    std::vector<std::string> namesArray;
    // The main opponent list of the name manager.
    NamesScriptable();
};

// How a base name is dressed: capitalisation patterns (one digit 0 or 1 per letter position)
// and prefix and suffix pairs.
struct NameGenerationScriptable
{
    std::vector<PrefixSuffixStruct> prefixSuffixPairs;
    std::vector<std::string> capitalization;
};

// Makes a fresh opponent name: a random base name re-cased by a random pattern, between a
// random prefix and suffix.
class NameGenerator : public VTCore::MonoSingleton<NameGenerator>
{
    ENGINE_COMPONENT(NameGenerator, "Tazzaroll.NameGenerator")
public:
    NamesScriptable m_names;
    NameGenerationScriptable m_nameGeneration;

    std::string GetName() const;

    // The re-casing step alone: letters upper-cased where the pattern's digit is not 0 and
    // lower-cased where it is 0; characters that are not letters are dropped. A letter past the
    // pattern's end, or under a character that is not a digit, keeps its case.
    static std::string ApplyCapitalization(const std::string& base, const std::string& pattern);

protected:
    void Init() override {}
};

} // namespace Tazzaroll
