/*
 * Runs upgrade buttons through frames and presses, and checks what they show, what they charge and
 * when they switch between money and a rewarded video. A button looks up its upgrade by name in
 * the shared manager, so Register has to come before MakeButton. The tests set the bank balance
 * and the fields of one shared data object, step a frame to start the button, and then compare
 * level, balance, cost type or animation state. Video results come from the scripted ads, where
 * the test itself decides the outcome.
 */
#include "ToolkitFixture.h"

#include "analytics/AnalyticParameterTypes.h"
#include "core/facade/Vantoro.h"
#include "core/save/project/BucketGameplaySubmodule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/animation/AnimatorHelper.h"
#include "toolkit/helpers/InGameRVOfferedAnalyticsButton.h"
#include "toolkit/upgrades/UpgradeButton.h"
#include "toolkit/upgrades/UpgradeButtonGroup.h"
#include "toolkit/upgrades/UpgradeData.h"
#include "toolkit/upgrades/UpgradeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using DEZarudiza::InGameRVOfferedAnalyticsButton;
using DEZarudiza::UpgradeButton;
using DEZarudiza::UpgradeManager;
using Keys = Tazzaroll::BucketGameplaySubmodule;
using P = VTAnalytics::Analytics::AnalyticParameterTypes;
using VTCore::Vantoro;

class UpgradeButtonTest : public toolkittest::ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        m_manager = UpgradeManager::Instance();
        m_manager->SetLocalised(false);
        m_data = std::make_shared<DEZarudiza::UpgradeData>();
        // The price starts at 100 and rises by 100 a level, so level 0 costs 100 and level 1 costs
        // 200; the balances in the tests are to be read against those two figures.
        m_data->m_cost.initialValue = 100;
        m_data->m_cost.increaseValue = 100.f;
    }

    // The manager receives the same shared object that the test keeps, so later changes to m_data
    // reach it; the chance loop below depends on that.
    void Register() { m_manager->Register("speed", m_data, 0); }

    // A started button with a cost label and a hint arrow below it.
    UpgradeButton* MakeButton()
    {
        auto* root = engine::GameObject::Create("SpeedUpgrade");
        root->AddComponent<engine::Button>();
        auto* cost = engine::GameObject::Create("Cost", root->transform())->AddComponent<engine::Text>();
        auto* arrow = engine::GameObject::Create("Arrow", root->transform());
        auto* button = root->AddComponent<UpgradeButton>();
        // The fields are filled after AddComponent but before the frame, since the step is what
        // starts the button and lets it read them.
        button->m_upgradeType = "speed";
        button->m_costText = cost;
        button->m_FTUEUpgradeArrow = arrow;
        button->m_rewardAdRequest = m_ads.Hook();
        Step();
        return button;
    }
    static bool Hint(UpgradeButton* button) { return button->m_FTUEUpgradeArrow->activeSelf(); }
    // Takes the pointer by reference because the old button is gone after the step and callers
    // carry on with the new one. The level and the count of unaffordable starts are kept outside
    // the button, so they survive the restart.
    void Restart(UpgradeButton*& button)
    {
        engine::Destroy(button->gameObject());
        Step();
        button = MakeButton();
    }

    UpgradeManager* m_manager = nullptr;
    std::shared_ptr<DEZarudiza::UpgradeData> m_data;
    toolkittest::ScriptedRewardAds m_ads;
};

TEST_F(UpgradeButtonTest, HintForANeverBoughtAffordableUpgradeOnly)
{
    m_data->m_cost.attemptsWhilstAvailableBeforeUpgradeHint = -1;
    Register();
    m_bank->AddMoney(150, "test", "test", "");
    auto* button = MakeButton();
    EXPECT_EQ(button->m_costText->text(), "$100");
    EXPECT_TRUE(Hint(button));
    EXPECT_TRUE(button->GetButton()->interactable());

    ASSERT_TRUE(button->GetButton()->Click());
    EXPECT_EQ(m_manager->GetLevel("speed"), 1);
    EXPECT_EQ(Balance(), 50);
    // The balance is now 1050 against a next price of 200, so the upgrade is affordable again and
    // the earlier purchase is what keeps the hint away.
    m_bank->AddMoney(1000, "test", "test", "");
    EXPECT_FALSE(Hint(button)) << "never again once bought, affordable or not";
    Restart(button);
    EXPECT_FALSE(Hint(button));
}

TEST_F(UpgradeButtonTest, VideoOfferAtTheSecondUnaffordableStartInARow)
{
    m_data->m_cost.numberOfUpgradesUnaffordableBeforeFreeOffer = 2;
    m_data->m_cost.videoRewardAdLocation = "upgrade_rv";
    Register();
    // Counting the starts: this one at balance 0 makes one, the start with 100 sets the count back
    // to 0, and the two starts at balance 0 that follow make one and then two, which reaches the
    // limit of 2 and turns the offer to video. Without the reset, the first of those two would
    // already have shown it.
    auto* button = MakeButton();
    EXPECT_EQ(button->GetCostType(), UpgradeButton::CostType::MONEY);
    m_bank->AddMoney(100, "test", "test", "");
    Restart(button);
    EXPECT_EQ(Vantoro::GetInt(Keys::UPGRADE_UNAFFORD_COST, -1, "speed"), 0) << "an affordable start resets";
    m_bank->OverrideMoney(0, "");
    Restart(button);
    EXPECT_EQ(button->GetCostType(), UpgradeButton::CostType::MONEY);
    Restart(button);
    ASSERT_EQ(button->GetCostType(), UpgradeButton::CostType::VIDEO);
    EXPECT_TRUE(button->GetButton()->interactable());
    auto* offer = button->GetComponent<InGameRVOfferedAnalyticsButton>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_offerReward, "upgrade_speed");

    // A failed video leaves the offer; a watched one grants the level for free.
    ASSERT_TRUE(button->GetButton()->Click());
    ASSERT_EQ(m_ads.requests.size(), 1u);
    EXPECT_EQ(m_ads.requests[0].location, "upgrade_rv");
    m_ads.requests[0].fail();
    EXPECT_EQ(button->GetCostType(), UpgradeButton::CostType::VIDEO);
    // The offer survives the failure, so a second press makes a second request, at index 1.
    button->OnPressed();
    m_ads.requests[1].success();
    Step();
    EXPECT_EQ(m_manager->GetLevel("speed"), 1);
    EXPECT_EQ(button->GetCostType(), UpgradeButton::CostType::MONEY);
    EXPECT_EQ(button->GetComponent<InGameRVOfferedAnalyticsButton>(), nullptr);
    const auto offers = Events(InGameRVOfferedAnalyticsButton::EVENT_NAME);
    // There were two presses but there is a single event, marked accepted: the failed video does
    // not count as an outcome of the offer.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(offers[0].parameters.Find(P::GenericParameter<bool>(0)->Name())->AsBool()) << "accepted";
}

