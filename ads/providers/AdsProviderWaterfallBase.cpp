/*
 * Runs the auction between the providers of one ad format. The format's subclass supplies a
 * pending impression record per provider; the revenue in it decides who is ready, who wins and who
 * is runner-up. Choosing a winner also writes to it: the runner-up's bid and name and a JSON
 * summary of the impressions go to the selected provider before it is returned. The summary is
 * capped in size, then rewritten so that JSON held as quoted text becomes nested objects.
 */
#include "ads/providers/AdsProviderWaterfallBase.h"

#include "ads/providers/AdsProviderBase.h"
#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"

#include <algorithm>

namespace VTAds
{

namespace
{

// The leftmost "{" that a "}" follows on its line, to the last "}" of that line: the greedy
// match of ({.*}) where the dot stops at line breaks. Found by hand, as a regular expression
// engine may recurse per character and overflow the stack on a long text.
std::optional<std::pair<std::size_t, std::size_t>> FindBracedSpan(const std::string& text, std::size_t from)
{
    // With the text "a{b}c}d" from 0 the result is (1, 6), which covers "{b}c}"; the end is one
    // past the last brace.
    std::size_t pos = from;
    while (pos < text.size())
    {
        const std::size_t open = text.find('{', pos);
        if (open == std::string::npos) return std::nullopt;
        std::size_t lineEnd = text.find_first_of("\n\r", open);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::size_t close = text.rfind('}', lineEnd - 1);
        if (close != std::string::npos && close > open) return std::make_pair(open, close + 1);
        // No "}" follows the leftmost "{" on this line, so a later "{" on it cannot match either
        // and the search moves to the next line.
        pos = lineEnd + 1;
    }
    return std::nullopt;
}

// Unwraps objects stored as quoted text: {"a":"{\"b\":1}"} loses the quote before the inner "{"
// and the one after its "}", then the backslashes, and becomes {"a":{"b":1}}. Braces are not
// removed, so a span that starts and ends with them still does afterwards.
std::string CleanNestedJson(const std::string& captured)
{
    std::string cleaned;
    cleaned.reserve(captured.size());
    for (std::size_t i = 0; i < captured.size(); ++i)
    {
        const char c = captured[i];
        // Neighbours are looked up in the input, not in the output built so far, so a dropped
        // quote does not affect the test of the next character.
        if (c == '"' &&
            ((i + 1 < captured.size() && captured[i + 1] == '{') || (i > 0 && captured[i - 1] == '}')))
            continue;
        cleaned += c;
    }
    std::erase(cleaned, '\\');
    return cleaned;
}

} // namespace

// The order of adding matters later, as the earlier provider wins when revenues are equal. The
// pointer is kept, so the provider must outlive its use here.
void AdsProviderWaterfallBase::AddProviderToTheWaterfall(AdsProviderBase* provider)
{
    if (!provider || IsProviderInTheWaterfall(provider->GetProviderName())) return;
    m_listOfProviders.push_back(provider);
}

bool AdsProviderWaterfallBase::IsProviderInTheWaterfall(const std::string& providerName) const
{
    return std::any_of(m_listOfProviders.begin(), m_listOfProviders.end(),
                       [&](const AdsProviderBase* p) { return p && p->GetProviderName() == providerName; });
}

// Call this to choose a provider for use, as it also refreshes the winner's competitor data. With
// two or more providers the result is null when none has a revenue.
AdsProviderBase* AdsProviderWaterfallBase::GetWinningProviderToUse()
{
    if (m_listOfProviders.empty()) return nullptr;
    // A lone provider is returned without a readiness check, so it can be asked to load even while
    // it holds no ad.
    if (m_listOfProviders.size() == 1)
    {
        SetCompetitorsBidAndData(m_listOfProviders.front(), nullptr);
        return m_listOfProviders.front();
    }
    AdsProviderBase* winner = GetWinnerProvider();
    if (!winner) return nullptr;
    SetCompetitorsBidAndData(winner, GetRunnerUpProvider(winner));
    return winner;
}

// Holds no stored choice: the auction runs again, with its writes to the winner, and the answer
// can change between calls.
AdsProviderBase* AdsProviderWaterfallBase::GetCurrentProviderInUse()
{
    return GetWinningProviderToUse();
}

std::optional<double> AdsProviderWaterfallBase::RevenueOf(AdsProviderBase* provider)
{
    const auto record = GetCoreImpressionData(provider);
    return record ? record->Revenue : std::nullopt;
}

// Only a strictly higher revenue replaces the best so far: with 2.0, 3.0 and 3.0 the second
// provider wins. The null test lets the first ready provider in even at a revenue of 0.
AdsProviderBase* AdsProviderWaterfallBase::GetWinnerProvider()
{
    AdsProviderBase* best = nullptr;
    double bestRevenue = 0.0;
    for (AdsProviderBase* provider : GetListOfReadyProviders())
    {
        const double revenue = RevenueOf(provider).value_or(0.0);
        if (!best || revenue > bestRevenue)
        {
            best = provider;
            bestRevenue = revenue;
        }
    }
    return best;
}

// Same ranking as for the winner, but providers are left out by name rather than by pointer. Null
// when nobody else is ready.
AdsProviderBase* AdsProviderWaterfallBase::GetRunnerUpProvider(AdsProviderBase* winner)
{
    AdsProviderBase* candidate = nullptr;
    double candidateRevenue = 0.0;
    for (AdsProviderBase* provider : GetListOfReadyProviders())
    {
        if (AdsProviderBase::DoProvidersNamesMatch(provider, winner)) continue;
        const double revenue = RevenueOf(provider).value_or(0.0);
        if (!candidate || revenue > candidateRevenue)
        {
            candidate = provider;
            candidateRevenue = revenue;
        }
    }
    return candidate;
}

// Keeps the waterfall's order, on which the choice between equal revenues depends.
std::vector<AdsProviderBase*> AdsProviderWaterfallBase::GetListOfReadyProviders()
{
    std::vector<AdsProviderBase*> ready;
    for (AdsProviderBase* provider : m_listOfProviders)
        if (IsProviderRevenueReady(provider)) ready.push_back(provider);
    return ready;
}

bool AdsProviderWaterfallBase::IsProviderRevenueReady(AdsProviderBase* provider)
{
    return RevenueOf(provider).has_value();
}

// False when either side has no revenue, so an unknown bid neither beats nor loses to another.
bool AdsProviderWaterfallBase::IsCompetitorRevenueBigger(AdsProviderBase* provider,
                                                         AdsProviderBase* competitor)
{
    const auto own = RevenueOf(provider);
    const auto other = RevenueOf(competitor);
    return own && other && *other > *own;
}

CoreCompetitorImpressionData
AdsProviderWaterfallBase::GetCompetitorData(std::optional<double> competitorBestBid,
                                            const std::string& competitorName,
                                            const std::optional<std::string>& allCompetitorsAuctionResultJson)
{
    return CoreCompetitorImpressionData(competitorBestBid, competitorName, allCompetitorsAuctionResultJson);
}

void AdsProviderWaterfallBase::SetCompetitorsBidAndData(AdsProviderBase* selectedProvider,
                                                        AdsProviderBase* runnerUpProvider)
{
    std::optional<double> bestBid;
    std::string name;
    if (runnerUpProvider)
    {
        // The revenue is read afresh, and the name is filled in only with a bid, so the winner
        // never receives a competitor's name without its price.
        bestBid = RevenueOf(runnerUpProvider);
        if (bestBid) name = runnerUpProvider->GetProviderName();
    }
    SetCompetitorData(GetCompetitorData(bestBid, name, GetAllCompetitorsJson()), selectedProvider);
}

std::int64_t AdsProviderWaterfallBase::GetMediatorJsonMaxCount()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    const auto* adSettings = settings ? settings->GetAdSettings() : nullptr;
    // A setting of 0 counts as not set and gives the default, as do absent settings.
    if (adSettings && adSettings->mediatorJsonMaxCount != 0) return adSettings->mediatorJsonMaxCount;
    return JSON_MAX_CHARACTER_COUNT;
}

