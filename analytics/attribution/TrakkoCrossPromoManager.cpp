/*
 * Hands cross-promotion clicks and impressions to the attribution SDK and tells the caller how a
 * click went. One click callback at most is kept at a time; it is answered once and then dropped.
 * Store links come in through the events listener, so TrakkoEventsListener::Initialise has to have
 * run before a click for there to be a listener to pass on.
 */
#include "analytics/attribution/TrakkoCrossPromoManager.h"

#include "analytics/attribution/TrakkoEventsListener.h"
#include "platform/attribution/TrakkoSdk.h"

#include <utility>

namespace VTAttribution::Attribution
{

using platform::attribution::TrakkoSdk;

TrakkoCrossPromoManager::TrakkoCrossPromoManager()
{
    m_storeLinkToken = TrakkoEventsListener::OnOpenStoreLinkGenerated.Add(
        [this](const std::optional<std::string>& link) { OnOpenStoreLinkGenerated(link); });
}

TrakkoCrossPromoManager::~TrakkoCrossPromoManager()
{
    // The handler holds a bare this, so it must not outlive the object.
    TrakkoEventsListener::OnOpenStoreLinkGenerated.Remove(m_storeLinkToken);
}

void TrakkoCrossPromoManager::AttributeClick(const CrossPromoAttributionInfo* info,
                                             CrossPromoClickCallback callback)
{
    m_clickAttributionCallback = std::move(callback);
    if (!info)
    {
        CallClickAttributionCallback(false, std::nullopt);
        return;
    }
    // Success here means that the SDK has been asked; no link is known yet, so the callback gets
    // none.
    TrakkoSdk::AttributeAndOpenStore(info->AppId, info->Campaign, info->Params,
                                     TrakkoEventsListener::Instance());
    CallClickAttributionCallback(true, std::nullopt);
}

void TrakkoCrossPromoManager::AttributeImpression(const CrossPromoAttributionInfo* info)
{
    if (info) TrakkoSdk::RecordCrossPromoteImpression(info->AppId, info->Campaign, info->Params);
}

void TrakkoCrossPromoManager::CallClickAttributionCallback(bool success,
                                                           const std::optional<std::string>& link)
{
    if (!m_clickAttributionCallback) return;
    // Forgotten first, so that a callback that starts another click keeps its own.
    CrossPromoClickCallback callback = std::move(m_clickAttributionCallback);
    // A move need not leave the source empty, and the check above relies on it.
    m_clickAttributionCallback = nullptr;
    callback(success, link);
}

void TrakkoCrossPromoManager::OnOpenStoreLinkGenerated(const std::optional<std::string>& link)
{
    CallClickAttributionCallback(link.has_value(), link);
}

} // namespace VTAttribution::Attribution
