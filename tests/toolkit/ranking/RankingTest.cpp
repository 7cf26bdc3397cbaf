/*
 * Checks a table of ranked participants, from the sorting in the shared manager to the rows that
 * display it. Participants change their points, the manager sorts and raises RankingChanged once
 * at the end of the frame, and the widgets show the result. Because sorting waits for the frame,
 * tests call Step between changing points and reading the order. Positions count from 0 in code
 * and from 1 in the row texts.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/ranking/RankedPlayer.h"
#include "toolkit/ranking/RankingCell.h"
#include "toolkit/ranking/RankingManager.h"
#include "toolkit/ranking/RankingWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using DEZarudiza::RankedPlayer;
using DEZarudiza::RankingCell;
using DEZarudiza::RankingManager;

class RankingTest : public toolkittest::ToolkitTest
{
protected:
    void SetUp() override
    {
        ToolkitTest::SetUp();
        // The event is static and this handler writes to the fixture, so TearDown has to remove it
        // while the fixture still exists.
        RankingManager::RankingChanged.Add([this] { ++changes; }, this);
    }
    void TearDown() override
    {
        RankingManager::RankingChanged.RemoveOwner(this);
        ToolkitTest::TearDown();
    }

    RankedPlayer* Participant(const std::string& name, int points, bool isPlayer = false)
    {
        auto* ranked = engine::GameObject::Create(name)->AddComponent<RankedPlayer>();
        ranked->Init(name, isPlayer);
        ranked->SetPoints(points);
        return ranked;
    }

    static std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        for (const auto* p : RankingManager::Instance()->SortedPlayers())
            names.push_back(p->Name());
        return names;
    }

    static RankingCell* Row(const std::string& name, engine::Transform* parent = nullptr)
    {
        auto* go = engine::RectTransform::Create(name, parent)->gameObject();
        auto* cell = go->AddComponent<RankingCell>();
        cell->m_background = go->AddComponent<engine::Image>();
        auto child = [&](const char* part)
        { return engine::RectTransform::Create(part, go->transform())->gameObject(); };
        cell->m_icon = child("Icon")->AddComponent<engine::Image>();
        cell->m_nameText = child("Name")->AddComponent<engine::Text>();
        cell->m_pointsText = child("Points")->AddComponent<engine::Text>();
        cell->m_positionText = child("Position")->AddComponent<engine::Text>();
        return cell;
    }

    int changes = 0;
};

using Names = std::vector<std::string>;

TEST_F(RankingTest, PointsThenThePlayerThenNamesLaterInTheAlphabetFirst)
{
    Participant("Zed", 10);
    Participant("Ann", 10, true);
    Participant("amy", 3);
    Participant("Bob", 3);
    Participant("Cat", 12);
    Step();
    // Cat leads on points. Ann and Zed tie at 10, where the local player goes first. Bob and amy
    // tie at 3, where the name order is turned round: amy compares below Bob, so Bob goes first.
    EXPECT_EQ(Order(), (Names{"Cat", "Ann", "Zed", "Bob", "amy"}));

    struct Case
    {
        const char *a, *b;
        int sign;
    };
    // Letters are compared without their case first, or "Bob" would come before "amy", since
    // capitals have the lower character codes. Case then breaks a tie, the capital first, and a
    // prefix comes before the longer name.
    for (const Case c : {Case{"amy", "Bob", -1}, Case{"Bob", "bob", -1}, Case{"bob", "Bob", 1},
                         Case{"Bo", "Bob", -1}, Case{"Eve", "Eve", 0}})
        EXPECT_EQ(RankingManager::CompareNames(c.a, c.b), c.sign) << c.a << " " << c.b;
}

TEST_F(RankingTest, ChangesInOneFrameSortOnceAndAnnounceOnce)
{
    auto* a = Participant("A", 0);
    auto* b = Participant("B", 0);
    Step();
    // Joining the table may have been announced already, so the count restarts from the settled
    // order: B before A, by name at equal points. The calls below give A 1 + 5 = 6 against 3 for
    // B.
    changes = 0;
    a->AddPoints(1);
    b->AddPoints(3);
    a->AddPoints(5);
    EXPECT_EQ(b->GetPosition(), 0) << "the order changes only at the frame's end";
    Step();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Order(), (Names{"A", "B"}));
    Step();
    EXPECT_EQ(changes, 1);

    a->ChangeName("Z");
    a->Reset();
    Step();
    EXPECT_EQ(changes, 1) << "renaming and resetting do not re-sort";
    EXPECT_EQ(a->GetPosition(), 0);
}

TEST_F(RankingTest, LeavingTheTableDoesNotReSortAndOutsidersHaveNoPosition)
{
    auto* a = Participant("A", 1);
    Participant("B", 2);
    auto* c = Participant("C", 3);
    Step();
    changes = 0;
    // Taking C out keeps the others in their relative order, so there is nothing to sort and no
    // announcement.
    engine::Destroy(c->gameObject());
    Step();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Order(), (Names{"B", "A"}));

    RankingManager::Instance()->DeregisterElement(a);
    EXPECT_EQ(a->GetPosition(), -1);
}

TEST_F(RankingTest, ARowShowsNamePointsPositionAndColours)
{
    auto* player = Participant("Ann", 120, true);
    auto* cell = Row("Row");
    cell->m_colorLocalPlayerDifferent = true;
    cell->m_fontSizeChangePerPosition = 2;
    cell->m_nameText->SetFontSize(40);
    // The second argument is the zero-based place and is used as given; no Step has ranked the
    // player here. Place 1 is shown as "2", and the largest size of the name text becomes 40 - 1 *
    // 2 = 38.
    cell->Init(*player, 1);
    EXPECT_EQ(cell->m_nameText->text(), "Ann");
    EXPECT_EQ(cell->m_pointsText->text(), "120pts");
    EXPECT_EQ(cell->m_positionText->text(), "2");
    EXPECT_EQ(cell->m_background->color(), cell->m_playeBackgroundrColor);
    EXPECT_EQ(cell->m_nameText->color(), cell->m_playerTextColor);
    EXPECT_EQ(cell->m_icon->color(), cell->m_secondColor);
    EXPECT_EQ(cell->m_nameText->resizeTextMaxSize(), 38);
    cell->Init(*player, 5);
    EXPECT_EQ(cell->m_icon->color(), cell->m_normalColor);
}

// Adds a table of fixed rows with an optional extra row. Widget builds the rows and the component,
// and Wire then hands the rows over and fills them, so a test needs both calls before it steps.
class RealTimeRankingTest : public RankingTest
{
protected:
    DEZarudiza::RealTimeRankingWidget* Widget(int rows, bool extra)
    {
        auto* go = engine::RectTransform::Create("Table")->gameObject();
        for (int i = 0; i < rows; ++i)
            cells.push_back(Row("Row" + std::to_string(i), go->transform()));
        if (extra) extraRow = Row("Extra", go->transform());
        // Rows are wired before the widget is created, as a built layout has them.
        auto* widget = go->AddComponent<DEZarudiza::RealTimeRankingWidget>();
        return widget;
    }
    void Wire(DEZarudiza::RealTimeRankingWidget* widget)
    {
        for (auto* cell : cells)
            widget->m_elements.emplace_back(cell);
        widget->m_extraElement = extraRow;
        widget->Fill();
    }

    std::vector<RankingCell*> cells;
    RankingCell* extraRow = nullptr;
};

TEST_F(RealTimeRankingTest, TheExtraRowKeepsThePlayerInViewBelowTheFixedRows)
{
    std::vector<RankedPlayer*> others;
    for (const char* name : {"A", "B", "C", "D", "E"})
        others.push_back(Participant(name, 100));
    auto* player = Participant("Me", 50, true);
    Wire(Widget(3, true));
    Step();
    ASSERT_TRUE(extraRow->gameObject()->activeSelf());
    // Five participants at 100 put the player at index 5, beyond the three fixed rows, so the
    // extra row appears and reads 6. E heads the table because equal points put later names first.
    EXPECT_EQ(extraRow->m_positionText->text(), "6");
    EXPECT_EQ(cells[0]->m_nameText->text(), "E");

    engine::Destroy(others[4]->gameObject());
    player->SetPoints(100);
    Step();
    // At 100 the player ties with the four who are left and wins the tie. Two of them then move to
    // 200 and push the player to index 2, the last fixed row, so the extra row has nothing to add.
    EXPECT_EQ(player->GetPosition(), 0);
    for (auto* p : {others[0], others[1]})
        p->SetPoints(200);
    Step();
    EXPECT_EQ(player->GetPosition(), 2);
    EXPECT_FALSE(extraRow->gameObject()->activeSelf()) << "the player is in the fixed rows";
    EXPECT_EQ(cells[2]->m_nameText->text(), "Me");
}

TEST_F(RealTimeRankingTest, RowsWithoutAnEntryAreInactive)
{
    Participant("A", 1, true);
    auto* widget = Widget(3, false);
    Wire(widget);
    Step();
    EXPECT_TRUE(cells[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cells[1]->gameObject()->activeSelf());
    EXPECT_FALSE(cells[2]->gameObject()->activeSelf());
}

TEST_F(RankingTest, TheListWidgetCopiesOneRowPerParticipant)
{
    Participant("A", 1);
    Participant("B", 2);
    Step();
    auto* model = Row("Model");
    auto* layout = engine::RectTransform::Create("Layout")->transform();
    auto* widget = engine::GameObject::Create("List")->AddComponent<DEZarudiza::RankingWidget>();
    widget->m_cellModel = model;
    widget->m_layout = layout;
    Step();
    ASSERT_EQ(layout->childCount(), 2);
    // B has more points and takes child 0, which leaves A for the child at index 1.
    auto* second = layout->GetChild(1)->gameObject()->GetComponent<RankingCell>();
    EXPECT_EQ(second->m_nameText->text(), "A");
    EXPECT_EQ(second->m_positionText->text(), "2");
}

} // namespace
