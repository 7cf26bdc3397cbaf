/*
 * Keeps one shared culture that number formatting reads when it is given none. SetCurrent
 * overwrites that object, Current hands out a reference to it, and a hook registered during static
 * initialization puts the invariant separators back when the engine resets. ForLanguage only
 * builds a culture from the table below; nothing changes until its result goes to SetCurrent.
 */
#include "engine/packages/formats/NumberCulture.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cctype>

namespace engine
{

namespace
{
struct LanguageSeparators
{
    const char* language;
    const char* decimal;
    const char* group;
};

constexpr const char* kNoBreakSpace = "\xC2\xA0";
constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF";

// Languages writing other than "1,234.5".
constexpr LanguageSeparators kLanguages[] = {
    {"de", ",", "."},           {"es", ",", "."},           {"it", ",", "."},
    {"nl", ",", "."},           {"pt", ",", "."},           {"tr", ",", "."},
    {"id", ",", "."},           {"da", ",", "."},           {"el", ",", "."},
    {"ro", ",", "."},           {"vi", ",", "."},           {"hr", ",", "."},
    {"sl", ",", "."},           {"sr", ",", "."},           {"fr", ",", kNarrowNoBreakSpace},
    {"ru", ",", kNoBreakSpace}, {"uk", ",", kNoBreakSpace}, {"pl", ",", kNoBreakSpace},
    {"cs", ",", kNoBreakSpace}, {"sk", ",", kNoBreakSpace}, {"sv", ",", kNoBreakSpace},
    {"fi", ",", kNoBreakSpace}, {"nb", ",", kNoBreakSpace}, {"no", ",", kNoBreakSpace},
    {"hu", ",", kNoBreakSpace}, {"bg", ",", kNoBreakSpace},
};

// A function-local static is built on first use, so static initializers in other files can ask for
// the culture in any order.
NumberCulture& CurrentCulture()
{
    static NumberCulture current = NumberCulture::Invariant();
    return current;
}

// Every engine starts with the invariant form until told the device language.
const bool kResetsWithEngine =
    (Engine::AddResetHook([] { CurrentCulture() = NumberCulture::Invariant(); }), true);
} // namespace

const NumberCulture& NumberCulture::Invariant()
{
    static const NumberCulture invariant{"", ".", ","};
    return invariant;
}

NumberCulture NumberCulture::ForLanguage(std::string_view code)
{
    std::string language;
    // Only the part before the region counts for the lookup: "pt-BR" and "PT_br" both give "pt".
    for (const char c : code)
    {
        if (c == '-' || c == '_') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Starting from the invariant separators is what an unlisted language ends up with; `name`
    // keeps the code as it was passed.
    NumberCulture culture{std::string(code), ".", ","};
    for (const LanguageSeparators& entry : kLanguages)
        if (language == entry.language)
        {
            culture.decimalSeparator = entry.decimal;
            culture.groupSeparator = entry.group;
        }
    // Brazilian and European Portuguese agree; Swiss German does not.
    if (language == "de" && code.size() > 3 && (code.substr(3) == "CH" || code.substr(3) == "ch"))
    {
        // This has to follow the table lookup, which has just set the separators of "de".
        culture.decimalSeparator = ".";
        culture.groupSeparator = "\xE2\x80\x99";
    }
    return culture;
}

// The reference is to the shared object, so a later SetCurrent shows through it; copy it to keep a
// culture.
const NumberCulture& NumberCulture::Current()
{
    return CurrentCulture();
}

void NumberCulture::SetCurrent(NumberCulture culture)
{
    CurrentCulture() = std::move(culture);
}

} // namespace engine
