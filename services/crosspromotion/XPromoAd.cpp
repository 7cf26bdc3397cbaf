/*
 * Keeps the campaigns of one ad in impression order and tracks which one is current. The
 * constructor sorts them, takes the ad's id and type from the first, and for a testing ad restores
 * the saved rotation. GetProbability, Campaign and BidComparer then read the current campaign, and
 * CampaignDisplayed changes what they see, by moving a testing ad on or by zeroing another ad's
 * bid. Index and time stamps are written to the save store as they change, if there is a core and
 * a campaign id.
 */
#include "services/crosspromotion/XPromoAd.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/buckets/BucketAds.h"
#include "core/time/TimeUtils.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace VTCrossPromotion
{

int XPromoAd::s_campaignIndexResetTime = 0;

namespace
{

// The comma expression registers the reset hook during static initialisation and gives the
// constant a value.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&XPromoAd::ResetStaticState), true);

constexpr const char* NO_CURRENT_CAMPAIGN = "none";

VTCore::Variant TableOrNull(std::optional<VTCore::VariantTable> table)
{
    return table ? VTCore::Variant(std::move(*table)) : VTCore::Variant();
}

} // namespace

XPromoAd::XPromoAd(XPromoCreative creative, std::vector<XPromoCampaign> campaigns)
    : m_creative(std::move(creative)), m_campaigns(std::move(campaigns))
{
    (void)s_resetRegistered;
    m_adType = XPromoCreativeExtensions::GetAdType(m_creative);
    // Must come before front() is read below, since the first campaign decides id and type. The
    // stable sort keeps campaigns with equal impressionIndex in the order they were given.
    std::stable_sort(m_campaigns.begin(), m_campaigns.end(),
                     [](const XPromoCampaign& a, const XPromoCampaign& b)
                     { return a.impressionIndex < b.impressionIndex; });
    if (!m_campaigns.empty())
    {
        m_campaignID = m_campaigns.front().campaignID;
        m_campaignType = XPromoCampaignExtensions::GetCampaignType(m_campaigns.front());
    }
    // One time stamp per campaign, so a single HasCampaign check covers both vectors.
    // ReadCampaignIndex fills only existing slots and therefore has to run after this.
    m_campaignIndexTimestamps.assign(m_campaigns.size(), 0);
    if (IsTestingAd()) ReadCampaignIndex();
}

void XPromoAd::ResetStaticState()
{
    s_campaignIndexResetTime = 0;
}

bool XPromoAd::IsTestingAd() const
{
    using Type = XPromoCampaignExtensions::CampaignType;
    return m_campaignType == Type::TESTING || m_campaignType == Type::BOOST;
}

bool XPromoAd::HasCampaign(int index) const
{
    // The index can come from the save store and lie past a campaign list that is now shorter. The
    // sign is tested first because a negative value would turn into a huge size_t.
    return index >= 0 && static_cast<std::size_t>(index) < m_campaigns.size();
}

std::string XPromoAd::TimestampSubKey(int index) const
{
    // Requires a campaign id; the callers check for one first. Id "abc" with index 2 gives
    // "abc_2".
    return *m_campaignID + "_" + std::to_string(index);
}

// The rotation is kept under the campaign id; an ad without one keeps it in memory only, so that
// such ads do not share one stored rotation.
void XPromoAd::ReadCampaignIndex()
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    if (!core || !m_campaignID) return;
    m_campaignIndex = core->GetInt(VTCore::BucketAds::CAMPAIGN_INDEX, 0, *m_campaignID);
    for (std::size_t i = 0; i < m_campaignIndexTimestamps.size(); ++i)
        m_campaignIndexTimestamps[i] = core->GetLong(VTCore::BucketAds::CAMPAIGN_INDEX_TIMESTAMP, 0,
                                                     TimestampSubKey(static_cast<int>(i)));
}

void XPromoAd::SaveCampaignIndex()
{
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    if (core && m_campaignID) core->SetInt(VTCore::BucketAds::CAMPAIGN_INDEX, m_campaignIndex, *m_campaignID);
}

std::int64_t XPromoAd::GetCampaignIndexTimestamp(int index) const
{
    return HasCampaign(index) ? m_campaignIndexTimestamps[static_cast<std::size_t>(index)] : 0;
}

