/*
 * Carries one impression and its revenue to the handlers of AdEvents and AdImpressionEvents, as a
 * plain record whose constructor demands every field.
 */
#pragma once

#include "ads/AdFormat.h"

#include <optional>
#include <string>
#include <utility>

namespace VTAds
{

// One impression of a mediator with its revenue, neutral of the provider.
struct CoreMediatorImpressionData
{
    // The impression's unique id (a UUID text).
    std::string AdUnitIdentifier;
    // The type is qualified because this member has the same name and hides the enum inside the
    // struct.
    std::optional<VTAds::AdFormat> AdFormat;
    // "interstitial", "reward" or "banner".
    std::optional<std::string> AdFormatStandard;
    std::string AdFormatFromProvider;
    // US dollars for this one impression.
    std::optional<double> Revenue;
    std::string JsonRepresentation;
    std::string MediatorName;
    std::string AdNetworkName;
    std::optional<std::string> AdNetworkPlacementID;
    std::optional<std::string> AdSegmentName;

    // Takes its strings by value and moves them in, so a caller can hand over temporaries without
    // a copy. The initialisers follow the fields' declaration order, which is the order in which
    // they run. jsonRepresentation, mediatorName and adNetworkName are neighbours of one type:
    // swapping them compiles and mislabels the record.
    CoreMediatorImpressionData(std::string adUnitIdentifier, std::optional<VTAds::AdFormat> adFormat,
                               std::optional<std::string> adFormatStandard, std::string adFormatFromProvider,
                               std::optional<double> revenue, std::string jsonRepresentation,
                               std::string mediatorName, std::string adNetworkName,
                               std::optional<std::string> networkPlacementID,
                               std::optional<std::string> segmentName)
        : AdUnitIdentifier(std::move(adUnitIdentifier)), AdFormat(adFormat),
          AdFormatStandard(std::move(adFormatStandard)),
          AdFormatFromProvider(std::move(adFormatFromProvider)), Revenue(revenue),
          JsonRepresentation(std::move(jsonRepresentation)), MediatorName(std::move(mediatorName)),
          AdNetworkName(std::move(adNetworkName)), AdNetworkPlacementID(std::move(networkPlacementID)),
          AdSegmentName(std::move(segmentName))
    {
    }
};

} // namespace VTAds
