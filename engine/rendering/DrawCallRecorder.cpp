#include "engine/rendering/DrawCallRecorder.h"

#include "engine/core/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/RenderingSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace engine
{

// A draw call is heavy to move, so their places are sorted and each draw moves once; most frames
// are in order already, which a walk over the draws tells.
void DrawCallRecorder::SortByQueue(size_t first, size_t last)
{
    const auto key = [&](size_t i) {
        return SortKey{m_lastFrame[i].renderQueue, m_lastFrame[i].sortingOrder};
    };
    size_t unordered = first + 1;
    while (unordered < last && !(key(unordered) < key(unordered - 1)))
        ++unordered;
    if (unordered >= last) return;
    m_keys.clear();
    for (size_t i = first; i < last; ++i)
        m_keys.push_back(key(i));
    m_order.resize(m_keys.size());
    std::iota(m_order.begin(), m_order.end(), size_t{0});
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](size_t a, size_t b) { return m_keys[a] < m_keys[b]; });
    m_sorted.clear();
    for (const size_t i : m_order)
        m_sorted.push_back(std::move(m_lastFrame[first + i]));
    std::move(m_sorted.begin(), m_sorted.end(), m_lastFrame.begin() + static_cast<std::ptrdiff_t>(first));
    m_sorted.clear();
}

// Planes and boxes are compared bit for bit: their floats lie side by side without padding.
static_assert(sizeof(Plane) == 4 * sizeof(float) && sizeof(Bounds) == 6 * sizeof(float));

const DrawCallRecorder::View& DrawCallRecorder::ViewOf(size_t index, const Camera& camera)
{
    if (index == m_views.size()) m_views.emplace_back();
    View& view = m_views[index];
    // Working the planes out takes a matrix inverse and two products; most frames the camera
    // stands still.
    const ViewInputs inputs{camera.transform()->worldRevision(),
                            camera.fieldOfView(),
                            camera.orthographicSize(),
                            camera.nearClipPlane(),
                            camera.farClipPlane(),
                            camera.aspect(),
                            camera.orthographic() ? 1u : 0u};
    static_assert(sizeof inputs == sizeof(std::uint64_t) + 6 * sizeof(float), "compared bit for bit");
    if (view.number != 0 && std::memcmp(&inputs, &view.inputs, sizeof inputs) == 0) return view;
    view.inputs = inputs;
    const auto planes = GeometryUtility::CalculateFrustumPlanes(camera);
    if (view.number == 0 || std::memcmp(&view.planes, &planes, sizeof planes) != 0)
    {
        view.planes = planes;
        view.number = ++m_lastView;
    }
    return view;
}

bool DrawCallRecorder::Retest(Culled& kept, std::uint64_t view, const std::array<Plane, 6>& planes,
                              const Bounds& bounds)
{
    kept.view = view;
    kept.bounds = bounds;
    kept.inside = GeometryUtility::TestPlanesAABB(planes, bounds);
    return kept.inside;
}

void DrawCallRecorder::Take(size_t place, int mask, const View& view)
{
    if (m_culled.size() <= place) m_culled.resize(place + 1);
    std::vector<Culled>& culled = m_culled[place];
    if (culled.size() < m_candidates.size()) culled.resize(m_candidates.size());
    m_taken.clear();
    // Walked over every candidate for every camera: kept apart from the writing of the draws, so
    // that this loop is short.
    const Candidate* candidates = m_candidates.data();
    Culled* answers = culled.data();
    const size_t count = m_candidates.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (!(mask & (1 << candidates[i].layer))) continue;
        const Bounds& bounds = candidates[i].bounds;
        Culled& answer = answers[i];
        // The kept answer is read in the loop; only a box or view that moved is tested anew.
        const bool inside =
            answer.view == view.number && std::memcmp(&answer.bounds, &bounds, sizeof bounds) == 0
                ? answer.inside
                : Retest(answer, view.number, view.planes, bounds);
        if (inside) m_taken.push_back(i);
    }
}

DrawCall& DrawCallRecorder::NextDraw(size_t& count)
{
    if (count == m_lastFrame.size()) m_lastFrame.emplace_back();
    return m_lastFrame[count++];
}

