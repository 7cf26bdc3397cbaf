#pragma once

#include <string>
#include <string_view>

namespace engine
{

// The separators numbers are written with. The invariant form writes "1,234.5"; a language
// gives its own ("1.234,5" in German). The current culture is what formatting uses when told
// nothing else; the platform sets it from the device language, and
// a new engine starts from the invariant form.
struct NumberCulture
{
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static const NumberCulture& Invariant();
    // By an ISO 639-1 language code, optionally with a region ("de", "pt-BR", "fr_FR"); an
    // unknown language writes as the invariant form does.
    static NumberCulture ForLanguage(std::string_view code);

    static const NumberCulture& Current();
    static void SetCurrent(NumberCulture culture);
};

} // namespace engine