// The length of each text is added to the total even when the text is left out, so once the cap is
// passed all later providers get an error entry. With a cap of 4000 and texts of 2500 and 2000
// characters, the first is stored and the second is replaced by an error that reports size 4500.
std::optional<std::string> AdsProviderWaterfallBase::GetAllCompetitorsJson()
{
    VTCore::VariantTable table;
    int counter = 1;
    std::int64_t total = 0;
    const std::int64_t cap = GetMediatorJsonMaxCount();
    for (AdsProviderBase* provider : m_listOfProviders)
    {
        const auto record = GetCoreImpressionData(provider);
        std::string key;
        // The counter is shared by unnamed keys and stored entries: a first unnamed provider with
        // a text becomes "mediator1" and moves it on to 3.
        if (!record || record->MediatorName.empty())
            key = "mediator" + std::to_string(counter++);
        else
            key = record->MediatorName;
        const std::string value = record ? record->JsonRepresentation : std::string();
        total += static_cast<std::int64_t>(value.size());
        if (!value.empty() && total <= cap)
        {
            // A second provider of the same name keeps its own entry.
            if (table.Contains(key)) key += std::to_string(counter);
            table.Set(key, VTCore::Variant(value));
            ++counter;
        }
        else if (total > cap)
        {
            table.Set(key + std::to_string(counter),
                      VTCore::Variant(R"({"Error": "Json Size Too Big, Size: )" + std::to_string(total) +
                                      " For " + key + "\"}"));
        }
    }
    // Reached with 0 only when no provider had a text, as error entries need a total above the
    // cap.
    if (total == 0) return std::nullopt;
    const auto encoded = VTCore::JsonSerializer::JsonEncode(VTCore::Variant(std::move(table)));
    if (!encoded) return std::nullopt;
    return BeautifyJsonSubstring(*encoded);
}

std::string AdsProviderWaterfallBase::BeautifyJsonSubstring(const std::string& str)
{
    const auto first = FindBracedSpan(str, 0);
    if (!first) return str;
    const std::string cleaned = CleanNestedJson(str.substr(first->first, first->second - first->first));
    bool success = false;
    const VTCore::Variant parsed = VTCore::JsonSerializer::JsonDecode(cleaned, success);
    const auto encoded = success ? VTCore::JsonSerializer::JsonEncode(parsed) : std::nullopt;
    std::string replacement;
    // If the cleaned span does not parse, its outer braces are set aside and the inside is tried
    // alone. Each round is at least two characters shorter, and text without a braced span comes
    // back unchanged, so the recursion ends.
    if (!encoded || *encoded == "null")
        replacement = "{" + BeautifyJsonSubstring(cleaned.substr(1, cleaned.size() - 2)) + "}";
    else
        replacement = *encoded;

    std::string result;
    result.reserve(str.size());
    std::size_t pos = 0;
    for (auto span = first; span; span = FindBracedSpan(str, pos))
    {
        result.append(str, pos, span->first - pos);
        result += replacement;
        pos = span->second;
    }
    result.append(str, pos, std::string::npos);
    return result;
}

} // namespace VTAds