DrawCallRecorder& DrawCallRecorder::Current()
{
    return Engine::Instance().System<RenderingSystem>().recorder();
}

bool DrawCallRecorder::WasDrawn(const Renderer* renderer, const Camera* camera) const
{
    return std::any_of(m_lastFrame.begin(), m_lastFrame.end(),
                       [&](const DrawCall& d) {
                           return d.renderer.Get() == renderer && renderer &&
                                  (!camera || d.camera.Get() == camera);
                       });
}

size_t DrawCallRecorder::CountFor(const Camera* camera) const
{
    return static_cast<size_t>(std::count_if(m_lastFrame.begin(), m_lastFrame.end(),
                                             [&](const DrawCall& d) { return d.camera.Get() == camera; }));
}

void DrawCallRecorder::Record(int frame, const std::vector<Camera*>& cameras,
                              const std::vector<Renderer*>& renderers)
{
    m_frame = frame;
    // What a renderer offers does not depend on the camera, so it is asked once a frame, and
    // only of renderers whose layer some camera takes.
    int masks = 0;
    for (const Camera* camera : cameras)
        masks |= camera->cullingMask();
    m_candidates.clear();
    for (Renderer* r : renderers)
    {
        const int layer = r->gameObject()->layer();
        if (!(masks & (1 << layer))) continue;
        Candidate& c = m_candidates.emplace_back(Candidate{r, layer, 0, Bounds()});
        c.parts = r->PartsToDraw(c.bounds);
        if (c.parts <= 0) m_candidates.pop_back();
    }

    // The draws are written over in place: their references, names and values keep their room.
    size_t count = 0;
    for (size_t place = 0; place < cameras.size(); ++place)
    {
        Camera* camera = cameras[place];
        const View& view = ViewOf(place, *camera);
        const auto& planes = view.planes;
        const int mask = camera->cullingMask();
        Take(place, mask, view);
        const size_t first = count;
        for (const size_t taken : m_taken)
        {
            const Candidate& c = m_candidates[taken];
            Renderer* r = c.renderer;
            const auto& materials = r->sharedMaterials();
            const std::string& name = r->gameObject()->name();
            for (int part = 0; part < c.parts; ++part)
            {
                DrawCall& d = NextDraw(count);
                d.frame = frame;
                if (d.camera.Get() != camera) d.camera = camera;
                if (d.renderer.Get() != r) d.renderer = r;
                if (d.mesh) d.mesh.reset();
                d.matrix = Matrix4x4::identity();
                if (!d.properties.isEmpty()) d.properties.Clear();
                const std::shared_ptr<Material>* material =
                    materials.empty() ? nullptr
                                      : &materials[std::min(static_cast<size_t>(part), materials.size() - 1)];
                if (!material)
                    d.material.reset();
                else if (d.material != *material)
                    d.material = *material;
                d.part = part;
                d.layer = c.layer;
                d.renderQueue = d.material ? d.material->renderQueue() : Material::kGeometryQueue;
                d.sortingOrder = r->sortingOrder();
                d.objectName = name;
            }
        }
        for (const ImmediateDraw& q : m_queued)
        {
            if ((q.camera && q.camera != camera) || !(mask & (1 << (q.layer & 31)))) continue;
            if (!GeometryUtility::TestPlanesAABB(
                    planes, GeometryUtility::TransformBounds(q.mesh->bounds(), q.matrix)))
                continue;
            DrawCall& d = NextDraw(count);
            d.frame = frame;
            if (d.camera.Get() != camera) d.camera = camera;
            d.renderer = nullptr;
            d.mesh = q.mesh;
            d.matrix = q.matrix;
            d.properties = q.properties;
            d.material = q.material;
            d.part = q.subMesh;
            d.layer = q.layer;
            d.renderQueue = q.material ? q.material->renderQueue() : Material::kGeometryQueue;
            d.sortingOrder = 0;
            d.objectName = q.mesh->name();
        }
        SortByQueue(first, count);
    }
    // Draws past this frame's go, so that what they point at is not held on to.
    m_lastFrame.erase(m_lastFrame.begin() + static_cast<std::ptrdiff_t>(count), m_lastFrame.end());
    m_queued.clear();
}

} // namespace engine
