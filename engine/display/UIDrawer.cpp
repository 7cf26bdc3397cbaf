/*
 * Turns the live canvases into a flat, sorted list of graphics and paints them into a render
 * target on the CPU. Draw gathers the root canvases, Collect walks each hierarchy and records a
 * graphic with its inherited opacity and clip, and after sorting, Place maps each rectangle to
 * target pixels. Upright images then go to DrawImage, turned ones to DrawTurnedImage, and texts to
 * the text drawer. Collect and the image methods read the target that Draw stores in m_target, so
 * they must run inside a Draw call. PlaceText takes the target's size as arguments instead, and
 * shares Place so that its answer agrees with what is drawn.
 */
#include "engine/display/UIDrawer.h"

#include "engine/core/Engine.h"
#include "engine/display/TextDrawer.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine::display
{
namespace
{
// The tint of a control that cannot be used.
const Color kDisabledTint(0.78f, 0.78f, 0.78f, 0.5f);

// Lower ranks are painted first, so world-space canvases end up beneath camera canvases, and
// overlays lie on top.
int Rank(RenderMode mode)
{
    switch (mode)
    {
    case RenderMode::WorldSpace:
        return 0;
    case RenderMode::ScreenSpaceCamera:
        return 1;
    case RenderMode::ScreenSpaceOverlay:
        return 2;
    }
    // Reached by a value outside the enumeration, which is then layered like an overlay.
    return 2;
}

bool Finite(float v)
{
    return std::isfinite(v);
}

// Whether a pixel centre at (dx, dy) from the fill's pivot lies in the swept part: the sweep
// starts at `start` (radians, counter-clockwise from +x in screen space, y up) and covers
// `sweep` radians in the fill's direction.
bool InSweep(float dx, float dy, float start, float sweep, bool clockwise)
{
    // The angle is measured from the start, mirrored for a clockwise fill and wrapped into one
    // positive turn, so that a single comparison decides. For a clockwise sweep starting at PI/2,
    // a pixel straight to the right gives 0 - PI/2, mirrored to PI/2, which a half fill (sweep PI)
    // covers. The small allowance keeps pixels on the closing edge from dropping out through
    // rounding.
    float angle = std::atan2(dy, dx) - start;
    if (clockwise) angle = -angle;
    angle = std::fmod(angle, 2.0f * Mathf::PI);
    if (angle < 0) angle += 2.0f * Mathf::PI;
    return angle <= sweep + 1e-4f;
}

// The radial fill's pivot (per axis -1 the low edge, 0 the centre, 1 the high edge; y up)
// and its sweep from `start` (radians, counter-clockwise from +x).
struct Sweep
{
    int pivotX = 0, pivotY = 0;
    float start = 0, sweep = 0;
};

// Both image methods use this, so pivot and angles are in the image's own y-up frame and know
// nothing of target pixels. Horizontal and vertical fills fall through to the default with a
// result that the callers ignore.
Sweep SweepOf(const Image& image)
{
    const float fill = image.fillAmount(), half = Mathf::PI * 0.5f;
    // The origin indexes the four-entry tables below, so it must stay within 0..3.
    const int origin = std::clamp(image.fillOrigin(), 0, 3);
    const bool clockwise = image.fillClockwise();
    Sweep s;
    s.sweep = 2.0f * Mathf::PI * fill;
    switch (image.fillMethod())
    {
    case Image::FillMethod::Radial360:
    {
        // The origins are ordered differently per method: 1 means right here but left in the
        // half-circle tables.
        static const float kStarts[4] = {-half, 0.0f, half, Mathf::PI}; // bottom, right, top, left
        s.start = kStarts[origin];
        break;
    }
    case Image::FillMethod::Radial180:
    {
        s.sweep = Mathf::PI * fill;
        static const int kPivots[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}}; // bottom, left, top, right
        // The two starts of a row are the two ends of the same half circle. From the bottom edge,
        // a counter-clockwise fill runs from 0 up to PI and a clockwise one from PI down to 0, so
        // both stay inside the rectangle.
        static const float kStarts[4][2] = {
            {0.0f, Mathf::PI}, {-half, half}, {Mathf::PI, 0.0f}, {half, -half}}; // {counter-, clockwise}
        s.pivotX = kPivots[origin][0];
        s.pivotY = kPivots[origin][1];
        s.start = kStarts[origin][clockwise ? 1 : 0];
        break;
    }
    case Image::FillMethod::Radial90:
    {
        s.sweep = half * fill;
        // bottom left, top left, top right, bottom right
        static const int kPivots[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        // Each pair bounds the quarter that faces into the rectangle from its corner. At the top
        // right that is -PI to -PI/2, left to down.
        static const float kStarts[4][2] = {
            {0.0f, half}, {-half, 0.0f}, {-Mathf::PI, -half}, {half, Mathf::PI}};
        s.pivotX = kPivots[origin][0];
        s.pivotY = kPivots[origin][1];
        s.start = kStarts[origin][clockwise ? 1 : 0];
        break;
    }
    default:
        break;
    }
    return s;
}
} // namespace

void UIDrawer::Draw(RenderTarget& target)
{
    // Borrowed for the duration of this call; the other methods read the target's size and pixels
    // through it.
    m_target = &target;
    m_items.clear();
    m_viewports.clear();
    // The root canvases come from the live graphics, in the order their objects were made:
    // searching every object of a busy scene costs more than drawing its UI.
    m_roots.clear();
    if (UISystem* ui = UISystem::Find())
        for (Graphic* graphic : ui->Graphics())
            if (Canvas* canvas = graphic->canvas())
                if (Canvas* root = canvas->rootCanvas()) m_roots.push_back(root);
    // A canvas is pushed once for each of its graphics, and std::unique removes only neighbouring
    // duplicates, so the sort must come first. Without it a canvas could be collected twice and
    // its translucent graphics blended twice.
    std::sort(m_roots.begin(), m_roots.end(),
              [](const Canvas* a, const Canvas* b)
              { return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID(); });
    m_roots.erase(std::unique(m_roots.begin(), m_roots.end()), m_roots.end());
    for (Canvas* canvas : m_roots)
    {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        const RectTransform* rect = canvas->rectTransform();
        if (!rect) continue;
        const Rect r = rect->rect();
        // Written as negated comparisons so that a NaN size is rejected too.
        if (!(r.width > 0) || !(r.height > 0) || !Finite(r.width) || !Finite(r.height)) continue;
        Collect(canvas->transform(), canvas, Rank(canvas->renderMode()), 1.0f, target.bounds());
    }
    // The rank outweighs the sorting order: an overlay graphic of order -5 is still painted over a
    // camera canvas's graphic of order 100. The sequence settles ties by hierarchy order and is
    // unique, so the result is fully determined.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b)
                     {
                         if (a.rank != b.rank) return a.rank < b.rank;
                         if (a.order != b.order) return a.order < b.order;
                         return a.sequence < b.sequence;
                     });
    for (const Item& item : m_items)
    {
        Graphic* graphic = item.graphic;
        const RectTransform* rect = graphic->rectTransform();
        if (!rect) continue;
        Placement at;
        if (!Place(*rect, *item.root, target.width(), target.height(), at)) continue;
        Color color = graphic->color();
        // The group opacity is folded in before the visibility test below, so a graphic faded to
        // nothing costs no drawing or text layout.
        color.a *= item.alpha;
        if (const Selectable* control = graphic->gameObject()->GetComponent<Selectable>();
            control && !control->IsInteractable())
            color = color * kDisabledTint;
        if (!(color.a > 0)) continue;
        if (const auto* image = dynamic_cast<const Image*>(graphic))
        {
            if (at.turned)
                DrawTurnedImage(*image, item, at, color);
            else
                DrawImage(*image, item, at, color);
        }
        else if (const auto* text = dynamic_cast<const Text*>(graphic); text && m_text)
        {
            const TextDrawer::Label label = TextDrawer::LabelOf(*text, color);
            if (!at.turned)
            {
                m_text->Draw(target, item.clip, label, at.x0, at.y0, at.x1, at.y1, at.scale);
                continue;
            }
            // Laid out upright in the rectangle's own size, then turned about its centre.
            const float width = std::hypot(at.ux, at.uy), height = std::hypot(at.vx, at.vy);
            // The origin is the rectangle's bottom left corner, u its bottom edge and v its left
            // edge, so half of both edges leads to the centre.
            const float cx = at.ox + (at.ux + at.vx) * 0.5f, cy = at.oy + (at.uy + at.vy) * 0.5f;
            // v points to the rectangle's top, hence the minus signs for the direction of the next
            // line. For a label of 100 x 40 turned a quarter counter-clockwise, u is (0, -100) and
            // v is (-40, 0) with y down: lines run along (0, -1), up the target, and the next line
            // lies along (1, 0), to the right.
            const TextDrawer::Turn turn{at.ux / width, at.uy / width, -at.vx / height, -at.vy / height};
            m_text->Draw(target, item.clip, label, cx - width * 0.5f, cy - height * 0.5f, cx + width * 0.5f,
                         cy + height * 0.5f, at.scale, &turn);
        }
    }
}

