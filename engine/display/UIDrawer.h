#pragma once

#include "engine/display/RenderTarget.h"
#include "engine/display/TextDrawer.h"

#include <optional>
#include <set>
#include <vector>

namespace engine
{
class Canvas;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace engine::display
{

// Draws the UI over the 3-D view: world-space canvases first (projected by their camera, or
// the main one), then camera canvases, then overlay canvases, each group by sorting order and
// within one order in hierarchy order. Images are rectangles (sprite pixels where the sprite
// has a readable texture) tinted by their colour and cut by their fill; texts go to the text
// drawer. Canvas groups multiply their alpha down the tree, a control that cannot be used is
// dimmed, and a scroll view's viewport (inside the scroll view) clips its content. A canvas
// without area is skipped. On screen-space canvases a turned rectangle is drawn turned, its
// text too; world-space canvases draw the screen bounds of their rectangles.
class UIDrawer
{
public:
    // Texts are left out without a text drawer.
    explicit UIDrawer(TextDrawer* text) : m_text(text) {}
    void Draw(RenderTarget& target);

    // A text as this drawer lays it out in a target of that size: its label, its rectangle's own
    // size in target pixels (before any turn) and the pixels per canvas unit; none where it is not
    // drawn (no canvas, no area, far off the target).
    struct PlacedText
    {
        TextDrawer::Label label;
        float width = 0, height = 0, scale = 0;
    };
    static std::optional<PlacedText> PlaceText(const Text& text, int targetWidth, int targetHeight);

private:
    struct Item
    {
        Graphic* graphic;
        const Canvas* root;
        float alpha;
        PixelRect clip;
        int rank;
        int order;
        size_t sequence;
    };
    struct Placement
    {
        float x0, y0, x1, y1; // target pixels, top-left origin; the bounds of a turned rectangle
        float scale;          // pixels per canvas unit
        // A rectangle turned on the screen (or mirrored) is drawn as the quad spanned from its
        // bottom-left corner `o` by `u` (to the bottom-right corner) and `v` (to the top-left).
        bool turned = false;
        float ox = 0, oy = 0, ux = 0, uy = 0, vx = 0, vy = 0;
    };

    void Collect(Transform* node, Canvas* root, int rank, float alpha, PixelRect clip);
    static bool Place(const RectTransform& rect, const Canvas& root, int targetWidth, int targetHeight,
                      Placement& out);
    void DrawImage(const Image& image, const Item& item, const Placement& at, Color color);
    void DrawTurnedImage(const Image& image, const Item& item, const Placement& at, Color color);

    RenderTarget* m_target = nullptr;
    TextDrawer* m_text;
    std::vector<Item> m_items;
    std::vector<Canvas*> m_roots;
    std::set<const RectTransform*> m_viewports;
};

} // namespace engine::display
