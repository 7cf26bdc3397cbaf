#include "engine/ui/RectTransform.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace
{
void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class RectTransformTest : public testsupport::EngineTest
{
protected:
    // A 1080 x 1920 screen with a reference resolution of 540 x 960: scale 2, so the
    // canvas is 540 x 960 units centred on the screen.
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetResolution(1080, 1920);
        auto* go = GameObject::Create("Canvas");
        go->AddComponent<Canvas>();
        scaler = go->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        root = go->GetComponent<RectTransform>();
    }

    RectTransform* Child(RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                         Vector2 size, Vector2 position)
    {
        auto* rt = RectTransform::Create("child", parent->transform());
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }

    CanvasScaler* scaler = nullptr;
    RectTransform* root = nullptr;
};
} // namespace

TEST_F(RectTransformTest, ScaleFactorFollowsTheScreenAndTheMatch)
{
    struct Case
    {
        Vector2 reference;
        float match;
        float expected;
    };
    const std::vector<Case> cases = {
        {{540, 960}, 0.f, 2.f},
        {{540, 1200}, 1.f, 1.6f},                   // height 1920 / 1200
        {{540, 1200}, 0.5f, std::sqrt(2.f * 1.6f)}, // the log-space midpoint of 2 and 1.6
        {{0, 960}, 0.f, 1.f},                       // degenerate reference
    };
    for (const auto& c : cases)
    {
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(root->GetComponent<Canvas>()->scaleFactor(), c.expected, 1e-4f);
        EXPECT_NEAR(root->rect().width, 1080.f / c.expected, 1e-2f);
    }
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1.5f);
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor(), 1.5f);
}

TEST_F(RectTransformTest, AnchorsPivotAndParentsGiveTheScreenRectangle)
{
    // Values worked out by hand for the 540 x 960 canvas at scale 2 (centre 540, 960).
    auto* centred = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20});
    ExpectRect(centred->worldRect(), Rect(460, 950, 200, 100));

    auto* stretched = Child(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0});
    ExpectRect(stretched->rect(), Rect(-250, -460, 500, 920));
    ExpectRect(stretched->worldRect(), Rect(40, 40, 1000, 1840));

    auto* topLeft = Child(root, {0, 1}, {0, 1}, {0, 1}, {100, 100}, {20, -30});
    EXPECT_EQ(topLeft->transform()->localPosition(), Vector3(-250, 450, 0));
    ExpectRect(topLeft->worldRect(), Rect(40, 1660, 200, 200));

    // Bottom-right corner of the stretched parent.
    auto* corner = Child(stretched, {1, 0}, {1, 0}, {1, 0}, {60, 40}, {-10, 10});
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(240, -450, 0));
    ExpectRect(corner->worldRect(), Rect(900, 60, 120, 80));
    EXPECT_EQ(corner->offsetMin(), Vector2(-70, 10));
    EXPECT_EQ(corner->offsetMax(), Vector2(-10, 50));

    // The parent shrinking keeps the child on its corner.
    stretched->SetSizeDelta({-140, -40});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, 10));
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(190, -450, 0));

    // A bigger screen rescales everything; the canvas stays 540 x 960 units.
    Screen::SetResolution(2160, 3840);
    ExpectRect(centred->worldRect(), Rect(920, 1900, 400, 200));
    ExpectRect(root->rect(), Rect(-270, -480, 540, 960));
}

TEST_F(RectTransformTest, RectanglesFollowWhatTheyAreMadeOfAfterBeingRead)
{
    // Each step reads the deepest rectangle first, so a kept one that missed a change shows.
    auto* outer = Child(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0});
    auto* inner = Child(outer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0});
    auto* box = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0});
    EXPECT_EQ(inner->rect().size(), Vector2(480, 900));

    outer->SetSizeDelta({-140, -40}); // the parent resized
    EXPECT_EQ(inner->rect().size(), Vector2(380, 900));
    inner->transform()->SetParent(box->transform(), false); // moved to another parent
    EXPECT_EQ(inner->rect().size(), Vector2(180, 80));
    inner->transform()->SetParent(outer->transform(), false);
    outer->transform()->SetParent(box->transform(), false); // an ancestor moved
    EXPECT_EQ(inner->rect().size(), Vector2(40, 40));
    outer->transform()->SetParent(root->transform(), false);

    Screen::SetResolution(1080, 2160); // scale 2 still, the canvas 540 x 1080
    EXPECT_EQ(inner->rect().size(), Vector2(380, 1020));
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1.5f); // the canvas 720 x 1440
    EXPECT_EQ(inner->rect().size(), Vector2(560, 1380));
    scaler->SetEnabled(false); // scale 1: the canvas is the screen
    EXPECT_EQ(inner->rect().size(), Vector2(920, 2100));
    root->GetComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace); // keeps its last size
    root->SetSizeDelta({300, 300});
    EXPECT_EQ(inner->rect().size(), Vector2(140, 240));
}