// Gives the label and pixel size a text would be drawn with, or nothing when it has no rectangle
// or root canvas or when Place rejects it, which includes lying far off the target. The colour is
// the text's own, without group opacity or the disabled tint.
std::optional<UIDrawer::PlacedText> UIDrawer::PlaceText(const Text& text, int targetWidth, int targetHeight)
{
    const RectTransform* rect = text.rectTransform();
    const Canvas* canvas = text.canvas();
    const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    Placement at;
    if (!rect || !root || !Place(*rect, *root, targetWidth, targetHeight, at)) return std::nullopt;
    PlacedText placed;
    placed.label = TextDrawer::LabelOf(text, text.color());
    // A turned text is laid out along its own edges, so their lengths count here and not the
    // larger box around them.
    placed.width = at.turned ? std::hypot(at.ux, at.uy) : at.x1 - at.x0;
    placed.height = at.turned ? std::hypot(at.vx, at.vy) : at.y1 - at.y0;
    placed.scale = at.scale;
    return placed;
}

// Visits parents before children, which gives the painting order within a canvas. Alpha and clip
// are passed by value, so what a node changes reaches its descendants but not its siblings. An
// early return drops the whole subtree.
void UIDrawer::Collect(Transform* node, Canvas* root, int rank, float alpha, PixelRect clip)
{
    GameObject* go = node->gameObject();
    if (!go->activeInHierarchy()) return;
    if (const Canvas* canvas = go->GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
    // Opacities multiply down the tree: a group of 0.4 inside one of 0.5 yields 0.2, or 0.4 when
    // it ignores its parents.
    if (const CanvasGroup* group = go->GetComponent<CanvasGroup>(); group && group->enabled())
        alpha = (group->ignoreParentGroups() ? 1.0f : alpha) * group->alpha();
    if (!(alpha > 0)) return;
    // A scroll view clips to its viewport, which lies inside it.
    if (const ScrollRect* scroll = go->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
        if (const RectTransform* viewport = scroll->viewport()) m_viewports.insert(viewport);
    // The scroll view above has already registered its viewport by the time the walk arrives
    // there, because parents come first. The viewport's own graphics are clipped along with its
    // descendants.
    if (const RectTransform* rect = go->GetComponent<RectTransform>(); rect && m_viewports.count(rect))
    {
        Placement at;
        if (!Place(*rect, *root, m_target->width(), m_target->height(), at)) return;
        // Intersecting means that nested scroll views show only their common part. The clip is an
        // upright box, so a turned viewport clips to its bounding box.
        clip = clip.Intersect(
            PixelRect{static_cast<int>(std::lround(at.x0)), static_cast<int>(std::lround(at.y0)),
                      static_cast<int>(std::lround(at.x1)), static_cast<int>(std::lround(at.y1))});
        if (clip.empty()) return;
    }
    for (Graphic* graphic : go->GetComponents<Graphic>())
    {
        if (!graphic->enabled()) continue;
        const Canvas* canvas = graphic->canvas();
        const Canvas* sorting = canvas ? canvas->sortingCanvas() : nullptr;
        // The order comes from the graphic's sorting canvas but the rank from the root, so a
        // nested canvas can reorder within its layer but not leave it. The list's size before
        // insertion serves as the running sequence number.
        m_items.push_back(
            {graphic, root, alpha, clip, rank, sorting ? sorting->sortingOrder() : 0, m_items.size()});
    }
    for (Transform* child : node->children())
        Collect(child, root, rank, alpha, clip);
}

// Fills `out` with the bounding box in target pixels, top-left origin, and for turned rectangles
// also with a corner and two edge vectors. On false, `out` may be partly written and must not be
// used. The world-space branch sets no turn and no edges, so callers pass a fresh Placement.
bool UIDrawer::Place(const RectTransform& rect, const Canvas& root, int targetWidth, int targetHeight,
                     Placement& out)
{
    const Rect local = rect.rect();
    if (!(local.width > 0) || !(local.height > 0)) return false;
    float x0, y0, x1, y1; // screen pixels, bottom-left origin
    if (root.renderMode() == RenderMode::WorldSpace)
    {
        const Camera* camera = root.worldCamera();
        if (!camera) camera = Camera::main();
        if (!camera) return false;
        x0 = y0 = Mathf::Infinity;
        x1 = y1 = -Mathf::Infinity;
        for (const Vector3& corner : rect.GetWorldCorners())
        {
            const Vector3 p = camera->WorldToScreenPoint(corner);
            // One corner that is not in front of the camera rejects the whole rectangle, since its
            // projection would give meaningless bounds.
            if (!(p.z > 0)) return false;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    else
    {
        // For screen-space canvases the world corners are taken as screen pixels directly, with no
        // camera involved.
        const auto corners = rect.GetWorldCorners(); // bottom left, top left, top right, bottom right
        x0 = x1 = corners[0].x;
        y0 = y1 = corners[0].y;
        for (const Vector3& c : corners)
        {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        const float ux = corners[3].x - corners[0].x, uy = corners[3].y - corners[0].y;
        const float vx = corners[1].x - corners[0].x, vy = corners[1].y - corners[0].y;
        // Upright when the rectangle's x runs along the screen's x and its y along the screen's
        // y, within what rounding leaves of a whole turn.
        constexpr float kTolerance = 1e-4f;
        // The tolerance is relative to the edge: a bottom edge of 1000 pixels may rise by 0.1 and
        // still count as upright. Mirrored and upside-down rectangles fail the sign tests and take
        // the turned path, which can draw them.
        out.turned =
            !(ux > 0 && vy > 0 && std::fabs(uy) <= kTolerance * ux && std::fabs(vx) <= kTolerance * vy);
        out.ox = corners[0].x;
        out.oy = corners[0].y;
        out.ux = ux;
        // The y parts change sign because target rows run downwards.
        out.uy = -uy;
        out.vx = vx;
        out.vy = -vy;
    }
    if (!Finite(x0) || !Finite(x1) || !Finite(y0) || !Finite(y1) || !(x1 > x0) || !(y1 > y0)) return false;
    const float width = static_cast<float>(targetWidth);
    const float height = static_cast<float>(targetHeight);
    // Far off the screen (further than its own size, which a text may overflow by) it shows
    // nothing: the labels of the stations out of view cost no layout.
    const float w = x1 - x0, h = y1 - y0;
    // One extra width or height is allowed on each side. A label 100 wide spanning -150 to -50 is
    // kept, as its overflow could reach the screen, while one ending at -120 is dropped.
    if (x1 + w < 0 || x0 - w > width || y1 + h < 0 || y0 - h > height) return false;
    out.x0 = x0;
    // The flip also swaps the edges: with a target 600 high, a box from 100 to 150 above the
    // bottom becomes rows 450 to 500.
    out.y0 = height - y1;
    out.x1 = x1;
    out.y1 = height - y0;
    if (!out.turned)
    {
        out.scale = (y1 - y0) / local.height;
        return true;
    }
    // Only the turned path needs the corner in target coordinates; upright placements return above
    // with oy still measured from the bottom.
    out.oy = height - out.oy;
    // The length of the left edge is used because the bounding box's height changes with the angle
    // and would distort the font size.
    out.scale = std::hypot(out.vx, out.vy) / local.height;
    return Finite(out.scale) && out.scale > 0;
}

// Fills shrink the local x0..y1, while the sweep's pivot and the sprite coordinates keep using the
// full rectangle in `at`. A partly filled image therefore uncovers its sprite instead of squeezing
// it.
void UIDrawer::DrawImage(const Image& image, const Item& item, const Placement& at, Color color)
{
    float x0 = at.x0, y0 = at.y0, x1 = at.x1, y1 = at.y1;
    const bool filled = image.type() == Image::Type::Filled;
    const float fill = image.fillAmount();
    if (filled && !(fill > 0)) return;
    const Image::FillMethod method = image.fillMethod();
    const int origin = image.fillOrigin();
    if (filled && method == Image::FillMethod::Horizontal)
    {
        // With x from 100 to 300 and a fill of 0.25, origin 1 keeps 250 to 300 and any other
        // origin keeps 100 to 150.
        if (origin == 1)
            x0 = x1 - (x1 - x0) * fill;
        else
            x1 = x0 + (x1 - x0) * fill;
    }
    else if (filled && method == Image::FillMethod::Vertical)
    {
        if (origin == 1) // from the top
            y1 = y0 + (y1 - y0) * fill;
        else
            y0 = y1 - (y1 - y0) * fill;
    }
    // A complete radial fill covers the whole rectangle, so it skips the angle test per pixel.
    const bool radial = filled && method != Image::FillMethod::Horizontal &&
                        method != Image::FillMethod::Vertical && fill < 1.0f;

    const Sprite* sprite = image.sprite().get();
    const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    // Without readable pixels there is nothing to sample, and the image is painted in its flat
    // colour.
    if (texture && !texture->isReadable()) texture = nullptr;
    if (!radial && !texture)
    {
        raster::Rect(*m_target, item.clip, x0, y0, x1, y1, PackColor(color));
        return;
    }

    // Per pixel: the radial sweep and the sprite's pixels.
    const PixelRect area =
        PixelRect{static_cast<int>(std::ceil(x0 - 0.5f)), static_cast<int>(std::ceil(y0 - 0.5f)),
                  static_cast<int>(std::ceil(x1 - 0.5f)), static_cast<int>(std::ceil(y1 - 0.5f))}
            .Intersect(item.clip.Intersect(m_target->bounds()));
    // The rounding above takes a pixel when its centre lies in the half-open rectangle: a left
    // edge at 10.4 starts at column 10, one at 10.6 at column 11. Rectangles that share an edge
    // thus never paint the same column twice, which would show with translucent colours.
    if (area.empty()) return;
    m_target->NoteDrawnOver(area);
    // Pivot and start angle of the sweep, in a y-up frame.
    const Sweep radialSweep = SweepOf(image);
    const float px = radialSweep.pivotX < 0 ? at.x0 : radialSweep.pivotX > 0 ? at.x1 : (at.x0 + at.x1) * 0.5f;
    // The low edge in the y-up frame is the larger row number, so a bottom pivot takes at.y1. The
    // sweep test below subtracts in the order py - cy for the same reason.
    const float py = radialSweep.pivotY < 0 ? at.y1 : radialSweep.pivotY > 0 ? at.y0 : (at.y0 + at.y1) * 0.5f;
    const float start = radialSweep.start, sweep = radialSweep.sweep;
    const uint32_t tint = PackColor(color);
    const Rect spriteRect = sprite ? sprite->rect() : Rect();
    for (int y = area.y0; y < area.y1; ++y)
    {
        uint32_t* row = m_target->pixels() + static_cast<size_t>(y) * m_target->width();
        const float cy = static_cast<float>(y) + 0.5f;
        for (int x = area.x0; x < area.x1; ++x)
        {
            const float cx = static_cast<float>(x) + 0.5f;
            if (radial && !InSweep(cx - px, py - cy, start, sweep, image.fillClockwise())) continue;
            if (!texture)
            {
                raster::Blend(row[x], tint, tint >> 24);
                continue;
            }
            // v grows upwards from the bottom edge to match the sprite's rows. Sampling takes the
            // single texel under the pixel centre, with no filtering.
            const float u = (cx - at.x0) / (at.x1 - at.x0), v = (at.y1 - cy) / (at.y1 - at.y0);
            const Color texel = texture->GetPixel(static_cast<int>(spriteRect.x + u * spriteRect.width),
                                                  static_cast<int>(spriteRect.y + v * spriteRect.height));
            const uint32_t c = PackColor(texel * color);
            raster::Blend(row[x], c, c >> 24);
        }
    }
}

} // namespace engine::display

namespace engine::display
{

// Works backwards from pixels to the rectangle: each target point p is solved as p = o + s*u +
// t*v, and it is drawn when s and t lie in the wanted part. Solving per row gives a span of
// columns directly, so pixels outside the turned shape are not tested one by one.
void UIDrawer::DrawTurnedImage(const Image& image, const Item& item, const Placement& at, Color color)
{
    // The part of the rectangle drawn, in its own coordinates s (along u) and t (along v), 0..1.
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    const bool filled = image.type() == Image::Type::Filled;
    const float fill = image.fillAmount();
    if (filled && !(fill > 0)) return;
    const Image::FillMethod method = image.fillMethod();
    const bool fromEnd = image.fillOrigin() == 1;
    // The conditional picks which bound to move: a fill of 0.25 from the end sets s0 to 0.75,
    // otherwise s1 to 0.25. Since t runs upwards, the vertical case from the end keeps the top
    // part.
    if (filled && method == Image::FillMethod::Horizontal)
        (fromEnd ? s0 : s1) = fromEnd ? 1 - fill : fill;
    else if (filled && method == Image::FillMethod::Vertical)
        (fromEnd ? t0 : t1) = fromEnd ? 1 - fill : fill;
    const bool radial = filled && method != Image::FillMethod::Horizontal &&
                        method != Image::FillMethod::Vertical && fill < 1.0f;

    const Sprite* sprite = image.sprite().get();
    const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
    if (texture && !texture->isReadable()) texture = nullptr;

    // The determinant is the signed area spanned by the edges. Near zero the rectangle has
    // collapsed to a line and s and t have no solution. A negative value is normal, so its
    // magnitude is tested.
    const float det = at.ux * at.vy - at.uy * at.vx;
    if (!(std::fabs(det) > 1e-6f)) return;
    const PixelRect area = PixelRect{static_cast<int>(std::floor(at.x0)), static_cast<int>(std::floor(at.y0)),
                                     static_cast<int>(std::ceil(at.x1)), static_cast<int>(std::ceil(at.y1))}
                               .Intersect(item.clip.Intersect(m_target->bounds()));
    if (area.empty()) return;
    m_target->NoteDrawnOver(area);
    // s and t of a target point, and their steps along a row.
    const float dsdx = at.vy / det, dtdx = -at.uy / det;
    const Sweep radialSweep = SweepOf(image);
    // Maps the pivot's -1, 0 and 1 to 0, 0.5 and 1 in s and t.
    const float ps = (static_cast<float>(radialSweep.pivotX) + 1) * 0.5f,
                pt = (static_cast<float>(radialSweep.pivotY) + 1) * 0.5f;
    // The edge lengths turn differences of s and t back into pixels before the angle test;
    // otherwise the sweep would be skewed in a rectangle that is not square.
    const float lengthU = std::hypot(at.ux, at.uy), lengthV = std::hypot(at.vx, at.vy);
    const uint32_t tint = PackColor(color);
    const Rect spriteRect = sprite ? sprite->rect() : Rect();
    for (int y = area.y0; y < area.y1; ++y)
    {
        const float dy = static_cast<float>(y) + 0.5f - at.oy;
        // At the pixel column x: s = sRow + dsdx (x + 0.5), t likewise.
        const float sRow = (-dy * at.vx - at.ox * at.vy) / det, tRow = (at.ux * dy + at.ox * at.uy) / det;
        // The centres where s0 <= s <= s1 and t0 <= t <= t1.
        float lo = static_cast<float>(area.x0) + 0.5f, hi = static_cast<float>(area.x1) - 0.5f;
        // Narrows lo..hi to the x where row + step * x stays between min and max. With row -2,
        // step 0.1 and bounds 0 and 1 that is 20 to 30.
        auto limit = [&](float row, float step, float min, float max)
        {
            if (step == 0)
            {
                // The coordinate is constant along this row, so the row is either unaffected or
                // emptied. An emptied span stays empty, because later calls can only raise lo and
                // lower hi.
                if (row < min || row > max) hi = lo - 1;
                return;
            }
            float a = (min - row) / step, b = (max - row) / step;
            // A negative step reaches max first.
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        limit(sRow, dsdx, s0, s1);
        limit(tRow, dtdx, t0, t1);
        if (!(hi >= lo)) continue;
        // Converts centre positions to columns, with xEnd exclusive: 20 to 30 gives columns 20 to
        // 29.
        const int xStart = static_cast<int>(std::ceil(lo - 0.5f)),
                  xEnd = static_cast<int>(std::floor(hi - 0.5f)) + 1;
        // A narrow span can fall between two centres: 20.6 to 21.4 gives 21 for both ends, so
        // nothing is painted.
        if (xEnd <= xStart) continue;
        uint32_t* row = m_target->pixels() + static_cast<size_t>(y) * m_target->width();
        if (!radial && !texture)
        {
            // An opaque colour replaces what is beneath, so the span can be filled without
            // blending.
            if ((tint >> 24) >= 255)
                std::fill(row + xStart, row + xEnd, tint);
            else
                raster::BlendSpan(row + xStart, xEnd - xStart, tint, tint >> 24);
            continue;
        }
        for (int x = xStart; x < xEnd; ++x)
        {
            const float cx = static_cast<float>(x) + 0.5f;
            // Rounding at the ends of a span can push s or t slightly out of range, which would
            // sample beside the sprite.
            const float s = std::clamp(sRow + dsdx * cx, 0.0f, 1.0f),
                        t = std::clamp(tRow + dtdx * cx, 0.0f, 1.0f);
            if (radial && !InSweep((s - ps) * lengthU, (t - pt) * lengthV, radialSweep.start,
                                   radialSweep.sweep, image.fillClockwise()))
                continue;
            if (!texture)
            {
                raster::Blend(row[x], tint, tint >> 24);
                continue;
            }
            // At s = 1 the index would be one past the sprite: with x 32 and width 16 it gives 48,
            // which is held to 47, so a neighbour in a shared texture does not bleed in.
            const int tx = std::min(static_cast<int>(spriteRect.x + s * spriteRect.width),
                                    static_cast<int>(spriteRect.x + spriteRect.width) - 1);
            const int ty = std::min(static_cast<int>(spriteRect.y + t * spriteRect.height),
                                    static_cast<int>(spriteRect.y + spriteRect.height) - 1);
            const uint32_t c = PackColor(texture->GetPixel(tx, ty) * color);
            raster::Blend(row[x], c, c >> 24);
        }
    }
}

} // namespace engine::display