TEST_F(UpgradeButtonTest, PressAtTheCapSpendsNothing)
{
    m_data->m_levelCap = {true, false, 1};
    Register();
    // The level is set before the button is made, so the button already starts at the cap.
    m_manager->OverrideLevel("speed", 1);
    m_bank->AddMoney(1000, "test", "test", "");
    auto* button = MakeButton();
    EXPECT_FALSE(button->GetButton()->interactable());
    // Calls the handler directly, past the disabled button, so the handler has to respect the cap
    // by itself. With 1000 in the bank, the price is not what stops the purchase.
    button->OnPressed();
    EXPECT_EQ(Balance(), 1000);
    EXPECT_EQ(m_manager->GetLevel("speed"), 1);
}

TEST_F(UpgradeButtonTest, ChanceOfAVideoOfferAfterAPurchase)
{
    m_data->m_cost.videoRewardAdLocation = "upgrade_rv";
    m_data->m_freeUpgradeAfterUpgrading = true;
    Register();
    for (int chance : {100, 0})
    {
        m_data->m_cost.freeUpgradeAfterUpgradingChance = chance;
        // The chances 100 and 0 are the two ends of the range, so the result does not hang on the
        // draw; the fixed seed makes both passes start from the same random sequence.
        engine::Random::InitState(7);
        // The pass before bought a level, and the next one would cost 200, more than the 150 given
        // below. Back at level 0 the price is 100 again, which leaves 50.
        m_manager->OverrideLevel("speed", 0);
        m_bank->OverrideMoney(150, "");
        auto* button = MakeButton();
        button->OnPressed();
        EXPECT_EQ(Balance(), 50) << chance;
        EXPECT_EQ(button->GetCostType(),
                  chance == 100 ? UpgradeButton::CostType::VIDEO : UpgradeButton::CostType::MONEY)
            << chance;
        engine::Destroy(button->gameObject());
        Step();
    }
}

TEST_F(UpgradeButtonTest, AffordableButtonsShakeOneAfterAnother)
{
    Register();
    m_bank->AddMoney(500, "test", "test", "");
    const std::vector<std::string> states = {UpgradeButton::ANIM_DEFAULT,  UpgradeButton::ANIM_RV,
                                             UpgradeButton::ANIM_DISABLED, UpgradeButton::ANIM_MAXED,
                                             UpgradeButton::ANIM_SHAKE,    UpgradeButton::ANIM_PRESSED};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer("Base Layer");
    // Each state lasts 0.5 s, which the timing at the end of the test counts on. The controller
    // and the helpers share one list of names, so the helpers report states that the animator has.
    for (const std::string& state : states)
        controller->AddState(state, 0.5f);
    auto* group = engine::GameObject::Create("Upgrades")->AddComponent<DEZarudiza::UpgradeButtonGroup>();
    std::vector<VTGameCore::AnimatorHelper*> helpers;
    for (int i = 0; i < 2; ++i)
    {
        auto* root = engine::GameObject::Create("Button", group->transform());
        root->AddComponent<engine::Animator>()->SetController(controller);
        auto* helper = root->AddComponent<VTGameCore::AnimatorHelper>();
        helper->SetStates(states);
        helpers.push_back(helper);
        root->AddComponent<engine::Button>();
        root->AddComponent<UpgradeButton>()->m_upgradeType = "speed";
    }
    Step();
    // Reads the helpers afresh on each call, in the order the buttons were added to the group.
    auto shown = [&] {
        return std::vector<std::string>{helpers[0]->GetCurrentStateName(), helpers[1]->GetCurrentStateName()};
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{UpgradeButton::ANIM_DEFAULT, UpgradeButton::ANIM_DEFAULT}));
    // The samples fall at about 2.6 s, 2.9 s and 3.2 s. The first button shakes at the first two
    // and is back at the third, so its 0.5 s shake begins between roughly 2.4 s and 2.6 s; the
    // second button starts after 2.6 s and by 2.9 s, so the two overlap instead of moving
    // together.
    StepSeconds(2.6);
    EXPECT_EQ(shown(), (std::vector<std::string>{UpgradeButton::ANIM_SHAKE, UpgradeButton::ANIM_DEFAULT}));
    StepSeconds(0.3);
    EXPECT_EQ(shown(), (std::vector<std::string>{UpgradeButton::ANIM_SHAKE, UpgradeButton::ANIM_SHAKE}));
    StepSeconds(0.3);
    EXPECT_EQ(shown()[0], UpgradeButton::ANIM_DEFAULT) << "back once the shake ends";
}

} // namespace
