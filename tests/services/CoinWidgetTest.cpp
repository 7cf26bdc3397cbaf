/*
 * Drives a CoinWidget against a LocalBank registered with the Zirodadu facade and checks the
 * number and text shown while it counts towards the balance. Money added to m_bank becomes the
 * widget's target, and stepped frames move followValue towards it. MakeWidget has to run before
 * Shown, and m_text points at the label of the widget made last.
 */
#include "services/ui/CoinWidget.h"

#include "core/bank/LocalBank.h"
#include "core/facade/Zirodadu.h"
#include "core/gamecore/GameCoreAccess.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/ServiceFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using VTCore::Zirodadu;
using VTUI::CoinWidget;

namespace
{

class CoinWidgetTest : public servicetest::ServiceTest<>
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        Zirodadu::InitialiseGameCoreZirodadu(nullptr, nullptr, &m_bank);
    }

    CoinWidget* MakeWidget(int speed = 4)
    {
        engine::GameObject* object = engine::GameObject::Create("Coins");
        // Kept inactive until label, prefix and speed are assigned, so that enabling the widget,
        // which writes its first text, finds them set.
        object->SetActive(false);
        auto* label = engine::GameObject::Create("Label", object->transform());
        m_text = label->AddComponent<engine::Text>();
        auto* widget = object->AddComponent<CoinWidget>();
        widget->m_currentMoney = label;
        widget->m_currencyPrefix = "$";
        widget->m_valueInterpSpeed = speed;
        object->SetActive(true);
        return widget;
    }

    // The values shown at each of the next frames of 0.03 s.
    std::vector<std::int64_t> Shown(CoinWidget* widget, int frames)
    {
        std::vector<std::int64_t> out;
        for (int i = 0; i < frames; ++i)
        {
            // One frame of 0.03 s outlasts the widget's delay, so each frame yields one counting
            // step.
            Step(1, 0.03f);
            out.push_back(widget->followValue());
        }
        return out;
    }

    VTGameCore::LocalBank m_bank;
    engine::Text* m_text = nullptr;
};

TEST_F(CoinWidgetTest, CountsAQuarterOfTheRemainderEachStepThenSinglesUp)
{
    CoinWidget* widget = MakeWidget();
    EXPECT_EQ(m_text->text(), "$0");

    m_bank.AddMoney(100, "", "", "");
    // In whole numbers 100/4 = 25, 75/4 = 18, 57/4 = 14 and 43/4 = 10, which gives 25, 43, 57 and
    // 67. With fewer than 4 left the quotient would be 0, so the count ends in ones.
    EXPECT_EQ(Shown(widget, 4), (std::vector<std::int64_t>{25, 43, 57, 67}));
    EXPECT_EQ(m_text->text(), "$67");
    Step(40, 0.03f);
    EXPECT_EQ(widget->followValue(), 100);
    EXPECT_EQ(m_text->text(), "$100");
}

TEST_F(CoinWidgetTest, StepsOnlyOnceItsDelayHasPassedInGameTime)
{
    CoinWidget* widget = MakeWidget();
    m_bank.AddMoney(100, "", "", "");
    Step(1, 0.02f);
    EXPECT_EQ(widget->followValue(), 0);
    Step(1, 0.02f);
    EXPECT_EQ(widget->followValue(), 25);
}

TEST_F(CoinWidgetTest, ANewBalanceDuringACountStartsFromThePreviousTarget)
{
    CoinWidget* widget = MakeWidget();
    m_bank.AddMoney(100, "", "", "");
    Shown(widget, 2);
    m_bank.AddMoney(-60, "", "", "");
    // Two frames had reached 43, yet the new balance of 40 first moves the count to the old
    // target, 100. Then -60/4 = -15 gives 85 and -45/4 = -11 gives 74.
    EXPECT_EQ(widget->followValue(), 100);
    EXPECT_EQ(Shown(widget, 2), (std::vector<std::int64_t>{85, 74}));
}

TEST_F(CoinWidgetTest, ASpeedBelowTwoCoversTheWholeDifferenceInOneStep)
{
    for (int speed : {0, 1})
    {
        CoinWidget* widget = MakeWidget(speed);
        m_bank.AddMoney(50, "", "", "");
        Step(1, 0.03f);
        EXPECT_EQ(widget->followValue(), widget->value()) << speed;
        // The bank keeps its money between passes, so the second widget counts from 50 to 100, and
        // the first must be gone by then.
        engine::DestroyImmediate(widget->gameObject());
    }
}

TEST_F(CoinWidgetTest, IgnoresOtherCurrenciesAndFollowsItsOwn)
{
    CoinWidget* widget = MakeWidget();
    m_bank.AddMoney(10, "", "", "gems");
    Step(5, 0.03f);
    EXPECT_EQ(widget->followValue(), 0);

    m_bank.AddMoney(4, "", "", "");
    engine::GameObject* object = widget->gameObject();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(m_text->text(), "$4") << "enabling re-reads the bank";

    widget->SetCurrencyID("gems");
    EXPECT_EQ(m_text->text(), "$10");
    widget->SetValue(3, false);
    EXPECT_EQ(m_text->text(), "$3");
}

} // namespace
