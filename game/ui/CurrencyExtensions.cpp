/*
 * Looks up a currency code in a map built from a static table on first use. ConvertISOToSymbol
 * asks currencySymbolMap for the map, whose first call runs PopulateCurrencySymbolMap; later calls
 * reuse the result. A new currency takes one new row in the table. The symbols are UTF-8 strings,
 * so their length in bytes can exceed the number of characters shown.
 */
#include "game/ui/CurrencyExtensions.h"

namespace Tazzaroll
{

namespace
{
// UTF-8 text from a u8 literal (char8_t in C++20).
std::string Utf8(const char8_t* text)
{
    // In C++20 char8_t is its own type and does not convert to const char*, so the pointer is
    // cast; the aliasing rules allow reading bytes through char. The bytes stay the same, and the
    // copy ends at the terminating zero.
    return std::string(reinterpret_cast<const char*>(text));
}
} // namespace

std::string CurrencyExtensions::ConvertISOToSymbol(const std::string& isoCurrencyCode)
{
    const auto& map = currencySymbolMap();
    // find is used because operator[] would insert an unknown code and cannot be called on a const
    // map. "EUR" gives the euro sign, "XXX" an empty string. The result is a copy that the caller
    // owns.
    const auto found = map.find(isoCurrencyCode);
    return found == map.end() ? std::string() : found->second;
}

const std::map<std::string, std::string>& CurrencyExtensions::currencySymbolMap()
{
    // A function-local static is initialised once even when several threads make the first call
    // together. Filling a local map inside the lambda lets the shared one be const, and the
    // returned reference stays valid until static destruction at exit.
    static const std::map<std::string, std::string> map = []
    {
        std::map<std::string, std::string> filled;
        PopulateCurrencySymbolMap(filled);
        return filled;
    }();
    return map;
}

void CurrencyExtensions::PopulateCurrencySymbolMap(std::map<std::string, std::string>& map)
{
    // Several symbols use Cyrillic or Arabic letters that look like Latin ones or read right to
    // left; they are written as code points so that no editor turns them into look-alikes.
    static constexpr struct
    {
        const char* code;
        const char8_t* symbol;
    } ENTRIES[] = {
        {"AED", u8"\u062F.\u0625"},
        {"AFN", u8"\u060B"},
        {"ALL", u8"L"},
        {"AMD", u8"\u058F"},
        {"ANG", u8"\u0192"},
        {"AOA", u8"Kz"},
        {"ARS", u8"$"},
        {"AUD", u8"$"},
        {"AWG", u8"\u0192"},
        {"AZN", u8"\u20BC"},
        {"BAM", u8"KM"},
        {"BBD", u8"$"},
        {"BDT", u8"\u09F3"},
        {"BGN", u8"\u043B\u0432"},
        {"BHD", u8".\u062F.\u0628"},
        {"BIF", u8"FBu"},
        {"BMD", u8"$"},
        {"BND", u8"$"},
        {"BOB", u8"Bs."},
        {"BRL", u8"R$"},
        {"BSD", u8"$"},
        {"BTN", u8"Nu."},
        {"BWP", u8"P"},
        {"BYN", u8"Br"},
        {"BZD", u8"BZ$"},
        {"CAD", u8"$"},
        {"CDF", u8"FC"},
        {"CHF", u8"CHF"},
        {"CLP", u8"$"},
        {"CNY", u8"\u00A5"},
        {"COP", u8"$"},
        {"CRC", u8"\u20A1"},
        {"CUP", u8"\u20B1"},
        {"CVE", u8"$"},
        {"CZK", u8"K\u010D"},
        {"DJF", u8"Fdj"},
        {"DKK", u8"kr"},
        {"DOP", u8"RD$"},
        {"DZD", u8"\u062F.\u062C"},
        {"EGP", u8"\u00A3"},
        {"ERN", u8"Nfk"},
        {"ETB", u8"Br"},
        {"EUR", u8"\u20AC"},
        {"FJD", u8"$"},
        {"FKP", u8"\u00A3"},
        {"FOK", u8"kr"},
        {"GBP", u8"\u00A3"},
        {"GEL", u8"\u20BE"},
        {"GHS", u8"\u20B5"},
        {"GIP", u8"\u00A3"},
        {"GMD", u8"D"},
        {"GNF", u8"FG"},
        {"GTQ", u8"Q"},
        {"GYD", u8"$"},
        {"HKD", u8"$"},
        {"HNL", u8"L"},
        {"HRK", u8"kn"},
        {"HTG", u8"G"},
        {"HUF", u8"Ft"},
        {"IDR", u8"Rp"},
        {"ILS", u8"\u20AA"},
        {"INR", u8"\u20A8"},
        {"IQD", u8"\u0639.\u062F"},
        {"IRR", u8"\uFDFC"},
        {"ISK", u8"kr"},
        {"JMD", u8"J$"},
        {"JOD", u8"\u062F.\u0627"},
        {"JPY", u8"\u00A5"},
        {"KES", u8"Ksh"},
        {"KGS", u8"\u0441"},
        {"KHR", u8"\u17DB"},
        {"KID", u8"$"},
        {"KRW", u8"\u20A9"},
        {"KWD", u8"\u062F.\u0643"},
        {"KYD", u8"$"},
        {"KZT", u8"\u20B8"},
        {"LAK", u8"\u20AD"},
        {"LBP", u8"\u0644.\u0644"},
        {"LKR", u8"\u20A8"},
        {"LRD", u8"$"},
        {"LSL", u8"L"},
        {"LYD", u8"\u0644.\u062F"},
        {"MAD", u8"\u062F.\u0645."},
        {"MDL", u8"L"},
        {"MGA", u8"Ar"},
        {"MKD", u8"\u0434\u0435\u043D"},
        {"MMK", u8"K"},
        {"MNT", u8"\u20AE"},
        {"MOP", u8"MOP$"},
        {"MRU", u8"UM"},
        {"MUR", u8"\u20A8"},
        {"MVR", u8"\u0783."},
        {"MWK", u8"MK"},
        {"MXN", u8"$"},
        {"MYR", u8"RM"},
        {"MZN", u8"MT"},
        {"NAD", u8"$"},
        {"NGN", u8"\u20A6"},
        {"NIO", u8"C$"},
        {"NOK", u8"kr"},
        {"NPR", u8"\u20A8"},
        {"NZD", u8"$"},
        {"OMR", u8"\uFDFC"},
        {"PAB", u8"B/."},
        {"PEN", u8"S/."},
        {"PGK", u8"K"},
        {"PHP", u8"\u20B1"},
        {"PKR", u8"\u20A8"},
        {"PLN", u8"z\u0142"},
        {"PYG", u8"\u20B2"},
        {"QAR", u8"\u0631.\u0642"},
        {"RON", u8"lei"},
        {"RSD", u8"\u0434\u0438\u043D."},
        {"RUB", u8"\u20BD"},
        {"RWF", u8"FRw"},
        {"SAR", u8"\u0631.\u0633"},
        {"SBD", u8"$"},
        {"SCR", u8"\u20A8"},
        {"SDG", u8"\u00A3"},
        {"SEK", u8"kr"},
        {"SGD", u8"$"},
        {"SLL", u8"Le"},
        {"SOS", u8"Sh"},
        {"SRD", u8"$"},
        {"SSP", u8"\u00A3"},
        {"STN", u8"Db"},
        {"SYP", u8"\u0644.\u0633"},
        {"SZL", u8"L"},
        {"THB", u8"\u0E3F"},
        {"TJS", u8"\u0405\u041C"},
        {"TMT", u8"T"},
        {"TND", u8"\u062F.\u062A"},
        {"TOP", u8"T$"},
        {"TRY", u8"\u20BA"},
        {"TTD", u8"TT$"},
        {"TWD", u8"NT$"},
        {"TZS", u8"Sh"},
        {"UAH", u8"\u20B4"},
        {"UGX", u8"USh"},
        {"USD", u8"$"},
        {"UYU", u8"$U"},
        {"UZS", u8"\u0441\u045E\u043C"},
        {"VES", u8"Bs."},
        {"VND", u8"\u20AB"},
        {"VUV", u8"Vt"},
        {"WST", u8"T"},
        {"XAF", u8"FCFA"},
        {"XCD", u8"$"},
        {"XOF", u8"CFA"},
        {"XPF", u8"CFP"},
        {"YER", u8"\uFDFC"},
        {"ZAR", u8"R"},
        {"ZMW", u8"ZK"},
        {"ZWL", u8"Z$"},
    };
    // emplace keeps the first entry for a key, so a second row with the same code would be dropped
    // without notice. Row order does not matter otherwise, as the map sorts by code. Several codes
    // share a symbol, such as $ for AUD, CAD and USD, so a symbol cannot be turned back into a
    // code.
    for (const auto& entry : ENTRIES)
        map.emplace(entry.code, Utf8(entry.symbol));
}

} // namespace Tazzaroll
