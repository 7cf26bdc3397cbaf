// The canvas update keeps a layout it built until something the layout is made of changes: each
// such change after the layout has settled must reach the next frame's layout, exactly as a full
// rebuild would place it.
#include "UiScene.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Every rectangle under the canvas: its name, local position and rectangle.
struct Standing
{
    std::string name;
    // Local x and y, then the rectangle's x, y, width and height. The local z is left out, so a
    // change in depth alone goes unseen.
    std::array<float, 6> values;
    // Floats are compared exactly, with no tolerance. Snapshots compare entry by entry in walk
    // order, so an added, removed or reordered object makes two of them differ as surely as a
    // moved one.
    bool operator==(const Standing&) const = default;
};

// The fixture hangs three separate things under the canvas: a column that is laid out vertically,
// a board laid out as a grid, and a plain holder that starts empty. SetUp fills the pointers anew
// each time, so a pointer whose object a case has destroyed is good again only after the next
// SetUp.
class LayoutUpkeepTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // A column stretched over the canvas less 100 on each side, children in its upper right.
        column = RectTransform::Create("column", canvas->transform());
        column->SetAnchorMin({0, 0});
        column->SetAnchorMax({1, 1});
        column->SetSizeDelta({-200, -200});
        layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        // The second test puts the spacing back to this same 4, so the two values must be kept in
        // step.
        layout->SetSpacing(4);
        layout->SetChildAlignment(TextAnchor::UpperRight);
        a = Element("a", Rect(0, 0, 100, 50), column->transform());
        b = Element("b", Rect(0, 0, 80, 30), column->transform());
        Element("b icon", Rect(5, 5, 10, 10), b->transform());
        hidden = Element("hidden", Rect(0, 0, 70, 70), column->transform());
        // Starts inactive so that one case can bring it into the column by activating it.
        hidden->gameObject()->SetActive(false);
        ignored = Element("ignored", Rect(0, 0, 60, 60), column->transform());
        ignoring = ignored->gameObject()->AddComponent<LayoutElement>();
        // Starts out of the layout; two cases let it in, one by disabling this component and one
        // by clearing the flag.
        ignoring->SetIgnoreLayout(true);
        // A label sized to its text: its width moves the children after it.
        label = Element("label", Rect(0, 0, 10, 20), column->transform());
        text = label->gameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        // The tags are part of the test: read as rich text only "four" is measured, while with
        // rich text off the tags count as characters and the label grows wider.
        text->SetText("<b>four</b>");
        fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        labelElement = label->gameObject()->AddComponent<LayoutElement>();
        c = Element("c", Rect(0, 0, 90, 40), column->transform());
        // A grid beside it.
        board = Element("board", Rect(0, 0, 300, 300));
        grid = board->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({40, 40});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        // Three cells in two columns leave the third alone in a second row. A count of 3, or a
        // flexible grid in a board 300 wide, has room for all three in one row.
        grid->SetConstraintCount(2);
        for (int i = 0; i < 3; ++i)
            Element("cell " + std::to_string(i), Rect(0, 0, 10, 10), board->transform());
        holder = Element("holder", Rect(0, 0, 500, 700));
    }
    void TearDown() override
    {
        // One case changes the resolution, which is not part of the scene and would otherwise
        // carry over into the next case or test.
        Screen::SetResolution(1080, 1920);
        UiTest::TearDown();
    }

    std::vector<Standing> Snapshot() const
    {
        std::vector<Standing> out;
        // A std::function because the lambda calls itself by name. The walk goes parent first,
        // then children in sibling order, and does not test whether an object is active.
        std::function<void(const Transform*)> walk = [&](const Transform* t)
        {
            // An object without a RectTransform adds no entry, but its children are still visited.
            if (const auto* rt = t->gameObject()->GetComponent<RectTransform>())
            {
                const Vector3 p = t->localPosition();
                const Rect r = rt->rect();
                out.push_back({t->gameObject()->name(), {p.x, p.y, r.x, r.y, r.width, r.height}});
            }
            for (const Transform* child : t->children())
                walk(child);
        };
        walk(canvas->transform());
        return out;
    }

    RectTransform* column = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    RectTransform *a = nullptr, *b = nullptr, *c = nullptr, *hidden = nullptr, *ignored = nullptr;
    LayoutElement* ignoring = nullptr;
    RectTransform* label = nullptr;
    Text* text = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* labelElement = nullptr;
    RectTransform* board = nullptr;
    GridLayoutGroup* grid = nullptr;
    RectTransform* holder = nullptr;
};