void XPromoAd::SetCampaignIndexTimestamp(int index, std::int64_t timestamp)
{
    if (!HasCampaign(index)) return;
    // Memory is updated before the store is looked up, so the rotation works for the session
    // without a core or an id.
    m_campaignIndexTimestamps[static_cast<std::size_t>(index)] = timestamp;
    VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    if (core && m_campaignID)
        core->SetLong(VTCore::BucketAds::CAMPAIGN_INDEX_TIMESTAMP, timestamp, TimestampSubKey(index));
}

float XPromoAd::GetProbability() const
{
    if (!HasCampaign(m_campaignIndex)) return 0.0f;
    const std::int64_t elapsed =
        VTCore::TimeUtils::GetEpochTimeSeconds() - GetCampaignIndexTimestamp(m_campaignIndex);
    // With a reset time of 60 and a stamp of 1000, the result is 0 at time 1030 and the campaign's
    // probability from 1060 on. At the default of 0 only a stamp later than the current time gives
    // 0.
    if (elapsed < s_campaignIndexResetTime) return 0.0f;
    return m_campaigns[static_cast<std::size_t>(m_campaignIndex)].probability;
}

void XPromoAd::CampaignDisplayed()
{
    if (IsTestingAd())
    {
        // Stamps the campaign just shown, so it has to run before the index moves on.
        SetCampaignIndexTimestamp(m_campaignIndex, VTCore::TimeUtils::GetEpochTimeSeconds());
        // With three campaigns, index 1 moves to 2, and index 2 gives 3, which does not exist and
        // wraps to 0. A stray index such as 7 restarts at 0 rather than at 8.
        const int next = HasCampaign(m_campaignIndex) ? m_campaignIndex + 1 : 0;
        m_campaignIndex = HasCampaign(next) ? next : 0;
        SaveCampaignIndex();
        return;
    }
    // Changes this ad's own copy, so BidComparer ranks the ad below those with a positive bid from
    // now on.
    if (HasCampaign(m_campaignIndex)) m_campaigns[static_cast<std::size_t>(m_campaignIndex)].maxBid = 0.0f;
    ResetMLPredictValues();
}

void XPromoAd::SetMlPredictValues(std::optional<float> modelBid, std::optional<float> pLTV)
{
    m_mlPredictValues.modelBid = modelBid;
    m_mlPredictValues.pLTV = pLTV;
}

void XPromoAd::ResetMLPredictValues()
{
    m_mlPredictValues = MLPredictValues{};
}

const XPromoCampaign* XPromoAd::Campaign() const
{
    // Points into this ad's vector and stays on the same campaign after the rotation moves, so
    // fetch it again after CampaignDisplayed.
    return HasCampaign(m_campaignIndex) ? &m_campaigns[static_cast<std::size_t>(m_campaignIndex)] : nullptr;
}

VTCore::VariantTable XPromoAd::GenerateHashTable() const
{
    using VTCore::Variant;
    VTCore::VariantTable table;
    table.Set("campaign id", m_campaignID ? Variant(*m_campaignID) : Variant());
    VTCore::VariantTable campaigns;
    // Campaigns are keyed by their impressionIndex but the time stamps below by position, so the
    // numbers in the two tables need not agree.
    for (const XPromoCampaign& campaign : m_campaigns)
        campaigns.Set("index " + std::to_string(campaign.impressionIndex),
                      TableOrNull(XPromoCampaignExtensions::GetHashtable(campaign)));
    table.Set("campaigns", Variant(std::move(campaigns)));
    table.Set("index", Variant(m_campaignIndex));
    VTCore::VariantTable timestamps;
    for (std::size_t i = 0; i < m_campaignIndexTimestamps.size(); ++i)
        timestamps.Set("timestamp " + std::to_string(i), Variant(m_campaignIndexTimestamps[i]));
    table.Set("index timestamps", Variant(std::move(timestamps)));
    const XPromoCampaign* current = Campaign();
    table.Set("current campaign", current ? TableOrNull(XPromoCampaignExtensions::GetHashtable(*current))
                                          : Variant(NO_CURRENT_CAMPAIGN));
    table.Set("creative", TableOrNull(XPromoCreativeExtensions::GetHashtable(m_creative)));
    return table;
}

int XPromoAd::BidComparer::Compare(const XPromoAd& x, const XPromoAd& y) const
{
    const XPromoCampaign* a = x.Campaign();
    const XPromoCampaign* b = y.Campaign();
    // Handles a missing campaign before any bid is read: only a missing gives -1, only b missing
    // gives 1, both missing give 0.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    if (a->maxBid < b->maxBid) return -1;
    return a->maxBid > b->maxBid ? 1 : 0;
}

} // namespace VTCrossPromotion
