/*
 * Runs the UI controls in a small scene and checks them through their public calls and through
 * simulated touches. The first tests cover images, toggles, sliders, input fields and text
 * estimates, and record listener calls in vectors so that both the values and their order can be
 * compared. The last two cover layout groups and fitters, whose results appear only after a
 * rebuild, either forced at once or run by the next Step. World coordinates grow upwards, so a
 * column fills from its parent's top edge towards smaller y.
 */
#include "UiScene.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Rectangles are compared field by field with a small tolerance, because layout adds up floats.
class ControlsTest : public uitest::UiTest
{
protected:
    void ExpectRect(const Rect& actual, const Rect& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.width, expected.width, 1e-3f);
        EXPECT_NEAR(actual.height, expected.height, 1e-3f);
    }
};
} // namespace

TEST_F(ControlsTest, MissingSpriteIsLoggedAndTheImageKeepsWorking)
{
    testsupport::LogCapture log;
    // The sprite has no texture; its 64 x 32 rectangle is enough for the native size check further
    // down.
    auto coin = Sprite::Create(nullptr, Rect(0, 0, 64, 32));
    coin->SetName("icons/coin");
    Resources::RegisterAsset<Sprite>("icons/coin", coin);
    Image* image = AddImage("icon", Rect(0, 0, 10, 10));
    image->SetSprite("icons/nope");
    EXPECT_TRUE(log.Contains("icons/nope", LogLevel::Warning));
    EXPECT_EQ(image->sprite(), nullptr);
    image->SetType(Image::Type::Filled);
    // Fill amounts above 1 are clamped, so 1.7 reads back as 1.
    image->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.f);
    image->SetColor(Color::red());
    EXPECT_EQ(image->color(), Color::red());

    image->SetSprite("icons/coin");
    EXPECT_EQ(image->spriteName(), "icons/coin");
    // The native size comes from the sprite's rectangle and replaces the 10 x 10 the image was
    // created with.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));
    image->SetSprite("");
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn)
{
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i)
    {
        auto* t = AddImage("t" + std::to_string(i), Rect(100.f * static_cast<float>(i), 0, 90, 90))
                      ->gameObject()
                      ->AddComponent<Toggle>();
        // The index is captured by value since the loop variable is gone when the listener runs;
        // changes is shared, so the order across toggles is kept.
        t->onValueChanged.AddListener([&changes, i](bool on)
                                      { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t->SetGroup(group);
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    Tap({150, 45}); // toggle 1
    // The toggle that loses its place reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));

    // The last one on cannot be switched off, unless the group allows it.
    Tap({150, 45});
    EXPECT_TRUE(toggles[1]->isOn());
    // The same tap that was refused above now goes through and leaves the group with none on.
    group->SetAllowSwitchOff(true);
    Tap({150, 45});
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    // No toggle is on at this point, so only the interactable flag can keep this one off.
    toggles[2]->SetInteractable(false);
    Tap({250, 45});
    EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer)
{
    auto* slider = AddImage("slider", Rect(100, 100, 400, 40))->gameObject()->AddComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    // The listener gets the clamped value, 10, not the 12 that was asked for.
    slider->SetValue(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The silent change to 7 adds no entry, and neither did the switch to whole numbers, as 10
    // already was one.
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(values, (std::vector<float>{10, 3}));

    // The slider spans x from 100 to 500, so x = 200 gives 2.5 and x = 400 gives 7.5 on the scale
    // of 0 to 10. Both ties go to the even neighbour, 2 and 8.
    finger.Drag({200, 120}, {400, 120}, 2); // a quarter of the way, then three quarters
    EXPECT_FLOAT_EQ(slider->value(), 8);    // 7.5 rounded
    EXPECT_FLOAT_EQ(values[2], 2);          // the press at a quarter: 2.5 rounds to even
    // Derived from the rounded 8, not from the pointer's own 0.75.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.8f);
}

TEST_F(ControlsTest, InputFieldKeepsWhatItsTypeAccepts)
{
    auto* field = AddImage("field", Rect(100, 100, 300, 60))->gameObject()->AddComponent<InputField>();
    std::vector<std::string> changed, ended;
    field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    struct Case
    {
        InputField::ContentType type;
        // 0 means no limit. Otherwise characters are counted, not UTF-8 bytes: a limit of 4 keeps
        // all of "Café", though its last letter takes two bytes.
        int limit;
        std::string typed;
        std::string kept;
    };
    // Characters that do not fit are dropped one by one and the rest is kept. A minus counts only
    // at the start, so "4-2" becomes "42", and a decimal keeps its first point only, so "-1.2.5"
    // becomes "-1.25".
    const std::vector<Case> cases = {
        {InputField::ContentType::Standard, 0, "<b>Café</b>", "<b>Café</b>"},
        {InputField::ContentType::Standard, 3, "Café!", "Caf"},
        {InputField::ContentType::Standard, 4, "Café!", "Café"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3.5", "-1235"},
        {InputField::ContentType::IntegerNumber, 0, "4-2", "42"},
        {InputField::ContentType::DecimalNumber, 0, "-1.2.5", "-1.25"},
    };
    for (const auto& c : cases)
    {
        // Cleared silently before the type and limit change, so each case starts from empty text
        // and adds exactly one entry to changed.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    EXPECT_EQ(changed.size(), cases.size());

    Tap({200, 130});
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(ended.empty());
    Tap({900, 1500}); // elsewhere: the selection moves away and the edit ends
    EXPECT_FALSE(field->isFocused());
    // The field still holds the text of the last case, which is what the end of the edit reports.
    EXPECT_EQ(ended, (std::vector<std::string>{"-1.25"}));
}

TEST_F(ControlsTest, TextKeepsRichTextAndEstimatesItsWidth)
{
    auto* text = AddImage("holder", Rect(0, 0, 10, 10))->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    struct Case
    {
        std::string text;
        bool rich;
        float width;
        float height;
    };
    // At font size 20 the estimate is 10 per visible character of the widest line and 24 per line.
    // "Hello you" has 9 characters once its tags are removed; "<b>Hi</b>" also has 9 because its
    // tags count as text when rich text is off. The size tag does not enlarge the estimate, and a
    // quad counts as one character.
    const std::vector<Case> cases = {
        {"<b>Hello</b> <color=#ff0000>you</color>", true, 9 * 10.f, 24.f},
        {"<b>Hi</b>", false, 9 * 10.f, 24.f},
        {"a < b > c", true, 9 * 10.f, 24.f}, // not tags
        {"café\nau lait", true, 7 * 10.f, 48.f},
        {"<size=40>x</size><quad material=1>", true, 2 * 10.f, 24.f},
        {"", true, 0.f, 0.f},
    };
    for (const auto& c : cases)
    {
        text->SetText(c.text);
        text->SetSupportRichText(c.rich);
        // The markup stays in the stored text; tags are left out only when measuring.
        EXPECT_EQ(text->text(), c.text);
        EXPECT_FLOAT_EQ(text->preferredWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(text->preferredHeight(), c.height) << c.text;
    }
}

TEST_F(ControlsTest, LayoutGroupsPlaceTheirChildren)
{
    // A 300 x 400 panel at (100, 100): its top-left corner is (100, 500).
    RectTransform* panel = Element("panel", Rect(100, 100, 300, 400));
    auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The first number is the left padding and the third the top one, as the expected positions
    // below show.
    column->SetPadding({10, 0, 20, 0});
    column->SetSpacing(5);
    RectTransform* a = Element("a", Rect(0, 0, 100, 50), panel->transform());
    RectTransform* hidden = Element("hidden", Rect(0, 0, 70, 70), panel->transform());
    // An inactive child takes neither room nor spacing, so b follows a directly.
    hidden->gameObject()->SetActive(false);
    RectTransform* b = Element("b", Rect(0, 0, 80, 30), panel->transform());
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // The top edge at 500 less 20 of padding and 50 of height gives y = 430; b lies 5 + 30 lower,
    // at 395.
    ExpectRect(a->worldRect(), Rect(110, 430, 100, 50));
    ExpectRect(b->worldRect(), Rect(110, 395, 80, 30));

    // Fitted to its content: 20 + 50 + 5 + 30 high, growing from its centre pivot.
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(panel->rect().height, 105);
    // The bottom edge stays at y = 100, so the panel now reaches 205, and 205 - 20 - 50 - 5 - 30 =
    // 100.
    ExpectRect(b->worldRect(), Rect(110, 100, 80, 30));

    // A row, centred as a block, rebuilt by the frame's canvas update.
    RectTransform* bar = Element("bar", Rect(100, 1000, 300, 100));
    auto* row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(5);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* c = Element("c", Rect(0, 0, 100, 40), bar->transform());
    RectTransform* d = Element("d", Rect(0, 0, 80, 60), bar->transform());
    Element("ignored", Rect(0, 0, 10, 10), bar->transform())
        ->gameObject()
        ->AddComponent<LayoutElement>()
        ->SetIgnoreLayout(true);
    Step();
    // The block is 100 + 5 + 80 = 185 wide, which leaves 115 of the 300 and puts c at 100 + 57.5.
    // Heights are centred one by one: (100 - 40) / 2 = 30 for c. Had the ignored child counted, c
    // would start at 150.
    ExpectRect(c->worldRect(), Rect(157.5f, 1030, 100, 40));
    ExpectRect(d->worldRect(), Rect(262.5f, 1020, 80, 60));

    // A grid of two columns; disabled groups leave their children alone.
    RectTransform* board = Element("board", Rect(0, 1400, 200, 200));
    auto* grid = board->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({50, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(Element("cell", Rect(0, 0, 10, 10), board->transform()));
    Step();
    // The board's top edge is at 1600. The third cell wraps to the second row, one cell and one
    // gap lower, and the cells' own 10 x 10 size gives way to the grid's 50 x 50.
    ExpectRect(cells[0]->worldRect(), Rect(0, 1550, 50, 50));
    ExpectRect(cells[1]->worldRect(), Rect(60, 1550, 50, 50));
    ExpectRect(cells[2]->worldRect(), Rect(0, 1490, 50, 50));
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 110);
    grid->SetEnabled(false);
    cells[2]->SetAnchoredPosition({150, -150}); // from the board's top-left corner
    Step();
    // The anchor is the corner at (0, 1600) and the cell's position refers to its own bottom left,
    // hence (150, 1450). The size set by the grid remains.
    ExpectRect(cells[2]->worldRect(), Rect(150, 1450, 50, 50));
}

TEST_F(ControlsTest, TheFrameLaysOutInnerLayoutsFirst)
{
    // Three columns, one in another, each fitted to its content: a column's new height
    // reaches the one around it in the same canvas update.
    std::vector<RectTransform*> columns;
    for (int i = 0; i < 3; ++i)
    {
        RectTransform* column =
            Element("column", Rect(0, 0, 200, 10), columns.empty() ? nullptr : columns.back()->transform());
        column->gameObject()->AddComponent<VerticalLayoutGroup>()->SetPadding({0, 0, 10, 0});
        column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        columns.push_back(column);
    }
    Element("leaf", Rect(0, 0, 50, 40), columns.back()->transform());
    Step();
    // The leaf's 40 plus 10 of top padding gives 50, and each column around it adds another 10. A
    // column sized before its inner one would still see that one's starting height of 10.
    EXPECT_FLOAT_EQ(columns[2]->rect().height, 50);
    EXPECT_FLOAT_EQ(columns[1]->rect().height, 60);
    EXPECT_FLOAT_EQ(columns[0]->rect().height, 70);
}