TEST_F(RectTransformTest, RectanglesFollowTheComponentsAroundThemAfterBeingRead)
{
    // Under a plain object a stretched rectangle has nothing to stretch over, until the object
    // gets a rectangle of its own.
    GameObject* plain = GameObject::Create("plain", root->transform());
    auto* loose = Child(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0});
    loose->transform()->SetParent(plain->transform(), false);
    EXPECT_EQ(loose->rect().size(), Vector2(-10, -10));
    RectTransform::Require(plain)->SetSizeDelta({200, 50});
    EXPECT_EQ(loose->rect().size(), Vector2(190, 40));
    // A rectangle read before its object became a canvas then spans the screen (scale 1).
    auto* panel = RectTransform::Create("panel");
    EXPECT_EQ(panel->rect().size(), Vector2(100, 100));
    panel->gameObject()->AddComponent<Canvas>();
    EXPECT_EQ(panel->rect().size(), Vector2(1080, 1920));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangle)
{
    auto* rt = Child(root, {0, 1}, {0, 1}, {0, 1}, {100, 100}, {20, -30});
    rt->transform()->SetLocalPosition(Vector3(-200, 400, 0));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(70, -80));
    // A world move (say, following another element) reads back the same way.
    rt->transform()->SetPosition(Vector3(540, 960, 0));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(270, -480));

    rt->SetOffsetMin({10, -200});
    rt->SetOffsetMax({110, -20});
    EXPECT_EQ(rt->sizeDelta(), Vector2(100, 180));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, -20));

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->rect().width, 300);
}

TEST_F(RectTransformTest, ScreenPointsHitTheRectangleAsRotatedAndScaled)
{
    // 100 x 20 units at the canvas centre (200 x 40 pixels), turned a quarter: it covers
    // x 520..560 and y 860..1060 on screen.
    auto* bar = Child(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 20}, {0, 0});
    bar->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    struct Case
    {
        Vector2 point;
        bool inside;
    };
    const std::vector<Case> cases = {{{540, 960}, true},
                                     {{555, 1050}, true},
                                     {{600, 960}, false},
                                     {{540, 1070}, false},
                                     {{700, 970}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(bar->ContainsScreenPoint(c.point), c.inside) << c.point;
    Vector2 local;
    ASSERT_TRUE(bar->ScreenPointToLocalPoint({550, 1040}, local));
    EXPECT_NEAR(local.x, 40.f, 1e-3f);
    EXPECT_NEAR(local.y, -5.f, 1e-3f);

    bar->transform()->SetLocalScale(Vector3::zero());
    EXPECT_FALSE(bar->ContainsScreenPoint({540, 960}));
}

TEST_F(RectTransformTest, CopiesKeepTheirPlaceUnderANewParent)
{
    auto* panel = Child(root, {0, 0}, {0, 0}, {0, 0}, {200, 300}, {50, 60});
    auto* badge = Child(panel, {1, 1}, {1, 1}, {1, 1}, {40, 40}, {-5, -5});
    auto* other = Child(root, {1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0});

    GameObject* copy = Instantiate(panel->gameObject(), other->transform());
    auto* copyRect = copy->GetComponent<RectTransform>();
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copyRect->anchoredPosition(), Vector2(50, 60));
    EXPECT_EQ(copyRect->sizeDelta(), Vector2(200, 300));
    auto* copyBadge = copy->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(copyBadge->anchoredPosition(), badge->anchoredPosition());
    // Both badges sit 5 units inside the top-right corner of their panel.
    const Rect original = badge->worldRect(), copied = copyBadge->worldRect();
    const Rect panelRect = panel->worldRect(), copiedPanel = copyRect->worldRect();
    EXPECT_NEAR(panelRect.xMax() - original.xMax(), 10.f, 1e-3f);
    EXPECT_NEAR(copiedPanel.xMax() - copied.xMax(), 10.f, 1e-3f);
    // The copy's panel hangs off the other element's bottom-left corner.
    EXPECT_NEAR(copiedPanel.x, other->worldRect().x + 100.f, 1e-3f);
}
