#pragma once

#include "ads/impressions/ImpressionDataWrapperBase.h"
#include "platform/ads/MediationSdk.h"

#include <string>

namespace VTAds
{

// The impression wrapper over the mediation SDK's ad info.
class MediationImpressionDataWrapper : public ImpressionDataWrapperBase<platform::ads::MediationSdk::AdInfo>
{
public:
    using AdInfo = platform::ads::MediationSdk::AdInfo;

    // The member name of the all-competitors text a lone impression makes of its own JSON.
    static constexpr const char* MEDIATOR_NAME = "MEDIATION";
    static constexpr const char* EMPTY_JSON = R"({"Error": "Mediator Json Empty for Mediator"})";

    bool IsLoading() const { return m_loading; }

    const CoreCompetitorImpressionData& GetCompetitorImpressionData() override;
    // A new unique id, loading over.
    void AdLoaded(const std::optional<AdInfo>& impressionData) override;
    // Only the ad info changes.
    void AdPaid(const std::optional<AdInfo>& impressionData) override;
    // None without ad info or for a revenue of exactly 0.
    std::optional<double> GetRevenue() const override;
    std::string GetJsonRepresentation() const override;

    // A random UUID in its lower-case 36-character text form.
    static std::string NewUniqueId();
};

} // namespace VTAds