// Each case starts from a fresh settled scene, makes one change and is checked twice: against the
// settled snapshot for its expected outcome, then against a forced full rebuild.
TEST_F(LayoutUpkeepTest, EveryChangeAfterASettledLayoutReachesTheNextFrame)
{
    // A layout owns where its children stand: a child moved another way is put back.
    enum Outcome
    {
        Moves,
        Stays,
    };
    const struct
    {
        const char* what;
        Outcome outcome;
        // The lambdas capture this and not the pointers, so they read the members when called and
        // reach the objects of the latest SetUp, not those present when the table was built.
        std::function<void()> change;
    } cases[] = {
        {"spacing", Moves, [this] { layout->SetSpacing(9); }},
        {"padding", Moves,
         [this] {
             layout->SetPadding({7, 0, 30, 0});
         }},
        {"alignment", Moves, [this] { layout->SetChildAlignment(TextAnchor::LowerRight); }},
        {"a child added", Moves, [this] { Element("new", Rect(0, 0, 20, 20), column->transform()); }},
        {"a child hidden", Moves, [this] { b->gameObject()->SetActive(false); }},
        {"a child shown", Moves, [this] { hidden->gameObject()->SetActive(true); }},
        {"a child destroyed", Moves, [this] { Destroy(a->gameObject()); }},
        {"a child taken out", Moves, [this] { a->transform()->SetParent(canvas->transform(), false); }},
        {"a child ignoring layout", Moves,
         [this] { b->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true); }},
        {"an ignoring element disabled", Moves, [this] { ignoring->SetEnabled(false); }},
        {"an element stops ignoring", Moves, [this] { ignoring->SetIgnoreLayout(false); }},
        {"children reordered", Moves, [this] { c->transform()->SetAsFirstSibling(); }},
        {"a child resized", Moves,
         [this] {
             // Only the height changes, from 50 to 64, so what stands below moves down by 14: b
             // starts 68 under the top instead of 54, counting the spacing of 4.
             a->SetSizeDelta({100, 64});
         }},
        {"the group resized", Moves,
         [this] {
             column->SetSizeDelta({-200, -500});
         }},
        {"the screen resized", Moves, [] { Screen::SetResolution(1080, 1600); }},
        {"the group given another parent", Moves,
         [this] { column->transform()->SetParent(holder->transform(), false); }},
        {"a rectangle given a place below a child", Moves,
         [this] { holder->transform()->SetParent(b->transform(), false); }},
        {"a label's text", Moves, [this] { text->SetText("<b>fourteen</b>"); }},
        {"a label's font size", Moves, [this] { text->SetFontSize(30); }},
        {"a label's rich text", Moves, [this] { text->SetSupportRichText(false); }},
        {"a label's text disabled", Moves, [this] { text->SetEnabled(false); }},
        {"a preferred width", Moves, [this] { labelElement->SetPreferredWidth(300); }},
        {"a layout element disabled", Stays,
         [this]
         {
             // The frame between the two changes lets the width of 300 take effect. Disabling the
             // element must then return the label to its text width, so Stays fails if the
             // disabling goes unnoticed.
             labelElement->SetPreferredWidth(300);
             Step();
             labelElement->SetEnabled(false);
         }},
        {"a fit mode", Moves, [this] { fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize); }},
        {"a grid's cells", Moves,
         [this] {
             grid->SetCellSize({50, 30});
         }},
        {"a grid's spacing", Moves,
         [this] {
             // The second column starts at 46 instead of 40, and the second row at 48 instead of
             // 40.
             grid->SetSpacing({6, 8});
         }},
        {"a grid's constraint", Moves,
         [this] { grid->SetConstraint(GridLayoutGroup::Constraint::Flexible); }},
        {"a grid's column count", Moves, [this] { grid->SetConstraintCount(3); }},
        {"a child moved directly", Stays,
         [this] {
             // No layout setting changes here, so a layout kept without noticing the write would
             // leave b at 3, 4.
             b->transform()->SetLocalPosition({3, 4, 0});
         }},
        {"a child given another position", Stays,
         [this] {
             b->SetAnchoredPosition({3, 4});
         }},
        {"a child's edge inset", Stays,
         [this] { b->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 1, b->rect().width); }},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.what);
        // The framework has already run SetUp once and will run TearDown at the end, so tearing
        // down first keeps the calls paired.
        TearDown();
        SetUp();
        Step(3);
        const auto settled = Snapshot();
        entry.change();
        Step(2); // a destroyed child goes at the end of the first frame
        const auto seen = Snapshot();
        if (entry.outcome == Moves)
            EXPECT_NE(seen, settled) << "the change should move the layout";
        else
            EXPECT_EQ(seen, settled);
        // Run for both outcomes, and only after the frame's own result is captured. Moves asks
        // merely for some difference; this is what catches a layout that moved to the wrong place.
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GetComponent<RectTransform>());
        EXPECT_EQ(Snapshot(), seen) << "the frame's layout should be what a full rebuild gives";
    }
}

TEST_F(LayoutUpkeepTest, ASettledLayoutStaysWhereAFullRebuildPutsIt)
{
    // Frames with nothing changed, then a change made and undone within one frame.
    Step(3);
    const auto settled = Snapshot();
    // Shows first that the settled layout is itself what a full rebuild gives, before it serves as
    // the reference below.
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->GetComponent<RectTransform>());
    EXPECT_EQ(Snapshot(), settled);
    layout->SetSpacing(10);
    // Both writes come before the next frame, so the layout may be rebuilt or kept, but must end
    // where it was.
    layout->SetSpacing(4);
    Step(2);
    EXPECT_EQ(Snapshot(), settled);
}

} // namespace
