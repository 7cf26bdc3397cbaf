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

namespace engine
{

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
                DrawCall d;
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
                m_lastFrame.push_back(std::move(d));
            }
        }
        for (const ImmediateDraw& q : m_queued)
        {
            if ((q.camera && q.camera != camera) || !(camera->cullingMask() & (1 << (q.layer & 31))))
                continue;
            if (!GeometryUtility::TestPlanesAABB(
                    planes, GeometryUtility::TransformBounds(q.mesh->bounds(), q.matrix)))
                continue;
            DrawCall d;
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
            m_lastFrame.push_back(std::move(d));
        }
        std::stable_sort(m_lastFrame.begin() + static_cast<std::ptrdiff_t>(first), m_lastFrame.end(),
                         [](const DrawCall& a, const DrawCall& b)
                         {
                             if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
                             return a.sortingOrder < b.sortingOrder;
                         });
    }
    m_queued.clear();
}

} // namespace engine
