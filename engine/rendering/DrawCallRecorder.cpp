#include "engine/rendering/DrawCallRecorder.h"

#include "engine/core/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GeometryUtility.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/RenderingSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <numeric>

namespace engine
{

namespace
{
// Orders the draws from `first` on by render queue, then sorting order, keeping the recorded
// order among equals. A draw call is heavy to move, so their places are sorted and each draw
// moves once; most frames are in order already.
void SortByQueue(std::vector<DrawCall>& draws, size_t first)
{
    struct Key
    {
        int renderQueue;
        int sortingOrder;
        bool operator<(const Key& other) const
        {
            if (renderQueue != other.renderQueue) return renderQueue < other.renderQueue;
            return sortingOrder < other.sortingOrder;
        }
    };
    std::vector<Key> keys;
    keys.reserve(draws.size() - first);
    for (size_t i = first; i < draws.size(); ++i)
        keys.push_back({draws[i].renderQueue, draws[i].sortingOrder});
    if (std::is_sorted(keys.begin(), keys.end())) return;
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    std::vector<DrawCall> sorted;
    sorted.reserve(order.size());
    for (const size_t i : order)
        sorted.push_back(std::move(draws[first + i]));
    std::move(sorted.begin(), sorted.end(), draws.begin() + static_cast<std::ptrdiff_t>(first));
}
} // namespace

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
    m_lastFrame.clear();
    for (Camera* camera : cameras)
    {
        const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
        const size_t first = m_lastFrame.size();
        for (Renderer* r : renderers)
        {
            const int layer = r->gameObject()->layer();
            if (!(camera->cullingMask() & (1 << layer)) || !r->HasGeometry()) continue;
            if (!GeometryUtility::TestPlanesAABB(planes, r->bounds())) continue;
            const auto& materials = r->sharedMaterials();
            const int parts = r->partCount(); // looks the mesh up: once per renderer
            for (int part = 0; part < parts; ++part)
            {
                DrawCall& d = m_lastFrame.emplace_back();
                d.frame = frame;
                d.camera = camera;
                d.renderer = r;
                if (!materials.empty())
                    d.material = materials[std::min(static_cast<size_t>(part), materials.size() - 1)];
                d.part = part;
                d.layer = layer;
                d.renderQueue = d.material ? d.material->renderQueue() : Material::kGeometryQueue;
                d.sortingOrder = r->sortingOrder();
                d.objectName = r->gameObject()->name();
            }
        }
        for (const ImmediateDraw& q : m_queued)
        {
            if ((q.camera && q.camera != camera) || !(camera->cullingMask() & (1 << (q.layer & 31))))
                continue;
            if (!GeometryUtility::TestPlanesAABB(
                    planes, GeometryUtility::TransformBounds(q.mesh->bounds(), q.matrix)))
                continue;
            DrawCall& d = m_lastFrame.emplace_back();
            d.frame = frame;
            d.camera = camera;
            d.mesh = q.mesh;
            d.matrix = q.matrix;
            d.properties = q.properties;
            d.material = q.material;
            d.part = q.subMesh;
            d.layer = q.layer;
            d.renderQueue = q.material ? q.material->renderQueue() : Material::kGeometryQueue;
            d.objectName = q.mesh->name();
        }
        SortByQueue(m_lastFrame, first);
    }
    m_queued.clear();
}

} // namespace engine
