/*
 * Turns the mediation SDK's ad info into what the reports need: a revenue, a JSON text, competitor
 * data and a unique id. AdLoaded stores the info under a fresh id and ends the load, AdPaid swaps
 * the info under the same id, and the getters work from the info stored last.
 */
#include "ads/impressions/MediationImpressionDataWrapper.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"

#include <array>
#include <cstdint>
#include <random>

namespace VTAds
{

const CoreCompetitorImpressionData& MediationImpressionDataWrapper::GetCompetitorImpressionData()
{
    // Competitor data set beforehand is returned as it is. Otherwise the impression supplies its
    // own JSON as the single member MEDIATOR_NAME, stored in the wrapper because the method
    // returns a reference.
    if (!m_competitorImpressionData)
        m_competitorImpressionData.emplace(std::nullopt, std::string(),
                                           std::string("{\"") + MEDIATOR_NAME +
                                               "\":" + GetJsonRepresentation() + "}");
    return *m_competitorImpressionData;
}

void MediationImpressionDataWrapper::AdLoaded(const std::optional<AdInfo>& impressionData)
{
    m_impressionData = impressionData;
    m_adUniqueId = NewUniqueId();
    m_loading = false;
    m_loadedTime = Now();
}

void MediationImpressionDataWrapper::AdPaid(const std::optional<AdInfo>& impressionData)
{
    m_impressionData = impressionData;
}

std::optional<double> MediationImpressionDataWrapper::GetRevenue() const
{
    // The JSON text does not share this rule: it carries a revenue of 0 as it is.
    if (!m_impressionData || m_impressionData->revenue == 0.0) return std::nullopt;
    return m_impressionData->revenue;
}

std::string MediationImpressionDataWrapper::GetJsonRepresentation() const
{
    if (!m_impressionData) return EMPTY_JSON;
    const AdInfo& ad = *m_impressionData;
    VTCore::VariantTable table;
    table.Set("ad_unit_identifier", VTCore::Variant(ad.adUnitIdentifier));
    table.Set("ad_format", VTCore::Variant(ad.adFormat));
    table.Set("creative_identifier", VTCore::Variant(ad.creativeIdentifier));
    table.Set("network_name", VTCore::Variant(ad.networkName));
    table.Set("network_placement", VTCore::Variant(ad.networkPlacement));
    table.Set("placement", VTCore::Variant(ad.placement));
    table.Set("revenue", VTCore::Variant(ad.revenue));
    table.Set("revenue_precision", VTCore::Variant(ad.revenuePrecision));
    table.Set("country_code",
              VTCore::Variant(platform::ads::MediationSdk::GetSdkConfiguration().countryCode));
    // A failed encoding gives the same error object as missing ad info, so callers can embed the
    // result as a JSON value in both cases.
    return VTCore::JsonSerializer::JsonEncode(VTCore::Variant(std::move(table))).value_or(EMPTY_JSON);
}

std::string MediationImpressionDataWrapper::NewUniqueId()
{
    // Ids must differ between devices and launches, so they do not come from the engine's
    // seeded generator.
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8)
    {
        const std::uint64_t value = generator();
        for (std::size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(value >> (8 * j));
    }
    // The upper half of byte 6 becomes 4 and the top two bits of byte 8 become binary 10: 0xAB
    // turns into 0x4B, 0xFF into 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // variant 1
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        // Hyphens before bytes 4, 6, 8 and 10 group the digits 8-4-4-4-12; 32 digits and 4 hyphens
        // make the 36 characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace VTAds
