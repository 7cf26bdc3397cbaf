/*
 * Checks how a campaign link becomes an attribution info, which parameters the info's setters
 * write, and when a click or an impression reaches the SDK. The first two tests work on the info
 * alone. The other two hand it to the attribution manager and read the outcome from the click
 * callback and from the calls TrakkoSdk has recorded. Link domain, services and SDK records are
 * reached through static members, so the order of the set-up calls decides what each test sees.
 */
#include "AttributionFixture.h"

#include "analytics/attribution/CrossPromoAttributionInfo.h"
#include "engine/core/Application.h"
#include "services/consent/GDPRManager.h"

#include <optional>

namespace attributiontest
{
namespace
{

using VTAttribution::Attribution::CrossPromoAttributionInfo;

constexpr const char* kDomain = "go.trakko.test";

TEST_F(AttributionTest, CampaignLinksNeedTheServicesDomainAndKeepTheLastValueOfAParameter)
{
    // The parameter a comes twice with b in between: a=1 is read first and a=3 replaces it, so the
    // map must end with a as 3 and b still as 2.
    const std::string link = std::string("https://") + kDomain + "/id123?a=1&b=2&a=3";
    EXPECT_EQ(CrossPromoAttributionInfo::LinkDomain(), "") << "the build's default";
    // Has to run before SetLinkDomain. While the domain is empty, even a well-formed link gives
    // null instead of an info.
    EXPECT_EQ(CrossPromoAttributionInfo::GetInfoFromCampaignUrl(link, "c1"), nullptr);

    CrossPromoAttributionInfo::SetLinkDomain(kDomain);
    const auto info = CrossPromoAttributionInfo::GetInfoFromCampaignUrl(link, "c1");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->AppId, "id123");
    EXPECT_EQ(info->Campaign, "c1");
    EXPECT_EQ(info->Params.at("a"), "3");
    EXPECT_EQ(info->Params.at("b"), "2");
    // The link carries no such parameter; parsing adds it from the device identifier.
    EXPECT_EQ(info->Params.at(CrossPromoAttributionInfo::HASHED_ADID_PARAM),
              engine::Application::deviceUniqueIdentifier());

    // The domain is literal text: its dots match only dots.
    EXPECT_EQ(CrossPromoAttributionInfo::GetInfoFromCampaignUrl("https://goxtrakko.test/id123?a=1", "c1"),
              nullptr);
    EXPECT_EQ(CrossPromoAttributionInfo::GetInfoFromCampaignUrl("https://elsewhere.test/id123?a=1", "c1"),
              nullptr);
}

TEST_F(AttributionTest, ThePromotionsOwnParametersAndTheText)
{
    CrossPromoAttributionInfo info("id9", "spring");
    info.SetHasProviderFill(false);
    info.SetAdUniqueId("");
    info.SetAdImpressionCount(3);
    info.SetCampaignCost(std::nullopt);
    // Comparing the whole map also catches entries that should be missing: the empty unique id
    // leaves tk_sub2 out, whereas a cost of nullopt is still written, as zero with eight decimals.
    EXPECT_EQ(info.Params, (std::map<std::string, std::string>{{"tk_adset", "no_fill"},
                                                               {"tk_adset_id", "no_fill"},
                                                               {"tk_cost_model", "CPI"},
                                                               {"tk_cost_value", "0.00000000"},
                                                               {"tk_sub3", "3"}}));
    info.SetHasProviderFill(true);
    info.SetAdUniqueId("u-1");
    // 0.25 is exact in binary floating point, so the eight decimals come out without a rounding
    // error.
    info.SetCampaignCost(0.25f);
    EXPECT_EQ(info.Params.at("tk_adset"), "paid");
    EXPECT_EQ(info.Params.at("tk_sub2"), "u-1");
    EXPECT_EQ(info.Params.at("tk_cost_value"), "0.25000000");
    CrossPromoAttributionInfo small("id9", "spring");
    small.SetParameter("k", "v");
    EXPECT_EQ(small.ToString(), "appId: id9, campaign: spring params: [ \"k\": \"v\" ]");
}

TEST_F(AttributionTest, ClicksAreAttributedOnlyOnceTheSdkIsStarted)
{
    std::vector<std::pair<bool, std::optional<std::string>>> answers;
    const auto record = [&](bool success, const std::optional<std::string>& link)
    { answers.emplace_back(success, link); };
    CrossPromoAttributionInfo info("id9", "spring");

    // No manager yet, then a provider whose SDK waits for consent.
    Zirodadu::InitialiseAttributionZirodadu(nullptr);
    // The access answers even with no manager behind it: false and no link, before the call
    // returns, which is why the count can be checked right away.
    Zirodadu::Attribution()->AttributeCrossPromoClick(&info, record);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(false, std::optional<std::string>()));
    Zirodadu::Reset();

    StopServices();
    RestartEngine();
    StartServices();
    AttributionManager& manager = Start();
    manager.AttributeCrossPromoClick(&info, record);
    manager.AttributeCrossPromoClick(nullptr, record);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[1], std::make_pair(true, std::optional<std::string>()));
    EXPECT_EQ(answers[2], std::make_pair(false, std::optional<std::string>()));
    // Two clicks went to the manager but only one arrives here: the null info was answered with
    // false and never passed on.
    ASSERT_EQ(TrakkoSdk::clicks().size(), 1u);
    EXPECT_EQ(TrakkoSdk::clicks()[0].appId, "id9");
    manager.AttributeCrossPromoImpression(&info);
    manager.AttributeCrossPromoImpression(nullptr);
    EXPECT_EQ(TrakkoSdk::impressions().size(), 1u);
}

TEST_F(AttributionTest, AClickBeforeTheStartAnswersFalseAndAttributesNothing)
{
    // Unanswered consent keeps the SDK from starting.
    auto gdpr = std::make_unique<VTGDPR::GDPRManager>();
    VTGameSettings::GDPR rules;
    gdpr->SetSettingsSource([&] { return &rules; });
    gdpr->Initialise(nullptr);
    Zirodadu::InitialiseGDPRZirodadu(gdpr.get());
    AttributionManager& manager = Start();
    // The premise of the test. Had the SDK started, the refusals below would prove nothing about
    // the time before the start.
    ASSERT_EQ(TrakkoSdk::starts(), 0);
    // The outer optional tells a callback that never ran from one that answered false.
    std::optional<std::pair<bool, std::optional<std::string>>> answer;
    CrossPromoAttributionInfo info("id9", "spring");
    manager.AttributeCrossPromoClick(&info, [&](bool success, const std::optional<std::string>& link)
                                     { answer = std::make_pair(success, link); });
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->first);
    EXPECT_FALSE(answer->second);
    manager.AttributeCrossPromoImpression(&info);
    EXPECT_TRUE(TrakkoSdk::clicks().empty());
    EXPECT_TRUE(TrakkoSdk::impressions().empty());
    // The GDPR manager is a local and is destroyed when this body ends, before the fixture's
    // members, so the attribution is released while it still exists.
    attribution.reset();
}

} // namespace
} // namespace attributiontest
